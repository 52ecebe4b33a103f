#pragma once

#include <filesystem>
#include <string>

#include "core/image/bitmap.h"

namespace vantro {

// Reads a PNG or BMP file (told apart by content, not by name). On failure returns an empty
// bitmap and a message for the user in `error`.
Bitmap loadImageFile(const std::filesystem::path& path, std::string& error);

}  // namespace vantro
