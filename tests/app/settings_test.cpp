/*
 * Checks how key=value settings are read and written, along with the line reader and writer for
 * text files. Keys are found whatever their case; LoadVariable gives a number clamped to a range,
 * the other readers give a text. Relative paths lead to the data folder, which the fixture points
 * at a temporary folder, as it does with the save folder. Writing replaces the complete contents,
 * and a value that would not read back as written is refused.
 */
#include "app/applog.h"
#include "app/notify.h"
#include "app/settings.h"
#include "app/text_file.h"
#include "app/volumes.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.App(app_.str());
        folders_.Save(save_.str());
    }
    void TearDown() override
    {
        folders_.Restore();
    }
    // Members are destroyed in reverse order, so the temporary folders outlive folders_.
    testsupport::TempDir app_, save_;
    testsupport::FolderSwap folders_;
};

} // namespace

TEST_F(SettingsTest, LoadVariableCases)
{
    writeFile(app_.path() / "Settings/Engine.ini",
              "cport=80\r\n"
              "CPORT=8080\r\n"
              "screenw = 1024\n"
              "\tcGameSpeed=55.5\r\n"
              "cgymprogression12=5\r\n"
              "cbig=1e3\n"
              "ctext=abc\n"
              "cneg=-5\n"
              "cnan=nan\n"
              "cport2=12abc\n"
              "noequals 7\n"
              "c\xE9l=3\n"); // Latin-1 key
    struct Case { const char* key; float min, max, want; };
    // The value is parsed first and clamped second. A missing key, a text without digits or a line
    // without = counts as 0 and then takes the nearer bound: 0 in the range 16 to 33 gives 16.
    // 12abc is read up to the first letter, and nan gives the minimum.
    const Case cases[] = {
        {"cPort", 0, 100000000, 8080},        // the later line wins, keys ignore case
        {"screenw", 800, 10000, 1024},        // blanks around "=" are allowed
        {"SCREENW", 800, 10000, 1024},
        {"cgamespeed", 10, 100, 55.5f},       // leading blanks of the line
        {"cgymprogression1", 0.0001f, 10, 0.0001f}, // only a longer key: missing
        {"cbig", 0, 5000, 1000},
        {"cbig", 0, 10, 10},                  // clamped to max
        {"ctext", 0, 1, 0},
        {"cneg", 0, 1, 0},                    // clamped to min
        {"cnan", 2, 3, 2},
        {"cport2", 0, 100, 12},
        {"noequals", 1, 9, 1},
        {"missing", 16, 33, 16},
        {"missing", -5, 5, 0},                // missing key is 0, clamped
        {"cél", 0, 9, 3},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", c.key, c.min, c.max), c.want) << c.key;
    // The data-folder rule and absolute paths give the same file.
    EXPECT_EQ(LoadVariable(gAppLoc + "Settings/Engine.ini", "cport", 0, 1e8f), 8080);
    EXPECT_EQ(LoadVariable((app_.path() / "Settings/Engine.ini").string(), "cport", 0, 1e8f), 8080);
    // Tuning values are 4-byte floats, used in double arithmetic.
    writeFile(app_.path() / "t.ini", "f=0.9\n");
    // 0.9 as a float is slightly below 0.9, so 80 times it in double is about 71.999998 and
    // truncates to 71. With a double 0.9, or with the product rounded to float, the result would
    // be 72.
    EXPECT_EQ(static_cast<int>(80.0 * LoadVariable("t.ini", "f", 0, 1)), 71);
    // Before the save folder is known, relative paths still go to the data folder.
    gSaveLoc.clear();
    EXPECT_EQ(LoadVariable("Settings/Engine.ini", "cport", 0, 1e8f), 8080);
}

TEST_F(SettingsTest, LoadVariableMissingFileIsNotFatal)
{
    ScopedFatalThrows fatal;
    // Unlike the text readers, LoadVariable treats a missing file like a missing key: 0, here
    // raised to 3.
    EXPECT_EQ(LoadVariable("Settings/None.ini", "x", 3, 9), 3);
    EXPECT_EQ(LoadVariable("Settings/None.ini", "x", 0, 9), 0);
}

TEST_F(SettingsTest, TextReaders)
{
    ScopedFatalThrows fatal;
    const std::string engine = gAppLoc + "Settings/Engine.ini";
    writeFile(engine, "SaveLoc= /Home/Me/Saves/ \r\ncProxy=Proxy.Example:8080\r\nstadium=Stad\xC9.kqf\r\n");
    // LoadVariableString lowers the case of the value, É included, and LoadVariableText keeps it;
    // both drop the blanks around it. For a missing key LoadVariableString gives an empty text,
    // while LoadString ends in a fatal error.
    EXPECT_EQ(LoadVariableString(engine, "saveloc"), "/home/me/saves/");
    EXPECT_EQ(LoadVariableText(engine, "SAVELOC"), "/Home/Me/Saves/");
    EXPECT_EQ(LoadVariableString(engine, "stadium"), "stadé.kqf");
    EXPECT_EQ(LoadVariableText(engine, "stadium"), "StadÉ.kqf");
    EXPECT_EQ(LoadVariableString(engine, "nosuch"), "");
    EXPECT_EQ(LoadString("Settings/Engine.ini", "cproxy"), "proxy.example:8080");

    try {
        LoadVariableString(gAppLoc + "Settings/None.ini", "x");
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        EXPECT_EQ(std::string(e.what()), "Could not open file: " + gAppLoc + "Settings/None.ini");
    }
    try {
        LoadString("Settings/None.ini", "x");
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        // The message holds the resolved path, not the relative one that was passed.
        EXPECT_EQ(std::string(e.what()), "Could not open file: " + gAppLoc + "Settings/None.ini");
    }
    try {
        LoadString("Settings/Engine.ini", "NoSuch");
        FAIL() << "no fatal error";
    } catch (const TFatalError& e) {
        // The key is reported in lower case, not as it was passed.
        EXPECT_EQ(std::string(e.what()), "Could not load variable: nosuch");
    }
}

TEST_F(SettingsTest, WriteNewIniByteForByte)
{
    // Without the Settings folder nothing is written.
    EXPECT_EQ(WriteNewIni(), 0);
    // WriteNewIni returns 0 here and also after the successful write below, so the file itself has
    // to be looked at.
    EXPECT_FALSE(std::filesystem::exists(SettingsIniPath()));

    std::filesystem::create_directories(save_.path() / "Settings");
    // Longer than the new text, so leftovers of the old file would show.
    writeFile(SettingsIniPath(), "old contents that are longer than the new ones ........................");
    EXPECT_EQ(WriteNewIni(), 0);
    EXPECT_EQ(readFile(SettingsIniPath()),
              "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nbitdepth=32\r\n"
              "hertz=60\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n");
    EXPECT_EQ(LoadVariable(SettingsIniPath(), "screenw", 800, 10000), 800);
    EXPECT_EQ(LoadVariableString(SettingsIniPath(), "language"), "en");

    // The list becomes the complete file: screenw and the other defaults are gone afterwards.
    ASSERT_TRUE(WriteSettingsFile(SettingsIniPath(), {{"language", "fr"}, {"name", "José"}}));
    EXPECT_EQ(readFile(SettingsIniPath()), "language=fr\r\nname=Jos\xE9\r\n");
    // Replaced through a temporary file that does not stay behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(save_.path() / "Settings"))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(SettingsTest, WrittenValuesReadBackAsWrittenOrAreRefused)
{
    std::filesystem::create_directories(save_.path() / "Settings");
    const std::string path = SettingsIniPath();
    ASSERT_TRUE(WriteSettingsFile(path, {{"language", "en"}}));
    const std::string before = readFile(path);
    // A control character would end the line early and add a key of its own.
    const std::pair<std::string, std::string> refused[] = {
        {"saveloc", "a\ndebug=1"}, {"saveloc", "a\r\ndebug=1"}, {"saveloc", std::string("a\0b", 3)},
        {"saveloc", "tab\there"},  {"saveloc", "c1\xC2\x85next"}, {"saveloc", "bad\xFFutf8"},
        {"a=b", "1"},              {"", "1"},                       {"saveloc", " padded "},
    };
    for (const auto& entry : refused) {
        EXPECT_FALSE(WriteSettingsFile(path, {{"language", "fr"}, entry})) << entry.second;
        EXPECT_EQ(readFile(path), before) << entry.second;
    }
    // Any UTF-8 text comes back as written; Latin-1 text keeps the plain format.
    for (const std::string& value : {std::string("Jos\xC3\xA9"), std::string("/home/x/My Saves"),
                                     std::string("a=b=c"), std::string("\xE5\x90\x8D\xE5\x89\x8D"),
                                     std::string("\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0 \xF0\x9F\x8E\xAE")}) {
        ASSERT_TRUE(WriteSettingsFile(path, {{"saveloc", value}, {"language", "fr"}})) << value;
        // a=b=c survives since only the first = separates key and value.
        EXPECT_EQ(LoadVariableText(path, "saveloc"), value);
        EXPECT_EQ(LoadVariableString(path, "language"), "fr");
    }
    // The last value written has Cyrillic letters and an emoji, which Latin-1 cannot hold, so the
    // file is UTF-8 and starts with a byte order mark.
    EXPECT_EQ(readFile(path).substr(0, 3), "\xEF\xBB\xBF");
    ASSERT_TRUE(WriteSettingsFile(path, {{"saveloc", "Jos\xC3\xA9"}}));
    // The encoding is chosen anew for each write: a text that fits Latin-1 brings back the file
    // without a mark.
    EXPECT_EQ(readFile(path), "saveloc=Jos\xE9\r\n");
}

TEST(TextFile, LinesEndAtLfAndDropCr)
{
    struct Case { std::string bytes; std::vector<std::string> want; };
    // A final LF ends its line and does not start an empty one, so "a" with and without it gives
    // one line. A CR is dropped only right before an LF.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\rb\n", {"a\rb"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTextLines(c.bytes), c.want);

    testsupport::TempDir dir;
    const std::string p = dir.str() + "f.txt";
    writeFile(p, "J\xE9r\xF4me\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(p, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"Jérôme"});
    ASSERT_TRUE(ReadTextLines(p, lines, TextEncoding::Utf8));
    // Read as UTF-8, the bytes pass through unchanged, although E9 and F4 are not valid UTF-8
    // here.
    EXPECT_EQ(lines, std::vector<std::string>{"J\xE9r\xF4me"});
    EXPECT_FALSE(ReadTextLines(dir.str() + "none.txt", lines));
    // lines still held the previous result, so the failed read has to clear it.
    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(WriteTextLines(p, {"é", "x"}, TextEncoding::Utf8));
    EXPECT_EQ(readFile(p), "é\r\nx\r\n");
    // Missing folders are not created on the way.
    EXPECT_FALSE(WriteTextLines(dir.str() + "no/such/f.txt", {"x"}));
}
