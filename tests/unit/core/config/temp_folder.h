/*
 * Holds helpers for the config tests. TempFolder makes a new folder below the system temporary
 * folder and deletes it, with its contents, when it goes out of scope. writeFile and fileContents
 * move whole files as raw bytes. Tests make a TempFolder first and build every path inside it with
 * file().
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vantro::test_support {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  // A folder that create_directory makes is new, so no other test shares it.
  TempFolder() {
    // create_directory returns false when the name already exists, so a taken random name is
    // retried, up to 100 times before giving up.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::filesystem::path candidate =
          std::filesystem::temp_directory_path() / ("vantro-config-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) {
        path_ = candidate.string();
        return;
      }
    }
    throw std::runtime_error("no temporary folder could be made");
  }
  ~TempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails, for instance
    // on a file still open.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // Always joins with '/', whatever the platform.
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

inline void writeFile(const std::string& path, std::string_view contents) {
  // Binary mode writes "\r\n" unchanged, and trunc drops any earlier contents. A failed open is
  // not reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

inline std::string fileContents(const std::string& path) {
  // Opening at the end lets tellg give the size. A missing file gives an empty string, the same as
  // an empty file.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::string();
  std::string contents(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
  return contents;
}

}  // namespace vantro::test_support
