/*
 * Checks the file functions against real folders and files made in a temporary folder, and the
 * path functions on plain strings. Each disk test builds its own tree, so the tests share no
 * state, but the steps within a test depend on each other: later copies and deletions work on what
 * earlier lines created. Failures are expected as return values: false, -1, FILETYPE_NONE or an
 * empty list.
 */
#include "platform/filesystem.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

TEST(FileSystem, FolderListingIsSortedByBytes)
{
    testsupport::TempDir dir;
    for (const char* n : {"b.txt", "B.txt", "a10", "a9", "_x", "Zeta"}) testsupport::writeFile(dir.path() / n, "");
    ASSERT_TRUE(CreateDir(dir.str() + "folder"));
    // Byte order puts capitals before "_" and "_" before small letters. "a10" precedes "a9"
    // because "1" is less than "9"; numbers are not compared as numbers. Folders are listed among
    // the files.
    EXPECT_EQ(LoadDir(dir.str()), (std::vector<std::string>{"B.txt", "Zeta", "_x", "a10", "a9", "b.txt", "folder"}));
    EXPECT_TRUE(LoadDir(dir.str() + "missing").empty());
}

TEST(FileSystem, TypesSizesFoldersCopiesAndDeletes)
{
    testsupport::TempDir dir;
    std::string base = dir.str();
    // Neither a nor a/b exists yet, so without the second argument the call fails.
    EXPECT_FALSE(CreateDir(base + "a/b/c"));          // one level only by default
    EXPECT_TRUE(CreateDir(base + "a\\b\\c", true));   // "\" works as "/"
    EXPECT_EQ(FileType(base + "a/b/c"), FILETYPE_DIR);
    EXPECT_EQ(FileType(base + "a/b/c/"), FILETYPE_DIR);
    EXPECT_EQ(FileType(base + "nothing"), FILETYPE_NONE);

    testsupport::writeFile(dir.path() / "a" / "f.db", "12345");
    EXPECT_EQ(FileType(base + "a/f.db"), FILETYPE_FILE);
    EXPECT_EQ(FileSize(base + "a/f.db"), 5);
    // A folder has no size; -1 keeps it apart from an empty file's 0.
    EXPECT_EQ(FileSize(base + "a"), -1);
    EXPECT_GT(FileTime(base + "a/f.db"), 0);

    EXPECT_TRUE(CopyFile(base + "a/f.db", base + "a/f.bak"));
    EXPECT_EQ(testsupport::readFile(dir.path() / "a" / "f.bak"), "12345");
    EXPECT_FALSE(CopyFile(base + "a/none", base + "a/x"));
    EXPECT_FALSE(CopyFile(base + "a/f.db", base + "a/b"));   // onto a folder
    EXPECT_TRUE(CopyDir(base + "a", base + "copy"));
    EXPECT_TRUE(FileExists(base + "copy/f.bak"));
    EXPECT_EQ(FileType(base + "copy/b/c"), FILETYPE_DIR);

    EXPECT_TRUE(DeleteFile(base + "a/f.bak"));
    // The first call removed the file, so deleting a missing file reports failure.
    EXPECT_FALSE(DeleteFile(base + "a/f.bak"));
    EXPECT_FALSE(DeleteFile(base + "a/b"));                  // not a file
    EXPECT_FALSE(DeleteDir(base + "a"));                     // not empty
    EXPECT_TRUE(DeleteDir(base + "a", true));
    EXPECT_EQ(FileType(base + "a"), FILETYPE_NONE);
}

TEST(FileSystem, PathPieces)
{
    EXPECT_EQ(FixPath("Media\\Tactics\\x.tac"), "Media/Tactics/x.tac");
    EXPECT_EQ(ExtractDir("a/b/c.txt"), "a/b");
    EXPECT_EQ(ExtractDir("c.txt"), "");
    EXPECT_EQ(ExtractExt("a.b/c.txt"), "txt");
    // The only dot belongs to the folder, so there is no extension; StripExt below leaves the same
    // path whole.
    EXPECT_EQ(ExtractExt("a.b/c"), "");
    EXPECT_EQ(StripDir("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(StripExt("a.b/c"), "a.b/c");
    // Only the last extension goes.
    EXPECT_EQ(StripExt("a/c.tar.gz"), "a/c.tar");
    EXPECT_EQ(StripAll("/x/y/Screenshot_1.jpg"), "Screenshot_1");
    EXPECT_EQ(RealPath("/a/b/../c/./d"), "/a/c/d");
}
