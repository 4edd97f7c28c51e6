// The replay file read and checked: a file written by hand reads field by
// field and writes back byte for byte; a damaged or hostile file is refused
// with its reason before anything of a match is built.
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/match/core/match_fixture.h"
#include "game/match/replay/replay_file.h"
#include "game/model/club.h"
#include "game/model/replay_data.h"
#include "game/shell/shell_gadgets.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Builds replay files byte by byte as strings, feeds them to ParseReplayFile and
// TReplay::LoadReplayFile, and compares the fields, the bytes written back or the reason for a
// refusal. Int and Float are the base of it: four bytes with the lowest first, so 2009 (0x7D9)
// becomes D9 07 00 00, and the shifts work on an unsigned copy so that negative numbers keep their
// bits. Header and the two frame builders join such values in file order, and the damage tests cut
// or overwrite their results at known offsets. The fixture gives each test its own save folder and
// clock step.
std::string Int(int v)
{
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff), static_cast<char>((u >> 16) & 0xff),
            static_cast<char>((u >> 24) & 0xff)};
}
// The bits are copied and not converted: 1.5f is 0x3FC00000 and is written as 00 00 C0 3F.
std::string Float(float v) { return Int(std::bit_cast<int32_t>(v)); }
// The values follow one another without count or separator, so the order in the list is the file
// layout.
std::string Ints(std::initializer_list<int> vs)
{
    std::string b;
    for (int v : vs) b += Int(v);
    return b;
}
std::string Floats(std::initializer_list<float> vs)
{
    std::string b;
    for (float v : vs) b += Float(v);
    return b;
}

// The header: three lines, 17 ints, four lines "-".
std::string Header(const std::string& title = "Tom Table (v4.0) Alpha v Beta")
{
    // Besides the three texts this makes 86 bytes: 6 for their line ends, 17 * 4 = 68 for the
    // numbers and 4 * 3 = 12 for the lines with a dash.
    return title + "\r\nALPHA\r\nBETA\r\n" + Ints({2, 1, 0, 3, 11, 22, 2009, 8, 15, 1, 2, 1, 4, 0, 0, 0, 0}) +
           "-\r\n-\r\n-\r\n-\r\n";
}
std::string BallFrame(int step, float x = 1.5f)
{
    // A ball's label is empty, so the frame opens with a bare CR LF. Then come 11 ints (44 bytes),
    // 9 floats (36) and 8 bytes of animation, 90 in all. The object type is therefore at offset 2
    // and x at 2 + 44, which the damage test relies on.
    return "\r\n" + Ints({1, 0, step, 0, 0, 0, 0, 0, 0, 0, 0}) + Floats({x, 15, -2.25f, 10, 90, 0, 3, 0, -1}) +
           Int(0) + Float(0);
}
// "Müller" in ISO-8859-1 (ü is the byte 0xFC).
std::string FootballerFrame(int id, int step, int sequence = 4, const std::string& label = "M\xFCller")
{
    // The same layout as the ball's after the label. In the default label the hex escape ends at
    // the l; a letter from a to f or a digit there would be read as part of it.
    return label + "\r\n" + Ints({2, id, step, 11, 33, 5, 1, 2, 0, 180, 75}) +
           Floats({20, 0, 30.5f, 0, 270, 0, -1, 0, 2}) + Int(sequence) + Float(0.5f);
}
std::string HandWritten()
{
    // Frames of one object stand together. The file carries no object count, so the reader has to
    // find the three objects from the changes of type and id.
    return Header() + BallFrame(7) + BallFrame(8) + FootballerFrame(501, 7) + FootballerFrame(501, 8) +
           FootballerFrame(502, 7, 1, "SMITH");
}

// Writes the objects and their frames in the order they were read, so comparing the result with
// the source also shows that grouping has not reordered anything.
std::string Rewrite(const TReplayFileData& d)
{
    std::ostringstream out;
    WriteReplayHeaderData(out, d.header);
    for (const auto& o : d.objects)
        for (const auto& f : o.frames) WriteReplayFrameData(out, f);
    return out.str();
}

class ReplayFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        saved_ = gSaveLoc;
        gSaveLoc = dir_.str();
        savedStep_ = update_time;
        // The same step that the tests hand to ParseReplayFile directly. It is a global, so
        // TearDown puts the old value back.
        update_time = 10;
    }
    void TearDown() override
    {
        gSaveLoc = saved_;
        update_time = savedStep_;
        // Objects left behind by one test would spoil the check for a count of 0 in another.
        TGameObject::FreeObjectsAll();
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = (dir_.path() / name).string();
        testsupport::writeFile(path, bytes);
        return path;
    }
    testsupport::TempDir dir_;
    std::string saved_;
    int savedStep_ = 0;
};

TEST_F(ReplayFileTest, AHandWrittenReplayReadsFieldByField)
{
    const std::string bytes = HandWritten();
    TReplayFileData d;
    std::string error;
    ASSERT_TRUE(ParseReplayFile(bytes, 10, d, error)) << error;
    const TReplayHeaderData& h = d.header;
    EXPECT_EQ(h.pname, "Tom Table (v4.0) Alpha v Beta");
    EXPECT_EQ(h.sixname1, "ALPHA");
    EXPECT_EQ(h.sixname2, "BETA");
    // The fields are listed in file order, so two that were swapped by the reader show up as a
    // difference.
    const std::vector<int> numbers{h.scr1, h.scr2, h.level, h.matchtype, h.id1, h.id2, h.year, h.month, h.day,
                                   h.mowtype, h.weathertype, h.raining, h.kitchoices, h.spare1, h.spare2, h.spare3,
                                   h.spare4};
    EXPECT_EQ(numbers, (std::vector<int>{2, 1, 0, 3, 11, 22, 2009, 8, 15, 1, 2, 1, 4, 0, 0, 0, 0}));
    EXPECT_EQ(h.spare5 + h.spare6 + h.spare7 + h.spare8, "----");
    // The header is its three texts and 86 bytes; a frame its label and 90.
    EXPECT_EQ(Header().size(), std::string("Tom Table (v4.0) Alpha v BetaALPHABETA").size() + 86);
    EXPECT_EQ(BallFrame(1).size(), 90u);
    EXPECT_EQ(FootballerFrame(1, 1).size(), 6u + 90u);

    ASSERT_EQ(d.objects.size(), 3u);
    EXPECT_EQ(d.objects[0].obType, 1);
    ASSERT_EQ(d.objects[0].frames.size(), 2u);
    // The second frame is taken, whose time is 8, to show that reading stays aligned after a whole
    // frame.
    const TReplayFrameData& ball = d.objects[0].frames[1];
    EXPECT_EQ(ball.obText, "");
    EXPECT_EQ(ball.ftime, 8);
    EXPECT_EQ((std::vector<float>{ball.x, ball.y, ball.z, ball.xrot, ball.yrot, ball.zrot, ball.vx, ball.vy, ball.vz}),
              (std::vector<float>{1.5f, 15, -2.25f, 10, 90, 0, 3, 0, -1}));
    ASSERT_EQ(d.objects[1].frames.size(), 2u);
    const TReplayFrameData& m = d.objects[1].frames[0];
    // The single byte FC in the file has become the two UTF-8 bytes of the letter in this source.
    EXPECT_EQ(m.obText, "Müller") << "ISO-8859-1 read as text";
    EXPECT_EQ((std::vector<int>{m.obType, m.obId, m.ftime, m.clubid, m.nationid, m.selectionno, m.skincol, m.haircol,
                                m.eyecol, m.height, m.weight, m.animsequence}),
              (std::vector<int>{2, 501, 7, 11, 33, 5, 1, 2, 0, 180, 75, 4}));
    EXPECT_EQ(m.z, 30.5f);
    EXPECT_EQ(m.animframe, 0.5f);
    EXPECT_EQ(d.objects[2].obId, 502) << "a new footballer where the id changes";
    EXPECT_EQ(d.FrameCount(), 5u);
}

