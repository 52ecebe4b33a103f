#pragma once

#include <windows.h>

#include <winhttp.h>

#include <string>

namespace vantro {

// How a WinHTTP session is to reach an address.
struct ProxyChoice {
  DWORD accessType = WINHTTP_ACCESS_TYPE_DEFAULT_PROXY;
  std::wstring proxy;   // for WINHTTP_ACCESS_TYPE_NAMED_PROXY
  std::wstring bypass;  // the addresses that go straight; empty for none
};

// The way the user's own Internet settings send a request for `url`: through the proxy that
// their automatic configuration (a configuration script, or the network's proxy discovery)
// names, else through the proxy they set by hand (with their bypass list), else as the machine's
// WinHTTP default has it. A session opened with the default access type alone ignores all of the
// user's settings. The default when the settings cannot be read.
ProxyChoice userProxyFor(const std::wstring& url);

// A WinHTTP session for `url` that goes the way the user's settings say: userProxyFor's choice
// when it names a proxy or the direct way, else the system's own automatic choice where it has
// one (Windows 8.1 and later), else the machine's default. Null when no session can be opened.
HINTERNET openUserProxySession(const wchar_t* agent, const std::wstring& url);

}  // namespace vantro
