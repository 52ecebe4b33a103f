#pragma once

#include <cstdint>

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vantro {

// What a bug report file says.
struct BugReportFacts {
  QString version;      // Vantro's version
  QString origin;       // where the user opened the report from
  QDateTime written;    // when the report was saved
  QStringList desktop;  // lines that describe the desktop
  std::uint64_t gameWindow = 0;
  QString pictureNote;  // the picture's file name, or why there is none
  QString description;  // the user's own words
};

// The report file's text: a header of facts, then the user's description as typed.
QString bugReportText(const BugReportFacts& facts);

// Lines that describe this desktop: its name and session, the window system, the operating
// system and the screens.
QStringList desktopDescription();

}  // namespace vantro
