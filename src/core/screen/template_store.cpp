/*
 * Looks templates up by id in a span of embedded files named "<id>.bmp" and decodes each at most
 * once: entry() caches either the bitmap or the reason it failed in decoded_, find() and problem()
 * read that cache, and add() and addTaught() overwrite it while keeping the taught and smoothed id
 * sets in step.
 */
#include "core/screen/template_store.h"

#include <string_view>

#include "core/image/cx_image.h"

namespace vantro {

TemplateStore::TemplateStore() : TemplateStore(templateFiles()) {}

TemplateStore::TemplateStore(std::span<const EmbeddedFile> files) : files_(files) {}

const TemplateStore::Entry& TemplateStore::entry(int id) {
  if (const auto found = decoded_.find(id); found != decoded_.end()) return found->second;
  Entry result;
  const std::string wanted = std::to_string(id) + ".bmp";
  // Set first so that an id with no matching file caches this message; a successful decode clears
  // it.
  result.problem = "no template " + std::to_string(id);
  for (const EmbeddedFile& file : files_) {
    if (file.name != wanted) continue;
    CxImage image;
    if (image.decodeBmp({file.data, file.size})) {
      result.bitmap = image.makeBitmap();
      result.problem.clear();
    } else {
      result.problem = "template " + wanted + ": " + image.lastError();
    }
    // Only the first file with the wanted name is tried.
    break;
  }
  // Failures are cached too, so a missing or unreadable file is searched and decoded only once.
  return decoded_.emplace(id, std::move(result)).first->second;
}

const Bitmap* TemplateStore::find(int id) {
  const Entry& e = entry(id);
  return e.bitmap ? &*e.bitmap : nullptr;
}

std::string TemplateStore::problem(int id) {
  return entry(id).problem;
}

void TemplateStore::add(int id, Bitmap bitmap) {
  // The replaced entry hides any file with this id from now on, and the id loses its taught and
  // smoothed marks.
  decoded_[id] = Entry{std::move(bitmap), {}};
  taught_.erase(id);
  smoothed_.erase(id);
}

void TemplateStore::addTaught(int id, Bitmap bitmap, bool smoothed) {
  decoded_[id] = Entry{std::move(bitmap), {}};
  taught_.insert(id);
  if (smoothed) {
    smoothed_.insert(id);
  } else {
    smoothed_.erase(id);
  }
}

}  // namespace vantro
