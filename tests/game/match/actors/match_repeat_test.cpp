// Twenty-two footballers and a ball for a minute of match time, twice from
// the same seed: every position, velocity and state comes out the same.
// The computer's decisions and its kicks are stood in for by simple seeded
// rules.
#include "motion_fixture.h"

#include "app/random.h"
#include "game/model/person.h"

#include <map>
#include <vector>

namespace {

using motiontest::MotionTest;

struct Outcome {
    std::vector<double> values;
    int falls = 0, fouls = 0, kicks = 0;
    float farthest = 0; // yards the most travelled footballer moved from his spot
};

class RepeatTest : public MotionTest {
protected:
    Outcome Play(std::uint64_t seed, int steps)
    {
        NewEngine();
        SeedRnd(seed);
        Outcome out;
        std::map<TPlayer*, std::pair<float, float>> home;
        for (int i = 0; i < 22; ++i) {
            const int team = 1 + i / 11, sel = i % 11;
            const float across = sel == 0 ? 0 : Y(static_cast<float>((sel % 4) * 12 - 18));
            const float up = sel == 0 ? 70 : static_cast<float>(10 + (sel / 4) * 15);
            TPlayer& p = On(team, sel, across, (team == 1 ? -1.0f : 1.0f) * Y(up));
            p.m_Person->m_Id = 500 + i;
            p.m_Person->m_AbPaceF = static_cast<float>(40 + i * 2);
            p.m_Person->m_Alcohol = i % 3 == 0 ? 150.0f : 0.0f;
            p.mass *= 1.0f + static_cast<float>(i % 5) / 10;
            home[&p] = {p.GetX(), p.GetZ()};
        }
        auto& h = TPlayer::MotionHooks();
        h.updateDestination = [&home, this](TPlayer& p) {
            const auto [hx, hz] = home[&p];
            p.m_desX = hx + (ball_->GetX() - hx) * 0.3f;
            p.m_desZ = hz + (ball_->GetZ() - hz) * 0.3f;
        };
        h.updateJoyDeviceRunningCPU = [](TPlayer& p) {
            TJoyDevice& joy = p.Joy();
            if (p.m_state == TPlayer::kFallenOver && Rand(1, 100) == 1) p.m_state = TPlayer::kFormation;
            if (p.m_state == TPlayer::kChasing || p.m_state == TPlayer::kDribbling) {
                joy.direction = static_cast<float>(p.m_DirectionToBall + Rand(-20, 20));
                joy.inputvectorlength = 1;
                joy.b_sprinting = Rand(1, 3) == 1;
            } else {
                const float d = GetDistance(p.GetX(), p.GetZ(), p.m_desX, p.m_desZ);
                joy.direction = -GetDirection(p.GetX(), p.GetZ(), p.m_desX, p.m_desZ);
                joy.inputvectorlength = std::min(1.0f, d / Yards(5));
                joy.b_sprinting = 0;
            }
        };
        // After each step, whoever is at the ball boots it toward the other goal, roughly.
        const auto boot = [&out, this] {
            for (TGameObject* o : TGameObject::List()) {
                auto* p = dynamic_cast<TPlayer*>(o);
                if (!p || p->m_DistanceToBall > 1.5f || ball_->GetY() > Yards(2)) continue;
                const double dir = p->GetShootingDirection();
                ball_->vecVelocity.SetXYZ(Rnd(-15, 15), Rnd(0, 6), -dir * Rnd(5, 25));
                ball_->m_iLastTouchedBy = p->PersonId();
                ++out.kicks;
            }
        };
        h.fallOver = [&out](TPlayer& p, int) {
            p.m_state = TPlayer::kFallenOver;
            ++out.falls;
        };
        h.checkFoulOnOpponent = [&out](TPlayer&, TPlayer&) { ++out.fouls; };
        for (int step = 0; step < steps; ++step) {
            StepMatch(*engine_);
            boot();
            const float bx = ball_->GetX(), bz = ball_->GetZ();
            if (bx < engine_->SideLineL || bx > engine_->SideLineR || bz < engine_->GoalLine2 || bz > engine_->GoalLine1) {
                e3d::PositionEntity(ball_->mesh, 0, ball_->radius, 0);
                ball_->vecVelocity.SetXYZ(0, 0, 0);
            }
        }
        for (TGameObject* o : TGameObject::List()) {
            out.values.insert(out.values.end(), {o->GetX(), o->GetY(), o->GetZ(), o->vecVelocity.X, o->vecVelocity.Y,
                                                  o->vecVelocity.Z});
            if (auto* p = dynamic_cast<TPlayer*>(o)) {
                out.values.insert(out.values.end(), {double(p->m_state), double(p->m_facing), p->m_SprintTank,
                                                      p->m_PassPotential, double(p->m_DistanceOrder)});
                const auto [hx, hz] = home[p];
                out.farthest = std::max(out.farthest, GetDistance(hx, hz, p->GetX(), p->GetZ()) / engine_->pitchscale);
            }
        }
        TPlayer::MotionHooks() = {};
        return out;
    }
};

TEST_F(RepeatTest, AMinuteOfTwentyTwoFootballersAndABallRepeatsExactly)
{
    const Outcome first = Play(7031, 6000);
    const Outcome second = Play(7031, 6000);
    ASSERT_EQ(first.values.size(), 23u * 6 + 22u * 5);
    EXPECT_EQ(first.values, second.values);
    EXPECT_EQ(first.falls, second.falls);
    EXPECT_EQ(first.kicks, second.kicks);
    // A real minute: the ball was played, footballers ran, met and fell.
    EXPECT_GT(first.kicks, 5);
    EXPECT_GT(first.falls, 0);
    EXPECT_GT(first.farthest, 10);
}

} // namespace
