#include "ui/win32/winhttp_user_proxy.h"

#include <optional>

namespace vantro {

namespace {

std::wstring textOf(LPCWSTR text) {
  return text != nullptr ? std::wstring(text) : std::wstring();
}

// The user's settings, their strings freed with the record.
class UserProxySettings {
 public:
  UserProxySettings() { read_ = ::WinHttpGetIEProxyConfigForCurrentUser(&config_) != FALSE; }
  UserProxySettings(const UserProxySettings&) = delete;
  UserProxySettings& operator=(const UserProxySettings&) = delete;
  ~UserProxySettings() {
    for (LPWSTR text : {config_.lpszAutoConfigUrl, config_.lpszProxy, config_.lpszProxyBypass}) {
      if (text != nullptr) ::GlobalFree(text);
    }
  }
  bool read() const { return read_; }
  const WINHTTP_CURRENT_USER_IE_PROXY_CONFIG& config() const { return config_; }

 private:
  WINHTTP_CURRENT_USER_IE_PROXY_CONFIG config_{};
  bool read_ = false;
};

// What the automatic configuration names for `url`, when it is on and answers.
std::optional<ProxyChoice> automaticProxyFor(const std::wstring& url,
                                             const WINHTTP_CURRENT_USER_IE_PROXY_CONFIG& settings) {
  WINHTTP_AUTOPROXY_OPTIONS options{};
  if (settings.lpszAutoConfigUrl != nullptr && settings.lpszAutoConfigUrl[0] != L'\0') {
    options.dwFlags = WINHTTP_AUTOPROXY_CONFIG_URL;
    options.lpszAutoConfigUrl = settings.lpszAutoConfigUrl;
  } else if (settings.fAutoDetect) {
    options.dwFlags = WINHTTP_AUTOPROXY_AUTO_DETECT;
    options.dwAutoDetectFlags = WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
  } else {
    return std::nullopt;
  }
  // A configuration script behind a server that asks who the user is gets their logon.
  options.fAutoLogonIfChallenged = TRUE;
  // The script is fetched through a session of its own, with the machine's default settings.
  const HINTERNET session = ::WinHttpOpen(L"Vantro", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                          WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0);
  if (session == nullptr) return std::nullopt;
  WINHTTP_PROXY_INFO found{};
  const bool answered = ::WinHttpGetProxyForUrl(session, url.c_str(), &options, &found) != FALSE;
  ::WinHttpCloseHandle(session);
  if (!answered) return std::nullopt;
  ProxyChoice choice;
  if (found.dwAccessType == WINHTTP_ACCESS_TYPE_NAMED_PROXY && found.lpszProxy != nullptr) {
    choice = {WINHTTP_ACCESS_TYPE_NAMED_PROXY, textOf(found.lpszProxy),
              textOf(found.lpszProxyBypass)};
  } else {
    // The script says to go straight.
    choice.accessType = WINHTTP_ACCESS_TYPE_NO_PROXY;
  }
  if (found.lpszProxy != nullptr) ::GlobalFree(found.lpszProxy);
  if (found.lpszProxyBypass != nullptr) ::GlobalFree(found.lpszProxyBypass);
  return choice;
}

}  // namespace

ProxyChoice userProxyFor(const std::wstring& url) {
  const UserProxySettings settings;
  if (!settings.read()) return {};
  const WINHTTP_CURRENT_USER_IE_PROXY_CONFIG& config = settings.config();
  if (std::optional<ProxyChoice> automatic = automaticProxyFor(url, config)) return *automatic;
  if (config.lpszProxy == nullptr || config.lpszProxy[0] == L'\0') return {};
  return {WINHTTP_ACCESS_TYPE_NAMED_PROXY, textOf(config.lpszProxy),
          textOf(config.lpszProxyBypass)};
}

HINTERNET openUserProxySession(const wchar_t* agent, const std::wstring& url) {
  const ProxyChoice proxy = userProxyFor(url);
  if (proxy.accessType == WINHTTP_ACCESS_TYPE_DEFAULT_PROXY) {
    // The user's settings name no proxy: the system's own automatic choice where it has one
    // (older systems refuse the access type). Not before the user's own settings, which some
    // implementations of it pass over.
    if (const HINTERNET automatic =
            ::WinHttpOpen(agent, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY, WINHTTP_NO_PROXY_NAME,
                          WINHTTP_NO_PROXY_BYPASS, 0)) {
      return automatic;
    }
  }
  const bool named = proxy.accessType == WINHTTP_ACCESS_TYPE_NAMED_PROXY;
  return ::WinHttpOpen(
      agent, proxy.accessType, named ? proxy.proxy.c_str() : WINHTTP_NO_PROXY_NAME,
      named && !proxy.bypass.empty() ? proxy.bypass.c_str() : WINHTTP_NO_PROXY_BYPASS, 0);
}

}  // namespace vantro
