// Twenty-two footballers and a ball for a minute of match time, twice from
// the same seed: every position, velocity and state comes out the same.
// Simple seeded rules stand in for the places, and whoever is at the ball
// boots it on after each step; the computer's running and kicks are its own.
#include "motion_fixture.h"

#include "app/random.h"
#include "game/model/person.h"

#include <map>
#include <vector>

namespace {

using motiontest::MotionTest;

struct Outcome {
    std::vector<double> values;
    int falls = 0, kicks = 0;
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
            if (p.m_state == TPlayer::kFallenOver && Rand(1, 100) == 1) p.m_state = TPlayer::kFormation;
            if (p.m_state == TPlayer::kChasing || p.m_state == TPlayer::kDribbling) {
                // At the ball, give or take a little.
                p.m_desX = ball_->GetX() + Yards(static_cast<float>(Rand(-1, 1)));
                p.m_desZ = ball_->GetZ() + Yards(static_cast<float>(Rand(-1, 1)));
                return;
            }
            const auto [hx, hz] = home[&p];
            p.m_desX = hx + (ball_->GetX() - hx) * 0.3f;
            p.m_desZ = hz + (ball_->GetZ() - hz) * 0.3f;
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
        // A fall stamps its time: a new stamp on a fallen footballer is a new fall.
        std::map<TPlayer*, int> fellAt;
        for (const auto& [p, spot] : home) fellAt[p] = p->m_fallcount;
        for (int step = 0; step < steps; ++step) {
            StepMatch(*engine_);
            for (auto& [p, at] : fellAt)
                if (p->m_state == TPlayer::kFallenOver && p->m_fallcount != at) at = p->m_fallcount, ++out.falls;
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
