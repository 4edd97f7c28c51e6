#pragma once
// Footballers on the shipped pitch and tuning file at 10 ms steps and game
// speed 60 (gs 0.6), with a match ball at the centre spot, first half, side 1
// attacking, in play. The parts built elsewhere answer through
// TPlayer::MotionHooks only where a test sets them; a computer footballer
// runs by the computer's running rule toward his destination.
#include "player_fixture.h"

#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_globals.h"
#include "game/match/engine/step_driver.h"
#include "game/match/play/ball.h"
#include "game/model/fixture.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>

namespace motiontest {

using playertest::Body;

class MotionTest : public playertest::PlayerTest {
protected:
    void SetUp() override { Begin(Body::Real); }
    void Begin(Body body)
    {
        Start(body);
        if (body != Body::Real) {
            // The tuning file goes along with a body of its own.
            std::filesystem::create_directories(data_.path() / "Settings");
            std::filesystem::copy_file(testsupport::dataDir() + "Settings/Engine.ini",
                                       data_.path() / "Settings/Engine.ini",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        savedSpeed_ = cGameSpeed;
        savedPlayerId_ = PlayerId, savedClubId_ = PlayerClubId;
        cGameSpeed = 60;
        PlayerId = 0, PlayerClubId = 0;
        camera_match = e3d::CreateCamera();
        e3d::HideEntity(camera_match);
        NewEngine();
    }
    void TearDown() override
    {
        TPlayer::MotionHooks() = {};
        JoyDeviceHooks() = {};
        TGameObject::FreeObjectsAll();
        TGameObject::Hooks() = {};
        PlayerId = savedPlayerId_, PlayerClubId = savedClubId_;
        cGameSpeed = savedSpeed_;
        PlayerTest::TearDown();
    }
    // A footballer with set abilities at (x, z) in world units.
    TPlayer& On(int team, int selectionNo, float px, float pz)
    {
        TPlayer& p = PlayerTest::On(team, selectionNo, px, pz);
        TPerson& person = *p.m_Person;
        person.m_AbAccelerationF = 50, person.m_AbDribblingF = 50, person.m_AbStaminaF = 50;
        person.m_AbTacklingF = 40, person.m_EnergyF = 100;
        person.m_Position = selectionNo == 0 ? 1 : 5;
        p.SetUpAttributes();
        p.m_desX = px + Y(50); // far from his destination unless a test says otherwise
        p.m_desZ = pz;
        return p;
    }
    float Y(float yards) const { return yards * engine_->pitchscale; }
    // One step of one footballer: the clock, his decisions and his motion.
    static void Step(TPlayer& p, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            MatchClock().Advance();
            p.Update();
            p.MoveAndGroove();
        }
    }
    // A computer footballer's input through the computer's own running rule:
    // his destination kept at this heading from him, as far as the strength
    // asks (D / 3.75 yards; strength 1 is ten yards off, a sprint in play
    // forty yards off).
    static void Steer(float heading, float strength, bool sprint = false)
    {
        TPlayer::MotionHooks().updateDestination = [=](TPlayer& p) {
            const float yards = strength <= 0 ? 0.0f : sprint ? 40.0f : strength >= 1 ? 10.0f : strength * 3.75f;
            const double a = heading * 3.14159265358979323846 / 180.0;
            p.m_desX = p.GetX() + Yards(yards) * static_cast<float>(std::cos(a));
            p.m_desZ = p.GetZ() - Yards(yards) * static_cast<float>(std::sin(a));
        };
    }

private:
    float savedSpeed_ = 0;
    int savedPlayerId_ = 0, savedClubId_ = 0;
};

} // namespace motiontest
