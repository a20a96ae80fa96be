#pragma once
// Windows-1252 text. The games keep their words and every file text as Windows-1252
// bytes; UTF-8 appears only at the edge, where text meets the toolkit.
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Unicode code point of a Windows-1252 byte; the five unassigned bytes map to themselves.
char32_t cp1252ToUnicode(unsigned char c);
// Windows-1252 byte for a code point, or -1 when the character has none.
int unicodeToCp1252(char32_t u);

std::string cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 byte become '?'. Invalid UTF-8 bytes are taken as
// Windows-1252 bytes, so a file name that was never UTF-8 survives the round trip.
std::string utf8ToCp1252(std::string_view utf8);
bool isValidUtf8(std::string_view s);

// Upper case by the Windows-1252 table: a–z, à–þ (but ÷) and š œ ž ÿ.
unsigned char upperCp1252(unsigned char c);
std::string upperCp1252(std::string_view s);
unsigned char lowerCp1252(unsigned char c);
std::string lowerCp1252(std::string_view s);

// The capitals a word may hold: A–Z and À–Å, Ç–Ï, Ò–Ö, Ù–Ü.
bool isWordChar(unsigned char c);
bool isWord(std::string_view s);

// Accented capital → plain capital (À–Å → A, Ç → C, È–Ë → E, Ì–Ï → I, Ò–Ö → O,
// Ù–Ü → U); every other byte stays as it is.
unsigned char foldAccent(unsigned char c);
std::string foldAccents(std::string_view s);

// Spaces only (0x20), as the old fixed-length strings were trimmed.
std::string trimSpaces(std::string_view s);
std::string trimRightSpaces(std::string_view s);

// Case-insensitive comparison by the Windows-1252 table (used for file names and paths).
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// The order of the sorted lists: case-insensitive, accented letters sorting with their
// base letter and only breaking ties between otherwise equal texts (ÁGUA stays between
// AGORA and AGULHA). Negative, zero or positive like strcmp.
int collateCompare(std::string_view a, std::string_view b);
inline bool collateLess(std::string_view a, std::string_view b) { return collateCompare(a, b) < 0; }

}  // namespace common
