// A replay written by a seeded headless match reads back and writes the
// same bytes; torvalo-match --check-replay reports it, or a damaged copy's
// fault.
#include "app/random.h"
#include "engine3d/scene/global.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_fixture.h"
#include "game/match/engine/match_runner.h"
#include "game/match/replay/replay_file.h"
#include "game/model/fixture.h"
#include "game/model/replay_data.h"
#include "game/shell/shell_gadgets.h"
#include "support/career_db.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Wraps a path for the shell that std::system starts. Within single quotes only the quote itself
// is special, so each one closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class ReplayCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        matchtest::StartHeadless3D();
        SeedRnd(1);
        ASSERT_TRUE(career_.Create());
    }
    // Match objects and the 3D world are reached through static calls, not through the fixture, so
    // they are cleared here or they would carry over into the next test.
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    // torvalo-match --check-replay file: exit code, output and errors.
    int Check(const fs::path& file, std::string& out)
    {
        const fs::path log = dir_.path() / "check.log";
        // Errors go to the same log as normal output, so the tests can search one text for either.
        const std::string command = quoted(std::string(TVL_BIN_DIR) + "/torvalo-match") + " --check-replay " +
                                    quoted(file.string()) + " > " + quoted(log.string()) + " 2>&1";
        const int status = std::system(command.c_str());
        out = testsupport::readFile(log);
        // std::system gives a wait status, not the exit code, so it has to be unpacked. A shell
        // that did not exit normally gives -1, which matches neither the 0 nor the 2 the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    testsupport::TestCareer career_;
    testsupport::TempDir dir_;
};

TEST_F(ReplayCheckTest, ASeededMatchsReplayLoadsAndSavesTheSameBytes)
{
    const fs::path file = dir_.path() / "Replay_01.rep";
    {
        // The inner scope ends the match before the file is read back, so what follows depends on
        // the written bytes alone.
        TFixture fixture;
        fixture.m_HomeTeam = PlayerClubId;
        fixture.m_AwayTeam = 1;
        fixture.m_MatchType = 3;
        TComputerMatch match(fixture, 7, 1);
        TMatchRunLimits limits;
        // The limit is 600 clock updates, expressed in milliseconds.
        limits.timeLimitMs = 600LL * MatchClock().UpdateTime();
        match.Play(limits);
        std::string error;
        ASSERT_TRUE(TReplay::WriteReplayFile(file.string(), error)) << error;
    }
    const std::string bytes = testsupport::readFile(file);
    TReplay replay;
    std::string error;
    ASSERT_TRUE(TReplay::LoadReplayFile(file.string(), replay, error)) << error;
    // One ball and 22 footballers.
    ASSERT_EQ(replay.objects.size(), 23u);
    std::ostringstream again;
    // Rebuilds the file in its own order: the header, then each object's frames, one object after
    // another. A field lost or altered in loading would show up as a difference in bytes.
    WriteReplayHeaderData(again, replay);
    for (const auto& o : replay.objects)
        for (const auto& f : o.frames) FromFrameData(f).Save(again);
    EXPECT_EQ(again.str(), bytes);

    std::string out;
    EXPECT_EQ(Check(file, out), 0) << out;
    EXPECT_NE(out.find("objects: 23 (22 footballers)"), std::string::npos) << out;
    EXPECT_NE(out.find("ball: "), std::string::npos) << out;

    const fs::path cut = dir_.path() / "Cut.rep";
    // Dropping the last 7 bytes leaves the final record incomplete, which the check must report
    // with exit code 2.
    testsupport::writeFile(cut, bytes.substr(0, bytes.size() - 7));
    EXPECT_EQ(Check(cut, out), 2);
    EXPECT_NE(out.find("cannot be played: it ends inside"), std::string::npos) << out;
}

// The check prints a file's texts with their control characters escaped:
// a title may not drive the terminal (colours, a bell, a cleared screen).
TEST_F(ReplayCheckTest, TheCheckPrintsControlCharactersEscaped)
{
    TReplayHeaderData h;
    h.pname = "\x1b[2J\x1b]0;owned\x07Title";
    // The literal is split because a hex escape takes every hex digit that follows it, so the 3
    // and 1 would otherwise join \x9b.
    h.sixname1 = "A\xc2\x9b" "31mB"; // the 8-bit CSI (U+009B, the file's byte 0x9B)
    // A plain backslash must come out doubled, or it could not be told from the start of an
    // escape.
    h.sixname2 = "C\\D";
    std::ostringstream bytes;
    WriteReplayHeaderData(bytes, h);
    TReplayFrameData ball;
    ball.obType = 1;
    WriteReplayFrameData(bytes, ball);
    TReplayFrameData man;
    man.obType = 2;
    man.obId = 7;
    man.obText = "\x1b[5mMAN";
    WriteReplayFrameData(bytes, man);
    const fs::path file = dir_.path() / "Escapes.rep";
    testsupport::writeFile(file, bytes.str());
    std::string out;
    ASSERT_EQ(Check(file, out), 0) << out;
    // No raw control byte may reach the output; the expectations below then pin the exact escaped
    // spelling.
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
    EXPECT_EQ(out.find('\x07'), std::string::npos) << out;
    EXPECT_NE(out.find("title: \\x1B[2J\\x1B]0;owned\\x07Title\n"), std::string::npos) << out;
    EXPECT_NE(out.find("sides: A\\x9B31mB v C\\\\D"), std::string::npos) << out;
    EXPECT_NE(out.find("footballer 7 \\x1B[5mMAN: 1 frames"), std::string::npos) << out;
}

} // namespace
