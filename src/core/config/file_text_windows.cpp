// The file functions on Windows; file_text_posix.cpp has their POSIX twins.
#ifdef _WIN32

#include <windows.h>

#include <new>

#include "core/common/wide_text.h"
#include "core/config/file_text.h"
#include "core/config/path_text.h"

namespace vantro {
namespace {

// Closes a file handle when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) ::CloseHandle(handle_);
  }
  FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) {
    other.handle_ = INVALID_HANDLE_VALUE;
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(FileHandle&&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now and reports whether the close succeeded.
  bool close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return ::CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool isMissingError(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME;
}

bool writeAll(HANDLE file, std::string_view data) {
  while (!data.empty()) {
    const DWORD chunk = data.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(data.size());
    DWORD written = 0;
    if (!::WriteFile(file, data.data(), chunk, &written, nullptr) || written == 0) return false;
    data.remove_prefix(written);
  }
  return true;
}

// Opens a new, unused temporary file beside `target`; its name goes to `tempPath`.
FileHandle createTemporary(const std::wstring& target, std::wstring& tempPath) {
  const std::wstring prefix = target + L".tmp" + std::to_wstring(::GetCurrentProcessId()) + L"-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = prefix + std::to_wstring(attempt);
    FileHandle file(::CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid() || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return FileHandle(INVALID_HANDLE_VALUE);
}

}  // namespace

FileText readFileText(const std::string& path) {
  FileText result;
  const std::wstring widePath = wideFromUtf8(path);
  // Others may go on reading and writing the file while it is read.
  FileHandle file(::CreateFileW(widePath.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    result.status =
        isMissingError(::GetLastError()) ? FileReadStatus::Missing : FileReadStatus::Failed;
    return result;
  }
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
    result.status = FileReadStatus::Failed;
    return result;
  }
  LARGE_INTEGER size{};
  const std::size_t sizeHint = ::GetFileSizeEx(file.get(), &size) && size.QuadPart > 0
                                   ? static_cast<std::size_t>(size.QuadPart)
                                   : 0;
  return readAllChunks(
      [&file](char* buffer, std::size_t capacity) -> long {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, static_cast<DWORD>(capacity), &got, nullptr)) return -1;
        return static_cast<long>(got);
      },
      sizeHint);
}

bool replaceFileAtomically(const std::string& path, std::string_view contents) {
  const std::wstring target = wideFromUtf8(path);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
  if (replacing && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return false;
  }

  std::wstring tempPath;
  FileHandle file = createTemporary(target, tempPath);
  if (!file.valid()) return false;
  bool ok = writeAll(file.get(), contents) && ::FlushFileBuffers(file.get()) != 0;
  ok = file.close() && ok;
  if (ok) {
    // ReplaceFileW keeps the old file's attributes and access rights on the new one; a new file
    // is moved into place, flushed through to the disk before the call returns.
    ok = replacing ? ::ReplaceFileW(target.c_str(), tempPath.c_str(), nullptr,
                                    REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
                   : ::MoveFileExW(tempPath.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (!ok) {
    ::DeleteFileW(tempPath.c_str());
    return false;
  }
  return true;
}

bool createFolders(const std::string& folder) {
  if (folder.empty()) return false;
  const std::size_t root = rootLength(folder);
  for (std::size_t i = root; i <= folder.size(); ++i) {
    if (i < folder.size() && !isPathSeparator(folder[i])) continue;
    if (i == root) continue;
    // Access rights are inherited from the folder above, as for any folder the user makes.
    // A part that cannot be made (it exists, or is a share's server name) is no failure yet:
    // the folder's own existence below decides.
    ::CreateDirectoryW(wideFromUtf8(folder.substr(0, i)).c_str(), nullptr);
  }
  const DWORD attributes = ::GetFileAttributesW(wideFromUtf8(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace vantro

#endif
