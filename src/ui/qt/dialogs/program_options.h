#pragma once

#include <functional>
#include <optional>

#include <QDialog>
#include <QString>

#include "core/app/view/options_form.h"
#include "ui/qt/dialogs/own_window_watch.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace vantro {

class SoundPlayer;

// The "Program options" dialog: draws an options form and hands it the user's edits. The form
// keeps the controls consistent, resets them to the defaults and commits them (OK); the dialog
// adds the desktop's parts: the test sound and the file dialog. Cancel (Escape, the close box)
// commits nothing. Run it with exec(); the form has applied whatever it wrote.
class CProgramOptions : public QDialog {
  Q_OBJECT

 public:
  // What the dialog asks of the desktop; an empty member takes the real thing.
  struct Services {
    OwnWindowCallbacks ownWindows;
    // Plays a sound file (resolved path); a SoundPlayer by default.
    std::function<void(const QString& path)> playSound;
    // Asks for a sound file; the desktop's own file dialog by default.
    std::function<std::optional<QString>(QWidget* parent, const QString& currentPath)>
        chooseSoundFile;
  };

  // `form` outlives the dialog.
  explicit CProgramOptions(OptionsForm& form, Services services = {}, QWidget* parent = nullptr);
  ~CProgramOptions() override;

  CProgramOptions(const CProgramOptions&) = delete;
  CProgramOptions& operator=(const CProgramOptions&) = delete;

  // Controls := the form: values, enabled states and the speed text.
  void loadControls();

  void OnTest();
  void OnBrowse();
  void OnDefault();
  // OK: commits the form and closes; when the file cannot keep everything it says so and stays
  // open.
  void accept() override;

 private:
  // The dialog's groups of controls, top to bottom, and the row of its buttons.
  void buildControls();
  QGroupBox* buildGeneralGroup();
  QGroupBox* buildAutoPlayGroup();
  QGroupBox* buildSoundGroup();
  QGroupBox* buildSpeedGroup();
  QGroupBox* buildGameGroup();
  QHBoxLayout* buildButtonRow();
  // Every control hands its edits to the form; the form's answer is drawn back at once.
  void connectEdits();
  // Runs an edit of the form, then draws the form.
  template <typename Edit>
  void edit(Edit&& change);
  void showSaveFailure(const QString& message);

  OptionsForm& form_;
  Services services_;
  SoundPlayer* soundPlayer_ = nullptr;

  QCheckBox* alwaysOnTop_ = nullptr;
  QCheckBox* alwaysHint_ = nullptr;
  QCheckBox* minimizeToTray_ = nullptr;
  QCheckBox* alwaysPlayAgain_ = nullptr;
  QComboBox* playTimeCombo_ = nullptr;
  QCheckBox* playSoundOnStart_ = nullptr;
  QLineEdit* soundFileEdit_ = nullptr;
  QToolButton* testButton_ = nullptr;
  QToolButton* browseButton_ = nullptr;
  QGroupBox* speedGroup_ = nullptr;
  QSlider* speedSlider_ = nullptr;
  QComboBox* tryForCombo_ = nullptr;
  QCheckBox* exactSolve_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace vantro
