/*
 * Exercises text helpers that take UTF-8 strings but count in code points, with positions starting
 * at 1 and 0 meaning not found. The cases cover slicing and searching, conversion to and from
 * Latin-1, letter case, splitting, and numbers in both directions. Out-of-range positions,
 * malformed bytes and unparsable numbers give a defined result.
 */
#include "app/text.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Text, CountsCodePointsNotBytes)
{
    // Eleven characters in 18 bytes, so a count of bytes would fail the checks below.
    const std::string s = "Müller é€😀x"; // 2-, 3- and 4-byte characters
    EXPECT_EQ(TextLen(s), 11);
    EXPECT_EQ(TextLen("é"), 1);
    EXPECT_EQ(TextLeft(s, 2), "Mü");
    EXPECT_EQ(TextRight(s, 3), "€😀x");
    EXPECT_EQ(TextMid(s, 2, 1), "ü");
    EXPECT_EQ(TextMid(s, 8), "é€😀x");
    EXPECT_EQ(TextInstr(s, "é"), 8);
    EXPECT_EQ(TextInstr(s, "x", 11), 11);
    EXPECT_EQ(TextInstr(s, "M", 2), 0);
    // The offset counts characters to skip, not a position from 1: M takes one byte and ü two, so
    // the third character starts at byte 3.
    EXPECT_EQ(TextByteOffset(s, 2), 3u);
    EXPECT_EQ(Utf8Encode(Utf8Decode(s)), s);
    EXPECT_EQ(TextAsc("€"), U'€');
    EXPECT_EQ(TextChr(0xE9), "é");
}

TEST(Text, PositionsAreClamped)
{
    struct Case { std::string got, want; };
    const Case cases[] = {
        {TextLeft("abc", 0), ""},
        {TextLeft("abc", -4), ""},
        {TextLeft("abc", 9), "abc"},
        {TextRight("abc", 9), "abc"},
        {TextRight("abc", 0), ""},
        {TextMid("abc", 0, 2), "a"},
        {TextMid("abc", 3, 5), "c"},
        {TextMid("abc", 4), ""},
        {TextMid("abc", 2, 0), ""},
        {TextMid("", 1, 1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
    // A start below 1 searches from the beginning; one past the end finds nothing.
    EXPECT_EQ(TextInstr("abc", "c", -3), 3);
    EXPECT_EQ(TextInstr("abc", "a", 9), 0);
}

TEST(Text, MalformedBytesCountAsOneCharacterEach)
{
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    const std::string bad = "a\xE9" "b\xC3"; // Latin-1 é, then a cut-off sequence
    EXPECT_FALSE(Utf8Valid(bad));
    EXPECT_TRUE(Utf8Valid("aé€"));
    EXPECT_EQ(TextLen(bad), 4);
    EXPECT_EQ(Utf8ToLatin1(bad), bad);
}

TEST(Text, Latin1RoundTrip)
{
    std::string all;
    // Starts at 1, leaving out the zero byte.
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    const std::string u = Latin1ToUtf8(all);
    EXPECT_TRUE(Utf8Valid(u));
    EXPECT_EQ(TextLen(u), 255);
    EXPECT_EQ(Utf8ToLatin1(u), all);
    EXPECT_EQ(Latin1ToUtf8("Jos\xE9"), "José");
    // Characters outside Latin-1 become one question mark each, whatever their byte length; ó has
    // a Latin-1 code and survives.
    EXPECT_EQ(Utf8ToLatin1("€ Łódź"), "? ?\xF3" "d?");
}

TEST(Text, CaseFoldingCoversAsciiAndLatin1Only)
{
    // The signs × and ÷ sit among the Latin-1 letters but have no case, so a plain range shift
    // would damage them. ÿ stays because its capital lies outside Latin-1.
    EXPECT_EQ(TextLower("ÀÉÎÕÜ ÇÑ ABC × Ł"), "àéîõü çñ abc × Ł");
    EXPECT_EQ(TextUpper("àéîõü çñ abc ÷ ß ÿ ł"), "ÀÉÎÕÜ ÇÑ ABC ÷ ß ÿ ł");
    EXPECT_EQ(CharLower(U'Þ'), U'þ');
}

TEST(Text, TrimReplaceSplit)
{
    EXPECT_EQ(TextTrim(" \t é x \r\n"), "é x");
    EXPECT_EQ(TextTrim("   "), "");
    EXPECT_EQ(TextReplace("$a and $a", "$a", "é"), "é and é");
    // An empty search text matches nothing and leaves the input alone.
    EXPECT_EQ(TextReplace("abc", "", "x"), "abc");
    // Empty pieces are kept: the pieces are a, empty, b, empty.
    const auto parts = TextSplit("a//b/", "/");
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1], "");
    EXPECT_EQ(parts[3], "");
    EXPECT_EQ(TextSplit("", "/").size(), 1u);
}

TEST(Text, NumbersToText)
{
    EXPECT_EQ(IntToText(-42), "-42");
    // Floats get nine significant digits with trailing zeros kept, and a leading zero before the
    // point is not counted. 2e9 needs ten digits before the point, so it switches to an exponent.
    EXPECT_EQ(FloatToText(18.288f), "18.2880001");
    EXPECT_EQ(FloatToText(12.0f), "12.0000000");
    EXPECT_EQ(FloatToText(2.789f), "2.78900003");
    EXPECT_EQ(FloatToText(0.25f), "0.250000000");
    EXPECT_EQ(FloatToText(0.0f), "0.00000000");
    EXPECT_EQ(FloatToText(2e9f), "2.00000000e+09");
    EXPECT_EQ(FloatToText(-1.5f), "-1.50000000");
    EXPECT_EQ(DoubleToText(0.1), "0.1");
    EXPECT_EQ(FixedToText(2.345, 1), "2.3");
    EXPECT_EQ(FixedToText(-3.0, 2), "-3.00");
}

TEST(Text, TextToInt)
{
    struct Case { const char* in; int want; };
    // Parsing stops at the first character that does not fit the base: %102 reads binary 10, which
    // is 2. $FFFFFFFF wraps to -1 in an int, while the long version keeps 4294967295.
    const Case cases[] = {
        {"42", 42}, {"  -17abc", -17}, {"+8", 8}, {"", 0}, {"abc", 0}, {"-", 0},
        {"$FF", 255}, {"$ff", 255}, {"-$10", -16}, {"%101", 5}, {"%102", 2},
        {"$", 0}, {"12.9", 12}, {"\t 7 ", 7}, {"$FFFFFFFF", -1}, {"1 2", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(c.in), c.want) << c.in;
    EXPECT_EQ(TextToLong("$FFFFFFFF"), 4294967295LL);
}

TEST(Text, TextToReal)
{
    struct Case { const char* in; double want; };
    // An exponent without digits is dropped, the words inf and nan count as no number, and an
    // overflow gives infinity.
    const Case cases[] = {
        {"0.8", 0.8}, {" -1.5e2x", -150.0}, {"+.5", 0.5}, {"3.", 3.0}, {"abc", 0.0},
        {"", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"1e", 1.0}, {"7,5", 7.0}, {"1e999", HUGE_VAL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToDouble(c.in), c.want) << c.in;
    EXPECT_EQ(TextToFloat("0.9"), 0.9f);
}
