/*
 * Runs the blfbuild program on small XML trees in a temporary folder and reads its result back
 * through the locale functions. Those functions keep their texts for the whole process, so the
 * tests that load a file reset them before and after.
 */
#include "app/locale.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using testsupport::writeFile;

namespace {

// Returns the status of std::system, 0 when the tool succeeded. No test makes the "out" folder, so
// the tool has to do it.
int runBlfBuild(const testsupport::TempDir& dir)
{
    const std::string cmd = "'" + testsupport::binDir() + "/blfbuild' '" + dir.str() + "src' '" + dir.str()
        + "out/TVL4.blf' en 2>/dev/null";
    return std::system(cmd.c_str());
}

} // namespace

TEST(BlfBuild, MergesTopicsAndLanguages)
{
    testsupport::TempDir dir;
    writeFile(dir.path() / "src/en/a.xml", "<texts><text key=\"B\">Bee &amp; co</text><text key=\"A\" value=\"3\"> A </text></texts>");
    writeFile(dir.path() / "src/en/b.xml", "<texts><text key=\"C\">Sea</text></texts>");
    writeFile(dir.path() / "src/de/a.xml", "<texts><text key=\"B\">Biene</text></texts>");
    // Not XML, so the build would fail if the tool read more than the .xml files.
    writeFile(dir.path() / "src/en/notes.txt", "ignored");
    ASSERT_EQ(runBlfBuild(dir), 0);
    ResetLocaleTexts();
    LoadLocaleFile(dir.str() + "out/TVL4.blf");
    EXPECT_EQ(GetLocaleText("A"), " A ");
    EXPECT_EQ(GetLocaleValue("A"), 3);
    EXPECT_EQ(GetLocaleText("B"), "Bee & co");
    EXPECT_EQ(GetLocaleText("B", "de"), "Biene");
    // German has no "C", so the English text is returned.
    EXPECT_EQ(GetLocaleText("C", "de"), "Sea");
    EXPECT_EQ(GetAvailableLocales(), (std::vector<std::string>{"de", "en"}));
    ResetLocaleTexts();
}

TEST(BlfBuild, RejectsDuplicateKeysAndBadFiles)
{
    struct Case { const char* a; const char* b; };
    // In order: one key with two texts, an unclosed root, a text without a key, a wrong root
    // element and a wrong child element.
    const Case cases[] = {
        {"<texts><text key=\"K\">1</text></texts>", "<texts><text key=\"K\">2</text></texts>"},
        {"<texts><text key=\"K\">1</text></texts>", "<texts><text key=\"L\">2</text>"},
        {"<texts><text>no key</text></texts>", "<texts/>"},
        {"<other/>", "<texts/>"},
        {"<texts><txt key=\"x\">typo</txt></texts>", "<texts/>"},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        writeFile(dir.path() / "src/en/a.xml", c.a);
        writeFile(dir.path() / "src/en/b.xml", c.b);
        EXPECT_NE(runBlfBuild(dir), 0) << c.a << " / " << c.b;
        // A failed build must leave no output behind.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out/TVL4.blf"));
    }
}

// A repeated key is an error only when its texts differ.
TEST(BlfBuild, AcceptsAKeyTwiceWithTheSameText)
{
    testsupport::TempDir dir;
    writeFile(dir.path() / "src/en/a.xml", "<texts><text key=\"GK\">GK</text></texts>");
    writeFile(dir.path() / "src/en/b.xml", "<texts><text key=\"GK\">GK</text><text key=\"S\">S</text></texts>");
    ASSERT_EQ(runBlfBuild(dir), 0);
    ResetLocaleTexts();
    LoadLocaleFile(dir.str() + "out/TVL4.blf");
    EXPECT_EQ(GetLocaleText("GK"), "GK");
    EXPECT_EQ(GetLocaleText("S"), "S");
    ResetLocaleTexts();
}
