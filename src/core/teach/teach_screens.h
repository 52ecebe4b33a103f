#pragma once

#include <optional>
#include <string_view>

namespace vantro {

// The screens of the game that teaching asks the user to bring up, one after another. Each shows
// some of the pieces of artwork Vantro recognises the game by.
enum class TeachScreen {
  LargeBoard,           // the playing screen, large balloons, every colour in the top row
  SmallBoard,           // the same with small balloons
  Crate,                // a board with a crate in its top row
  SandBag,              // a board with a sand bag above it
  GreenButton,          // the green button beside the board
  GreenButtonBright,    // the same button under the pointer
  LowerButton,          // the yellow button below the board
  LowerButtonBright,    // the same button under the pointer
  Result,               // the result screen with the score, the tokens and play again
  FacebookResult,       // the result screen of the Facebook-hosted game
  FacebookResultBright  // the same with its play-again button under the pointer
};

inline constexpr TeachScreen ALL_TEACH_SCREENS[] = {TeachScreen::Result,
                                                    TeachScreen::LargeBoard,
                                                    TeachScreen::SmallBoard,
                                                    TeachScreen::Crate,
                                                    TeachScreen::SandBag,
                                                    TeachScreen::GreenButton,
                                                    TeachScreen::GreenButtonBright,
                                                    TeachScreen::LowerButton,
                                                    TeachScreen::LowerButtonBright,
                                                    TeachScreen::FacebookResult,
                                                    TeachScreen::FacebookResultBright};

// A short name for files and command lines: "board-large", "result", ...
std::string_view screenName(TeachScreen screen);
std::optional<TeachScreen> screenFromName(std::string_view name);
// What the user is asked to bring up, as one sentence.
std::string_view screenRequest(TeachScreen screen);

bool isBoardScreen(TeachScreen screen);
bool isResultScreen(TeachScreen screen);

}  // namespace vantro
