/*
 * Checks acceptsCommand: with each of the four buttons disabled in turn only that button's command
 * is refused, the other buttons' commands pass, and the listed menu and window commands are
 * accepted whatever the buttons show.
 */
#include "core/app/view/window_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantro {
namespace {

TEST(WindowViewTest, ADisabledButtonAcceptsNoCommandAndMenusAreNeverRefused) {
  struct Button {
    WindowCommand command;
    // A pointer to the WindowView member holding this button's view, so one loop can disable each
    // button in turn.
    ButtonView WindowView::*view;
  };
  const std::vector<Button> buttons = {
      {WindowCommand::AutoPlay, &WindowView::autoPlay},
      {WindowCommand::ShowHint, &WindowView::showHint},
      {WindowCommand::PlayHint, &WindowView::playHint},
      {WindowCommand::Collapse, &WindowView::collapse},
  };
  const std::vector<WindowCommand> others = {WindowCommand::ProgramOptions, WindowCommand::Exit,
                                             WindowCommand::Minimize, WindowCommand::TeachGame};
  for (const Button& disabled : buttons) {
    SCOPED_TRACE(static_cast<int>(disabled.command));
    WindowView view;
    (view.*disabled.view).enabled = false;
    for (const Button& asked : buttons) {
      SCOPED_TRACE(static_cast<int>(asked.command));
      EXPECT_EQ(acceptsCommand(view, asked.command), asked.command != disabled.command);
    }
    for (const WindowCommand other : others) EXPECT_TRUE(acceptsCommand(view, other));
  }
}

}  // namespace
}  // namespace vantro
