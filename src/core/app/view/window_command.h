#pragma once

namespace vantro {

// What the user asked of the main window, its menus or its tray icon, numbered as the
// window's controls and menu commands are. A front end turns its toolkit's events into these
// and hands them to ControllerCommands::OnCommand; what follows is the core's to decide.
enum class WindowCommand {
  // The four game buttons.
  AutoPlay = 1003,
  ShowHint = 1004,
  PlayHint = 1005,
  Collapse = 1006,
  // Menus.
  ProgramOptions = 32771,
  RequestFeature = 32772,
  About = 32774,
  Website = 32775,
  BugReport = 32777,
  PogoRoom = 32778,
  Instructions = 32781,
  PracticeGame = 32792,
  TeachGame = 32793,
  UseBuiltInArtwork = 32794,
  // The tray: Restore (its menu item, or a click on the icon) and Options. Exit also ends the
  // program when the window itself is closed.
  TrayRestore = 32789,
  TrayOptions = 32791,
  Exit = 57665,
  // The window was minimised (it minimises as usual; the tray may follow).
  Minimize = 61472,
};

}  // namespace vantro
