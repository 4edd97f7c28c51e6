#include "game/career/save_names.h"
#include "support/folder_swap.h"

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
        // Invisible, direction-changing and slash-like characters go too.
        {"a\xC2\x85" "b\xC2\x9B" "c", "abc"},                        // C1 controls
        {"\xE2\x80\x8B", ""},                                        // a lone zero-width space
        {"x\xE2\x80\x8C\xE2\x80\x8D\xE2\x81\xA0y", "xy"},          // joiners
        {"\xEF\xBB\xBFname", "name"},                                // byte-order mark
        {"evil\xE2\x80\xAEgpj.exe", "evilgpjexe"},                   // right-to-left override
        {"\xE2\x81\xA6" "a\xE2\x81\xA9\xE2\x80\x8F", "a"},         // isolates, RLM
        {"..\xE2\x81\x84..\xE2\x88\x95x\xEF\xBC\x8F" "y\xEF\xBC\xBC" "z", "xyz"},  // slash look-alikes
        {"soft\xC2\xADhy", "softhy"},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckFileName(c.in), c.out) << c.in;
}

TEST(CheckSaveName, RefusesReservedEmptyAndExistingNames)
{
    testsupport::TempDir dir;
    testsupport::FolderSwap folders;
    folders.Save(dir.str());
    std::filesystem::create_directories(dir.path() / "Save");
    testsupport::writeFile(dir.path() / "Save" / "Taken.db", "x");

    EXPECT_EQ(CheckSaveName("Fresh"), TSaveNameCheck::Ok);
    EXPECT_EQ(CheckSaveName(""), TSaveNameCheck::Empty);
    EXPECT_EQ(CheckSaveName(CheckFileName("\xE2\x80\x8B\xEF\xBB\xBF \xE2\x80\xAE")), TSaveNameCheck::Empty);
    for (const char* name : {"NewSaveFile", "newsavefile", "NEWSAVEFILE", "QuickMatch", "quickMATCH"})
        EXPECT_EQ(CheckSaveName(name), TSaveNameCheck::Reserved) << name;
    EXPECT_EQ(CheckSaveName("Taken"), TSaveNameCheck::Exists);
    // Linux file names are case-sensitive: another case is another career.
    EXPECT_EQ(CheckSaveName("taken"), TSaveNameCheck::Ok);
}

} // namespace
