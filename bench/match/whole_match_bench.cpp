// A whole computer-only match of the test world on one core, seeded: match
// minutes per wall second, the ratio to a real 90-minute game, and
// microseconds per step with their split.
//
// Two runs of the same seed. The first is the match as torvalo-match plays
// it, unprobed but for the engine's two team-wide passes (fundamentals,
// collisions; wrapped here, their work unchanged) and the 3D world's update
// (the step's three calls made here); it gives the figures. The second
// repeats the step's order here with each object timed by its kind (ball:
// flight and landing prediction; footballers: decisions and movement) and
// says whether it ended where the first did. A third run poses every
// footballer's bones at every update, as the window does, beside the first
// (headless: posed when a rule reads them); it must end where the first did.
// The probes never feed the simulation: they only read the clock.
#include "bench_world.h"

#include "app/globals.h"
#include "app/sqliter.h"
#include "app/random.h"
#include "app/volumes.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/global.h"
#include "game/career/composition_root.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/engine/match_runner.h"
#include "game/match/play/ball.h"
#include "game/model/fixture.h"
#include "game/shell/shared_media.h"
#include "platform/draw2d.h"
#include "tools/match/match_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sched.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double micros(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::micro>(b - a).count();
}

struct TSplit {
    long long steps = 0;
    double total = 0, fundamentals = 0, collisions = 0, world = 0, footballers = 0, ball = 0;
    int score1 = 0, score2 = 0;
    float ballX = 0, ballZ = 0;
    long long matchMs = 0;
};

// The replica's object walk: by position, an object freed during the walk
// leaves its place to the next, objects made during it are visited.
void timedWalk(TMatchEngine& e, TSplit& s)
{
    std::vector<TGameObject*> list = TGameObject::List();
    for (size_t i = 0; i < list.size();) {
        TGameObject* o = list[i];
        const bool ball = o->obType == TGameObject::kBall;
        const auto t0 = Clock::now();
        o->AddReplayFrame(e.replayframecount);
        bool alive = true;
        for (int phase = 0; phase < 2 && alive; ++phase) {
            if (phase == 0) o->Update();
            else o->MoveAndGroove();
            const auto now = TGameObject::List();
            alive = std::find(now.begin(), now.end(), o) != now.end();
        }
        (ball ? s.ball : s.footballers) += micros(t0, Clock::now());
        const std::vector<TGameObject*> now = TGameObject::List();
        if (alive) ++i;
        list = now;
    }
}

// One match of seed until full time or a match's length of the clock.
TSplit playMatch(std::uint64_t seed, bool replica, bool posedAtEveryUpdate = false)
{
    StartBenchWorld();
    fs::path save = fs::temp_directory_path() / ("tvl-bench-match-" + std::to_string(getpid()));
    fs::create_directories(save / "Save");
    fs::create_directories(save / "Images" / "Temp");
    gSaveLoc = save.string() + "/";
    PlayerId = PlayerClubId = PlayerClass = 0;
    InstallLogicServices();
    TSplit s;
    if (const std::string problem = OpenWorldForMatch(TVL_TEST_WORLD); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return s;
    }
    TFixture fixture;
    fixture.m_HomeTeam = 5;
    fixture.m_AwayTeam = 1;
    fixture.m_MatchType = 3;
    fixture.m_Leg = 1;
    {
        TComputerMatch match(fixture, seed, 1);
        if (posedAtEveryUpdate) e3d::PoseBonesWhenRead(false);
        TMatchEngine& e = match.Engine();
        // 90 minutes and a break on the match clock (cClockSpeed ms a game second).
        const long long length = static_cast<long long>(95 * 60) * e.cClockSpeed;
        auto& passes = TGameObject::Hooks();
        const auto fundamentals = passes.fundamentals, collisions = passes.collisions;
        passes.fundamentals = [&] {
            const auto t0 = Clock::now();
            if (fundamentals) fundamentals();
            s.fundamentals += micros(t0, Clock::now());
        };
        passes.collisions = [&] {
            const auto t0 = Clock::now();
            if (collisions) collisions();
            s.collisions += micros(t0, Clock::now());
        };
        const long long start = MatchMillisecs();
        e.UnPauseMatch();
        while (MatchMillisecs() - start < length) {
            if (e.matchstatus == TMatchEngine::kMenu) {
                if (e.half == 0) break;
                e.UnPauseMatch();
            }
            if (e.matchstatus != TMatchEngine::kPlaying) break;
            if (e.m_PlayStatus == 9) e.SkipToTunnel();
            const auto t0 = Clock::now();
            MatchClock().Advance();
            if (!replica) {
                e.UpdateMatch();
            } else {
                // UpdateMatch's order with the object walk timed by kind.
                ++e.replayframecount;
                e.UpdatePlayStatus();
                SetImageFont(FontSmall);
                passes.fundamentals();
                timedWalk(e, s);
                passes.collisions();
                e.UpdateMatchTime();
            }
            const auto t1 = Clock::now();
            e3d::UpdateWorld(MatchClock().GameSpeed());
            const auto t2 = Clock::now();
            s.world += micros(t1, t2);
            s.total += micros(t0, t2);
            ++s.steps;
        }
        s.matchMs = MatchMillisecs() - start;
        s.score1 = e.matchscore1;
        s.score2 = e.matchscore2;
        if (TBall* b = TBall::SelectActiveBall()) s.ballX = b->GetX(), s.ballZ = b->GetZ();
        TGameObject::Hooks().fundamentals = fundamentals;
        TGameObject::Hooks().collisions = collisions;
        match.End();
    }
    db.Close();
    std::error_code ec;
    fs::remove_all(save, ec);
    return s;
}

