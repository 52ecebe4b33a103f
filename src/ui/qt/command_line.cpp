#include "ui/qt/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include "ui/qt/ticker/ticker_command_line.h"

namespace vantro {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Finds the balloon game in the browser, shows hints and plays it."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version(QStringLiteral("version"),
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption config(
      QStringLiteral("config"),
      QStringLiteral("Keep the options in FILE instead of Quillet.ini in the usual place."),
      QStringLiteral("FILE"));
  const QCommandLineOption log(QStringLiteral("log"),
                               QStringLiteral("Write one line per controller event to FILE."),
                               QStringLiteral("FILE"));
  const QCommandLineOption practice(
      QStringLiteral("practice"),
      QStringLiteral("Open the practice game in the web browser and exit."));
  const QCommandLineOption desktop(
      QStringLiteral("desktop"),
      QStringLiteral("Find the game on the x11 or the wayland desktop (default: the session's)."),
      QStringLiteral("KIND"));
  parser.addOptions({help, version, config, log, desktop, practice});
  addTickerOptions(parser);

  QStringList list;
  for (const std::string& argument : arguments) list << QString::fromStdString(argument);
  if (list.isEmpty()) list << QStringLiteral("vantro");

  CommandLine result;
  if (!parser.parse(list)) {
    result.action = CommandLine::Action::Fail;
    result.text = parser.errorText().toStdString();
    return result;
  }
  if (!parser.positionalArguments().isEmpty()) {
    result.action = CommandLine::Action::Fail;
    result.text =
        "unexpected argument '" + parser.positionalArguments().front().toStdString() + "'";
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::ShowHelp;
    // Without a running application the parser cannot know the program's name.
    result.text = parser.helpText()
                      .replace(QStringLiteral("<executable_name>"), QStringLiteral("vantro"))
                      .toStdString();
    return result;
  }
  if (parser.isSet(version)) {
    result.action = CommandLine::Action::ShowVersion;
    result.text = "vantro 5.1";
    return result;
  }
  // An empty name would quietly fall back to the usual place, or to no log at all.
  for (const QCommandLineOption* option : {&config, &log}) {
    if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
      result.action = CommandLine::Action::Fail;
      result.text = "--" + option->names().front().toStdString() + " needs a file name";
      return result;
    }
  }
  if (parser.isSet(desktop)) {
    const QString kind = parser.value(desktop);
    if (kind == QStringLiteral("x11")) {
      result.desktop = DesktopChoice::X11;
    } else if (kind == QStringLiteral("wayland")) {
      result.desktop = DesktopChoice::Wayland;
    } else {
      result.action = CommandLine::Action::Fail;
      result.text = "--desktop takes x11 or wayland, not '" + kind.toStdString() + "'";
      return result;
    }
  }
  if (parser.isSet(practice)) {
    result.action = CommandLine::Action::OpenPractice;
    return result;
  }
  result.configPath = parser.value(config).toStdString();
  result.logPath = parser.value(log).toStdString();
  result.ticker = tickerOptionsFrom(parser, false);
  return result;
}

DesktopChoice resolveDesktop(DesktopChoice choice, const char* waylandDisplay) {
  if (choice != DesktopChoice::Session) return choice;
  return waylandDisplay != nullptr && *waylandDisplay != '\0' ? DesktopChoice::Wayland
                                                              : DesktopChoice::X11;
}

}  // namespace vantro
