/*
 * Builds the desktop lines of a bug report: the desktop and session from XDG variables, Qt's
 * platform name and runtime version, the system and kernel, and every screen's size, logical dpi
 * and scale. Screens are joined on one line.
 */
#include "ui/qt/support/desktop_description.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace vantro {
namespace {

// Unset and empty variables both give `fallback`.
QString environmentOr(const char* name, const QString& fallback) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? fallback : value;
}

}  // namespace

QStringList desktopDescription() {
  QStringList lines;
  lines << QStringLiteral("Desktop: %1, %2 session")
               .arg(environmentOr("XDG_CURRENT_DESKTOP", QStringLiteral("unknown")),
                    environmentOr("XDG_SESSION_TYPE", QStringLiteral("unknown")));
  lines << QStringLiteral("Window system: %1 (Qt %2)")
               .arg(QGuiApplication::platformName(), QString::fromLatin1(qVersion()));
  lines << QStringLiteral("System: %1, kernel %2 %3")
               .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                    QSysInfo::kernelVersion());
  QStringList screens;
  // Each screen reads like "1920x1080 at 96 dpi, scale 1"; with no screens the line says "none".
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens << QStringLiteral("%1x%2 at %3 dpi, scale %4")
                   .arg(screen->size().width())
                   .arg(screen->size().height())
                   .arg(qRound(screen->logicalDotsPerInch()))
                   .arg(screen->devicePixelRatio());
  }
  lines << QStringLiteral("Screens: %1")
               .arg(screens.isEmpty() ? QStringLiteral("none")
                                      : screens.join(QStringLiteral("; ")));
  return lines;
}

}  // namespace vantro
