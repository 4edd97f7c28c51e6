/*
 * Checks how language files are read and how a text is found by its key. A lookup without a
 * language tries the current language, then the default one, and ends with the key behind an @.
 * The fixture clears the program-wide texts around each test and offers a temporary folder for XML
 * written on the spot.
 */
#include "app/locale.h"
#include "app/notify.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using testsupport::writeFile;

namespace {

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLocaleTexts(); }
    void TearDown() override { ResetLocaleTexts(); }
    std::string write(const std::string& xml)
    {
        const std::string p = dir_.str() + "TVL4.blf";
        writeFile(p, xml);
        return p;
    }
    testsupport::TempDir dir_;
};

} // namespace

TEST_F(LocaleTest, FallsBackFromCurrentToDefaultToKey)
{
    LoadLocaleFile(write(R"(<?xml version="1.0" encoding="UTF-8"?>
<blf>
  <tag name="OnlyEn"><trans lang="en">English</trans></tag>
  <tag name="OnlyDe"><trans lang="de">Deutsch</trans></tag>
  <tag name="OnlyIt"><trans lang="it">Italiano</trans></tag>
  <tag name="Both"><trans lang="en">Yes</trans><trans lang="de">Ja</trans><trans lang="de">Jawohl</trans></tag>
  <tag name="NoLang"><trans>Plain &amp; simple</trans><other/></tag>
  <tag name="Valued"><trans lang="en" value="42">x</trans><trans lang="de" value="abc">y</trans></tag>
  <tag name="Mixed"><trans lang="en">Caf&#233; &lt;b&gt;</trans></tag>
  <nottag name="Ignored"><trans lang="en">no</trans></nottag>
</blf>)"));
    SetCurrentLocale("de");
    struct Case { const char* key; const char* want; };
    // Of two German texts for one key the later wins, so Both gives Jawohl. A trans element
    // without a language counts as the default language, which is how NoLang is found while German
    // is current.
    const Case cases[] = {
        {"OnlyEn", "English"}, {"OnlyDe", "Deutsch"}, {"OnlyIt", "@OnlyIt"}, {"Both", "Jawohl"},
        {"NoLang", "Plain & simple"}, {"Missing", "@Missing"}, {"Ignored", "@Ignored"},
        {"Mixed", "Café <b>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLocaleText(c.key), c.want) << c.key;
    EXPECT_EQ(GetLocaleText("Both", "en"), "Yes");
    // With a language given, the current one is not tried.
    EXPECT_EQ(GetLocaleText("OnlyDe", "en"), "@OnlyDe");
    EXPECT_EQ(GetLocaleValue("Valued", "en"), 42);
    // German is current and has the value abc, which is no number and reads as 0; the lookup does
    // not go on to the English 42.
    EXPECT_EQ(GetLocaleValue("Valued"), 0);
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"de", "en", "it"}));
}

TEST_F(LocaleTest, RootDefaultSetsBothLanguages)
{
    LoadLocaleFile(write(R"(<blf default="it"><tag name="k"><trans lang="it">ciao</trans></tag>
<tag name="d"><trans>senza</trans></tag></blf>)"));
    EXPECT_EQ(GetDefaultLocale(), "it");
    EXPECT_EQ(GetCurrentLocale(), "it");
    EXPECT_EQ(GetLocaleText("k"), "ciao");
    EXPECT_EQ(GetLocaleText("d", "it"), "senza");
    SetCurrentLocale("fr");
    EXPECT_EQ(GetLocaleText("k"), "ciao");
    // The list holds en even though this XML has no English text.
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"en", "it"}));
}

TEST_F(LocaleTest, MissingAndBrokenFiles)
{
    // Turns a fatal error into a TFatalError exception until the end of the test. Broken XML
    // further down must therefore return normally, or the exception would end the test.
    ScopedFatalThrows fatal;
    const std::string missing = dir_.str() + "none.blf";
    try {
        LoadLocaleFile(missing);
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_EQ(std::string(e.what()), "blf file '" + missing + "' not found");
    }
    LoadLocaleFile(write("<blf><tag name=\"k\"><trans lang=\"en\">x</trans></tag>"));
    // The closing blf tag is missing, and the entry read before that point is not kept.
    EXPECT_EQ(GetLocaleText("k"), "@k");
    EXPECT_EQ(GetAvailableLocales(), std::vector<std::string>{"en"});
    // An entity pointing at a local file is not expanded.
    LoadLocaleFile(write("<?xml version=\"1.0\"?><!DOCTYPE b [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                         "<blf><tag name=\"k\"><trans lang=\"en\">&e;</trans></tag></blf>"));
    // Empty and not @k: the key was stored, with nothing in its text.
    EXPECT_EQ(GetLocaleText("k"), "");
}

TEST_F(LocaleTest, LanguageNames)
{
    // The second argument picks the English name with 0 and the language's own name with 1; an
    // unknown code comes back unchanged.
    EXPECT_EQ(GetLanguage("en", 0), "English");
    EXPECT_EQ(GetLanguage("de", 1), "Deutsch");
    EXPECT_EQ(GetLanguage("fr", 1), "Français");
    EXPECT_EQ(GetLanguage("jp", 0), "Japanese");
    EXPECT_EQ(GetLanguage("zh", 1), "中文");
    EXPECT_EQ(GetLanguage("xx", 0), "xx");
    const auto codes = GetSystemLocales();
    EXPECT_EQ(codes.size(), 190u);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

TEST_F(LocaleTest, BuiltLanguageFileHasTheDateNames)
{
    LoadLocaleFile(testsupport::dataDir() + "Languages/TVL4.blf");
    EXPECT_EQ(GetDefaultLocale(), "en");
    // A date format with MMM looks up tla_ and the month name, so this key has to stay in the
    // language file.
    EXPECT_EQ(GetLocaleText("tla_June"), "Jun");
    EXPECT_EQ(GetLocaleText("Saturday"), "Saturday");
}
