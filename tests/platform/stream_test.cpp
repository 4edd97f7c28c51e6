/*
 * Checks the stream layer over its sources: files embedded in the program, memory and disk. A
 * prefix on the path picks the source or the text encoding, and the same calls then read bytes,
 * numbers or lines. Text is UTF-8 inside the program and is converted on the way in and out unless
 * the path asks for UTF-8.
 */
#include "platform/filesystem.h"
#include "platform/incbin.h"
#include "platform/stream.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

TEST(Incbin, EmbeddedFilesAreFoundByNameInOrder)
{
    auto f = FindIncbin("Test/hello.txt");
    ASSERT_TRUE(f.data);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data), f.size), "Hello, embedded world\r\nsecond line\r\n");
    EXPECT_TRUE(IncbinExists("Test\\hello.txt"));    // "\" reads as "/"
    EXPECT_FALSE(IncbinExists("test/hello.txt"));    // names are case-sensitive
    EXPECT_FALSE(FindIncbin("Test/missing.txt").data);

    auto names = IncbinNames();
    // A name that is not found gets the position names.size(). The three comparisons form a chain
    // that ends below it, so they prove that the names are there as well as their order.
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("Test/hello.txt"), at("Test/Sub/dir.txt"));
    EXPECT_LT(at("Test/Sub/dir.txt"), at("Test/DejaVuSans.ttf"));
    EXPECT_LT(at("Test/DejaVuSans.ttf"), static_cast<long>(names.size()));
}

TEST(Incbin, ReadAsStreamsAndTextLines)
{
    auto s = ReadStream("incbin::Test/hello.txt");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->ReadLine(), "Hello, embedded world");
    EXPECT_EQ(s->ReadLine(), "second line");
    // The line end after the last line does not start another, empty one.
    EXPECT_TRUE(s->Eof());
    EXPECT_FALSE(WriteStream("incbin::Test/hello.txt"));   // read only
    EXPECT_FALSE(ReadStream("incbin::Test/nothing"));

    std::vector<std::string> lines;
    ASSERT_TRUE(LoadTextLines("incbin::Test\\Sub\\dir.txt", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Hello, embedded world", "second line"}));
}

TEST(Streams, LittleEndianNumbersRoundTrip)
{
    auto s = CreateBankStream();
    s->WriteInt(0x01020304);
    s->WriteFloat(18.288f);
    s->WriteShort(-2);
    s->WriteByte(200);
    s->WriteDouble(-0.5);
    s->WriteLong(-1234567890123LL);
    auto bytes = BankStreamBytes(s);
    ASSERT_EQ(bytes.size(), 4u + 4 + 2 + 1 + 8 + 8);
    EXPECT_EQ(bytes[0], 0x04);   // lowest byte first
    EXPECT_EQ(bytes[3], 0x01);
    // Writing and reading share one position, so the stream has to go back to the start first.
    s->Seek(0);
    EXPECT_EQ(s->ReadInt(), 0x01020304);
    EXPECT_EQ(s->ReadFloat(), 18.288f);
    // Shorts come back signed and bytes unsigned: -2 stays -2, and 200 does not turn into -56.
    EXPECT_EQ(s->ReadShort(), -2);
    EXPECT_EQ(s->ReadByte(), 200);
    EXPECT_EQ(s->ReadDouble(), -0.5);
    EXPECT_EQ(s->ReadLong(), -1234567890123LL);
    EXPECT_TRUE(s->Eof());
    EXPECT_EQ(s->ReadInt(), 0);   // past the end
}

TEST(Streams, TextFilesAreLatin1OutsideAndUtf8Inside)
{
    testsupport::TempDir dir;
    std::string path = dir.str() + "names.txt";
    {
        auto w = WriteStream(path);
        ASSERT_TRUE(w);
        w->WriteLine("Jos\xC3\xA9");          // José
        w->WriteLine("\xE2\x82\xAC 5");       // the euro sign has no Latin-1 code
        w->Close();
    }
    // The two UTF-8 bytes of the accented letter become the single byte E9. The euro sign is lost
    // for good, so reading the file back also gives "?".
    EXPECT_EQ(testsupport::readFile(path), "Jos\xE9\r\n? 5\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadTextLines(path, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Jos\xC3\xA9", "? 5"}));

    // "UTF8::" files keep UTF-8 on both sides; LF alone ends a line too.
    testsupport::writeFile(dir.path() / "u.txt", "\xE2\x82\xAC one\nlast");
    // The vector still holds the lines of the first file; loading replaces them and does not
    // append.
    ASSERT_TRUE(LoadTextLines("UTF8::" + dir.str() + "u.txt", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"\xE2\x82\xAC one", "last"}));
    ASSERT_TRUE(SaveTextLines("UTF8::" + dir.str() + "v.txt", {"\xC3\xA9"}));
    EXPECT_EQ(testsupport::readFile(dir.path() / "v.txt"), "\xC3\xA9\r\n");
}

TEST(Streams, BackslashPathsAndMissingFiles)
{
    testsupport::TempDir dir;
    testsupport::writeFile(dir.path() / "sub" / "a.bin", "xyz");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(LoadBytes(dir.str() + "sub\\a.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "xyz");
    EXPECT_FALSE(LoadBytes(dir.str() + "sub\\none.bin", bytes));
    EXPECT_FALSE(ReadStream(dir.str() + "sub"));   // a folder is no stream
    // Opening a file for writing does not make the folder it is to lie in.
    EXPECT_FALSE(WriteStream(dir.str() + "nofolder/x.bin"));
}
