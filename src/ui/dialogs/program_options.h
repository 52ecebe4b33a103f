#pragma once

#include <functional>
#include <optional>

#include <QDialog>
#include <QString>

#include "core/config/config.h"
#include "core/config/options.h"
#include "ui/dialogs/own_window_watch.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

namespace vantro {

class SoundPlayer;

// The "Program options" dialog. Shows the options, keeps the controls consistent while the user
// works, resets them to the defaults on request, plays the chosen sound, and on OK writes them to
// the configuration file and raises the decision's notice flag. Cancel (Escape, the close box)
// writes nothing. Run it with exec(); after Accepted the caller reloads the options and applies
// "Always on top" to the main window.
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

  // `options` is the program's option record, shown and never changed (but for a play speed out
  // of range, which becomes 4 as it is shown); `optionsChangedNotice` is the decision's flag.
  CProgramOptions(Options& options, CConfig config, bool& optionsChangedNotice,
                  Services services = {}, QWidget* parent = nullptr);
  ~CProgramOptions() override;

  CProgramOptions(const CProgramOptions&) = delete;
  CProgramOptions& operator=(const CProgramOptions&) = delete;

  // Controls := the option record.
  void loadControls();

  // Handlers, also run by the dialog itself as the rules say.
  void OnSound();
  void OnPlayAgain();
  void OnPlayTimeChanged();
  void OnSpeedChanged(int position);
  void OnTest();
  void OnBrowse();
  void OnDefault();
  // OK: saves, raises the notice and closes; when the file cannot be written it says so and
  // stays open.
  void accept() override;

 private:
  // The values bound to check boxes and the edit field, as the user left them.
  struct WorkingCopies {
    bool AlwaysOnTop = false;
    bool AlwaysHint = false;
    bool MinimizeToTray = false;
    bool AlwaysPlayAgain = false;
    bool PlaySoundOnStart2 = false;
    QString SoundFile;
    bool alwayspow = false;
    bool exactsolve = false;
  };

  void buildControls();
  void readControls();
  void writeControls();
  void showSpeedText();
  int tryForIndex() const;
  Options shownValues() const;
  void showSaveFailure(const QString& message);
  // The working copies of the check-box and sound values, taken from `values`.
  void takeWorkingCopies(const Options& values);

  Options& options_;
  CConfig config_;
  bool& optionsChangedNotice_;
  Services services_;
  SoundPlayer* soundPlayer_ = nullptr;
  WorkingCopies working_;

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
  QCheckBox* alwaysUsePowerups_ = nullptr;
  QCheckBox* powerupsWhenItHelps_ = nullptr;
  QCheckBox* exactSolve_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace vantro
