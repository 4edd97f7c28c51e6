/*
 * Checks the table of key names, keystring, which SetUpKeyNames fills from the language texts. The
 * fixture registers a marked text such as <key_A> for each code that has a key, so a wrong or
 * unresolved lookup shows at once. The texts must be in place before SetUpKeyNames runs.
 */
#include "app/key_names.h"
#include "app/locale.h"

#include <gtest/gtest.h>

namespace {

class KeyNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLocaleTexts();
        // Every name in the language is its key with a marker, so lookups show.
        for (int code = 0; code < kKeyNameCount; ++code) {
            const std::string key = KeyNameKey(code);
            if (!key.empty()) AddLocaleText(key, "<" + key + ">", "en");
        }
        SetUpKeyNames();
    }
    void TearDown() override { ResetLocaleTexts(); }
};

} // namespace

TEST_F(KeyNamesTest, CodesTakeTheirLanguageTexts)
{
    struct Case {
        int code;
        const char* text;
    };
    // 108 and 111 share one text, and 220 stays empty although 226 is the backslash.
    const Case cases[] = {
        {65, "<key_A>"},        {90, "<key_Z>"},           {48, "<key_0>"},         {57, "<key_9>"},
        {123, "<key_F12>"},     {112, "<key_F1>"},         {105, "<key_Numpad9>"},  {96, "<key_Numpad0>"},
        {189, "<key_Minus>"},   {107, "<key_Numpad+>"},    {187, "<key_Equals>"},   {109, "<key_Numpad->"},
        {108, "<key_Numpad/>"}, {111, "<key_Numpad/>"},    {226, "<key_Backslash>"}, {220, ""},
        {1, "<key_LeftMouseButton>"}, {4, "<key_MiddleMouseButton>"}, {162, "<key_ControlLeft>"},
        {27, "<key_Escape>"},   {0, ""},                   {3, ""},                 {299, ""},
        {124, ""},              {93, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keystring[c.code], c.text) << c.code;
}

TEST_F(KeyNamesTest, HundredAndFourteenCodesHaveNames)
{
    int named = 0;
    for (const auto& s : keystring)
        named += !s.empty();
    EXPECT_EQ(named, 114);
}

TEST_F(KeyNamesTest, OutOfRangeCodesReadEmpty)
{
    // These codes would index outside keystring; KeyName checks the range first.
    for (int code : {-1, -300, 300, 100000})
        EXPECT_EQ(KeyName(code), "") << code;
    EXPECT_EQ(KeyName(66), "<key_B>");
}

TEST(KeyNamesFallback, MissingTextsShowTheirKey)
{
    ResetLocaleTexts();
    SetUpKeyNames();
    // A code that has a key but no text shows @ and the key, whereas code 3 has no key and stays
    // empty.
    EXPECT_EQ(keystring[32], "@key_Space");
    EXPECT_EQ(keystring[3], "");
}
