/*
 * Pins down with fixed inputs the small conversions behind the TVL3 export: letters, kits, scales,
 * codes and file names. They need no database, so an edge case fails here by itself and not
 * somewhere inside an exported file.
 */
#include "game/devtools/tvl3_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Tvl3Conversion, FoldsAccentedLettersByItsTable)
{
    // A letter in the table becomes exactly one plain letter, so even æ gives a single a.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Šč ć", "Sc c"},
        {"Plain Name", "Plain Name"},
        {"Åsa Öberg-Müller", "Asa Oberg-Muller"},
        {"Čí Žak ıs æ", "Ci Zak is a"},
        {"Ñoño Ça", "Ñoño Ça"}, // letters outside the table stay
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ReplaceAnsi(in), out) << in;
}

TEST(Tvl3Conversion, KitBlock)
{
    struct Case {
        TKit kit;
        std::vector<std::string> lines;
    };
    // Styles 3 and 14 swap the two shirt colours: 6 and 7 come out as 7 and 6, and 20 and 4 as 4
    // and 0. The last two colours keep their places.
    const std::vector<Case> cases = {
        {{0, 5, 9, 1, 2}, {"0", "5", "5", "1", "2"}},   // plain shirt: both colours the first
        {{3, 20, 4, 18, 17}, {"3", "4", "0", "0", "17"}}, // colours above 17 become 0
        {{15, 6, 7, 8, 9}, {"0", "6", "6", "8", "9"}},  // an unknown style is plain
        {{14, 6, 7, 8, 9}, {"14", "7", "6", "8", "9"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Tvl3KitLines(c.kit), c.lines) << c.kit.m_Style;
}

TEST(Tvl3Conversion, ScalesAndCodes)
{
    // The results fit a third of the value, cut to a whole number and held to 1 to 30: 47.9 gives
    // 15, 95 gives 31 and so 30, 2 gives 0 and so 1.
    EXPECT_EQ(Tvl3Skill(95.0f), 30);
    EXPECT_EQ(Tvl3Skill(2.0f), 1);
    EXPECT_EQ(Tvl3Skill(47.9f), 15);
    EXPECT_EQ(Tvl3Skill(60.0f), 20);

    EXPECT_EQ(Tvl3BuildClass(185, 90), 4);
    EXPECT_EQ(Tvl3BuildClass(175, 70), 1);
    EXPECT_EQ(Tvl3BuildClass(170, 70), 0);
    EXPECT_EQ(Tvl3BuildClass(170, 86), 3);
    EXPECT_EQ(Tvl3BuildClass(181, 85), 2);

    // Years count from 2008 with a minimum of 1: 2012 gives 4, while 2007 is already past and is
    // raised to 1.
    EXPECT_EQ(Tvl3ContractYears(2007), 1);
    EXPECT_EQ(Tvl3ContractYears(2009), 1);
    EXPECT_EQ(Tvl3ContractYears(2012), 4);

    // In these tables the index is the code, and -1 marks a code that has no class.
    const int positions[] = {-1, 3, 0, 0, 1, 1, 1, 2, 2, -1};
    for (int code = 0; code <= 9; ++code) EXPECT_EQ(Tvl3PositionClass(code), positions[code]) << code;
    const int hair[] = {2, 0, 1, -1};
    for (int code = 0; code <= 3; ++code) EXPECT_EQ(Tvl3HairClass(code), hair[code]) << code;
    const int skin[] = {0, 3, 1, 2, 4, -1};
    for (int code = 0; code <= 5; ++code) EXPECT_EQ(Tvl3SkinClass(code), skin[code]) << code;
    const int climate[] = {1, 0, 1, 2, 1};
    for (int code = 0; code <= 4; ++code) EXPECT_EQ(Tvl3Climate(code), climate[code]) << code;
}

TEST(Tvl3Conversion, NationFileNamesStayOneName)
{
    // Each separator or control character becomes one underscore, and dots may stay because they
    // can't climb folders without a separator.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"England", "England"},
        {"Côte d'Ivoire", "Côte d'Ivoire"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"..", ".."}, // with ".dat" a plain name
        {"A\\B", "A_B"},
        {"Tab\tNew\nLine", "Tab_New_Line"},
        {"", "_"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Tvl3FileName(in), out) << in;
    // Long names are cut on a character boundary.
    std::string longName;
    // The letter takes two bytes in UTF-8, so 150 of them make 300 bytes and the limit of 200
    // keeps 100 whole letters.
    for (int i = 0; i < 150; ++i) longName += "é";
    const std::string cut = Tvl3FileName(longName);
    EXPECT_EQ(cut.size(), 200u);
    EXPECT_EQ(cut.substr(198), "é");
}
