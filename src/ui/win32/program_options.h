#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "core/app/view/options_form.h"

namespace vantro {

// The modal "Program options" dialog, drawn from the core's options form: every edit goes to
// the form, and the whole form is drawn again; OK commits it and closes only when everything
// was saved, else says why and stays open.
class CProgramOptions {
 public:
  struct Services {
    std::function<void(const std::string& path)> playSound;
    // The file the user chose, or "" when cancelled.
    std::function<std::string(HWND owner, const std::string& startAt)> chooseSoundFile;
    std::function<void(HWND owner, const std::string& message)> showFailure;
    // Called once the dialog is shown (tests drive it from here); none in the program.
    std::function<void(HWND dialog)> onShown;
  };

  CProgramOptions(OptionsForm& form, Services services);
  // IDOK once a commit saved everything, IDCANCEL otherwise.
  INT_PTR DoModal(HWND owner);

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnInitDialog();
  void loadControls();
  void OnCommand(int id, int notification);
  void OnOK();

  OptionsForm& form_;
  Services services_;
  HWND dialog_ = nullptr;
  bool drawing_ = false;  // control notifications while drawing are not edits
  HICON playIcon_ = nullptr;
  HICON browseIcon_ = nullptr;
};

// Default services: PlaySoundW, the system's file-open dialog and a warning box.
CProgramOptions::Services standardOptionsServices();

}  // namespace vantro
