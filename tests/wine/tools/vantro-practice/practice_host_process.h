#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/platform/desktop.h"

namespace vantro::testing {

// vantro-practice.exe run by a test as a program of its own, beside the test program: started
// on a query as the practice page's, found by its title, and followed through the state its
// title carries ("screen=play;board=...;score=0;tokens=0;games=0;misses=0;...;scale=1;
// client=X,Y").
class PracticeHostProcess {
 public:
  explicit PracticeHostProcess(Desktop& desktop) : desktop_(desktop) {}
  ~PracticeHostProcess();
  PracticeHostProcess(const PracticeHostProcess&) = delete;
  PracticeHostProcess& operator=(const PracticeHostProcess&) = delete;

  // The program beside the running test program.
  static std::wstring program();

  // Starts the host with its window's corner at (left, top) and waits for the window; false
  // when it cannot start or never shows.
  bool start(const std::string& query, int left = 60, int top = 50);
  // Closes the window as its user would and waits for the program to end; false when it does
  // not end within a few seconds (it is then ended by force).
  bool close();

  // Polls the title until `done` holds for it, for at most `limit`.
  bool waitForTitle(const std::function<bool(const std::string&)>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(5));

  // The last title seen, and a field of its state ("" when absent).
  const std::string& title() const { return title_; }
  std::string field(const std::string& key) const { return fieldOf(title_, key); }
  static std::string fieldOf(const std::string& title, const std::string& key);

  WindowHandle window() const { return window_; }
  // The screen point of a point of the game's canvas, at the scale the host draws at.
  DesktopPoint onScreen(int canvasX, int canvasY) const;
  // How much larger than its canvas the host draws (its title's scale, 1 when absent).
  double scale() const;

 private:
  Desktop& desktop_;
  PROCESS_INFORMATION process_{};
  void release();

  WindowHandle window_ = 0;
  std::string title_;
};

}  // namespace vantro::testing
