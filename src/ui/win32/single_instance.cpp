#include "ui/win32/single_instance.h"

#include <cwctype>
#include <functional>

#include "ui/win32/base_template_dlg.h"
#include "ui/win32/win32_text.h"

namespace vantro {

namespace {

const wchar_t INSTANCE_PROPERTY[] = L"Vantro.Instance";

// The same file named two ways gives one key.
std::wstring keyFor(const std::string& configPath) {
  std::wstring path = toWide(configPath);
  wchar_t full[MAX_PATH * 2] = {};
  if (::GetFullPathNameW(path.c_str(), MAX_PATH * 2, full, nullptr) > 0) path = full;
  for (wchar_t& c : path) {
    c = c == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(c));
  }
  return L"Local\\Vantro-" + std::to_wstring(std::hash<std::wstring>{}(path));
}

struct Search {
  const std::wstring* key;
  HWND found;
};

BOOL CALLBACK findMarked(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  const auto* marked = static_cast<const wchar_t*>(::GetPropW(window, INSTANCE_PROPERTY));
  if (marked == nullptr) return TRUE;
  // The property holds an atom of the key, global so other processes can read it.
  wchar_t name[256] = {};
  const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(marked));
  if (::GlobalGetAtomNameW(atom, name, 256) > 0 && *search->key == name) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

SingleInstance::SingleInstance(const std::string& configPath) : key_(keyFor(configPath)) {
  mutex_ = ::CreateMutexW(nullptr, TRUE, key_.c_str());
  second_ = mutex_ != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance() {
  if (mutex_ != nullptr) {
    if (!second_) ::ReleaseMutex(mutex_);
    ::CloseHandle(mutex_);
  }
}

void SingleInstance::markWindow(HWND window) const {
  const ATOM atom = ::GlobalAddAtomW(key_.c_str());
  ::SetPropW(window, INSTANCE_PROPERTY, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom)));
}

bool SingleInstance::bringFirstToFront() const {
  // The first start may still be making its window.
  for (int attempt = 0; attempt < 50; ++attempt) {
    Search search{&key_, nullptr};
    ::EnumWindows(findMarked, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr) {
      DWORD process = 0;
      ::GetWindowThreadProcessId(search.found, &process);
      // Only the foreground process may hand the foreground on.
      ::AllowSetForegroundWindow(process);
      ::PostMessageW(search.found, ::RegisterWindowMessageW(BRING_TO_FRONT_MESSAGE), 0, 0);
      return true;
    }
    ::Sleep(100);
  }
  return false;
}

}  // namespace vantro
