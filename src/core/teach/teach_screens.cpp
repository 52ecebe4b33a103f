/*
 * Gives each teaching screen a short name and a one-sentence request from a single table, and
 * sorts screens into board and result groups. screenName and screenRequest look a screen up in the
 * table. screenFromName searches it the other way, so a name written to a file or typed on a
 * command line reads back as the same screen.
 */
#include "core/teach/teach_screens.h"

namespace vantro {

namespace {

struct ScreenText {
  TeachScreen screen;
  std::string_view name;
  std::string_view request;
};

// One row per enumerator. Names must stay distinct, or screenFromName returns only the first row
// that matches.
constexpr ScreenText SCREEN_TEXTS[] = {
    {TeachScreen::LargeBoard, "board-large",
     "Start a game with large balloons whose top row shows all five colours."},
    {TeachScreen::SmallBoard, "board-small",
     "Start a game with small balloons whose top row shows all five colours."},
    {TeachScreen::Crate, "crate", "Show a board with a crate in its top row."},
    {TeachScreen::SandBag, "sand-bag", "Show a board with a sand bag above the balloons."},
    {TeachScreen::GreenButton, "green-button",
     "Show the green button beside the board, with the pointer away from it."},
    {TeachScreen::GreenButtonBright, "green-button-bright",
     "Show the green button with the pointer resting on it."},
    {TeachScreen::LowerButton, "lower-button",
     "Show the yellow button below the board, with the pointer away from it."},
    {TeachScreen::LowerButtonBright, "lower-button-bright",
     "Show the yellow button below the board with the pointer resting on it."},
    {TeachScreen::Result, "result",
     "Finish a game and show the result screen with the score, the tokens and Play Again."},
    {TeachScreen::FacebookResult, "facebook-result",
     "On the Facebook-hosted game, show the result screen with the pointer away from Play "
     "Again."},
    {TeachScreen::FacebookResultBright, "facebook-result-bright",
     "On the Facebook-hosted game, show the result screen with the pointer on Play Again."},
};

// Linear search. A screen with no row falls back to the first row, so it reads as "board-large"
// instead of failing.
const ScreenText& textOf(TeachScreen screen) {
  for (const ScreenText& t : SCREEN_TEXTS)
    if (t.screen == screen) return t;
  return SCREEN_TEXTS[0];
}

}  // namespace

std::string_view screenName(TeachScreen screen) {
  return textOf(screen).name;
}

// Exact, case-sensitive match: "result" gives TeachScreen::Result, while "Result" or any unknown
// name gives nullopt.
std::optional<TeachScreen> screenFromName(std::string_view name) {
  for (const ScreenText& t : SCREEN_TEXTS)
    if (t.name == name) return t.screen;
  return std::nullopt;
}

std::string_view screenRequest(TeachScreen screen) {
  return textOf(screen).request;
}

// These are the four screens that findAnchor accepts only with a full top row of balloons at the
// candidate anchor.
bool isBoardScreen(TeachScreen screen) {
  return screen == TeachScreen::LargeBoard || screen == TeachScreen::SmallBoard ||
         screen == TeachScreen::Crate || screen == TeachScreen::SandBag;
}

bool isResultScreen(TeachScreen screen) {
  return screen == TeachScreen::Result || screen == TeachScreen::FacebookResult ||
         screen == TeachScreen::FacebookResultBright;
}

}  // namespace vantro
