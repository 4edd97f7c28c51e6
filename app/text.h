#pragma once
// Text helpers. Text is UTF-8 in std::string; everything that counts
// characters here counts code points, never bytes. A byte that is not part of
// a valid UTF-8 sequence counts as one character (read as ISO-8859-1), so
// undecoded old text still has a sensible length.
//
// Positions follow the game's string functions: 1-based. TextLeft, TextMid,
// TextRight and TextInstr clamp out-of-range positions instead of failing.
//
// Numbers are written and read in the C locale only, whatever the user's
// locale says.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// --- Code points -----------------------------------------------------------

// Number of characters (code points).
int TextLen(std::string_view s);
// The first n characters (all when n >= length, "" when n <= 0).
std::string TextLeft(std::string_view s, int n);
// The last n characters.
std::string TextRight(std::string_view s, int n);
// From character pos (1-based) on, size characters (size < 0: to the end).
// A pos below 1 eats into size, as a slice would: TextMid("abc", 0, 2) == "a".
std::string TextMid(std::string_view s, int pos, int size = -1);
// 1-based character position of the first sub at or after character start,
// 0 when not found.
int TextInstr(std::string_view s, std::string_view sub, int start = 1);
// Byte offset of the character with the 0-based index i (s.size() past the end).
std::size_t TextByteOffset(std::string_view s, int i);

// Decode to code points / encode back.
std::u32string Utf8Decode(std::string_view s);
std::string Utf8Encode(std::u32string_view cps);
void Utf8Append(std::string& out, char32_t cp);
// One character from its code point, and the first character's code point
// (0 for "").
std::string TextChr(char32_t cp);
char32_t TextAsc(std::string_view s);
// True when s is well-formed UTF-8.
bool Utf8Valid(std::string_view s);

// --- Encodings -------------------------------------------------------------

// ISO-8859-1 bytes to UTF-8.
std::string Latin1ToUtf8(std::string_view latin1);
// UTF-8 to ISO-8859-1 bytes; characters beyond U+00FF become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

// --- Case and blanks -------------------------------------------------------

// Case folding of ASCII and Latin-1 letters only; everything else unchanged.
std::string TextLower(std::string_view s);
std::string TextUpper(std::string_view s);
char32_t CharLower(char32_t c);
char32_t CharUpper(char32_t c);
// Removes characters up to and including blank (code points <= 32) at both ends.
std::string TextTrim(std::string_view s);
// Every occurrence of from replaced by to (nothing happens for an empty from).
std::string TextReplace(std::string_view s, std::string_view from, std::string_view to);
// Splits at every separator: one part per separator plus one, empty parts kept.
std::vector<std::string> TextSplit(std::string_view s, std::string_view sep);

// --- Numbers to text -------------------------------------------------------

std::string IntToText(long long v);
// A 4-byte float with nine significant digits, the point always written and
// trailing zeros kept (18.288f -> "18.2880001", 12 -> "12.0000000").
std::string FloatToText(float v);
// A real with the shortest text that reads back to the same value.
std::string DoubleToText(double v);
// A real with exactly `decimals` digits after the point, rounded.
std::string FixedToText(double v, int decimals);

// --- Text to numbers -------------------------------------------------------

// The program's rule: leading blanks and one sign are skipped, then decimal
// digits up to the first other character; a leading "$" switches to hex
// digits and "%" to binary digits. No digits gives 0. Overflow wraps.
int TextToInt(std::string_view s);
long long TextToLong(std::string_view s);
// The longest beginning (after leading blanks) that forms a decimal number:
// optional sign, digits, optional point with digits, optional exponent.
// 0 when no number starts the text.
double TextToDouble(std::string_view s);
float TextToFloat(std::string_view s);
