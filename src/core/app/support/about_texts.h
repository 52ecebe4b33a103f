/*
 * Holds the fixed texts of the About box as character arrays, so every front end shows the same
 * caption, rights line, headings, warning and trademark notice.
 */
#pragma once

// The texts of the About box, the same in every front end.
namespace vantro::about {

inline constexpr char CAPTION[] = "About Vantro";
inline constexpr char RIGHTS_LINE[] =
    "\u00a9 2026 The Vantro developers. Released under the MIT licence.";
inline constexpr char CONTACT_HEADING[] = "Contact";
inline constexpr char WEB_SITE_HEADING[] = "Website";
inline constexpr char LEGAL_WARNING[] =
    "Vantro is provided as it is, without warranty of any kind. Playing with an assistant may be "
    "against the rules of a game site: you use Vantro at your own risk.";
inline constexpr char TRADEMARK_NOTICE[] =
    "Pogo is a trademark of Electronic Arts Inc. Facebook and Messenger are trademarks of Meta "
    "Platforms, Inc. Chromium and Chrome are trademarks of Google LLC. Firefox is a trademark of "
    "the Mozilla Foundation. These names are used only to identify the games, sites and programs "
    "Vantro works with; Vantro is not affiliated with, sponsored or endorsed by their owners.";

}  // namespace vantro::about
