#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vantro {

// A file built into the binary from the repository's resources (see cmake/Resources.cmake).
struct EmbeddedFile {
  std::string_view name;  // file name without folders, e.g. "157.bmp"
  const unsigned char* data;
  std::size_t size;
};

// The game artwork templates of resources/templates/, named "<id>.bmp".
const std::span<const EmbeddedFile> templateFiles();

}  // namespace vantro
