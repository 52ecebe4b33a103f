#pragma once

#include <string>

namespace vantro {

// Tells the user a line of text: on the standard output (or error) when the program was started
// with one, else in a message box, since a windowed program has no console of its own.
void tellUser(const std::string& text, bool isError);

}  // namespace vantro
