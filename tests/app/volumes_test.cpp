/*
 * Checks where the program looks for its folders: home, documents, saves and data. Documents come
 * from the desktop's user-dirs file when it holds a usable entry and otherwise fall back to a
 * folder under home; the save folder builds on that result. The tests redirect HOME to a temporary
 * folder, so results do not depend on the account running them.
 */
#include "app/volumes.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

using testsupport::writeFile;

TEST(Volumes, DocumentsFolderFromUserDirs)
{
    testsupport::TempDir home;
    testsupport::ScopedHome scoped(home.path());
    const std::string h = home.path().string();
    const auto dirs = home.path() / ".config/user-dirs.dirs";

    EXPECT_EQ(GetUserHomeDir(), h);
    EXPECT_EQ(GetUserDocumentsDir(), h + "/Documents"); // no file yet

    struct Case { std::string file, want; };
    // A usable value is quoted and either absolute or starting with $HOME as a whole name, which
    // is why $HOMEX falls back. A trailing slash and a carriage return are dropped, and escaped
    // quotes are unescaped.
    const Case cases[] = {
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", h + "/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/srv/docs/\"\r\n", "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", h + "/My \"Docs\""},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty \xC5\x82\"\n", h + "/Dokumenty \xC5\x82"},
        {"XDG_DOCUMENTS_DIR=\"relative/docs\"\n", h + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOMEX/docs\"\n", h + "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", h},
        {"XDG_DOCUMENTS_DIR=$HOME/unquoted\n", h + "/Documents"},
        {"", h + "/Documents"},
    };
    // The file changes between calls within one process, so a result cached from the first call
    // would fail here.
    for (const auto& c : cases) {
        writeFile(dirs, c.file);
        EXPECT_EQ(GetUserDocumentsDir(), c.want) << c.file;
    }

    // XDG_CONFIG_HOME is honoured; unset or relative means ~/.config.
    writeFile(home.path() / "cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Other\"\n");
    writeFile(dirs, "XDG_DOCUMENTS_DIR=\"$HOME/Dot\"\n");
    setenv("XDG_CONFIG_HOME", (h + "/cfg").c_str(), 1);
    EXPECT_EQ(GetUserDocumentsDir(), h + "/Other");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(GetUserDocumentsDir(), h + "/Dot");
    // The folder cfg does exist under home and names Other, so getting Dot shows that the relative
    // value was ignored.
    setenv("XDG_CONFIG_HOME", "cfg", 1);
    EXPECT_EQ(GetUserDocumentsDir(), h + "/Dot");

    // Without HOME the account's home folder is used: never an empty path.
    unsetenv("HOME");
    EXPECT_FALSE(GetUserHomeDir().empty());
    EXPECT_FALSE(GetUserDocumentsDir().empty());
}

TEST(Volumes, SaveFolderChoice)
{
    testsupport::TempDir home;
    testsupport::ScopedHome scoped(home.path());
    const std::string docs = home.path().string() + "/Documents";
    EXPECT_EQ(ChooseSaveLoc(""), docs + "/Torvalo 4/");
    // Text that is not an absolute path after trimming gives the default folder.
    EXPECT_EQ(ChooseSaveLoc("  abc "), docs + "/Torvalo 4/");
    EXPECT_EQ(ChooseSaveLoc(" /Saves/Here/ "), "/Saves/Here/");
    EXPECT_EQ(ChooseSaveLoc("/éé/"), "/éé/");
}

TEST(Volumes, DataFolderBesideTheExecutable)
{
    EXPECT_EQ(GetExecutableName(), "unit_app");
    const std::string loc = FindAppLoc();
    // Guards the substr below: with fewer than six characters the unsigned subtraction would wrap
    // and substr would throw.
    ASSERT_GE(loc.size(), 7u);
    EXPECT_EQ(loc.front(), '/');
    EXPECT_EQ(loc.substr(loc.size() - 6), "/Data/");
    EXPECT_EQ(loc, std::filesystem::path(GetExecutablePath()).parent_path().string() + "/Data/");
}
