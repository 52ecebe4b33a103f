/*
 * Registers the ticker's two command-line options on a QCommandLineParser and later reads them
 * back as TickerOptions. addTickerOptions has to run before the parser processes the arguments, so
 * that tickerOptionsFrom finds the options. The Control-key test is a separate function, and its
 * result is passed in.
 */
#include "ui/qt/ticker/ticker_command_line.h"

#include <QGuiApplication>

namespace vantro {
namespace {

constexpr const char* URL_OPTION = "ticker-url";
constexpr const char* OFF_OPTION = "no-ticker";

}  // namespace

void addTickerOptions(QCommandLineParser& parser) {
  parser.addOption({URL_OPTION,
                    QStringLiteral("Fetch the news ticker from <url> (default %1).")
                        .arg(QString::fromUtf8(DEFAULT_TICKER_URL)),
                    QStringLiteral("url")});
  parser.addOption({OFF_OPTION, QStringLiteral("Do not show the news ticker.")});
}

TickerOptions tickerOptionsFrom(const QCommandLineParser& parser, bool controlHeld) {
  TickerOptions options;
  // Without --ticker-url, the url keeps the TickerOptions default.
  if (parser.isSet(URL_OPTION)) options.url = parser.value(URL_OPTION).toStdString();
  // Either --no-ticker or a held Control key turns the ticker off, and neither one can turn it
  // back on.
  options.enabled = !parser.isSet(OFF_OPTION) && !controlHeld;
  return options;
}

bool isControlKeyHeld() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

}  // namespace vantro
