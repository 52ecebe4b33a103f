// Where the executable and the user's folders are on Windows; config_location_posix.cpp has the
// POSIX twins.
#ifdef _WIN32

#include <windows.h>
// windows.h first: the shell's header builds on it.
#include <shlobj.h>

#include <memory>

#include "core/common/wide_text.h"
#include "core/config/config_location.h"
#include "core/config/path_text.h"

namespace vantro {
namespace {

// Lets unique_ptr close a Win32 handle; HANDLE is a void pointer, so the owned type is void.
struct HandleCloser {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

OwnedHandle openFile(const std::wstring& path, DWORD disposition, DWORD flags) {
  const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, disposition, flags, nullptr);
  // CreateFileW signals failure with INVALID_HANDLE_VALUE, not null, so a failure is mapped to
  // null for the owner to test false.
  return OwnedHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool isFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::string exeDirectory() {
  // Paths may be longer than MAX_PATH; a full buffer means the path was cut.
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::string();
    if (length < buffer.size()) {
      const std::string path = utf8FromWide(std::wstring_view(buffer.data(), length));
      const std::size_t separator = lastSeparator(path);
      return separator == std::string::npos ? std::string() : path.substr(0, separator);
    }
    if (buffer.size() >= 32768) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

std::string userConfigFolder(const std::string& applicationDataFolder) {
  if (applicationDataFolder.empty()) return std::string();
  return joinPath(applicationDataFolder, "Vantro");
}

std::string currentUserConfigFolder() {
  PWSTR folder = nullptr;
  std::string applicationData;
  // The shell allocates the folder string; it is freed whatever the call returned, and
  // CoTaskMemFree ignores null.
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK) {
    applicationData = utf8FromWide(folder);
  }
  ::CoTaskMemFree(folder);
  return userConfigFolder(applicationData);
}

bool canKeepFileIn(const std::string& folder, const std::string& file) {
  if (folder.empty()) return false;
  const std::wstring wideFolder = wideFromUtf8(folder);
  if (!isFolder(wideFolder)) return false;
  // The process id in the probe's name keeps two running copies apart.
  const std::wstring probe =
      wideFromUtf8(joinPath(folder, ".vantro-probe-" + std::to_string(::GetCurrentProcessId())));
  // CREATE_NEW never reuses an existing name. Delete-on-close removes the probe as soon as the
  // temporary owner is destroyed at the end of this statement.
  if (!openFile(probe, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE)) {
    return false;
  }
  const std::wstring wideFile = wideFromUtf8(file);
  const DWORD attributes = ::GetFileAttributesW(wideFile.c_str());
  // When the file's attributes cannot be read, only a missing file counts as keepable; denied
  // access or any other error refuses.
  if (attributes == INVALID_FILE_ATTRIBUTES) return ::GetLastError() == ERROR_FILE_NOT_FOUND;
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) return false;
  // Opening for writing checks the access rights, which no attribute shows.
  return openFile(wideFile, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL) != nullptr;
}

}  // namespace vantro

#endif