void BM_WholeMatch(benchmark::State& state)
{
    // One core: the figures do not borrow another.
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);
    TSplit real, split, eager;
    for (auto _ : state) {
        real = playMatch(1, false);
        split = playMatch(1, true);
        eager = playMatch(1, false, true);
    }
    if (real.steps == 0) return;
    const double n = static_cast<double>(real.steps);
    // Match minutes from the match clock's rule: one game second per cClockSpeed ms.
    TMatchEngine tuning{TEngineIni(gAppLoc + "Settings/Engine.ini")};
    const double matchMinutes = static_cast<double>(real.matchMs) / tuning.cClockSpeed / 60.0;
    const double wallSeconds = real.total / 1e6;
    const double perSecond = matchMinutes / wallSeconds;
    const double ratio = perSecond / (1.0 / 60.0);
    // The rest of the step (play status, the object walk, the clock), shared
    // out by the replica's timings.
    const double objects = real.total - real.world - real.fundamentals - real.collisions;
    const double replicaObjects = split.total - split.world - split.fundamentals - split.collisions;
    const double ai = replicaObjects > 0 ? objects * split.footballers / replicaObjects : 0.0;
    const double ball = replicaObjects > 0 ? objects * split.ball / replicaObjects : 0.0;
    state.counters["match_min_per_s"] = perSecond;
    state.counters["ratio_to_real_time"] = ratio;
    state.counters["us_per_step"] = real.total / n;
    std::printf("\nWhole match, seed 1, one core: %lld steps, %.1f match minutes in %.2f s: %.1f match minutes per wall "
                "second, %.0fx a real game (a 90-minute match in %.1f s)\n",
                real.steps, matchMinutes, wallSeconds, perSecond, ratio, 90.0 / perSecond);
    std::printf("Per step %.1f us: collisions %.1f, fundamentals %.1f, AI (footballers) %.1f, ball and its "
                "prediction %.1f, the rest of the rules %.1f, world update (bones) %.1f\n",
                real.total / n, real.collisions / n, real.fundamentals / n, ai / n, ball / n,
                (objects - ai - ball) / n, real.world / n);
    std::printf("(AI and ball split by the timed replica's shares; the replica %s the match: %d-%d, ball at %.2f %.2f)\n",
                split.steps == real.steps && split.score1 == real.score1 && split.score2 == real.score2 &&
                        split.ballX == real.ballX && split.ballZ == real.ballZ
                    ? "repeated"
                    : "did not repeat",
                split.score1, split.score2, split.ballX, split.ballZ);
    const auto same = [&](const TSplit& o) {
        return o.steps == real.steps && o.score1 == real.score1 && o.score2 == real.score2 && o.ballX == real.ballX &&
               o.ballZ == real.ballZ;
    };
    if (eager.steps > 0) {
        const double m = static_cast<double>(eager.steps);
        std::printf("Bones posed at every update (as in the window): per step %.1f us, world update (bones) %.1f; "
                    "posed when read: %.1f and %.1f (%.2fx faster a step); the match %s\n",
                    eager.total / m, eager.world / m, real.total / n, real.world / n,
                    real.total > 0 ? (eager.total / m) / (real.total / n) : 0.0,
                    same(eager) ? "repeated" : "did not repeat");
        state.counters["us_per_step_posed_every_update"] = eager.total / m;
    }
}

BENCHMARK(BM_WholeMatch)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
