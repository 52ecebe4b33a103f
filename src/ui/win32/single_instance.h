#pragma once

#include <windows.h>

#include <string>

namespace vantro {

// One running Vantro per configuration file: the first start holds a named mutex for the file
// and marks its window; a second start finds that window and brings it to the front instead.
class SingleInstance {
 public:
  // `configPath`: the file the options are kept in (letter case and separators aside).
  explicit SingleInstance(const std::string& configPath);
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // Whether another Vantro already keeps this file.
  bool isSecond() const { return second_; }
  // Marks the main window of the first start.
  void markWindow(HWND window) const;
  // Asks the first start's window to come to the front; false when none was found in time.
  bool bringFirstToFront() const;

 private:
  std::wstring key_;
  HANDLE mutex_ = nullptr;
  bool second_ = false;
};

}  // namespace vantro
