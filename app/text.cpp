/*
 * Handles text as code points stored in UTF-8 bytes, and turns numbers into text and back.
 * Counting, slicing, decoding and case mapping walk a string with decodeAt, which reports how many
 * bytes it read so the caller can step on. That length is at least 1, so even malformed text is
 * walked to its end. In the other direction, code points become bytes in Utf8Append. Trimming,
 * replacing, splitting and number parsing work on the bytes directly.
 */
#include "app/text.h"

#include <charconv>
#include <cmath>

namespace {

// Reads one character at byte i; returns its code point and sets len to its
// byte count. A malformed sequence yields its first byte as a Latin-1 char.
char32_t decodeAt(std::string_view s, std::size_t i, std::size_t& len)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    len = 1;
    if (b0 < 0x80)
        return b0;
    int need;
    char32_t cp, min;
    // The lead byte fixes the number of bytes to follow and the smallest code point that needs
    // this length. C0, C1 and F5 to FF start no valid sequence, so they reach the last branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) { need = 1; cp = b0 & 0x1F; min = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { need = 2; cp = b0 & 0x0F; min = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { need = 3; cp = b0 & 0x07; min = 0x10000; }
    else return b0;
    // i + need is the index of the sequence's last byte, so one cut off by the end of the text is
    // given up before reading past it.
    if (i + need >= s.size())
        return b0;
    for (int k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return b0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past U+10FFFF. E0 80 AF, for example, decodes
    // to 0x2F, below the 0x800 where three-byte forms begin.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return b0;
    len = static_cast<std::size_t>(need) + 1;
    return cp;
}

// Where char is signed, bytes from 0x80 up would be negative without the cast and count as blank.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Byte range [b, e) of characters [from, to) (0-based, clamped).
std::string_view sliceChars(std::string_view s, long long from, long long to)
{
    if (from < 0) from = 0;
    if (to <= from) return {};
    std::size_t i = 0, len = 0;
    long long n = 0;
    while (i < s.size() && n < from) { decodeAt(s, i, len); i += len; ++n; }
    const std::size_t b = i;
    while (i < s.size() && n < to) { decodeAt(s, i, len); i += len; ++n; }
    return s.substr(b, i - b);
}

template <typename F>
std::string mapChars(std::string_view s, F f)
{
    std::string out;
    out.reserve(s.size());
    std::size_t len = 0;
    for (std::size_t i = 0; i < s.size(); i += len) {
        const char32_t c = decodeAt(s, i, len);
        const char32_t m = f(c);
        // An unchanged character keeps its original bytes, so a malformed byte is not re-encoded
        // as two.
        if (m == c)
            out.append(s.substr(i, len));
        else
            Utf8Append(out, m);
    }
    return out;
}

} // namespace

int TextLen(std::string_view s)
{
    int n = 0;
    std::size_t len = 0;
    for (std::size_t i = 0; i < s.size(); i += len) {
        decodeAt(s, i, len);
        ++n;
    }
    return n;
}

std::string TextLeft(std::string_view s, int n)
{
    return std::string(sliceChars(s, 0, n));
}

std::string TextRight(std::string_view s, int n)
{
    const int total = TextLen(s);
    return std::string(sliceChars(s, static_cast<long long>(total) - n, total));
}

std::string TextMid(std::string_view s, int pos, int size)
{
    const long long from = static_cast<long long>(pos) - 1;
    // A text never has more characters than bytes, so this end lies past the last character.
    const long long to = size < 0 ? static_cast<long long>(s.size()) + 1 : from + size;
    return std::string(sliceChars(s, from, to));
}

int TextInstr(std::string_view s, std::string_view sub, int start)
{
    if (start < 1) start = 1;
    const std::size_t from = TextByteOffset(s, start - 1);
    if (from > s.size()) return 0;
    const std::size_t at = s.find(sub, from);
    if (at == std::string_view::npos) return 0;
    // find works in bytes, so the characters before the match are counted: in "éab" a search for
    // "a" matches at byte 2 and returns position 2.
    return TextLen(s.substr(0, at)) + 1;
}

std::size_t TextByteOffset(std::string_view s, int i)
{
    std::size_t b = 0, len = 0;
    for (int n = 0; n < i && b < s.size(); ++n) {
        decodeAt(s, b, len);
        b += len;
    }
    return b;
}

std::u32string Utf8Decode(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    std::size_t len = 0;
    for (std::size_t i = 0; i < s.size(); i += len)
        out.push_back(decodeAt(s, i, len));
    return out;
}

void Utf8Append(std::string& out, char32_t cp)
{
    // Surrogates and values beyond U+10FFFF have no UTF-8 form, so U+FFFD is written for them.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8Encode(std::u32string_view cps)
{
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps)
        Utf8Append(out, c);
    return out;
}

std::string TextChr(char32_t cp)
{
    std::string out;
    Utf8Append(out, cp);
    return out;
}

char32_t TextAsc(std::string_view s)
{
    if (s.empty()) return 0;
    std::size_t len = 0;
    return decodeAt(s, 0, len);
}

