#pragma once

#include <array>

#include "core/app/view/window_command.h"

namespace vantro {

// One item of the main window's or the tray's menus; an item without a text is a separator.
struct MenuItem {
  const char* text = nullptr;
  WindowCommand command = WindowCommand::Exit;
  constexpr bool isSeparator() const { return text == nullptr; }
};

struct Menu {
  const char* title;
  const MenuItem* items;
  std::size_t count;
};

inline constexpr MenuItem SEPARATOR{};

inline constexpr std::array OPTIONS_MENU_ITEMS{
    MenuItem{"Program options", WindowCommand::ProgramOptions},
    MenuItem{"Teach Vantro this game...", WindowCommand::TeachGame},
    MenuItem{"Use built-in game pictures", WindowCommand::UseBuiltInArtwork},
    SEPARATOR,
    MenuItem{"Request a feature", WindowCommand::RequestFeature},
};
inline constexpr std::array ROOMS_MENU_ITEMS{
    MenuItem{"Pogo", WindowCommand::PogoRoom},
};
inline constexpr std::array HELP_MENU_ITEMS{
    MenuItem{"About Vantro", WindowCommand::About},
    SEPARATOR,
    MenuItem{"Website", WindowCommand::Website},
    MenuItem{"Instructions", WindowCommand::Instructions},
    MenuItem{"Practice game", WindowCommand::PracticeGame},
    SEPARATOR,
    MenuItem{"&Submit a bug report", WindowCommand::BugReport},
};

// The main window's menu bar, left to right; every front end builds its menus from it.
inline constexpr std::array MAIN_MENUS{
    Menu{"Options", OPTIONS_MENU_ITEMS.data(), OPTIONS_MENU_ITEMS.size()},
    Menu{"Rooms", ROOMS_MENU_ITEMS.data(), ROOMS_MENU_ITEMS.size()},
    Menu{"Help", HELP_MENU_ITEMS.data(), HELP_MENU_ITEMS.size()},
};

// The tray icon's menu.
inline constexpr std::array TRAY_MENU_ITEMS{
    MenuItem{"Restore", WindowCommand::TrayRestore}, SEPARATOR,
    MenuItem{"Options", WindowCommand::TrayOptions}, SEPARATOR,
    MenuItem{"Exit", WindowCommand::Exit},
};

}  // namespace vantro
