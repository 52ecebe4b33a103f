#pragma once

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

// Replaces the file at `path` by `contents` so that it is always either the old or the new file:
// the text goes to a temporary file beside it, is flushed to the disk, and is renamed over the
// old one. A symbolic link is followed and stays a link; an existing file keeps its permission
// bits (and its owner where the process may set it); a new file gets the usual permissions
// under the process's umask. On failure the old file is untouched, no temporary file is left
// and the result is false.
bool replaceFileAtomically(const std::string& path, std::string_view contents);

// Creates `folder` and any missing folders above it, each private to the user (mode 0700).
// True when the folder exists afterwards.
bool createFolders(const std::string& folder);

// The folder part of a path: "" for a bare name, "/" for a file in the root.
std::string parentFolder(const std::string& path);

}  // namespace vantro
