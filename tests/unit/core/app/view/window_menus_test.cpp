/*
 * Gathers every non-separator command from the main menus and the tray menu and requires each
 * listed WindowCommand to be counted exactly once and nothing else to appear, so a new command
 * needs a place both in a menu and in this list.
 */
#include "core/app/view/window_menus.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace vantro {
namespace {

// Every command the menus stand for is offered exactly once, so no front end can miss one.
TEST(WindowMenusTest, EachMenuCommandIsOfferedOnce) {
  std::map<WindowCommand, int> offered;
  for (const Menu& menu : MAIN_MENUS) {
    for (std::size_t i = 0; i < menu.count; ++i) {
      if (!menu.items[i].isSeparator()) ++offered[menu.items[i].command];
    }
  }
  for (const MenuItem& item : TRAY_MENU_ITEMS) {
    if (!item.isSeparator()) ++offered[item.command];
  }
  const std::vector<WindowCommand> commands = {
      WindowCommand::ProgramOptions, WindowCommand::TeachGame,    WindowCommand::UseBuiltInArtwork,
      WindowCommand::RequestFeature, WindowCommand::PogoRoom,     WindowCommand::About,
      WindowCommand::Website,        WindowCommand::Instructions, WindowCommand::PracticeGame,
      WindowCommand::BugReport,      WindowCommand::TrayRestore,  WindowCommand::TrayOptions,
      WindowCommand::Exit,
  };
  for (const WindowCommand command : commands) {
    SCOPED_TRACE(static_cast<int>(command));
    EXPECT_EQ(offered[command], 1);
  }
  // The loop above inserts every listed command into the map, so its size equals the list's size
  // only if no command outside the list was counted.
  EXPECT_EQ(offered.size(), commands.size());
}

}  // namespace
}  // namespace vantro
