#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "practice_artwork.h"

namespace vantro::practice {

inline const std::filesystem::path SOURCE(VANTRO_SOURCE_DIR);

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The practice host's artwork, cut from its pictures in the repository once per kind.
inline const PracticeArtwork& artwork(Artwork kind = Artwork::ORDINARY) {
  const auto cutFromFiles = [](Artwork from) {
    return cutArtwork(
        [](const std::string& name) {
          return fileBytes(SOURCE / "resources/practice-host" / (name + ".png"));
        },
        from);
  };
  // Each kind is cut when first asked for: most tests never use the other artwork.
  if (kind == Artwork::ALT) {
    static const PracticeArtwork alt = cutFromFiles(Artwork::ALT);
    return alt;
  }
  static const PracticeArtwork ordinary = cutFromFiles(Artwork::ORDINARY);
  return ordinary;
}

}  // namespace vantro::practice
