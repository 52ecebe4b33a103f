#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/image/bitmap.h"
#include "core/screen/template_store.h"
#include "core/teach/taught_patterns.h"

namespace vantro {

// Where taught artwork is kept, below the user's configuration folder: one 24-bit BMP per
// template, "templates/<id>.bmp", the digit patterns in the pattern table's text format, and the
// ids of the templates taught from a screen at another scale, one a line. Folders kept before
// that list existed hold templates taught pixel for pixel and load as such.
std::string taughtTemplatePath(const std::string& configFolder, int id);
std::string taughtPatternsPath(const std::string& configFolder);
std::string taughtSmoothedPath(const std::string& configFolder);

// Why a taught template may not be used (empty when it may): it must be one Vantro can be
// taught, of that template's size, not a single colour, and, when searched in a marking loop,
// one that the marking ring spoils.
std::string taughtTemplateRefusal(int id, const Bitmap& templ);

// The taught artwork that passes its checks, and a line for every file that does not.
struct TaughtArtwork {
  std::map<int, Bitmap> templates;
  TaughtPatterns patterns;
  std::vector<std::string> refused;
  // The templates taught from a screen at another scale, smoothed where their colours meet.
  std::set<int> smoothed = {};
  bool empty() const { return templates.empty() && patterns.empty(); }
};
TaughtArtwork loadTaughtArtwork(const std::string& configFolder);

// Writes the templates (each replacing its file) and, when there are any, the patterns
// (replacing the file); `smoothed` names those of the templates taught from a screen at another
// scale, and the list of them is brought up to date for every template written. False with
// `error` naming the file that could not be written.
bool saveTaughtArtwork(const std::string& configFolder, const std::map<int, Bitmap>& templates,
                       const TaughtPatterns& patterns, std::string& error,
                       const std::set<int>& smoothed = {});

// Removes every taught file, so that the built-in artwork is used again. The number removed.
int resetTaughtArtwork(const std::string& configFolder);

// Taught templates go in front of the built-in ones of the same id.
void useTaughtTemplates(TemplateStore& store, const TaughtArtwork& taught);

}  // namespace vantro
