#include "core/config/profile_text.h"

#include <algorithm>

namespace vantro::profile {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

bool isProfileSpace(char c) {
  // 0x1A is the DOS end-of-file mark, found at the end of old files.
  return (c >= '\t' && c <= '\r') || c == ' ' || c == '\x1A';
}

std::size_t skipSpace(std::string_view text, std::size_t from, std::size_t to) {
  while (from < to && isProfileSpace(text[from])) ++from;
  return from;
}

std::size_t skipSpaceBack(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && isProfileSpace(text[to - 1])) --to;
  return to;
}

std::string_view trim(std::string_view s) {
  const std::size_t begin = skipSpace(s, 0, s.size());
  return s.substr(begin, skipSpaceBack(s, begin, s.size()) - begin);
}

std::string_view cutAtNul(std::string_view s) {
  return s.substr(0, s.find('\0'));
}

char asciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiLower(x) == asciiLower(y);
         });
}

// One line of the text; offsets into it.
struct Line {
  std::size_t begin = 0;   // first byte of the line
  std::size_t rawEnd = 0;  // first byte of its terminator (or the end of the text)
  std::size_t next = 0;    // first byte of the following line
  std::size_t start = 0;   // first byte after leading whitespace
  std::size_t end = 0;     // one past the last byte before trailing whitespace
};

Line lineAt(std::string_view text, std::size_t begin) {
  Line line;
  line.begin = begin;
  line.rawEnd = begin;
  while (line.rawEnd < text.size() && text[line.rawEnd] != '\n' && text[line.rawEnd] != '\r') {
    ++line.rawEnd;
  }
  line.next = line.rawEnd;
  if (line.next < text.size()) {
    const bool crlf =
        text[line.next] == '\r' && line.next + 1 < text.size() && text[line.next + 1] == '\n';
    line.next += crlf ? 2 : 1;
  }
  line.start = skipSpace(text, begin, line.rawEnd);
  line.end = skipSpaceBack(text, line.start, line.rawEnd);
  return line;
}

std::size_t firstLineStart(std::string_view text) {
  return text.starts_with(UTF8_BOM) ? UTF8_BOM.size() : 0;
}

// The section name of a header line, or nothing for any other line.
std::optional<std::string_view> headerName(std::string_view text, const Line& line) {
  if (line.start >= line.end || text[line.start] != '[') return std::nullopt;
  const std::string_view content = text.substr(line.start, line.end - line.start);
  const std::size_t close = content.rfind(']');
  if (close == std::string_view::npos || close == 0) return std::nullopt;
  return cutAtNul(trim(content.substr(1, close - 1)));
}

// A key line split into its parts (offsets into the text).
struct KeyLine {
  std::string_view name;
  bool hasValue = false;
  std::size_t equals = 0;      // offset of the "="
  std::size_t valueStart = 0;  // first byte of the trimmed value
};

KeyLine keyLine(std::string_view text, const Line& line) {
  KeyLine key;
  const std::string_view content = text.substr(line.start, line.end - line.start);
  const std::size_t eq = content.find('=');
  if (eq == std::string_view::npos) {
    key.name = cutAtNul(content);
    return key;
  }
  key.hasValue = true;
  key.equals = line.start + eq;
  key.name =
      cutAtNul(text.substr(line.start, skipSpaceBack(text, line.start, key.equals) - line.start));
  key.valueStart = skipSpace(text, key.equals + 1, line.end);
  return key;
}

// Where a key is, or would go, in a text.
struct Location {
  bool sectionFound = false;
  std::size_t lastLineOfSection = 0;  // offset of the section's last non-blank line
  bool keyFound = false;
  Line line;  // the key's line when found
  KeyLine key;
};

Location locate(std::string_view text, std::string_view section, std::string_view key) {
  Location where;
  bool inSection = false;
  for (std::size_t pos = firstLineStart(text); pos < text.size();) {
    const Line line = lineAt(text, pos);
    pos = line.next;
    if (line.start == line.end) continue;
    if (const auto name = headerName(text, line)) {
      // Only the first section of a name is looked at.
      if (inSection) break;
      inSection = sameName(*name, section);
      if (inSection) {
        where.sectionFound = true;
        where.lastLineOfSection = line.begin;
      }
      continue;
    }
    if (!inSection) continue;
    where.lastLineOfSection = line.begin;
    const KeyLine found = keyLine(text, line);
    if (sameName(found.name, key)) {
      where.keyFound = true;
      where.line = line;
      where.key = found;
      break;
    }
  }
  return where;
}

