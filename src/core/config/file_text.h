#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vantro {

enum class FileReadStatus {
  Ok,       // the text was read
  Missing,  // no file at the path
  Failed,   // something is there but cannot be read as a regular file
};

struct FileText {
  FileReadStatus status = FileReadStatus::Missing;
  std::string text;
};

// The whole content of a regular file. Never blocks on pipes or devices: anything that is not a
// regular file is Failed.
FileText readFileText(const std::string& path);

// Collects a file's content from `readChunk`, which fills the buffer it is given and returns
// the bytes read, 0 at the end or -1 on failure. `sizeHint` (0 when unknown) reserves room up
// front. Ok with the whole text, or Failed with none when a read fails or memory runs out.
FileText readAllChunks(const std::function<long(char* buffer, std::size_t size)>& readChunk,
                       std::size_t sizeHint);

// Replaces the file at `path` by `contents` so that it is always either the old or the new file:
// the text goes to a temporary file beside it, is flushed to the disk, and is renamed over the
// old one. A symbolic link is followed and stays a link; an existing file keeps its permission
// bits (and its owner where the process may set it); a new file gets the usual permissions
// under the process's umask. On Windows the temporary file takes the old one's place with
// ReplaceFileW (which keeps its attributes and access rights) or, for a new file, MoveFileExW
// with write-through; a read-only file is not replaced. On failure the old file is untouched,
// no temporary file is left and the result is false.
bool replaceFileAtomically(const std::string& path, std::string_view contents);

// Creates `folder` and any missing folders above it, each private to the user (mode 0700; on
// Windows the access rights of the folder above, which in the user's profile are private).
// True when the folder exists afterwards.
bool createFolders(const std::string& folder);

// The folder part of a path: "" for a bare name, the root ("/", on Windows also "C:\") for a
// file in the root. On Windows both slashes separate.
std::string parentFolder(const std::string& path);

}  // namespace vantro
