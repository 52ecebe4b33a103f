/*
 * Drives the program options dialog with clicks, key presses and direct widget calls. It then
 * checks what the dialog shows, what its OptionsForm writes into a configuration file in a fresh
 * temporary folder, and how often the form's apply callback ran. The fixture's open() builds a new
 * form from the current options and configPath, and a dialog over it whose sound playing, sound
 * file choosing and window reports land in fixture members. Tests therefore set options,
 * configPath and useDesktopFileDialog before open(), while chosenFile, played, shown and hidden
 * are read or filled through the captured fixture as the dialog runs. Table-driven tests reset
 * their inputs for each case, and failed saves are watched with a MessageBoxCatcher that answers
 * the error box.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/view/options_form.h"
#include "core/app/view/options_texts.h"
#include "core/config/config.h"
#include "core/config/config_location.h"
#include "message_box_catcher.h"
#include "ui/qt/dialogs/program_options.h"
#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

using test_support::fileContents;
using test_support::MessageBoxCatcher;
using test_support::TempFolder;
using test_support::writeFile;

// The dialog over a form over a configuration file in a fresh folder, with the desktop's sound and
// file dialog replaced by recorders. `applied` counts the form's applications of what it wrote
// (the controller's reload in the program).
class ProgramOptionsTest : public ::testing::Test {
 protected:
  std::unique_ptr<CProgramOptions> open() {
    CProgramOptions::Services services;
    services.playSound = [this](const QString& path) { played.push_back(path); };
    // With chooseSoundFile left unset, the desktop test expects the browse button to bring up a
    // real QFileDialog.
    if (!useDesktopFileDialog) {
      services.chooseSoundFile = [this](QWidget*, const QString&) { return chosenFile; };
    }
    services.ownWindows.onOwnWindowShown = [this](std::uint64_t id) { shown.push_back(id); };
    services.ownWindows.onOwnWindowHidden = [this](std::uint64_t id) { hidden.push_back(id); };
    // The third argument is the apply callback; applied counts its runs, telling whether anything
    // written was put in force.
    form = std::make_unique<OptionsForm>(options, CConfig(configPath), [this] { ++applied; });
    return std::make_unique<CProgramOptions>(*form, services);
  }

  // ASSERT_* cannot be used in a function returning a value, so a missing control is reported with
  // EXPECT_NE, its name streamed into the message.
  template <typename T>
  static T* control(const CProgramOptions& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static QCheckBox* box(const CProgramOptions& d, const char* name) {
    return control<QCheckBox>(d, name);
  }
  static QComboBox* playTime(const CProgramOptions& d) {
    return control<QComboBox>(d, "playTimeCombo");
  }
  static QComboBox* tryFor(const CProgramOptions& d) {
    return control<QComboBox>(d, "tryForCombo");
  }
  static QSlider* slider(const CProgramOptions& d) { return control<QSlider>(d, "speedSlider"); }
  // The speed value is shown in the group box title, not in a separate label.
  static QString speedCaption(const CProgramOptions& d) {
    return control<QGroupBox>(d, "speedGroup")->title();
  }
  static void click(const CProgramOptions& d, const char* name) {
    QTest::mouseClick(control<QAbstractButton>(d, name), Qt::LeftButton);
  }

  TempFolder folder;
  // Declared after folder, which must exist first; the failure tests point it at unusable places
  // and their loop resets it.
  std::string configPath = folder.file("Quillet.ini");
  Options options;
  std::unique_ptr<OptionsForm> form;
  int applied = 0;
  std::vector<QString> played;
  // nullopt plays the user cancelling the chooser; the lambda reads the member at each click, so
  // tests may change it after open().
  std::optional<QString> chosenFile;
  bool useDesktopFileDialog = false;
  std::vector<std::uint64_t> shown;
  std::vector<std::uint64_t> hidden;
};

TEST_F(ProgramOptionsTest, ShowsTheDefaultsWithItsCaptionsListsAndRange) {
  const auto dialog = open();
  EXPECT_EQ(dialog->windowTitle(), "Program options");
  EXPECT_TRUE(box(*dialog, "AlwaysOnTop")->isChecked());
  EXPECT_TRUE(box(*dialog, "AlwaysHint")->isChecked());
  EXPECT_FALSE(box(*dialog, "MinimizeToTray")->isChecked());
  EXPECT_TRUE(box(*dialog, "AlwaysPlayAgain")->isChecked());
  EXPECT_EQ(playTime(*dialog)->currentText(), "Never Stop");
  EXPECT_TRUE(playTime(*dialog)->isEnabled());
  EXPECT_FALSE(box(*dialog, "PlaySoundOnStart2")->isChecked());
  const auto* soundFile = control<QLineEdit>(*dialog, "SoundFile");
  EXPECT_EQ(soundFile->text(), "Quillet.wav");
  EXPECT_FALSE(soundFile->isEnabled());
  EXPECT_FALSE(control<QToolButton>(*dialog, "testButton")->isEnabled());
  EXPECT_FALSE(control<QToolButton>(*dialog, "browseButton")->isEnabled());
  EXPECT_EQ(slider(*dialog)->value(), 4);
  // The number sits between fixed runs of spaces, and the whole string, spaces included, is
  // compared.
  EXPECT_EQ(speedCaption(*dialog), "Play Speed        4  ");
  EXPECT_EQ(tryFor(*dialog)->currentText(), "0");
  EXPECT_TRUE(box(*dialog, "exactsolve")->isChecked()) << "perfect play is the default";
  EXPECT_EQ(box(*dialog, "exactsolve")->text(), "P&erfect play (exact solver)");
  EXPECT_EQ(box(*dialog, "exactsolve")->toolTip(), options_texts::EXACT_SOLVE_DESCRIPTION);
  EXPECT_FALSE(box(*dialog, "exactsolve")->toolTip().contains("slower"));
  // Kept in the file, but no behaviour depends on it: not shown.
  const auto* powerups = dialog->findChild<QCheckBox*>(QStringLiteral("alwayspow"));
  // Either absent, or present but hidden, passes.
  EXPECT_TRUE(powerups == nullptr || powerups->isHidden());

  QStringList playTimes;
  for (int i = 0; i < playTime(*dialog)->count(); ++i) playTimes << playTime(*dialog)->itemText(i);
  EXPECT_EQ(playTimes, QStringList({"1 hour", "2 hour", "4 hour", "8 hour", "16 hour", "24 hour",
                                    "Never Stop"}));
  QStringList tryFors;
  for (int i = 0; i < tryFor(*dialog)->count(); ++i) tryFors << tryFor(*dialog)->itemText(i);
  EXPECT_EQ(tryFors, QStringList({"0", "5 or less", "any number of"}));
  // Editable, so text outside the three entries can be typed, as the minus-one test does.
  EXPECT_TRUE(tryFor(*dialog)->isEditable());
  EXPECT_EQ(slider(*dialog)->minimum(), 1);
  EXPECT_EQ(slider(*dialog)->maximum(), 10);
  // Steps of one: every speed from 1 to 10 has a tick.
  EXPECT_EQ(slider(*dialog)->tickInterval(), 1);
}

TEST_F(ProgramOptionsTest, ShowsOptionsAsTheRulesSay) {
  struct Case {
    const char* what;
    std::function<void(Options&)> given;
    std::function<void(const CProgramOptions&, const Options&)> expect;
  };
  const std::vector<Case> cases = {
      // Only loading the file writes the options in force, and it never leaves such a speed.
      {"a play speed of 0 shows 4", [](Options& o) { o.PlaySpeed = 0; },
       [](const CProgramOptions& d, const Options& o) {
         EXPECT_EQ(slider(d)->value(), 4);
         // The stored 0 is left as it was even though 4 is shown.
         EXPECT_EQ(o.PlaySpeed, 0);
       }},
      {"a play speed of 11 shows 4", [](Options& o) { o.PlaySpeed = 11; },
       [](const CProgramOptions& d, const Options&) { EXPECT_EQ(slider(d)->value(), 4); }},
      {"a play speed of 10 shows 10", [](Options& o) { o.PlaySpeed = 10; },
       [](const CProgramOptions& d, const Options&) {
         EXPECT_EQ(slider(d)->value(), 10);
         EXPECT_EQ(speedCaption(d), "Play Speed        10  ");
       }},
      {"a play time of 9 shows no choice", [](Options& o) { o.PlayTime = 9; },
       [](const CProgramOptions& d, const Options&) {
         // Nine is past the seven entries, indexes 0 to 6, so the list selects nothing.
         EXPECT_EQ(playTime(d)->currentIndex(), -1);
       }},
      {"a try-for index names its entry", [](Options& o) { o.numbersolve = 2; },
       [](const CProgramOptions& d, const Options&) {
         // Index 2 is the third entry.
         EXPECT_EQ(tryFor(d)->currentText(), "any number of");
       }},
      {"the start-up sound enables its controls", [](Options& o) { o.PlaySoundOnStart2 = true; },
       [](const CProgramOptions& d, const Options&) {
         EXPECT_TRUE(control<QLineEdit>(d, "SoundFile")->isEnabled());
         EXPECT_TRUE(control<QToolButton>(d, "testButton")->isEnabled());
         EXPECT_TRUE(control<QToolButton>(d, "browseButton")->isEnabled());
       }},
      {"no play-again disables the play time", [](Options& o) { o.AlwaysPlayAgain = false; },
       [](const CProgramOptions& d, const Options&) {
         EXPECT_FALSE(playTime(d)->isEnabled());
         // PlayTime keeps its default 6, the last entry, which the OK test writes as PlayTime:=6.
         EXPECT_EQ(playTime(d)->currentText(), "Never Stop");
       }},
      {"playout search is shown", [](Options& o) { o.exactsolve = false; },
       [](const CProgramOptions& d, const Options&) {
         EXPECT_FALSE(box(d, "exactsolve")->isChecked());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from default options so no case's change leaks into the next.
    options = Options{};
    c.given(options);
    const auto dialog = open();
    c.expect(*dialog, options);
  }
}

TEST_F(ProgramOptionsTest, PlayAgainAndPlayTimeStayConsistent) {
  options.PlayTime = 1;
  const auto dialog = open();
  // PlayTime 1 is the second entry, "2 hour".
  ASSERT_EQ(playTime(*dialog)->currentText(), "2 hour");

  click(*dialog, "AlwaysPlayAgain");  // off
  // Turning play-again off drops the chosen limit to Never Stop and locks the list.
  EXPECT_EQ(playTime(*dialog)->currentText(), "Never Stop");
  EXPECT_FALSE(playTime(*dialog)->isEnabled());

  click(*dialog, "AlwaysPlayAgain");  // on again
  EXPECT_TRUE(playTime(*dialog)->isEnabled());
  // Switching back on does not restore the earlier 2 hour.
  EXPECT_EQ(playTime(*dialog)->currentText(), "Never Stop");

  // Choosing a time limit switches playing again on, whatever the box showed.
  box(*dialog, "AlwaysPlayAgain")->setChecked(false);
  playTime(*dialog)->setCurrentIndex(1);
  // QComboBox emits activated only for user choices, not for setCurrentIndex, so the test emits it
  // to act as a user pick.
  emit playTime(*dialog)->activated(1);
  EXPECT_TRUE(box(*dialog, "AlwaysPlayAgain")->isChecked());
}

TEST_F(ProgramOptionsTest, SliderAtTheRightEndShowsAndStoresTen) {
  const auto dialog = open();
  slider(*dialog)->setFocus();
  // End moves the slider to its maximum, 10.
  QTest::keyClick(slider(*dialog), Qt::Key_End);
  EXPECT_EQ(speedCaption(*dialog), "Play Speed        10  ");
  click(*dialog, "okButton");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // The default 0 makes a missing key fail as well as a wrong value.
  EXPECT_EQ(CConfig(configPath).getInt("SPEED", "PlaySpeed:", 0), 10);
}

TEST_F(ProgramOptionsTest, DefaultThenCancelChangesNothing) {
  // Every section holds a value, most of them different from the defaults, so Default has
  // something to change.
  const std::string text =
      "[SPEED]\nPlaySpeed:=9\n[GENERAL]\nAlwaysHint:=0\nMinimizeToTray:=1\nAlwaysOnTop:=0\n"
      "[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=3\n[SOUND]\nPlaySoundOnStart2:=1\n"
      "SoundFile:=/music/pop.wav\n[GAME]\nalwayspow=1\nnumbersolve=2\n";
  writeFile(configPath, text);
  CConfig(configPath).loadOptions(options);
  // The text has no exactsolve key, so the box is switched off by hand to give Default this one to
  // change as well.
  options.exactsolve = false;
  const Options before = options;
  const auto dialog = open();

  click(*dialog, "defaultButton");
  EXPECT_TRUE(box(*dialog, "AlwaysHint")->isChecked());
  EXPECT_FALSE(box(*dialog, "MinimizeToTray")->isChecked());
  EXPECT_TRUE(box(*dialog, "AlwaysOnTop")->isChecked());
  EXPECT_EQ(playTime(*dialog)->currentText(), "Never Stop");
  EXPECT_FALSE(box(*dialog, "PlaySoundOnStart2")->isChecked());
  EXPECT_FALSE(control<QLineEdit>(*dialog, "SoundFile")->isEnabled());
  EXPECT_EQ(control<QLineEdit>(*dialog, "SoundFile")->text(), "Quillet.wav");
  EXPECT_EQ(slider(*dialog)->value(), 4);
  EXPECT_EQ(tryFor(*dialog)->currentText(), "0");
  EXPECT_TRUE(box(*dialog, "exactsolve")->isChecked());

  click(*dialog, "cancelButton");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // A byte-identical file, unchanged options and no apply show that Default only touched the
  // controls and that Cancel discarded them.
  EXPECT_EQ(fileContents(configPath), text);
  EXPECT_EQ(options, before);
  EXPECT_EQ(applied, 0);
}

TEST_F(ProgramOptionsTest, OkWritesEveryKeyInOrderAndAppliesThem) {
  const auto dialog = open();
  click(*dialog, "okButton");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(applied, 1);
  // With no file beforehand, the exact text pins the section and key order and the two key forms:
  // ":=" in the first sections, "=" under GAME.
  EXPECT_EQ(fileContents(configPath),
            "[SPEED]\nPlaySpeed:=4\n[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\n"
            "AlwaysOnTop:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=6\n[SOUND]\n"
            "PlaySoundOnStart2:=0\nSoundFile:=Quillet.wav\n[GAME]\nalwayspow=0\n"
            "numbersolve=0\nexactsolve=1\n");
}

TEST_F(ProgramOptionsTest, OkWithUnchangedValuesCompletesAPartialFile) {
  // A partial file in a different section order; OK must add every missing key even though no
  // control changed.
  writeFile(configPath, "[GAME]\nnumbersolve=0\n[SPEED]\nPlaySpeed:=4\n");
  CConfig(configPath).loadOptions(options);
  const auto dialog = open();
  click(*dialog, "okButton");
  EXPECT_EQ(applied, 1);
  const CConfig config(configPath);
  for (const auto& [section, key] :
       std::vector<std::pair<const char*, const char*>>{{"SPEED", "PlaySpeed:"},
                                                        {"GENERAL", "AlwaysHint:"},
                                                        {"GENERAL", "MinimizeToTray:"},
                                                        {"GENERAL", "AlwaysOnTop:"},
                                                        {"AUTO-PLAY", "AlwaysPlayAgain:"},
                                                        {"AUTO-PLAY", "PlayTime:"},
                                                        {"SOUND", "PlaySoundOnStart2:"},
                                                        {"SOUND", "SoundFile:"},
                                                        {"GAME", "alwayspow"},
                                                        {"GAME", "numbersolve"},
                                                        {"GAME", "exactsolve"}}) {
    // The sentinel default tells an absent key from a present one.
    EXPECT_NE(config.getString(section, key, "missing"), "missing") << key;
  }
}

TEST_F(ProgramOptionsTest, OkWritesNoChoiceAsMinusOne) {
  options.PlayTime = 9;
  const auto dialog = open();
  // Not one of the entries, so like PlayTime 9 it has no index and is written as -1.
  tryFor(*dialog)->setEditText("7 or so");
  click(*dialog, "okButton");
  const CConfig config(configPath);
  EXPECT_EQ(config.getInt("AUTO-PLAY", "PlayTime:", 0), -1);
  EXPECT_EQ(config.getInt("GAME", "numbersolve", 0), -1);
}

TEST_F(ProgramOptionsTest, FailedWriteIsShownAndTheDialogStaysOpen) {
  struct Case {
    const char* what;
    std::function<void(TempFolder&, std::string&, Options&)> given;
    QString expectedInMessage;
    bool otherKeysSaved;  // the file could be written: every value but the refused one is in it
  };
  const std::vector<Case> cases = {
      {"the folder is a file",
       [](TempFolder& f, std::string& path, Options&) {
         writeFile(f.file("plain"), "x");
         // A path under a regular file cannot be created, so nothing is written.
         path = f.file("plain/Quillet.ini");
       },
       "Not a directory", false},
      {"the folder is missing",
       [](TempFolder& f, std::string& path, Options&) { path = f.file("gone/Quillet.ini"); },
       "No such file or directory", false},
      {"a sound file name with a line break",
       [](TempFolder&, std::string&, Options& o) { o.SoundFile = "a\nb.wav"; }, "SoundFile:", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    options = Options{};
    applied = 0;
    // Reset for every case, since a case may move the path.
    configPath = folder.file("Quillet.ini");
    c.given(folder, configPath, options);
    const auto dialog = open();
    // Shown so that staying open can be checked with isVisible afterwards.
    dialog->show();
    {
      // Scoped so the catcher's timer stops before the checks on the dialog.
      MessageBoxCatcher catcher;
      click(*dialog, "okButton");
      // Exactly one box: the failure is reported once per OK.
      ASSERT_EQ(catcher.texts().size(), 1);
      // The message names the file, plus the reason, or for the sound case the refused key.
      EXPECT_TRUE(catcher.texts()[0].contains(QString::fromStdString(configPath)));
      EXPECT_TRUE(catcher.texts()[0].contains(c.expectedInMessage))
          << catcher.texts()[0].toStdString();
    }
    EXPECT_TRUE(dialog->isVisible());
    // When the file could be written, the form applies once despite the refused key.
    EXPECT_EQ(applied, c.otherKeysSaved ? 1 : 0) << "what was written is in force";
    EXPECT_EQ(std::filesystem::exists(configPath), c.otherKeysSaved);
    if (c.otherKeysSaved) {
      const CConfig saved(configPath);
      // Only the line-break name is left out; other keys, such as the speed, are saved.
      EXPECT_EQ(saved.getString("SOUND", "SoundFile:", "missing"), "missing");
      EXPECT_EQ(saved.getInt("SPEED", "PlaySpeed:", 0), options.PlaySpeed);
    }
  }
}

// OK stores all but the refused value and keeps the dialog open; Cancel then must not leave the
// stored values out of force.
TEST_F(ProgramOptionsTest, CancelAfterAFailedSaveLeavesWhatWasWrittenApplied) {
  const auto dialog = open();
  dialog->show();
  // A changed speed that the partial save will keep.
  slider(*dialog)->setValue(7);
  control<QLineEdit>(*dialog, "SoundFile")->setText("a\nb.wav");
  {
    MessageBoxCatcher catcher;
    click(*dialog, "okButton");
    ASSERT_EQ(catcher.texts().size(), 1);
  }
  click(*dialog, "cancelButton");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // Still 1 from the partial save: Cancel does not withdraw what OK already wrote and applied.
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(CConfig(configPath).getInt("SPEED", "PlaySpeed:", 0), 7);
}

TEST_F(ProgramOptionsTest, TestButtonPlaysTheResolvedSoundFile) {
  options.PlaySoundOnStart2 = true;
  const auto dialog = open();
  auto* soundFile = control<QLineEdit>(*dialog, "SoundFile");
  // An absolute name is played as given.
  soundFile->setText("/music/pop.wav");
  click(*dialog, "testButton");
  // A bare name is resolved against the executable's directory.
  soundFile->setText("pop.wav");
  click(*dialog, "testButton");
  soundFile->clear();
  // An empty name plays nothing, so only two entries are expected.
  click(*dialog, "testButton");
  EXPECT_EQ(played, std::vector<QString>(
                        {"/music/pop.wav", QString::fromStdString(exeDirectory() + "/pop.wav")}));
}

TEST_F(ProgramOptionsTest, BrowsedFileIsShownAndKeptOnlyByOk) {
  options.PlaySoundOnStart2 = true;
  {
    const auto dialog = open();
    // Cancelling the chooser leaves the field at its value.
    chosenFile = std::nullopt;
    click(*dialog, "browseButton");
    EXPECT_EQ(control<QLineEdit>(*dialog, "SoundFile")->text(), "Quillet.wav");
    chosenFile = "/music/pop.wav";
    click(*dialog, "browseButton");
    EXPECT_EQ(control<QLineEdit>(*dialog, "SoundFile")->text(), "/music/pop.wav");
    click(*dialog, "cancelButton");
    // Cancel writes no file and leaves the options' sound file at its default.
    EXPECT_FALSE(std::filesystem::exists(configPath));
    EXPECT_EQ(options.SoundFile, "Quillet.wav");
  }
  const auto dialog = open();
  // chosenFile still holds the path set in the first block, so this browse picks it again.
  click(*dialog, "browseButton");
  click(*dialog, "okButton");
  EXPECT_EQ(CConfig(configPath).getString("SOUND", "SoundFile:", ""), "/music/pop.wav");
}

TEST_F(ProgramOptionsTest, DesktopFileDialogIsOwnWindowFilteredToWavFiles) {
  options.PlaySoundOnStart2 = true;
  useDesktopFileDialog = true;
  // A real file, so the file dialog has something to select.
  writeFile(folder.file("pop.wav"), "RIFF");
  const auto dialog = open();
  dialog->show();
  for (const bool choose : {false, true}) {
    SCOPED_TRACE(choose ? "chosen" : "cancelled");
    // Cleared each round so each browse is counted by itself.
    shown.clear();
    QStringList filters;
    QTimer answer;
    answer.setInterval(5);
    // The file dialog is modal and the click returns only after it closes, so a timer polls the
    // top-level windows and answers it from inside that loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* files = qobject_cast<QFileDialog*>(window);
        if (files == nullptr || !files->isVisible()) continue;
        filters = files->nameFilters();
        if (choose) {
          files->selectFile(QString::fromStdString(folder.file("pop.wav")));
          QMetaObject::invokeMethod(files, "accept");
        } else {
          files->reject();
        }
      }
    });
    answer.start();
    click(*dialog, "browseButton");
    // The filter was read while the dialog was open, in both rounds.
    EXPECT_EQ(filters, QStringList({"WAV sound files (*.wav)"}));
    EXPECT_EQ(shown.size(), 1u);  // the file dialog; the options dialog was reported before
    EXPECT_EQ(control<QLineEdit>(*dialog, "SoundFile")->text(),
              choose ? QString::fromStdString(folder.file("pop.wav")) : "Quillet.wav");
  }
}

TEST_F(ProgramOptionsTest, EscapeCancelsAndEnterAccepts) {
  {
    const auto dialog = open();
    dialog->show();
    // Escape rejects without writing the file.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(std::filesystem::exists(configPath));
  }
  // Enter accepts from wherever the focus is, the editable Try for list included.
  const std::vector<std::pair<const char*, std::function<QWidget*(const CProgramOptions&)>>>
      focusPlaces = {
          {"sound file",
           [](const CProgramOptions& d) { return control<QLineEdit>(d, "SoundFile"); }},
          {"try for", [](const CProgramOptions& d) { return tryFor(d)->lineEdit(); }},
          {"check box", [](const CProgramOptions& d) { return box(d, "AlwaysHint"); }},
          {"slider", [](const CProgramOptions& d) { return slider(d); }},
      };
  for (const auto& [what, focus] : focusPlaces) {
    SCOPED_TRACE(what);
    // Removed so that the file's existence proves this press saved.
    std::filesystem::remove(configPath);
    const auto dialog = open();
    dialog->show();
    // Return goes to the chosen widget, not the dialog, so each focus place must pass it on to
    // accept.
    QTest::keyClick(focus(*dialog), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(configPath));
  }
}

TEST_F(ProgramOptionsTest, ReportsItsWindowWhileShown) {
  const auto dialog = open();
  dialog->show();
  ASSERT_EQ(shown.size(), 1u);
  // Nonzero, and equal to the dialog's own native id.
  EXPECT_NE(shown[0], 0u);
  EXPECT_EQ(shown[0], static_cast<std::uint64_t>(dialog->winId()));
  dialog->hide();
  // Hiding reports the same id as gone.
  EXPECT_EQ(hidden, shown);
}

}  // namespace
}  // namespace vantro
