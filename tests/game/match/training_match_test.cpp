// Training matches and skill challenges through the window's match day,
// headless on a career of the small test world with a fake clock: the
// challenge is set up, counts down while the user collects points, and its
// score is kept in the save.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/window/kit_match_loop.h"
#include "game/match/training/challenges.h"
#include "game/match/training/cones.h"
#include "game/match/window/window_match.h"
#include "game/model/fixture.h"
#include "game/model/null_member.h"
#include "game/screens/kit_screen_test_support.h"
#include "game/screens/modal_frame.h"
#include "game/season/match_day.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"
#include "gui/toolkit.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class TrainingMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(kittest::LoadKitScreen());
        SetUpMatchScreenGlobals();
        AddMatchDispatchRows();
        ASSERT_TRUE(career_.CreateAndStart());
        InstallWindowMatchDay();
        training::InstallChallenges();
        savedPass_ = ModalFramePass();
        savedPlay_ = MatchPlayFramePass();
        savedClock_ = MatchLoopClock();
        // Four steps of the match clock a frame.
        MatchLoopClock() = [this] { return now_ += 4 * MatchClock().UpdateTime(); };
        // On the kit screen and in the menu the user presses Play; at the
        // end the menu's state is kept.
        ModalFramePass() = [this] {
            savedPass_();
            if (!matchengine) return;
            if (matchengine->matchstatus == TMatchEngine::kKitScreen)
                vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
            if (matchengine->matchstatus != TMatchEngine::kMenu) return;
            if (matchengine->half == 0) {
                endTime = matchengine->challenge_time;
                endPoints = matchengine->challenge_points;
            }
            vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
        };
        MatchPlayFramePass() = [this] {
            ++playFrames;
            if (onPlayFrame) onPlayFrame(*matchengine);
        };
        ClearNullMembersReached();
    }
    void TearDown() override
    {
        ModalFramePass() = savedPass_;
        MatchPlayFramePass() = savedPlay_;
        MatchLoopClock() = savedClock_;
        SetMatchDaySeams(nullptr);
    }
    TFixture Training(int matchType) const
    {
        TFixture f;
        f.m_HomeTeam = PlayerClubId;
        f.m_AwayTeam = PlayerClubId == 1 ? 2 : 1;
        f.m_MatchType = matchType;
        return f;
    }

    testsupport::TestCareer career_;
    std::function<void()> savedPass_, savedPlay_;
    std::function<int()> savedClock_;
    int now_ = 0;
    int playFrames = 0, endTime = -1, endPoints = -1;
    std::function<void(TMatchEngine&)> onPlayFrame;
};

// The user walks round one open dome after another, a side a frame.
TEST_F(TrainingMatchTest, ADribblingChallengeIsPlayedToItsEndAndItsScoreIsKept)
{
    const float before = GetDatabaseFloat("dribblingF", "person", PlayerId);
    int cones = 0, domes = 0, side = 0, startTime = 0;
    onPlayFrame = [&](TMatchEngine& e) {
        if (startTime == 0) {
            startTime = e.challenge_time;
            for (TGameObject* o : TGameObject::List()) {
                cones += dynamic_cast<TCone*>(o) != nullptr;
                domes += dynamic_cast<TDome*>(o) != nullptr;
            }
        }
        TPlayer* user = TPlayer::SelectPlayerById(PlayerId);
        if (!user) return;
        for (TGameObject* o : TGameObject::List())
            if (auto* d = dynamic_cast<TDome*>(o); d && d->m_Dead == 0) {
                const float dx[] = {0, 2, 0, -2}, dz[] = {-2, 0, 2, 0};
                e3d::PositionEntity(user->mesh, d->GetX() + Yards(dx[side]), 0, d->GetZ() + Yards(dz[side]));
                side = (side + 1) % 4;
                break;
            }
    };
    TFixture f = Training(8);
    EXPECT_EQ(MatchDaySeams().PlayTrainingMatch(f, 11), 1);
    EXPECT_EQ(cones, 70);
    EXPECT_GT(domes, 15);
    EXPECT_GT(startTime, 0);
    EXPECT_EQ(endTime, 0) << "the countdown ran out";
    EXPECT_GT(endPoints, 0);
    EXPECT_EQ(endPoints % 5, 0);
    EXPECT_EQ(matchengine, nullptr);
    EXPECT_EQ(GetDatabaseInt("highscore", "challengescores", 11), endPoints);
    EXPECT_NEAR(GetDatabaseFloat("dribblingF", "person", PlayerId),
                std::min(100.0f, before + training::ChallengeGain(endPoints)), 0.01);
    for (const std::string& name : NullMembersReached())
        EXPECT_TRUE(name.rfind("setUp", 0) == 0) << name;
}

// An indoor and an outdoor training match are played to their end (the
// clock jumps five minutes every 20 frames, as the debug key does; in the
// tunnel the user pauses, as Esc does).
TEST_F(TrainingMatchTest, TrainingMatchesArePlayedToTheirEnd)
{
    for (const int type : {6, 7}) {
        SCOPED_TRACE(type);
        playFrames = 0;
        int lastMinute = 0;
        onPlayFrame = [&](TMatchEngine& e) {
            if (playFrames % 20 == 0) e.matchmin += 5;
            lastMinute = e.matchmin;
            if (e.m_PlayStatus == 9) e.PauseGame();
        };
        TFixture f = Training(type);
        EXPECT_EQ(MatchDaySeams().PlayTrainingMatch(f, 0), 1);
        EXPECT_GE(lastMinute, type == 6 ? 39 : 59);
        EXPECT_EQ(matchengine, nullptr);
    }
    for (const std::string& name : NullMembersReached())
        EXPECT_TRUE(name.rfind("setUp", 0) == 0) << name;
}

} // namespace
