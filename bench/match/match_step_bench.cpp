// One step of a match on the shipped pitch and tuning file at 10 ms steps:
// 22 footballers and a ball, each footballer running at the ball or at his
// spot (simple rules stand in for the places and the kicks; the computer's
// running is its own). "Logic" is the
// engine's update (fundamentals, every object's update and motion, the
// contacts); "Step" adds the 3D world's update of the bodies. The counter
// "steps_per_s" is steps per wall second.
#include "bench_world.h"

#include "app/program_constants.h"
#include "app/random.h"
#include "app/volumes.h"
#include "engine3d/scene/global.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/engine/step_driver.h"
#include "game/match/play/ball.h"
#include "game/model/person.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/system.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Match {
public:
    Match()
    {
        StartBenchWorld();
        cGameSpeed = 60;
        SeedRnd(1);
        camera_match = e3d::CreateCamera();
        engine_ = std::make_unique<TMatchEngine>();
        engine_->SetUpEngine(nullptr, 0, 1, 0);
        engine_->SetUpPitch();
        engine_->m_PlayStatus = 1;
        engine_->m_iAttackingTeam = 1;
        ball_ = TBall::Create(1);
        const float s = engine_->pitchscale;
        for (int i = 0; i < 22; ++i) {
            auto p = std::make_unique<TPerson>();
            p->m_Id = 100 + i;
            p->m_LastName = "Bench";
            p->m_SelectionNo = i % 11;
            p->m_Height = 180;
            p->m_Weight = 70 + i % 5 * 5;
            p->m_AbPaceF = p->m_AbAccelerationF = p->m_AbStrengthF = p->m_AbStaminaF = 50;
            p->m_EnergyF = 100;
            TPlayer* f = TPlayer::Create(*p, 0);
            f->m_team = 1 + i / 11;
            const float side = f->m_team == 1 ? -1.0f : 1.0f;
            e3d::PositionEntity(f->mesh, s * static_cast<float>((i % 11 % 4) * 12 - 18), 0,
                                side * s * static_cast<float>(5 + (i % 11 / 4) * 12));
            people_.push_back(std::move(p));
        }
        auto& h = TPlayer::MotionHooks();
        h.updateDestination = [this](TPlayer& p) {
            if (p.m_state == TPlayer::kChasing || p.m_state == TPlayer::kDribbling) {
                p.m_desX = ball_->GetX();
                p.m_desZ = ball_->GetZ();
                return;
            }
            p.m_desX = ball_->GetX() * 0.5f;
            p.m_desZ = ball_->GetZ() * 0.5f + (p.m_team == 1 ? -1.0f : 1.0f) * Yards(15);
        };
        // Every hook above reached once, so nothing logs while timing.
        for (int i = 0; i < 10; ++i) Step(true);
    }
    ~Match()
    {
        TPlayer::MotionHooks() = {};
        engine_.reset();
        TGameObject::Hooks() = {};
        ResetPlayerModel();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        camera_match = nullptr;
    }
    void Step(bool world)
    {
        if (world) StepMatch(*engine_);
        else {
            MatchClock().Advance();
            engine_->UpdateMatch();
        }
        // Whoever is at the ball boots it on.
        for (TGameObject* o : TGameObject::List()) {
            const auto* p = dynamic_cast<const TPlayer*>(o);
            if (p && p->m_DistanceToBall < 1.5f && ball_->GetY() < Yards(2))
                ball_->vecVelocity.SetXYZ(Rnd(-15, 15), Rnd(0, 6), -p->GetShootingDirection() * Rnd(5, 25));
        }
        const float bx = ball_->GetX(), bz = ball_->GetZ();
        if (bx < engine_->SideLineL || bx > engine_->SideLineR || bz < engine_->GoalLine2 || bz > engine_->GoalLine1) {
            e3d::PositionEntity(ball_->mesh, 0, ball_->radius, 0);
            ball_->vecVelocity.SetXYZ(0, 0, 0);
        }
    }

private:
    std::unique_ptr<TMatchEngine> engine_;
    std::vector<std::unique_ptr<TPerson>> people_;
    TBall* ball_ = nullptr;
};

void Run(benchmark::State& state, bool world)
{
    Match m;
    for (auto _ : state) m.Step(world);
    state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}

void BM_MatchLogic22(benchmark::State& state) { Run(state, false); }
void BM_MatchStep22(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_MatchLogic22)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MatchStep22)->Unit(benchmark::kMicrosecond);

} // namespace
