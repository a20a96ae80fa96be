/*
 * Converts between Windows-1252 bytes and UTF-8 through Unicode code points, using kHigh for the
 * bytes 0x80–0x9F. It also provides byte-wise case mapping, the word-letter test, accent folding,
 * space trimming, case-insensitive equality and the collation order. decodeUtf8 does the
 * validation shared by utf8ToCp1252 and isValidUtf8. Every function works on one byte or one code
 * point at a time and keeps no state.
 */
#include "common/Win1252.h"

#include <algorithm>
#include <array>

namespace common {
namespace {

// 0x80–0x9F: the only range where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The code point is encoded in one to four bytes; for example U+00E9 becomes C3 A9 (0xC0 | 3, then
// 0x80 | 0x29).
void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is not valid.
size_t decodeUtf8(std::string_view s, size_t i, char32_t& u) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t len;
  if (b0 < 0x80) {
    u = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    u = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    u = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    u = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence that would run past the end of the string is invalid.
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Each continuation byte must have the form 10xxxxxx; its low six bits are appended to u.
    if ((b & 0xC0) != 0x80) return 0;
    u = (u << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // kMin is indexed by length, and a value below it is rejected as overlong (C0 80 would encode 0
  // in two bytes). Values above U+10FFFF and UTF-16 surrogates are rejected too.
  if (u < kMin[len] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char c) {
  // Outside 0x80–0x9F the byte equals its Latin-1 code point.
  if (c >= 0x80 && c <= 0x9F) return kHigh[c - 0x80];
  return c;
}

int unicodeToCp1252(char32_t u) {
  // ASCII and U+00A0–U+00FF map to the same byte value; any other code point is looked up in kHigh
  // by a linear search.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<int>(u);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  return -1;
}

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Bytes from 0x80 up grow to two or three bytes, so an extra quarter is reserved as an estimate.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(ch)));
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t u = 0;
    const size_t len = decodeUtf8(utf8, i, u);
    // An invalid byte is copied unchanged and decoding resumes at the next byte, so the string is
    // always consumed to its end.
    if (len == 0) {
      out += utf8[i];
      ++i;
      continue;
    }
    const int c = unicodeToCp1252(u);
    out += c < 0 ? '?' : static_cast<char>(c);
    i += len;
  }
  return out;
}

// An empty string counts as valid.
bool isValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    char32_t u = 0;
    const size_t len = decodeUtf8(s, i, u);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

unsigned char upperCp1252(unsigned char c) {
  // Lower-case letters sit 32 above their capitals; 0xF7 lies in that range but is excluded, and
  // 0xFF has its capital elsewhere.
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

unsigned char lowerCp1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // This is the inverse of upperCp1252, with 0xD7 excluded in the same way.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

std::string upperCp1252(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(upperCp1252(static_cast<unsigned char>(ch)));
  return out;
}

std::string lowerCp1252(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(lowerCp1252(static_cast<unsigned char>(ch)));
  return out;
}

// Only capitals pass, so text must be upper-cased before it is tested.
bool isWordChar(unsigned char c) {
  return (c >= 65 && c <= 90) || (c >= 192 && c <= 197) || (c >= 199 && c <= 207) ||
         (c >= 210 && c <= 214) || (c >= 217 && c <= 220);
}

bool isWord(std::string_view s) {
  // An empty string is not a word.
  if (s.empty()) return false;
  for (char ch : s)
    if (!isWordChar(static_cast<unsigned char>(ch))) return false;
  return true;
}

// Only capitals are folded; lower-case accented bytes pass through unchanged, so callers
// upper-case first.
unsigned char foldAccent(unsigned char c) {
  if (c >= 192 && c <= 197) return 'A';
  if (c == 199) return 'C';
  if (c >= 200 && c <= 203) return 'E';
  if (c >= 204 && c <= 207) return 'I';
  if (c >= 210 && c <= 214) return 'O';
  if (c >= 217 && c <= 220) return 'U';
  return c;
}

std::string foldAccents(std::string_view s) {
  std::string out(s);
  for (char& ch : out) ch = static_cast<char>(foldAccent(static_cast<unsigned char>(ch)));
  return out;
}

// Only 0x20 is trimmed; tabs and other whitespace stay.
std::string trimSpaces(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

std::string trimRightSpaces(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

// Texts of different lengths are never equal; otherwise each pair of bytes is compared after
// upperCp1252.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperCp1252(static_cast<unsigned char>(a[i])) != upperCp1252(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int collateCompare(std::string_view a, std::string_view b) {
  // Primary key: upper case with the accents folded.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = foldAccent(upperCp1252(static_cast<unsigned char>(a[i])));
    const unsigned char y = foldAccent(upperCp1252(static_cast<unsigned char>(b[i])));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first, so AGUA comes before AGUAS.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Same letters: the unaccented form first, then by the accented capital's code.
  for (std::size_t i = 0; i < n; ++i) {
    // This pass is reached only for texts of the same length whose folded letters are equal. For
    // AGUA against ÁGUA, 'A' (0x41) is below the capital Á (0xC1), so the result is -1.
    const unsigned char x = upperCp1252(static_cast<unsigned char>(a[i]));
    const unsigned char y = upperCp1252(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // Zero means the texts are equal apart from letter case.
  return 0;
}

}  // namespace common
