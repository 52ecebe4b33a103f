#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The INI text format as the Windows profile functions read and write it, on text held in
// memory. Files are handled by CConfig; everything here is pure and never fails on odd input.
//
// Reading rules:
// - Lines end at "\r\n", "\n" or "\r". A leading UTF-8 byte-order mark is skipped.
// - Whitespace (tab, LF, VT, FF, CR, space and the DOS end-of-file byte 0x1A) is trimmed from
//   both ends of every line; blank lines are skipped.
// - A line starting with "[" and holding a "]" is a section header: the name lies between the
//   "[" and the last "]", trimmed. A "[" line without "]" is an ordinary line.
// - Any other line is a key line: the key is the text before the first "=", trimmed; the value
//   is the text after it, trimmed. A line without "=" is a key without value, read as missing.
//   Comment lines (";...") are just key lines whose name starts with ";", so no lookup of a
//   real key ever matches them.
// - Section and key names match without regard to ASCII letter case. Only the first section of
//   a name counts, and within it only the first line of a key.
// - A name or value holding a NUL byte ends at it, as the text of a C string would.
namespace vantro::profile {

// The longest text a read returns (the reader's buffer of 32767 characters less the terminator).
inline constexpr std::size_t MAX_VALUE_LENGTH = 32766;

// The raw value text of `key` in `section`, trimmed; nothing when the section, the key or its
// "=" is missing. Empty names never match.
std::optional<std::string_view> findValue(std::string_view text, std::string_view section,
                                          std::string_view key);

// The string a read hands back: the stored value when there is one, else `fallback` with its
// trailing spaces removed; then cut at a NUL byte, with one pair of matching surrounding quotes
// (' or ") removed, and cut to MAX_VALUE_LENGTH.
std::string readValue(std::optional<std::string_view> stored, std::string_view fallback);

// The integer a read hands back for the string `value`: `fallback` when it is empty, otherwise
// the decimal number at its start after control characters and spaces, with one optional sign;
// no leading digits read as 0. Numbers beyond 32 bits wrap around, as the profile reader's do.
std::int32_t parseInt(std::string_view value, std::int32_t fallback);

// parseInt for a value that must mean what it says: nothing for an empty value and for a
// number beyond the 32-bit range, which parseInt would wrap around into an unrelated value.
std::optional<std::int32_t> parseIntInRange(std::string_view value);

// Whether `value` reads back the same once written: it holds no line break and no NUL byte.
bool isStorableValue(std::string_view value);

// `text` with `key` in `section` set to `value`: the first line of the key is replaced (its
// spacing before the value kept), a missing key is added after the last line of the section,
// a missing section is appended with the key. Leading whitespace of `value` is dropped, new
// lines take the line ending the text already uses ("\n" for a text without any). Every other
// byte of the text stays as it was. Nothing when the names or the value cannot be stored so
// that they read back the same: an empty name, a line break or NUL byte anywhere, "=" in the
// key, or a key starting with "[".
std::optional<std::string> withValue(std::string_view text, std::string_view section,
                                     std::string_view key, std::string_view value);

// Whether the text is UTF-16 (starts with a UTF-16 byte-order mark). Such a text holds no
// values for findValue, and CConfig does not write to it, so it is never mixed with 8-bit lines.
bool isUtf16(std::string_view text);

}  // namespace vantro::profile
