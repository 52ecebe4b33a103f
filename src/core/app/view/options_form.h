#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/config/config.h"
#include "core/config/options.h"

namespace vantro {

// What became of a commit of the options form.
struct OptionsSaveResult {
  bool saved = false;    // every value is in the file
  bool written = false;  // the file was replaced: all but the refused keys are in it
  std::vector<std::string> refusedKeys;  // keys whose values the file cannot keep
  std::string reason;                    // the system's reason when the file could not be written
  std::string message;                   // what to tell the user when not saved; "" when saved
};

// The options dialog's working copy and its rules, for every front end alike. A dialog draws
// values() and the enabled states, hands each edit of the user to the matching setter and draws
// again; the form keeps the controls consistent (a time limit needs "Always play again", the
// speed stays in its range), resets to the defaults and commits to the configuration file.
// Whatever a commit wrote is applied at once through `applyWritten` (the controller reloads the
// options from the file), also when the user cancels the dialog after a commit that failed in
// part. The options in force are never written by the form.
class OptionsForm {
 public:
  // `current`: the options in force, shown first. `config`: the file a commit writes.
  // `applyWritten`: called after every commit that replaced the file.
  OptionsForm(const Options& current, CConfig config, std::function<void()> applyWritten);

  // The working copy as shown. PlayTime and numbersolve are list choices, -1 for none (a value
  // outside the list shows no choice, and a commit writes -1 for it).
  const Options& values() const { return values_; }
  // The Play Time list can be used only while "Always play again" is on.
  bool playTimeEnabled() const { return values_.AlwaysPlayAgain; }
  // The sound file, its test and its browse button follow "Play sound on startup".
  bool soundControlsEnabled() const { return values_.PlaySoundOnStart2; }
  std::string speedText() const;
  // The path the test button plays; "" when no sound file is named.
  std::string soundPathToPlay() const;
  // Where a file dialog for the sound file starts.
  std::string soundPathToBrowseFrom() const;
  // The configuration file a commit writes.
  const std::string& configPath() const { return config_.configPath(); }

  // The user's edits.
  void setAlwaysOnTop(bool on) { values_.AlwaysOnTop = on; }
  void setAlwaysHint(bool on) { values_.AlwaysHint = on; }
  void setMinimizeToTray(bool on) { values_.MinimizeToTray = on; }
  // Switching "Always play again" off removes a time limit: it could never end the play.
  void setAlwaysPlayAgain(bool on);
  // A chosen time limit switches "Always play again" on.
  void choosePlayTime(std::int32_t index);
  void setPlaySoundOnStart(bool on) { values_.PlaySoundOnStart2 = on; }
  void setSoundFile(std::string name) { values_.SoundFile = std::move(name); }
  // Kept within PLAY_SPEED_MIN..PLAY_SPEED_MAX.
  void setPlaySpeed(std::int32_t position);
  // By the entry's text as typed, letter case aside; a text that names no entry is no choice.
  void chooseTryFor(const std::string& text);
  void chooseTryFor(std::int32_t index);
  void setAlwaysUsePowerups(bool on) { values_.alwayspow = on; }
  void setExactSolve(bool on) { values_.exactsolve = on; }
  // The Default button: every value back to its default; nothing is written.
  void reset();

  // The values the file cannot keep, one text each; empty when a commit can store everything.
  std::vector<std::string> problems() const;
  // The OK button: writes every value; the dialog closes only when `saved`.
  OptionsSaveResult commit();

 private:
  Options values_;
  CConfig config_;
  std::function<void()> applyWritten_;
};

// The message shown when the options were not saved: names the file, the refused keys and the
// reason.
std::string saveFailureMessage(const std::string& path, const OptionsSaveResult& result);

}  // namespace vantro
