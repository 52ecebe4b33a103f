/*
 * Runs the modal options dialog over an OptionsForm. A control event calls the form's matching
 * setter, and loadControls then reads the whole form back into the controls, so what the dialog
 * shows is always worked out by the form. The drawing_ flag is up while controls are being filled
 * in, so the notifications that this filling causes are not taken as user edits. Playing a sound,
 * choosing a file and reporting a failed save go through the injected Services, and any of these
 * may be missing.
 */
#include "ui/win32/program_options.h"

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>

#include "core/app/view/options_texts.h"
#include "ui/win32/resource_ids.h"
#include "ui/win32/win32_text.h"

namespace vantro {

namespace {

// Changed only when different, so an unchanged box causes no redraw and no notification.
void setChecked(HWND dialog, int id, bool on) {
  const UINT state = on ? BST_CHECKED : BST_UNCHECKED;
  if (::IsDlgButtonChecked(dialog, id) != state) ::CheckDlgButton(dialog, id, state);
}

bool isChecked(HWND dialog, int id) {
  return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void enable(HWND dialog, int id, bool on) {
  ::EnableWindow(::GetDlgItem(dialog, id), on ? TRUE : FALSE);
}

// As with setChecked, the selection moves only when it differs; an index of -1 clears the
// selection.
void select(HWND dialog, int id, std::int32_t index) {
  const auto shown =
      static_cast<std::int32_t>(::SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
  if (shown != index)
    ::SendDlgItemMessageW(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace

CProgramOptions::CProgramOptions(OptionsForm& form, Services services)
    : form_(form), services_(std::move(services)) {}

// Passes this as the dialog's init parameter; returns IDOK or IDCANCEL, whichever EndDialog was
// given.
INT_PTR CProgramOptions::DoModal(HWND owner) {
  return ::DialogBoxParamW(::GetModuleHandleW(nullptr), resourceName(IDD_PROGRAM_OPTIONS), owner,
                           &CProgramOptions::DialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CProgramOptions::DialogProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  // The object is known only from WM_INITDIALOG on; messages before it find null and get FALSE,
  // the default handling.
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    auto* self = reinterpret_cast<CProgramOptions*>(lParam);
    self->dialog_ = window;
    self->OnInitDialog();
    return TRUE;
  }
  auto* self = reinterpret_cast<CProgramOptions*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return FALSE;
  return self->handleMessage(message, wParam, lParam);
}

void CProgramOptions::OnInitDialog() {
  // Filling the lists sends notifications; drawing_ makes OnCommand ignore them.
  drawing_ = true;
  ::SetWindowTextW(dialog_, toWide(options_texts::CAPTION).c_str());
  for (const char* entry : options_texts::PLAY_TIME_ENTRIES) {
    ::SendDlgItemMessageW(dialog_, IDC_PLAY_TIME, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(toWide(entry).c_str()));
  }
  for (const char* entry : options_texts::TRY_FOR_ENTRIES) {
    ::SendDlgItemMessageW(dialog_, IDC_TRY_FOR, CB_ADDSTRING, 0,
                          reinterpret_cast<LPARAM>(toWide(entry).c_str()));
  }
  ::SendDlgItemMessageW(dialog_, IDC_PLAY_SPEED, TBM_SETRANGE, FALSE,
                        MAKELPARAM(PLAY_SPEED_MIN, PLAY_SPEED_MAX));
  ::SendDlgItemMessageW(dialog_, IDC_PLAY_SPEED, TBM_SETTICFREQ, 1, 0);
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  // Loaded at 16 by 16 pixels for the two icon buttons and destroyed in WM_DESTROY.
  playIcon_ = static_cast<HICON>(
      ::LoadImageW(instance, resourceName(IDI_PLAY_SOUND), IMAGE_ICON, 16, 16, 0));
  browseIcon_ =
      static_cast<HICON>(::LoadImageW(instance, resourceName(IDI_BROWSE), IMAGE_ICON, 16, 16, 0));
  ::SendDlgItemMessageW(dialog_, IDC_BROWSE_SOUND, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(browseIcon_));
  ::SendDlgItemMessageW(dialog_, IDC_TEST_SOUND, BM_SETIMAGE, IMAGE_ICON,
                        reinterpret_cast<LPARAM>(playIcon_));
  drawing_ = false;
  loadControls();
  // Timer id 1 fires after 100 ms; handleMessage kills it on its first tick and only then calls
  // onShown.
  if (services_.onShown) {
    // After the dialog is on the screen: from a timer inside its own loop.
    ::SetTimer(dialog_, 1, 100, nullptr);
  }
}

// Copies every value and enabled state from the form into the controls, under drawing_, so no
// setter runs meanwhile.
void CProgramOptions::loadControls() {
  drawing_ = true;
  const Options& values = form_.values();
  setChecked(dialog_, IDC_ALWAYS_ON_TOP, values.AlwaysOnTop);
  setChecked(dialog_, IDC_ALWAYS_HINT, values.AlwaysHint);
  setChecked(dialog_, IDC_MINIMIZE_TO_TRAY, values.MinimizeToTray);
  setChecked(dialog_, IDC_ALWAYS_PLAY_AGAIN, values.AlwaysPlayAgain);
  setChecked(dialog_, IDC_PLAY_SOUND_ON_START, values.PlaySoundOnStart2);
  setChecked(dialog_, IDC_ALWAYS_USE_POWERUPS, values.alwayspow);
  setChecked(dialog_, IDC_EXACT_SOLVE, values.exactsolve);
  // Left alone when it already shows the value, so typing is not disturbed.
  if (controlText(dialog_, IDC_SOUND_FILE) != values.SoundFile) {
    setControlText(dialog_, IDC_SOUND_FILE, values.SoundFile);
  }
  select(dialog_, IDC_PLAY_TIME, values.PlayTime);
  // A negative numbersolve leaves the box alone once it shows text, so text typed there stays; an
  // empty box still gets the select call.
  if (values.numbersolve >= 0 || controlText(dialog_, IDC_TRY_FOR).empty()) {
    select(dialog_, IDC_TRY_FOR, values.numbersolve);
  }
  const auto position =
      static_cast<std::int32_t>(::SendDlgItemMessageW(dialog_, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0));
  if (position != values.PlaySpeed) {
    ::SendDlgItemMessageW(dialog_, IDC_PLAY_SPEED, TBM_SETPOS, TRUE, values.PlaySpeed);
  }
  // The speed group's caption, the enabled states and the slider position all come from the form,
  // so a change to one option can update the others.
  setControlText(dialog_, IDC_SPEED_GROUP, form_.speedText());
  enable(dialog_, IDC_PLAY_TIME, form_.playTimeEnabled());
  for (const int id : {IDC_SOUND_FILE, IDC_TEST_SOUND, IDC_BROWSE_SOUND}) {
    enable(dialog_, id, form_.soundControlsEnabled());
  }
  drawing_ = false;
}

INT_PTR CProgramOptions::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HSCROLL:
      // Only the speed slider counts, and never while controls are being filled in.
      if (reinterpret_cast<HWND>(lParam) == ::GetDlgItem(dialog_, IDC_PLAY_SPEED) && !drawing_) {
        form_.setPlaySpeed(static_cast<std::int32_t>(
            ::SendDlgItemMessageW(dialog_, IDC_PLAY_SPEED, TBM_GETPOS, 0, 0)));
        loadControls();
      }
      return TRUE;
    case WM_TIMER:
      // Killed before onShown runs, so the callback happens once even if it pumps messages.
      if (wParam == 1) {
        ::KillTimer(dialog_, 1);
        if (services_.onShown) services_.onShown(dialog_);
      }
      return TRUE;
    case WM_DESTROY:
      if (playIcon_ != nullptr) ::DestroyIcon(playIcon_);
      if (browseIcon_ != nullptr) ::DestroyIcon(browseIcon_);
      playIcon_ = browseIcon_ = nullptr;
      // FALSE lets the dialog manager go on with its own handling of WM_DESTROY.
      return FALSE;
    default:
      return FALSE;
  }
}

void CProgramOptions::OnCommand(int id, int notification) {
  // Cases that change the form break out to loadControls below; the others return without
  // reloading.
  if (drawing_) return;
  switch (id) {
    case IDOK:
      OnOK();
      return;
    case IDCANCEL:
      ::EndDialog(dialog_, IDCANCEL);
      return;
    case IDC_DEFAULT:
      // Resets the form's values; loadControls below then shows them all.
      form_.reset();
      break;
    case IDC_ALWAYS_ON_TOP:
      form_.setAlwaysOnTop(isChecked(dialog_, id));
      break;
    case IDC_ALWAYS_HINT:
      form_.setAlwaysHint(isChecked(dialog_, id));
      break;
    case IDC_MINIMIZE_TO_TRAY:
      form_.setMinimizeToTray(isChecked(dialog_, id));
      break;
    case IDC_ALWAYS_PLAY_AGAIN:
      form_.setAlwaysPlayAgain(isChecked(dialog_, id));
      break;
    case IDC_PLAY_SOUND_ON_START:
      form_.setPlaySoundOnStart(isChecked(dialog_, id));
      break;
    case IDC_ALWAYS_USE_POWERUPS:
      form_.setAlwaysUsePowerups(isChecked(dialog_, id));
      break;
    case IDC_EXACT_SOLVE:
      form_.setExactSolve(isChecked(dialog_, id));
      break;
    case IDC_SOUND_FILE:
      // Other edit notifications, such as a focus change, are ignored.
      if (notification != EN_CHANGE) return;
      form_.setSoundFile(controlText(dialog_, id));
      break;
    case IDC_PLAY_TIME:
      if (notification != CBN_SELCHANGE) return;
      form_.choosePlayTime(
          static_cast<std::int32_t>(::SendDlgItemMessageW(dialog_, id, CB_GETCURSEL, 0, 0)));
      break;
    case IDC_TRY_FOR:
      // A choice from the list passes its index; typed text passes the text itself.
      if (notification == CBN_SELCHANGE) {
        form_.chooseTryFor(
            static_cast<std::int32_t>(::SendDlgItemMessageW(dialog_, id, CB_GETCURSEL, 0, 0)));
      } else if (notification == CBN_EDITCHANGE) {
        form_.chooseTryFor(controlText(dialog_, id));
      } else {
        return;
      }
      break;
    case IDC_TEST_SOUND: {
      const std::string path = form_.soundPathToPlay();
      // Playing a sound changes no option, so nothing is reloaded.
      if (!path.empty() && services_.playSound) services_.playSound(path);
      return;
    }
    case IDC_BROWSE_SOUND: {
      if (!services_.chooseSoundFile) return;
      const std::string chosen = services_.chooseSoundFile(dialog_, form_.soundPathToBrowseFrom());
      // An empty result, whether from cancelling or from an empty choice, leaves the sound file as
      // it was.
      if (chosen.empty()) return;
      form_.setSoundFile(chosen);
      break;
    }
    default:
      return;
  }
  loadControls();
}

// A failed save keeps the dialog open with the user's choices and shows the form's message when a
// showFailure service exists.
void CProgramOptions::OnOK() {
  const OptionsSaveResult result = form_.commit();
  if (result.saved) {
    ::EndDialog(dialog_, IDOK);
    return;
  }
  if (services_.showFailure) services_.showFailure(dialog_, result.message);
}

// The Services used by the running program: the system sound player, the common open-file dialog
// and a message box.
CProgramOptions::Services standardOptionsServices() {
  CProgramOptions::Services services;
  // SND_ASYNC returns at once, so the dialog stays responsive while the sound plays.
  services.playSound = [](const std::string& path) {
    ::PlaySoundW(toWide(path).c_str(), nullptr, SND_ASYNC | SND_FILENAME);
  };
  services.chooseSoundFile = [](HWND owner, const std::string& startAt) {
    // The name box starts with a "*.wav" pattern; the chosen path replaces it in this buffer.
    wchar_t file[MAX_PATH] = L"*.wav";
    const std::wstring folder = toWide(startAt);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrDefExt = L"wav";
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    // A cancelled dialog gives an empty string, which OnCommand treats as no choice.
    return ::GetOpenFileNameW(&dialog) ? toUtf8(file) : std::string();
  };
  services.showFailure = [](HWND owner, const std::string& message) {
    ::MessageBoxW(owner, toWide(message).c_str(), toWide(options_texts::CAPTION).c_str(),
                  MB_OK | MB_ICONWARNING);
  };
  return services;
}

}  // namespace vantro
