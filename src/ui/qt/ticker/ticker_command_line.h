#pragma once

#include <QCommandLineParser>

#include "core/ticker/ticker_options.h"

namespace vantro {

// Adds the ticker's options to the program's command line: --ticker-url URL fetches the news
// from another address, --no-ticker turns the ticker off.
void addTickerOptions(QCommandLineParser& parser);

// The ticker options after `parser` has processed the command line. The ticker is also off
// while the Control key is held down at start-up (`controlHeld`, see isControlKeyHeld).
TickerOptions tickerOptionsFrom(const QCommandLineParser& parser, bool controlHeld);

// Whether the Control key is held down at this moment. Needs a QGuiApplication.
bool isControlKeyHeld();

}  // namespace vantro
