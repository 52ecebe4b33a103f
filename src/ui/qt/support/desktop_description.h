#pragma once

#include <QStringList>

namespace vantro {

// Lines that describe this desktop for a bug report: its name and session, the window system,
// the operating system and the screens.
QStringList desktopDescription();

}  // namespace vantro