std::string_view lineEndingOf(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\n";
  if (text[at] == '\n') return "\n";
  return (at + 1 < text.size() && text[at + 1] == '\n') ? "\r\n" : "\r";
}

bool endsWithLineBreak(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

}  // namespace

bool isUtf16(std::string_view text) {
  return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

std::optional<std::string_view> findValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
  section = trim(section);
  key = trim(key);
  if (section.empty() || key.empty() || isUtf16(text)) return std::nullopt;
  const Location where = locate(text, section, key);
  if (!where.keyFound || !where.key.hasValue) return std::nullopt;
  return text.substr(where.key.valueStart, where.line.end - where.key.valueStart);
}

std::string readValue(std::optional<std::string_view> stored, std::string_view fallback) {
  std::string_view value;
  if (stored) {
    value = *stored;
  } else {
    // The profile reader drops trailing spaces of the default, but never its first character.
    value = fallback;
    while (value.size() > 1 && value.back() == ' ') value.remove_suffix(1);
  }
  value = cutAtNul(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, MAX_VALUE_LENGTH));
}

namespace {

// The number at the start of `value` (see parseInt), wrapped to 32 bits, and whether it fits
// into 32 signed bits without the wrap.
struct LeadingNumber {
  std::int32_t wrapped = 0;
  bool fits = true;
};

LeadingNumber leadingNumber(std::string_view value) {
  std::size_t pos = 0;
  while (pos < value.size() && static_cast<unsigned char>(value[pos]) <= ' ') ++pos;
  bool negative = false;
  if (pos < value.size() && (value[pos] == '+' || value[pos] == '-')) {
    negative = value[pos] == '-';
    ++pos;
  }
  constexpr std::uint64_t LARGEST = 2147483648u;  // the magnitude of the smallest int32
  std::uint32_t number = 0;
  std::uint64_t magnitude = 0;
  for (; pos < value.size() && value[pos] >= '0' && value[pos] <= '9'; ++pos) {
    const auto digit = static_cast<std::uint32_t>(value[pos] - '0');
    number = number * 10u + digit;
    if (magnitude <= LARGEST) magnitude = magnitude * 10u + digit;
  }
  if (negative) number = 0u - number;
  return {static_cast<std::int32_t>(number), negative ? magnitude <= LARGEST : magnitude < LARGEST};
}

}  // namespace

std::int32_t parseInt(std::string_view value, std::int32_t fallback) {
  if (value.empty()) return fallback;
  return leadingNumber(value).wrapped;
}

std::optional<std::int32_t> parseIntInRange(std::string_view value) {
  if (value.empty()) return std::nullopt;
  const LeadingNumber number = leadingNumber(value);
  if (!number.fits) return std::nullopt;
  return number.wrapped;
}

bool isStorableValue(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<std::string> withValue(std::string_view text, std::string_view section,
                                     std::string_view key, std::string_view value) {
  section = trim(section);
  key = trim(key);
  value = value.substr(skipSpace(value, 0, value.size()));
  if (section.empty() || key.empty() || !isStorableValue(section) || !isStorableValue(key) ||
      !isStorableValue(value) || key.find('=') != std::string_view::npos || key.front() == '[') {
    return std::nullopt;
  }

  const Location where = locate(text, section, key);
  std::string result;
  result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  const std::string_view eol = lineEndingOf(text);

  if (where.keyFound) {
    const Line& line = where.line;
    if (where.key.hasValue &&
        text.substr(where.key.valueStart, line.end - where.key.valueStart) == value) {
      return std::string(text);  // already stored: the file stays byte for byte
    }
    std::size_t keep = 0;  // how much of the line stays before the new value
    if (!where.key.hasValue) {
      keep = line.end;
    } else if (where.key.valueStart < line.end) {
      keep = where.key.valueStart;  // keeps the line's spacing around "="
    } else {
      keep = where.key.equals + 1;
    }
    result.append(text.substr(0, keep));
    if (!where.key.hasValue) result.append("=");
    result.append(value);
    result.append(text.substr(line.rawEnd));
    return result;
  }

  if (where.sectionFound) {
    const Line last = lineAt(text, where.lastLineOfSection);
    result.append(text.substr(0, last.next));
    if (last.next == last.rawEnd) result.append(eol);  // the last line had no line break
    result.append(key).append("=").append(value).append(eol);
    result.append(text.substr(last.next));
    return result;
  }

  result.append(text);
  if (!text.empty() && !endsWithLineBreak(text)) result.append(eol);
  result.append("[").append(section).append("]").append(eol);
  result.append(key).append("=").append(value).append(eol);
  return result;
}

}  // namespace vantro::profile
