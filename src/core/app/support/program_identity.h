#pragma once

#include "core/app/support/program_version.h"

// Who Vantro is, as its windows and reports show it. One place, so the About box, the bug report
// and the web pages the menus open always agree.
namespace vantro {

inline constexpr char PROGRAM_NAME[] = "Vantro";
inline constexpr char PROGRAM_VERSION[] = VANTRO_VERSION;
// The name and version line of the About box and the main window's caption.
inline constexpr char PROGRAM_TITLE[] = "Vantro " VANTRO_VERSION " - Pogo version";

inline constexpr char WEB_SITE_URL[] = "https://vantro.app/";
inline constexpr char CONTACT_PAGE_URL[] = "https://vantro.app/contact-support.php";
inline constexpr char SUPPORT_ADDRESS[] = "support@vantro.app";

}  // namespace vantro
