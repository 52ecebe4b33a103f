/*
 * Tests OptionsForm, which edits its own copy of the options in force. The copy shows values
 * outside the allowed lists as no choice, or as the default for speed. Edits keep the play-time
 * and play-again rules, clamp the speed and match try-for text. reset shows the defaults without
 * writing. commit writes every key through CConfig, reports refused values and a missing folder in
 * its message, and calls the apply callback only when the file was written.
 */
#include "core/app/view/options_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/app/view/options_texts.h"
#include "unit/core/config/temp_folder.h"

namespace vantro {
namespace {

using test_support::fileContents;
using test_support::TempFolder;

// A form over a configuration file in a fresh folder that counts how often it applied a commit.
struct FormRig {
  // Members are built in declaration order, so the folder and path exist before the form. The
  // callback captures this to count into applied, so a rig should stay where it was built.
  explicit FormRig(const Options& current = Options{}, std::string name = "Quillet.ini")
      : path(folder.file(name)), form(current, CConfig(path), [this] { ++applied; }) {}

  TempFolder folder;
  std::string path;
  int applied = 0;
  OptionsForm form;
};

TEST(OptionsFormTest, ShowsTheOptionsInForceWithChoicesOutsideTheListsAsNone) {
  struct Case {
    const char* what;
    std::function<void(Options&)> given;  // the options in force
    std::function<void(Options&)> shown;  // what the form shows instead, where it differs
  };
  // Speeds outside 1..10 show the default, and play times or try-for numbers not in their lists
  // show -1.
  const std::vector<Case> cases = {
      {"the defaults", [](Options&) {}, [](Options&) {}},
      {"speed 0 shows the default", [](Options& o) { o.PlaySpeed = 0; },
       [](Options& o) { o.PlaySpeed = PLAY_SPEED_DEFAULT; }},
      {"speed 11 shows the default", [](Options& o) { o.PlaySpeed = 11; },
       [](Options& o) { o.PlaySpeed = PLAY_SPEED_DEFAULT; }},
      {"speed 10 shows 10", [](Options& o) { o.PlaySpeed = 10; }, [](Options&) {}},
      {"play time 9 shows no choice", [](Options& o) { o.PlayTime = 9; },
       [](Options& o) { o.PlayTime = -1; }},
      {"try for 3 shows no choice", [](Options& o) { o.numbersolve = 3; },
       [](Options& o) { o.numbersolve = -1; }},
      {"try for 2 is shown", [](Options& o) { o.numbersolve = 2; }, [](Options&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options current;
    c.given(current);
    Options expected = current;
    c.shown(expected);
    // The form works on its own copy, so the options passed in must come out unchanged.
    const Options before = current;
    FormRig rig(current);
    EXPECT_EQ(rig.form.values(), expected);
    EXPECT_EQ(current, before) << "the options in force are never written";
  }
}

TEST(OptionsFormTest, EditsFollowTheRules) {
  struct Case {
    const char* what;
    std::function<void(Options&)> given;
    std::function<void(OptionsForm&)> edits;
    std::function<void(Options&)> expect;  // changes from `given`
    bool playTimeEnabled;
    bool soundControlsEnabled;
  };
  const auto limit = [](Options& o) { o.PlayTime = 1; };
  // Speed edits are clamped into 1..10. Try-for text is matched whole, letter case aside, and text
  // naming no entry becomes -1.
  const std::vector<Case> cases = {
      {"play again off removes the time limit", limit,
       [](OptionsForm& f) { f.setAlwaysPlayAgain(false); },
       [](Options& o) {
         // Switching play again off sets Never Stop and disables the play-time choice.
         o.AlwaysPlayAgain = false;
         o.PlayTime = PLAY_TIME_NEVER_STOP;
       },
       false, false},
      {"play again on again keeps Never Stop", limit,
       [](OptionsForm& f) {
         // Switching it back on does not restore the earlier limit.
         f.setAlwaysPlayAgain(false);
         f.setAlwaysPlayAgain(true);
       },
       [](Options& o) { o.PlayTime = PLAY_TIME_NEVER_STOP; }, true, false},
      {"a time limit switches play again on", [](Options& o) { o.AlwaysPlayAgain = false; },
       [](OptionsForm& f) { f.choosePlayTime(1); },
       [](Options& o) {
         // Any listed play time, Never Stop included, switches play again on.
         o.AlwaysPlayAgain = true;
         o.PlayTime = 1;
       },
       true, false},
      {"choosing Never Stop switches play again on too",
       [](Options& o) { o.AlwaysPlayAgain = false; },
       [](OptionsForm& f) { f.choosePlayTime(PLAY_TIME_NEVER_STOP); },
       [](Options& o) { o.AlwaysPlayAgain = true; }, true, false},
      {"a choice outside the list is none", [](Options&) {},
       [](OptionsForm& f) { f.choosePlayTime(7); }, [](Options& o) { o.PlayTime = -1; }, true,
       false},
      {"the speed stays within 1..10", [](Options&) {}, [](OptionsForm& f) { f.setPlaySpeed(0); },
       [](Options& o) { o.PlaySpeed = 1; }, true, false},
      {"the speed stays within 1..10 above", [](Options&) {},
       [](OptionsForm& f) { f.setPlaySpeed(11); }, [](Options& o) { o.PlaySpeed = 10; }, true,
       false},
      {"try for by its text, letter case aside", [](Options&) {},
       [](OptionsForm& f) { f.chooseTryFor(std::string("5 OR LESS")); },
       [](Options& o) { o.numbersolve = 1; }, true, false},
      {"typed text that names no entry is no choice", [](Options&) {},
       [](OptionsForm& f) { f.chooseTryFor(std::string("7 or so")); },
       [](Options& o) { o.numbersolve = -1; }, true, false},
      {"the start-up sound enables its controls", [](Options&) {},
       [](OptionsForm& f) {
         // The sound controls are enabled only while the start-up sound is on.
         f.setPlaySoundOnStart(true);
         f.setSoundFile("pop.wav");
       },
       [](Options& o) {
         o.PlaySoundOnStart2 = true;
         o.SoundFile = "pop.wav";
       },
       true, true},
      {"check boxes", [](Options&) {},
       [](OptionsForm& f) {
         f.setAlwaysOnTop(false);
         f.setAlwaysHint(false);
         f.setMinimizeToTray(true);
         f.setAlwaysUsePowerups(true);
         f.setExactSolve(false);
       },
       [](Options& o) {
         o.AlwaysOnTop = false;
         o.AlwaysHint = false;
         o.MinimizeToTray = true;
         o.alwayspow = true;
         o.exactsolve = false;
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Options current;
    c.given(current);
    FormRig rig(current);
    // Expectations start from what the form shows, not from the given options, because the form
    // may already show them altered.
    Options expected = rig.form.values();
    c.edits(rig.form);
    c.expect(expected);
    EXPECT_EQ(rig.form.values(), expected);
    EXPECT_EQ(rig.form.playTimeEnabled(), c.playTimeEnabled);
    EXPECT_EQ(rig.form.soundControlsEnabled(), c.soundControlsEnabled);
  }
}

TEST(OptionsFormTest, DefaultShowsTheDefaultsAndWritesNothing) {
  Options current;
  current.PlaySpeed = 9;
  current.AlwaysHint = false;
  current.MinimizeToTray = true;
  current.AlwaysOnTop = false;
  current.PlayTime = 3;
  current.PlaySoundOnStart2 = true;
  current.SoundFile = "/music/pop.wav";
  current.alwayspow = true;
  current.numbersolve = 2;
  current.exactsolve = false;
  FormRig rig(current);
  // reset shows Options{} but writes no file and calls no apply.
  rig.form.reset();
  const Options& shown = rig.form.values();
  EXPECT_EQ(shown, Options{});
  EXPECT_EQ(shown.PlaySpeed, 4);
  EXPECT_EQ(shown.PlayTime, PLAY_TIME_NEVER_STOP);
  EXPECT_EQ(shown.numbersolve, 0);
  EXPECT_TRUE(shown.exactsolve) << "perfect play is the default";
  // The speed label pads the number with spaces on both sides.
  EXPECT_EQ(rig.form.speedText(), "Play Speed        4  ");
  EXPECT_FALSE(std::filesystem::exists(rig.path));
  EXPECT_EQ(rig.applied, 0);
}

TEST(OptionsFormTest, SoundPathsAreResolvedBesideTheProgram) {
  FormRig rig;
  // An absolute sound path is played as given, and an empty one means nothing to play.
  rig.form.setSoundFile("/music/pop.wav");
  EXPECT_EQ(rig.form.soundPathToPlay(), "/music/pop.wav");
  rig.form.setSoundFile("");
  EXPECT_EQ(rig.form.soundPathToPlay(), "") << "nothing to play";
}

TEST(OptionsFormTest, ProblemsNameTheValuesTheFileCannotKeep) {
  struct Case {
    const char* what;
    std::string soundFile;
    std::vector<std::string> problems;
  };
  // A problem names every key whose value holds a line break or NUL, in the file's "SoundFile:"
  // form.
  const std::vector<Case> cases = {
      {"a plain name", "pop.wav", {}},
      {"a line break",
       "a\nb.wav",
       {"The file cannot keep a line break or a NUL character; these values hold one: "
        "SoundFile:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormRig rig;
    rig.form.setSoundFile(c.soundFile);
    EXPECT_EQ(rig.form.problems(), c.problems);
  }
}

// What the message says of a folder that is not there: the system's reason where it gives one.
#ifdef _WIN32
const std::string MISSING_FOLDER_REASON = "The file could not be written.";
#else
const std::string MISSING_FOLDER_REASON = "Reason: No such file or directory.";
#endif

TEST(OptionsFormTest, CommitWritesEveryKeyAndAppliesWhatWasWritten) {
  struct Case {
    const char* what;
    std::string fileName;  // below the rig's folder
    std::string soundFile;
    bool saved;
    bool written;
    std::vector<std::string> refusedKeys;
    std::vector<std::string> inMessage;
  };
  // A refused value still lets the other keys be written and applied, with saved false. A missing
  // folder writes nothing and applies nothing.
  const std::vector<Case> cases = {
      {"everything saved", "Quillet.ini", "pop.wav", true, true, {}, {}},
      {"a refused value: the others are saved and in force",
       "Quillet.ini",
       "a\nb.wav",
       false,
       true,
       {"SoundFile:"},
       {"could not be saved to", "SoundFile:", "The other options were saved."}},
      {"a missing folder: nothing is saved",
       "gone/Quillet.ini",
       "pop.wav",
       false,
       false,
       {},
       {MISSING_FOLDER_REASON, "Nothing was saved."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The "gone" folder is never created, so that case cannot open its file.
    FormRig rig(Options{}, c.fileName);
    rig.form.setPlaySpeed(7);
    rig.form.setSoundFile(c.soundFile);
    const OptionsSaveResult result = rig.form.commit();
    EXPECT_EQ(result.saved, c.saved);
    EXPECT_EQ(result.written, c.written);
    EXPECT_EQ(result.refusedKeys, c.refusedKeys);
    EXPECT_EQ(rig.applied, c.written ? 1 : 0) << "what the file holds is put in force";
    // A message appears exactly when something was not saved, and it always names the file.
    EXPECT_EQ(result.message.empty(), c.saved);
    if (!c.saved) {
      EXPECT_NE(result.message.find(rig.path), std::string::npos);
    }
    for (const std::string& part : c.inMessage) {
      EXPECT_NE(result.message.find(part), std::string::npos) << part << "\n" << result.message;
    }
    if (c.written) {
      Options stored;
      // Reading the file back shows the speed was stored even when the sound file was refused.
      CConfig(rig.path).loadOptions(stored);
      EXPECT_EQ(stored.PlaySpeed, 7);
    }
  }
}

TEST(OptionsFormTest, CommitWritesTheFileInItsOrder) {
  FormRig rig;
  rig.form.choosePlayTime(2);
  rig.form.chooseTryFor(std::string("nothing"));
  EXPECT_TRUE(rig.form.commit().saved);
  // Sections come in a fixed order. Keys in the first four use ":=" and keys under [GAME] use "=".
  // The try-for text "nothing" was written as -1, and the sound file kept its default name.
  EXPECT_EQ(fileContents(rig.path),
            "[SPEED]\nPlaySpeed:=4\n[GENERAL]\nAlwaysHint:=1\nMinimizeToTray:=0\n"
            "AlwaysOnTop:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=1\nPlayTime:=2\n[SOUND]\n"
            "PlaySoundOnStart2:=0\nSoundFile:=Quillet.wav\n[GAME]\nalwayspow=0\n"
            "numbersolve=-1\nexactsolve=1\n");
}

}  // namespace
}  // namespace vantro
