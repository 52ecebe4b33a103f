/*
 * Keeps the options dialog's working copy within its rules and writes it to the configuration
 * file. The constructor brings the list choices and the speed into range, and each setter edits
 * only values_. commit() saves through the CConfig, builds an OptionsSaveResult with its message,
 * then calls applyWritten_ whenever the file was replaced. problems() and saveFailureMessage share
 * one text for values the file cannot keep, so the warning given before a commit reads like the
 * failure reported after it.
 */
#include "core/app/view/options_form.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/app/view/options_texts.h"
#include "core/config/sound_path.h"

namespace vantro {
namespace {

// A list index that names no entry becomes -1, meaning no choice. With 7 Play Time entries, 6
// stays 6, while 7 or -3 both give -1.
std::int32_t choiceOrNone(std::int32_t index, std::size_t count) {
  return index >= 0 && index < static_cast<std::int32_t>(count) ? index : -1;
}

// Case-blind comparison of two texts whose lengths must also match: "5 OR LESS" matches "5 or
// less", but "5 or" does not. The cast to unsigned char keeps tolower defined for bytes above 127.
bool sameLettersAside(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Comma-separated list: {"a", "b"} gives "a, b", and no keys give "".
std::string joined(const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}

constexpr char UNSTORABLE_TEXT[] =
    "The file cannot keep a line break or a NUL character; these values hold one: ";

}  // namespace

// Values read from a file may lie outside what the dialog can show, so they are brought into range
// here and the controls never start on a value they cannot draw.
OptionsForm::OptionsForm(const Options& current, CConfig config, std::function<void()> applyWritten)
    : values_(current), config_(std::move(config)), applyWritten_(std::move(applyWritten)) {
  values_.PlayTime = choiceOrNone(values_.PlayTime, options_texts::PLAY_TIME_ENTRIES.size());
  values_.numbersolve = choiceOrNone(values_.numbersolve, options_texts::TRY_FOR_ENTRIES.size());
  // An out-of-range speed goes back to the default rather than being clamped as setPlaySpeed does.
  if (values_.PlaySpeed < PLAY_SPEED_MIN || values_.PlaySpeed > PLAY_SPEED_MAX) {
    values_.PlaySpeed = PLAY_SPEED_DEFAULT;
  }
}

std::string OptionsForm::speedText() const {
  return options_texts::speedText(values_.PlaySpeed);
}

// With no sound file named there is nothing to test, so resolveSoundPath is asked only about a
// non-empty name.
std::string OptionsForm::soundPathToPlay() const {
  return values_.SoundFile.empty() ? std::string() : resolveSoundPath(values_.SoundFile);
}

// Unlike soundPathToPlay, an empty name is still handed to resolveSoundPath.
std::string OptionsForm::soundPathToBrowseFrom() const {
  return resolveSoundPath(values_.SoundFile);
}

void OptionsForm::setAlwaysPlayAgain(bool on) {
  const bool wasOn = values_.AlwaysPlayAgain;
  values_.AlwaysPlayAgain = on;
  // Only a change from on to off clears the limit; switching on, or off while already off, keeps
  // PlayTime. Example: on with "4 hour" chosen, then switched off, leaves PLAY_TIME_NEVER_STOP.
  if (wasOn && !on) values_.PlayTime = PLAY_TIME_NEVER_STOP;
}

void OptionsForm::choosePlayTime(std::int32_t index) {
  values_.PlayTime = choiceOrNone(index, options_texts::PLAY_TIME_ENTRIES.size());
  values_.AlwaysPlayAgain = true;
}

void OptionsForm::setPlaySpeed(std::int32_t position) {
  values_.PlaySpeed = std::clamp(position, PLAY_SPEED_MIN, PLAY_SPEED_MAX);
}

void OptionsForm::chooseTryFor(const std::string& text) {
  const auto& entries = options_texts::TRY_FOR_ENTRIES;
  const auto found = std::ranges::find_if(
      entries, [&text](const char* entry) { return sameLettersAside(entry, text); });
  // The matching entry's position in TRY_FOR_ENTRIES is the choice: "any NUMBER of" gives 2, while
  // "six" gives -1.
  values_.numbersolve =
      found == entries.end() ? -1 : static_cast<std::int32_t>(found - entries.begin());
}

void OptionsForm::chooseTryFor(std::int32_t index) {
  values_.numbersolve = choiceOrNone(index, options_texts::TRY_FOR_ENTRIES.size());
}

void OptionsForm::reset() {
  values_ = Options{};
}

std::vector<std::string> OptionsForm::problems() const {
  const std::vector<std::string> keys = unstorableOptionKeys(values_);
  if (keys.empty()) return {};
  return {UNSTORABLE_TEXT + joined(keys)};
}

OptionsSaveResult OptionsForm::commit() {
  OptionsSaveResult result;
  // errno is cleared first so that a value left by an earlier call is not reported as this save's
  // reason, and it is read straight after saveOptions, before anything else can change it.
  errno = 0;
  const SaveResult saved = config_.saveOptions(values_);
  const int error = errno;
  result.written = saved.written;
  result.refusedKeys = saved.refusedKeys;
  // A replaced file that refused keys still counts as not saved, so the dialog stays open.
  result.saved = saved.written && saved.refusedKeys.empty();
  // A system reason is looked for only when the file was not written.
  if (!saved.written && error != 0) result.reason = std::strerror(error);
  if (!result.saved) result.message = saveFailureMessage(config_.configPath(), result);
  // What is in the file is in force, whether or not the dialog closes now.
  if (saved.written && applyWritten_) applyWritten_();
  return result;
}

// Refused keys are named in preference to a system reason, and a reason in preference to the
// generic text; the closing paragraph depends only on whether the file was replaced.
std::string saveFailureMessage(const std::string& path, const OptionsSaveResult& result) {
  std::string message = "The options could not be saved to\n" + path + "\n\n";
  if (!result.refusedKeys.empty()) {
    message += UNSTORABLE_TEXT + joined(result.refusedKeys);
  } else if (!result.reason.empty()) {
    message += "Reason: " + result.reason + ".";
  } else {
    message += "The file could not be written.";
  }
  message += result.written
                 ? "\n\nThe other options were saved. Correct the value, or choose Cancel."
                 : "\n\nNothing was saved. Correct the values, or choose Cancel.";
  return message;
}

}  // namespace vantro
