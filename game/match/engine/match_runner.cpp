/*
 * Plays a match with no user by driving the engine through the states a user would click through.
 * The constructor seeds, sets up and leaves the engine in the menu state; Play then resumes it and
 * feeds the step driver until full time, a limit or a stop. Play can be called again after a step
 * limit, since the tunnel state lives in the object. End releases the engine and puts back the
 * global audio, view and bone posing.
 */
#include "game/match/engine/match_runner.h"

#include "app/applog.h"
#include "app/random.h"
#include "engine3d/engine_api.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_view.h"
#include "game/match/engine/step_driver.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>
#include <cstdio>

TComputerMatch::TComputerMatch(TFixture& fixture, std::uint64_t seed, int quickmatch, TMatchAudio* audio,
                               TMatchView* view)
{
    // Headless, a bone is posed when a rule reads it; what it reads is the
    // pose it would have had at every update.
    posedAtEveryUpdate_ = !e3d::PoseBonesWhenRead(true);
    // Seeded before the engine is made, so random draws during set-up also follow the seed.
    SeedRnd(seed);
    FxSeedRnd(seed);
    SetMatchAudio(audio);
    SetMatchView(view);
    engine_ = std::make_unique<TMatchEngine>();
    TMatchEngine& e = *engine_;
    e.computerOnly = 1;
    // The kit screen: the match is set up.
    e.matchstatus = TMatchEngine::kKitScreen;
    e.SetUpEngine(&fixture, 0, quickmatch, 0);
    e.SetUpEngineScene();
    MatchView().SetUpView(e);
    // The line-up screen is left: both sides on the pitch, everyone placed.
    e.matchstatus = TMatchEngine::kLineUp;
    e.LoadSquads();
    // Comes after LoadSquads, so that the footballers it loads are covered.
    e.HandAllToComputer();
    TGameObject::UpdateAll();
    e.matchstatus = TMatchEngine::kMenu;
}

TComputerMatch::~TComputerMatch() { End(); }

// May be called twice: the destructor calls it after an explicit End, and the null engine_ returns
// at once. Audio and view are detached only after EndMatch, which could still use them.
void TComputerMatch::End()
{
    if (!engine_) return;
    engine_->matchstatus = TMatchEngine::kEnded;
    engine_->EndMatch();
    engine_.reset();
    SetMatchAudio(nullptr);
    SetMatchView(nullptr);
    e3d::PoseBonesWhenRead(!posedAtEveryUpdate_);
}

bool TComputerMatch::allInPlace() const
{
    const float yard = Yards(1.0f);
    for (TGameObject* o : TGameObject::List()) {
        const auto* p = dynamic_cast<const TPlayer*>(o);
        if (!p) continue;
        if (std::hypot(p->GetX() - p->m_desX, p->GetZ() - p->m_desZ) > yard) return false;
    }
    return true;
}

TMatchRunResult TComputerMatch::Play(const TMatchRunLimits& limits)
{
    TMatchRunResult r;
    if (!engine_) {
        r.error = "the match has ended";
        return r;
    }
    TMatchEngine& e = *engine_;
    // A local driver loses nothing between calls: each frame is given exactly one step's time, so
    // its bank is empty again afterwards.
    TStepDriver driver;
    const long long start = MatchMillisecs();
    for (;;) {
        if (e.matchstatus == TMatchEngine::kMenu || e.matchstatus == TMatchEngine::kEnded) {
            // Play on the match screen: full time ends the match, else play resumes.
            if (e.half == 0) {
                e.matchstatus = TMatchEngine::kEnded;
                r.fullTime = true;
                return r;
            }
            // Ended with half not 0 means the match stopped early, which is reported as an error.
            if (e.matchstatus == TMatchEngine::kEnded) break;
            e.UnPauseMatch();
        }
        if (e.matchstatus != TMatchEngine::kPlaying) break;
        if (limits.steps > 0 && r.steps >= limits.steps) return r;
        // The time limit counts from the start of this Play call, not from kick-off.
        if (MatchMillisecs() - start >= limits.timeLimitMs) break;
        r.steps += driver.Frame(e, MatchClock().UpdateTime());
        if (e.m_PlayStatus == 9) {
            if (tunnelSince_ < 0) tunnelSince_ = MatchMillisecs();
            // The flag allows one skip per tunnel; leaving play status 9 rearms it.
            if (!tunnelSkipped_ && (allInPlace() || MatchMillisecs() - tunnelSince_ >= limits.tunnelWaitMs)) {
                tunnelSkipped_ = true;
                e.SkipToTunnel();
            }
        } else {
            tunnelSince_ = -1;
            tunnelSkipped_ = false;
        }
    }
    const long long clockSeconds = (MatchMillisecs() - start) / 1000;
    char clock[64];
    std::snprintf(clock, sizeof clock, "%02d:%02d", e.matchmin, e.matchsec);
    // Hours, minutes and seconds: 3725 seconds print as 1:02:05.
    char run[64];
    std::snprintf(run, sizeof run, "%lld:%02lld:%02lld", clockSeconds / 3600, clockSeconds / 60 % 60,
                  clockSeconds % 60);
    // A status still at playing here means that the time limit ran out.
    r.error = std::string(e.matchstatus == TMatchEngine::kPlaying ? "no full time after " : "the match stopped after ") +
              run + " of match time: play status " + std::to_string(e.m_PlayStatus) + " (" +
              e.GetPlayStatusAsString() + "), match clock " + clock + ", half " + std::to_string(e.half) +
              ", match status " + std::to_string(e.matchstatus);
    AppLog("Computer match: " + r.error, LOG_ERROR);
    return r;
}
