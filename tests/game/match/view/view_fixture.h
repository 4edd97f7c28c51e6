#pragma once
// A playing match on the shipped pitch with its ball, footballers placed by
// hand, and the user's footballer when a test makes one.
#include "game/match/actors/player_fixture.h"
#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_globals.h"

namespace viewtest {

class ViewTest : public playertest::PlayerTest {
protected:
    void SetUp() override
    {
        Start(playertest::Body::Missing);
        savedPlayerId_ = PlayerId;
        PlayerId = 0;
        NewEngine();
        engine_->matchstatus = TMatchEngine::kPlaying;
        Ball(100, 200);
    }
    void TearDown() override
    {
        PlayerId = savedPlayerId_;
        camera_match = nullptr; // a test's camera goes with its world
        PlayerTest::TearDown();
    }
    void Ball(float x, float z) { e3d::PositionEntity(ball_->mesh, x, 0, z); }
    // The user's footballer of side 1 at (x, z), with a controller of the type.
    TPlayer& Local(float x, float z, int selectionNo = 5, int device = TJoyDevice::kKeyboard)
    {
        TPlayer& p = On(1, selectionNo, x, z);
        p.m_controller = TPlayer::kHuman;
        p.Joy().DeviceType = device;
        engine_->localPlayer = &p;
        return p;
    }
    TMatchEngine& me() { return *engine_; }

private:
    int savedPlayerId_ = 0;
};

} // namespace viewtest
