// The match loop before the 3D match, headless on a career of the small
// test world: the user's fixture sets up both sides with their kit
// pictures, shows the kit screen until its play button, frees it and the
// engine and is decided; closing the program on the screen still decides
// the match.
#include "app/locale.h"
#include "game/match/kit_match_loop.h"
#include "game/model/fixture.h"
#include "game/screens/kit_screen.h"
#include "game/screens/modal_frame.h"
#include "game/season/match_day.h"
#include "game/shell/dispatcher.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "game/screens/modal_test_support.h"
#include "platform/filesystem.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "game/screens/kit_screen_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KitMatchLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(kittest::LoadKitScreen());
        ASSERT_TRUE(career_.CreateAndStart());
        InstallKitScreenMatchLoop();
    }
    void TearDown() override
    {
        SetAppTerminate(false);
        gKitScreenPlay = nullptr;
        SetMatchDaySeams(nullptr);
    }
    TFixture UsersFixture() const
    {
        TFixture f;
        f.m_HomeTeam = PlayerClubId;
        f.m_AwayTeam = PlayerClubId == 1 ? 2 : 1;
        f.m_HomeTeamName = "Home";
        f.m_AwayTeamName = "Away";
        return f;
    }
    testsupport::TestCareer career_;
};

TEST_F(KitMatchLoopTest, PlayLeavesTheScreenAndTheMatchIsDecided)
{
    TFixture f = UsersFixture();
    // The sides' kit pictures exist while the screen is up; the play button
    // is pressed on the screen's first frame.
    std::string missing;
    bool seen = false;
    const auto saved = ModalFramePass();
    ModalFramePass() = [&] {
        saved();
        if (!seen) {
            seen = true;
            for (int team = 1; team <= 2; ++team)
                if (!FileExists(KitTexturePath(team, 0))) missing += KitTexturePath(team, 0) + " ";
        }
        vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
    };
    MatchDaySeams().MatchLoop(f);
    ModalFramePass() = saved;
    EXPECT_EQ(vek_ScreenName(), "kitscreen");
    EXPECT_EQ(missing, "");
    // Freeing the engine took them away.
    for (int team = 1; team <= 2; ++team)
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(FileExists(KitTexturePath(team, k))) << team << " " << k;
    EXPECT_EQ(gKitMatch.homeTeam, f.m_HomeTeam);
    EXPECT_FALSE(gKitMatch.name1.empty());
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(kitchoices, 0);
    for (const auto& tex : {tex1_0, tex1_1, tex1_2, tex2_0, tex2_1, tex2_2, tex3}) EXPECT_EQ(tex, nullptr);
    EXPECT_EQ(playerkit1, nullptr);
    EXPECT_EQ(gKitScreenPlay, nullptr);
}

TEST_F(KitMatchLoopTest, ClosingTheProgramOnTheScreenStillDecidesTheMatch)
{
    TFixture f = UsersFixture();
    SetAppTerminate(true);
    MatchDaySeams().MatchLoop(f);
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(tex1_0, nullptr);
}

// The start screen's quick match: the kit screen in team mode, where the
// user takes team 2 by its icon, then Play; the quick result decides it.
TEST_F(KitMatchLoopTest, AQuickMatchLetsTheUserTakeEitherTeam)
{
    TFixture f = UsersFixture();
    f.m_MatchType = 3;
    std::string caption1, caption2;
    const auto saved = ModalFramePass();
    int frame = 0;
    // One press a frame: a handled press drops the rest of the queue.
    ModalFramePass() = [&] {
        saved();
        if (frame == 0) vek_CreateEvent(vek_EventGadgetSelect, btn_JoyControl2);
        if (frame == 1) {
            caption1 = modaltest::Caption(btn_Controls1);
            caption2 = modaltest::Caption(btn_Controls2);
            vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
        }
        ++frame;
    };
    MatchDaySeams().PlayQuickMatch(f);
    ModalFramePass() = saved;
    EXPECT_EQ(gKitMatch.teamMode, 1);
    EXPECT_EQ(PlayerClubId, f.m_AwayTeam);
    EXPECT_EQ(caption1, "Computer");
    EXPECT_EQ(caption2, "Human");
    EXPECT_NE(f.m_Result, 0);
    EXPECT_EQ(tex2_0, nullptr);
}

} // namespace
