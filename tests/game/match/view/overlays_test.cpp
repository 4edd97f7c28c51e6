// The footballers' per-frame placement on the null backend: body and
// shadow shown at his place, the user's arrow, the quick-pass receiver's
// cursor, the replay viewer and a footballer sent off beyond the line.
#include "app/globals.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/tuning.h"
#include "game/model/person.h"
#include "game/shell/actor_models.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two footballers of one side, at x 0 and x 30 with z 50, in a match in open play. The engine
// comes from empty settings, so the fields a test depends on are set by hand. Body, shadow and
// both kinds of cursor start hidden; whatever is visible after Draw() was shown by it.
class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetNullBackend(true);
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
        // The line that the tunnel and sending-off tests place footballers beyond, at x -1000 and
        // -400.
        engine_->SideLineL = -340;
        engine_->matchstatus = TMatchEngine::kPlaying;
        engine_->m_PlayStatus = 1;
        playercursor = e3d::CreateSprite();
        e3d::HideEntity(playercursor);
        for (int i = 0; i < 2; ++i) {
            persons_[i].m_Id = 10 + i;
            TPlayer* p = TGameObject::Make<TPlayer>();
            // The persons belong to the fixture and have the ids 10 and 11; the footballers merely
            // point at them.
            p->m_Person = &persons_[i];
            p->m_team = 1;
            p->mesh = e3d::CreateCube();
            p->shadow = e3d::CreateSprite();
            p->cursor = e3d::CreateSprite();
            for (const auto& e : {p->mesh, p->shadow, p->cursor}) e3d::HideEntity(e);
            e3d::PositionEntity(p->mesh, 30.0f * i, 0, 50);
            players_[i] = p;
        }
    }
    void TearDown() override
    {
        // The pointers to the fixture's own persons are cut before the footballers are freed. The
        // shared arrow and the engine go next, and the world they were built in is cleared last.
        for (TPlayer* p : players_) p->m_Person = nullptr;
        TGameObject::FreeObjectsAll();
        playercursor.reset();
        engine_.reset();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    std::unique_ptr<TMatchEngine> engine_;
    TPerson persons_[2];
    TPlayer* players_[2] = {};
};

// Three states follow one another on the same two footballers: open play with automatic passing,
// status 8 without it, and a replay. The receiver is found by id, the user's m_iQuickPassId of 11
// matching the second footballer, whose cursor then sits at his x of 30.
TEST_F(OverlaysTest, BodyShadowArrowAndTheReceiversCursor)
{
    TPlayer& user = *players_[0];
    TPlayer& mate = *players_[1];
    engine_->localPlayer = &user;
    user.m_controller = TPlayer::kHuman;
    user.m_iQuickPassId = mate.m_Person->m_Id;
    engine_->autopass = 1;
    for (TPlayer* p : players_) p->Draw();
    EXPECT_FALSE(user.mesh->Hidden());
    EXPECT_FALSE(user.shadow->Hidden());
    EXPECT_FLOAT_EQ(e3d::EntityY(user.shadow), 1);
    EXPECT_FLOAT_EQ(e3d::EntityZ(user.shadow), 50);
    EXPECT_FALSE(playercursor->Hidden()) << "the user's arrow";
    EXPECT_FLOAT_EQ(e3d::EntityX(playercursor), 0);
    EXPECT_TRUE(user.cursor->Hidden());
    EXPECT_FALSE(mate.cursor->Hidden()) << "the quick-pass receiver";
    EXPECT_FLOAT_EQ(e3d::EntityX(mate.cursor), 30);

    engine_->autopass = 0;
    engine_->m_PlayStatus = 8;
    for (TPlayer* p : players_) p->Draw();
    EXPECT_TRUE(mate.cursor->Hidden()) << "no receiver marked without automatic passing";
    EXPECT_TRUE(playercursor->Hidden()) << "no arrow at a goal";

    engine_->matchstatus = TMatchEngine::kReplay;
    // Both were hidden by the step before, so they are shown by hand first; otherwise the check
    // would pass even if Draw() left them alone in a replay.
    e3d::ShowEntity(mate.cursor);
    e3d::ShowEntity(playercursor);
    for (TPlayer* p : players_) p->Draw();
    EXPECT_TRUE(mate.cursor->Hidden());
    EXPECT_TRUE(playercursor->Hidden());
}

TEST_F(OverlaysTest, TheOffsideFlagFadesInAndATunnelFootballerHasNoOverlays)
{
    // The camera is a global, so the present one is kept and put back at the end.
    const e3d::CameraPtr kept = camera_match;
    camera_match = e3d::CreateCamera();
    engine_->playernames = 2;
    TPlayer& p = *players_[1];
    p.m_OffSide = 1;
    p.DoText();
    const float once = p.flagalpha;
    EXPECT_GT(once, 0) << "offside in play: the flag fades in";
    engine_->m_PlayStatus = 2;
    p.DoText();
    EXPECT_LT(p.flagalpha, once) << "not shown at a throw-in: it fades out";
    engine_->m_PlayStatus = 1;
    // Far beyond the side line at -340 he counts as in the tunnel, where DoText() must leave the
    // fade exactly as it was, even though he is offside in open play again.
    e3d::PositionEntity(p.mesh, -1000, 0, 0);
    const float before = p.flagalpha;
    p.DoText();
    EXPECT_EQ(p.flagalpha, before) << "in the tunnel nothing is drawn or faded";
    e3d::FreeEntity(camera_match);
    camera_match = kept;
}

// Being sent off does not hide him by itself: at x 30 he is still drawn, and only at -400, past
// the line at -340, do body and shadow disappear.
TEST_F(OverlaysTest, AFootballerSentOffBeyondTheLineIsHidden)
{
    TPlayer& p = *players_[1];
    p.m_state = TPlayer::kSentOff;
    p.Draw();
    EXPECT_FALSE(p.mesh->Hidden()) << "still on the pitch";
    e3d::PositionEntity(p.mesh, -400, 0, 0);
    p.Draw();
    EXPECT_TRUE(p.mesh->Hidden());
    EXPECT_TRUE(p.shadow->Hidden());
}

} // namespace
