#include "game/career/save_names.h"

#include "app/volumes.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(CheckFileName, RemovesForbiddenCharactersThenCuts)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"My Career", "MyCareer"},
        {"", ""},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        // 18 characters with two spaces: the 16 others are all kept.
        {"abcdefgh ijklmnop ", "abcdefghijklmnop"},
        {"a!b\"c$d%e^f&g*h(i)j", "abcdefghij"},
        {"{x}[y]:z;@'#|\\,.<>?/", "xyz"},
        {"\xC2\xA3" "5 \xE2\x82\xAC" "6", "56"},  // pound and euro signs
        {"../../etc/passwd", "etcpasswd"},
        {"D'Arcy O'Neil", "DArcyONeil"},
        {"Mu\xC3\xB1oz \xC3\x85sa", "Mu\xC3\xB1oz\xC3\x85sa"},  // letters beyond ASCII stay
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // 17 characters cut to 16, counted in characters
        {"tab\there\n", "tabhere"},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckFileName(c.in), c.out) << c.in;
}

TEST(CheckSaveName, RefusesReservedEmptyAndExistingNames)
{
    testsupport::TempDir dir;
    const std::string oldSave = gSaveLoc;
    gSaveLoc = dir.str();
    std::filesystem::create_directories(dir.path() / "Save");
    testsupport::writeFile(dir.path() / "Save" / "Taken.db", "x");

    EXPECT_EQ(CheckSaveName("Fresh"), TSaveNameCheck::Ok);
    EXPECT_EQ(CheckSaveName(""), TSaveNameCheck::Empty);
    for (const char* name : {"NewSaveFile", "newsavefile", "NEWSAVEFILE", "QuickMatch", "quickMATCH"})
        EXPECT_EQ(CheckSaveName(name), TSaveNameCheck::Reserved) << name;
    EXPECT_EQ(CheckSaveName("Taken"), TSaveNameCheck::Exists);
    // Linux file names are case-sensitive: another case is another career.
    EXPECT_EQ(CheckSaveName("taken"), TSaveNameCheck::Ok);
    gSaveLoc = oldSave;
}

} // namespace
