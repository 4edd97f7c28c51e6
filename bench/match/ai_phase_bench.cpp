// The computer's decisions of one step for 22 footballers on the shipped
// pitch and tuning file: every footballer's running and kicking choices,
// and each keeper's place and dive check. The ball follows a fixed loop
// with a shot at one goal or the other every second; its landing
// prediction and the footballers' distances are refreshed each step outside
// the timed part (the figure is the decisions' time alone).
#include "footballer_world.h"

#include "app/random.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

class AIMatch {
public:
    AIMatch()
    {
        SeedRnd(1);
        camera_match = e3d::CreateCamera();
        // The shipped tuning file and pitch.
        world_.engine.reset();
        world_.engine = std::make_unique<TMatchEngine>();
        engine_ = world_.engine.get();
        engine_->SetUpEngine(nullptr, 0, 1, 0);
        engine_->SetUpPitch();
        engine_->matchstatus = TMatchEngine::kPlaying;
        engine_->m_PlayStatus = 1;
        engine_->m_iAttackingTeam = 1;
        ball_ = TBall::Create(1);
        const float s = engine_->pitchscale;
        for (int i = 0; i < 22; ++i) {
            TPlayer* f = world_.Add(1 + i / 11, i % 11);
            TPerson& p = *f->m_Person;
            for (float* a : {&p.m_AbPaceF, &p.m_AbAccelerationF, &p.m_AbStrengthF, &p.m_AbStaminaF,
                             &p.m_AbTacklingF, &p.m_AbCrossingF, &p.m_AbPassingF, &p.m_AbShootingF,
                             &p.m_AbPositioningF})
                *a = 50;
            p.m_EnergyF = 100;
            const float side = f->m_team == 1 ? -1.0f : 1.0f;
            const float z = i % 11 == 0 ? side * (static_cast<float>(engine_->GoalLine1) - s * 2)
                                        : side * s * static_cast<float>(5 + (i % 11 / 4) * 12);
            e3d::PositionEntity(f->mesh, i % 11 == 0 ? 0.0f : s * static_cast<float>((i % 11 % 4) * 12 - 18), 0, z);
            players_.push_back(f);
        }
        // Every stub still standing in for a part logs once before timing.
        for (int i = 0; i < 200; ++i) {
            Prepare();
            Decide();
        }
        dives = 0;
    }
    ~AIMatch() { camera_match = nullptr; }
    // The clock, the ball's loop and the distances the decisions read.
    void Prepare()
    {
        MatchClock().Advance();
        ++step_;
        const float s = engine_->pitchscale;
        const double t = step_ * 0.01;
        const int phase = step_ % 100;
        if (phase == 0) {
            // A shot from the edge of an area at its goal.
            const float end = (step_ / 100) % 2 ? 1.0f : -1.0f;
            e3d::PositionEntity(ball_->mesh, s * 6 * static_cast<float>(std::sin(t)), ball_->radius,
                                end * (static_cast<float>(engine_->GoalLine1) - s * 18));
            ball_->vecVelocity.SetXYZ(-2 * std::sin(t), 3, -end * 25);
        } else if (phase == 40) {
            // Loose in midfield, rolling.
            e3d::PositionEntity(ball_->mesh, s * 20 * static_cast<float>(std::cos(t)), ball_->radius,
                                s * 30 * static_cast<float>(std::sin(t)));
            ball_->vecVelocity.SetXYZ(4 * std::cos(t * 3), 0, 4 * std::sin(t * 3));
        } else {
            const float gs = MatchClock().GameSpeed();
            e3d::TranslateEntity(ball_->mesh, static_cast<float>(ball_->vecVelocity.X) * gs, 0,
                                 -static_cast<float>(ball_->vecVelocity.Z) * gs);
        }
        ball_->direction = ball_->GetMyDirection();
        ball_->m_iControlledBy = 0;
        ball_->UpdateMetaEntity();
        TPlayer::UpdatePlayerFundamentals();
        for (TPlayer* p : players_)
            if (p->m_state == TPlayer::kDiving || p->m_state == TPlayer::kJumping || p->m_state == TPlayer::kCatching)
                p->m_state = TPlayer::kFormation;
    }
    // Steps in which a keeper's check started a dive, a jump or a catch.
    long long dives = 0;
    void Decide()
    {
        for (TPlayer* p : players_) {
            p->UpdateJoyDeviceRunningCPU();
            p->UpdateJoyDeviceKickingCPU();
            if (p->SelectionNo() == 0) {
                p->GetKeeperLocation();
                p->CheckKeeperDiveCPU();
                dives += p->m_state >= 12 && p->m_state <= 14;
            }
        }
    }

private:
    TFootballerWorld world_;
    TMatchEngine* engine_ = nullptr;
    std::vector<TPlayer*> players_;
    TBall* ball_ = nullptr;
    long long step_ = 0;
};

void BM_AIPhase22(benchmark::State& state)
{
    AIMatch m;
    for (auto _ : state) {
        m.Prepare();
        const auto start = std::chrono::steady_clock::now();
        m.Decide();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
    state.counters["keeper_actions"] = static_cast<double>(m.dives);
}
BENCHMARK(BM_AIPhase22)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
