#pragma once

#include <string>
#include <vector>

namespace vantro {

// The practice game is a web page shipped with Vantro (practice/index.html): the same board the
// real game shows, for trying hints and auto-play without an account. Opening it is the same for
// every front end: when `page` is set, open it as a local file in the user's default browser
// (with Qt, QDesktopServices::openUrl(QUrl::fromLocalFile(page)); on Windows, ShellExecuteW's
// "open"); otherwise show `missingText` under PRACTICE_GAME_TITLE.
struct PracticeGamePage {
  std::string page;         // the readable index.html; "" when none was found
  std::string missingText;  // says where the page belongs; "" when it was found
};

inline constexpr char PRACTICE_GAME_TITLE[] = "Practice game";

// Where the page may be, best first (see shippedFileCandidates): an installed Vantro keeps it in
// <prefix>/share/vantro/practice (`installedDir` relative to the prefix), the build tree in
// `sourceDir`.
std::vector<std::string> practiceGameCandidates(const std::string& exeFolder,
                                                const std::string& installedDir,
                                                const std::string& sourceDir);

// The first candidate that is a readable file, or the text naming the first (best) place.
PracticeGamePage findPracticeGame(const std::vector<std::string>& candidates);

// findPracticeGame for this program: its executable's folder, the installed data folder and the
// source tree it was built from.
PracticeGamePage locatePracticeGame();

}  // namespace vantro