bool Utf8Valid(std::string_view s)
{
    std::size_t len = 0;
    for (std::size_t i = 0; i < s.size(); i += len) {
        const char32_t c = decodeAt(s, i, len);
        // A well-formed character from 0x80 up takes at least two bytes, so a single byte with
        // such a value is decodeAt's fallback for a malformed sequence.
        if (len == 1 && c >= 0x80)
            return false;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    // The cast keeps byte 0xE9 at U+00E9; a negative char would widen to a huge value and come out
    // as U+FFFD.
    for (char c : latin1)
        Utf8Append(out, static_cast<unsigned char>(c));
    return out;
}

std::string Utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t len = 0;
    for (std::size_t i = 0; i < utf8.size(); i += len) {
        const char32_t c = decodeAt(utf8, i, len);
        out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return out;
}

char32_t CharLower(char32_t c)
{
    // In Latin-1 a capital and its small letter are 0x20 apart. 0xD7, the multiplication sign,
    // sits among the capitals without being a letter.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

char32_t CharUpper(char32_t c)
{
    // 0xF7 is the division sign. 0xDF and 0xFF stay outside the range because neither has a single
    // capital within Latin-1.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    return c;
}

std::string TextLower(std::string_view s) { return mapChars(s, CharLower); }
std::string TextUpper(std::string_view s) { return mapChars(s, CharUpper); }

std::string TextTrim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TextReplace(std::string_view s, std::string_view from, std::string_view to)
{
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t i = 0;
    for (;;) {
        const std::size_t at = s.find(from, i);
        if (at == std::string_view::npos) break;
        out.append(s.substr(i, at - i));
        out.append(to);
        // The search resumes behind the match in s, so inserted text is not searched again:
        // replacing "aa" by "b" in "aaa" gives "ba".
        i = at + from.size();
    }
    out.append(s.substr(i));
    return out;
}

std::vector<std::string> TextSplit(std::string_view s, std::string_view sep)
{
    std::vector<std::string> parts;
    if (sep.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t i = 0;
    for (;;) {
        const std::size_t at = s.find(sep, i);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(i, at - i));
        i = at + sep.size();
    }
    // What follows the last separator is a part even when empty, so "a," split at "," gives two
    // parts and "" gives one.
    parts.emplace_back(s.substr(i));
    return parts;
}

std::string IntToText(long long v)
{
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FloatToText(float v)
{
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[64];
    // Precision 9 limits the significant digits but drops trailing zeros, and very large or small
    // values get an exponent. The zeros must therefore be put back between mantissa and exponent.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    std::string t(buf, r.ptr);
    // Keep the point and the trailing zeros, as "%#.9g" does.
    const std::size_t e = t.find('e');
    std::string mant = t.substr(0, e);
    const std::string exp = e == std::string::npos ? "" : t.substr(e);
    if (mant.find('.') == std::string::npos)
        mant += '.';
    // Counts the significant digits already there, skipping zeros before the first other digit. 12
    // arrives as "12.", counts 2 and gets seven zeros; 0.5 counts 1 and gets eight.
    int sig = 0;
    bool leading = true;
    for (char c : mant) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++sig;
    }
    if (sig == 0) sig = 1; // zero: "0.00000000"
    while (sig < 9) { mant += '0'; ++sig; }
    return mant + exp;
}

std::string DoubleToText(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FixedToText(double v, int decimals)
{
    if (decimals < 0) decimals = 0;
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // A result too long for buf, as with hundreds of decimals, falls back to the shortest form.
    if (r.ec != std::errc()) return DoubleToText(v);
    return std::string(buf, r.ptr);
}

long long TextToLong(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    unsigned base = 10;
    if (i < s.size() && s[i] == '$') { base = 16; ++i; }
    else if (i < s.size() && s[i] == '%') { base = 2; ++i; }
    // The value is built unsigned because signed overflow would be undefined instead of wrapping.
    unsigned long long v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        unsigned d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        // A digit too big for the base ends the number like any other character: "%102" reads as 2
        // and "12a" as 12.
        if (d >= base) break;
        v = v * base + d;
    }
    if (neg) v = ~v + 1;
    return static_cast<long long>(v);
}

int TextToInt(std::string_view s)
{
    // Keeps the low 32 bits of the 64-bit value, so "4294967297" gives 1.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(TextToLong(s))));
}

double TextToDouble(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
    }
    // Only digits or a point may start the number (no "inf", "nan", hex).
    if (i >= s.size() || !((s[i] >= '0' && s[i] <= '9') || s[i] == '.'))
        return 0.0;
    double v = 0.0;
    // from_chars accepts no leading plus, which is why the sign was taken off above.
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small: saturate like strtod would.
        const std::string_view rest = s.substr(i);
        const std::size_t e = rest.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < rest.size() && rest[e + 1] == '-';
        v = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return 0.0;
    }
    return neg ? -v : v;
}

float TextToFloat(std::string_view s)
{
    return static_cast<float>(TextToDouble(s));
}
