#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "core/common/embedded_file.h"
#include "core/image/bitmap.h"

namespace vantro {

// The template bitmaps the program carries, found by numeric id: files named "<id>.bmp". Each is
// decoded on first use and kept. By default the store reads the templates built into the binary;
// tests and tools may add their own.
class TemplateStore {
 public:
  // The templates built into the binary.
  TemplateStore();
  explicit TemplateStore(std::span<const EmbeddedFile> files);
  // A store with no files, filled only by add().
  static TemplateStore withoutFiles() { return TemplateStore(std::span<const EmbeddedFile>{}); }

  // The template, or nullptr when no file carries this id or its file cannot be read (see
  // problem()).
  const Bitmap* find(int id);
  bool has(int id) { return find(id) != nullptr; }
  // Why find(id) gives nothing: "no template <id>" or the file's decoding error. Empty when the
  // template is there.
  std::string problem(int id);

  // Adds or replaces a template.
  void add(int id, Bitmap bitmap);
  // Adds or replaces a template with one taught from the user's own game; `smoothed` when it
  // was taught from a screen at another scale, so that its colours blend where they meet.
  void addTaught(int id, Bitmap bitmap, bool smoothed = false);
  // Whether the template in use was taught rather than built in.
  bool isTaught(int id) const { return taught_.count(id) > 0; }
  bool isSmoothed(int id) const { return smoothed_.count(id) > 0; }

 private:
  struct Entry {
    std::optional<Bitmap> bitmap;
    std::string problem;
  };
  const Entry& entry(int id);

  std::span<const EmbeddedFile> files_;
  std::map<int, Entry> decoded_;
  std::set<int> taught_;
  std::set<int> smoothed_;
};

}  // namespace vantro