TEST_F(ReplayFileTest, SaveLoadSaveIsByteIdentical)
{
    const std::string bytes = HandWritten();
    TReplayFileData d;
    std::string error;
    ASSERT_TRUE(ParseReplayFile(bytes, 10, d, error)) << error;
    EXPECT_EQ(Rewrite(d), bytes);
    // Through the match's frame record and TReplay's loader as well.
    TReplay replay;
    // This time the bytes go through a real file, and each frame is converted by FromFrameData
    // before it is saved, so a field lost in that conversion changes the output.
    ASSERT_TRUE(TReplay::LoadReplayFile(Write("Replay_01.rep", bytes), replay, error)) << error;
    EXPECT_EQ(replay.name, "Replay_01.rep");
    std::ostringstream again;
    WriteReplayHeaderData(again, replay);
    for (const auto& o : replay.objects)
        for (const auto& f : o.frames) FromFrameData(f).Save(again);
    EXPECT_EQ(again.str(), bytes);
}

TEST_F(ReplayFileTest, ADamagedFileGivesItsReasonAndBuildsNothing)
{
    const std::string header = Header();
    std::string ballOnly;
    // Counting from 0 through 5001 makes 5002 frames, one more than is allowed.
    for (int i = 0; i <= 5001; ++i) ballOnly += BallFrame(i);
    std::string crowd = header + BallFrame(1);
    // 23 footballers are one too many; with the ball they make the 24 objects of the case name.
    for (int id = 1; id <= 23; ++id) crowd += FootballerFrame(id, 1);
    std::string nan = BallFrame(1);
    // Skips the 2 bytes of the empty label's line end and the 44 of the ints, and so overwrites x.
    nan.replace(2 + 44, 4, Float(std::numeric_limits<float>::quiet_NaN()));
    std::string type5 = BallFrame(1);
    // The type is the first int after the label's 2 bytes.
    type5.replace(2, 4, Int(5));
    // The animation time is a footballer frame's last 4 bytes: one the
    // viewer would walk back for seconds, and one before the sequence.
    std::string slow = FootballerFrame(7, 1), early = slow;
    slow.replace(slow.size() - 4, 4, Float(1.5e8f));
    early.replace(early.size() - 4, 4, Float(-1));
    struct Case {
        std::string name, bytes, reason;
    };
    // Each reason is a part of the message expected, not the whole of it. The second ball needs
    // the footballer in between, since ball frames in a row are read as one ball. Cutting 5 bytes
    // off the last frame removes its animation time and one byte of the sequence.
    std::vector<Case> cases{
        {"empty", "", "empty"},
        {"cut inside a frame", HandWritten().substr(0, HandWritten().size() - 5), "ends inside"},
        {"object type 5", header + type5, "type 5"},
        {"24 objects", crowd, "more than 22 footballers"},
        {"more frames than the window", header + ballOnly, "more than 5001 frames"},
        {"a label without CR LF", header + std::string(10000, 'x'), "longer than 255"},
        {"animation sequence 99", header + FootballerFrame(7, 1, 99), "animation sequence 99"},
        {"animation time 1.5e8", header + slow, "animation time 150000000"},
        {"animation time -1", header + early, "animation time -1"},
        {"a NaN coordinate", header + nan, "not a finite number"},
        {"a second ball", header + BallFrame(1) + FootballerFrame(7, 1) + BallFrame(2), "more than one ball"},
        {"a lone LF", "Title\nALPHA\r\n", "CR LF"},
    };
    // Cut inside each of the header's 24 fields.
    size_t at = 0;
    // Fields 0 to 2 and 20 to 23 are lines, and the 17 between are ints. A line's size runs
    // through its LF, while an int is taken as 4 bytes without a search, because a number may
    // contain the byte of an LF. Leaving off the last byte turns a line into one that ends in a
    // lone CR and an int into 3 bytes.
    for (int field = 0; field < 24; ++field) {
        const bool line = field < 3 || field >= 20;
        const size_t size = line ? header.find('\n', at) + 1 - at : 4;
        cases.push_back({"cut inside header field " + std::to_string(field + 1), header.substr(0, at + size - 1),
                         "ends inside"});
        at += size;
    }
    // Shows that the walk over the 24 fields ended exactly at the header's end, so the cuts were
    // where the case names say.
    ASSERT_EQ(at, header.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReplay replay;
        std::string error;
        EXPECT_FALSE(TReplay::LoadReplayFile(Write("Damaged.rep", c.bytes), replay, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refusal must leave the caller's replay empty and have made neither an engine nor a
        // game object.
        EXPECT_TRUE(replay.objects.empty());
        EXPECT_EQ(matchengine, nullptr);
        EXPECT_EQ(TGameObject::Count(), 0);
    }
}

TEST_F(ReplayFileTest, AHugeFileIsRefusedBeforeItIsRead)
{
    const std::string path = Write("Huge.rep", HandWritten());
    // The file becomes 1 GiB long but still begins with a valid replay, so its size is the only
    // reason to refuse it.
    fs::resize_file(path, std::uintmax_t(1) << 30); // sparse: no gigabyte is written
    TReplay replay;
    std::string error;
    EXPECT_FALSE(TReplay::LoadReplayFile(path, replay, error));
    EXPECT_NE(error.find("larger than a replay can be"), std::string::npos) << error;
    EXPECT_FALSE(TReplay::LoadReplayFile((dir_.path() / "Missing.rep").string(), replay, error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

TEST_F(ReplayFileTest, WhatIsWrittenAlwaysReadsBack)
{
    TReplayHeaderData h;
    // The title is too long and also holds a line end, which would split it into two lines if it
    // were written as it is. 253 letters and the CR LF make the 255 bytes kept.
    h.pname = std::string(400, 'y') + "\r\nz";
    h.sixname1 = "Ärger";
    std::ostringstream out;
    WriteReplayHeaderData(out, h);
    // The line feed in the label is written as a space; left in, it would end the label early and
    // shift every number after it.
    WriteReplayFrameData(out, TReplayFrameData{"a\nb", 1});
    TReplayFileData d;
    std::string error;
    ASSERT_TRUE(ParseReplayFile(out.str(), 10, d, error)) << error;
    EXPECT_EQ(d.header.pname, std::string(253, 'y')) << "a line is cut to 255 bytes with its CR LF";
    EXPECT_EQ(d.header.sixname1, "Ärger");
    EXPECT_EQ(d.objects.at(0).frames.at(0).obText, "a b");
}

TEST_F(ReplayFileTest, AQuickMatchReplayIsTitledWithoutAUser)
{
    ASSERT_EQ(db.Open(":memory:", 1), 0);
    db.Query("CREATE TABLE gamedata (id INTEGER PRIMARY KEY, playerid INTEGER)");
    // The player id of 0 in this row is what makes it a match without a user.
    db.Query("INSERT INTO gamedata VALUES (1, 0)");
    TClub home, away;
    home.m_ShortName = "AAA";
    // Only the full name is set here, while home has only a short one, so the expected title shows
    // that either can supply a side's name.
    away.m_Name = "BBB";
    {
        TMatchEngine engine(TEngineIni::FromLines({}));
        engine.Club1 = &home;
        engine.Club2 = &away;
        engine.Kit1 = 2;
        engine.Kit2 = 1;
        TReplay replay;
        std::ostringstream out;
        replay.WriteHeader(out);
        EXPECT_EQ(replay.pname, "(QuickMatch Replay) AAA v BBB");
        EXPECT_EQ(replay.kitchoices, 7) << "the kits the sides wear";
        // The clubs are locals of this test, so the engine lets go of them before it is freed.
        engine.Club1 = engine.Club2 = nullptr;
        engine.FreeEngine();
    }
    db.Close();
}

TEST_F(ReplayFileTest, AnUnwritableReplaysFolderLeavesNoFile)
{
    // A plain file takes the name of the replays folder, so no folder can be made there and
    // nothing can be opened inside it.
    testsupport::writeFile(dir_.path() / "Replays", "not a folder");
    std::string error;
    EXPECT_EQ(TReplay::CreateReplay(error), "");
    EXPECT_NE(error.find("Could not save replay"), std::string::npos) << error;
    std::vector<std::string> files;
    // The listing has to show the blocking file alone, so a half-written replay left in the save
    // folder would fail the test.
    for (const auto& e : fs::directory_iterator(dir_.path())) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Replays"});
}

} // namespace
