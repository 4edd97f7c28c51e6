#pragma once
// Footballers and the match ball on a laid-out pitch with known ball tuning,
// an engine that records the match statistics, and recording hooks for the
// parts a touch or a kick calls into.
#include "../actors/player_fixture.h"

#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/screen_message.h"
#include "app/locale.h"
#include "game/worldcore/pitch_geometry.h"

#include <cmath>
#include <string>
#include <vector>

namespace touchtest {

// A free kick the referee gave: its spot, kind (1 foul, 2 offside) and the
// offending side.
struct TFreeKick {
    int x, z, type, team;
};

// The engine with its statistics recorded, and the free kicks the referee
// counts (statistic 4) with the spot and announcement he gave them.
class TStatEngine : public TMatchEngine {
public:
    using TMatchEngine::TMatchEngine;
    struct TStat {
        int code = 0, team = 0;
        std::string name;
    };
    std::vector<TStat> stats;
    std::vector<TFreeKick> freeKicks;
    void AddStat(int code, int team, const std::string& name, int extra) override
    {
        stats.push_back({code, team, name});
        const TBall* ball = TBall::SelectActiveBall();
        if (code != 4 || !ball) return;
        const bool offside = !TScreenMessage::list.Empty() &&
                             TScreenMessage::list.Items().back()->message == GetLocaleText("Offside");
        freeKicks.push_back({ball->m_iSetPieceX, ball->m_iSetPieceZ, offside ? 2 : 1, team == 1 ? 2 : 1});
    }
    int Count(int code) const
    {
        int n = 0;
        for (const TStat& s : stats) n += s.code == code;
        return n;
    }
};

// Sounds asked for, by channel.
class TRecordingAudio : public TMatchAudio {
public:
    struct TPlayed {
        TMatchChannel channel;
        SoundPtr sound;
    };
    std::vector<TPlayed> played;
    std::vector<float> ballVolumes;
    bool busy = false; // every channel reports it is playing
    void Play(TMatchChannel channel, const SoundPtr& sound) override { played.push_back({channel, sound}); }
    void SetVolume(TMatchChannel channel, float volume) override
    {
        if (channel == TMatchChannel::Ball) ballVolumes.push_back(volume);
    }
    bool Playing(TMatchChannel) const override { return busy; }
};

class TRecordingView : public TMatchView {
public:
    std::vector<int> cameraCalls; // the instant argument of each call
    void UpdateCamera(TMatchEngine&, int instant) override { cameraCalls.push_back(instant); }
};

inline const std::vector<std::string> kTuning = {
    "cShrinkage=0.5",    "PitchWidth=100",      "PitchLength=150",    "TopSpeed=50",   "ShotTrajectory=6",
    "LobTrajectory=10",  "PassTrajectory=2",    "ShotPace=0.5",       "LobPace=0.4",   "PassPace=0.3",
    "KnockPower=8",      "DribblePower=2",      "cMaxAbilityError=8", "CurlMax=20",    "cMaxTopSpeed=8",
    "cFallWait=500",     "cMinTopSpeed=2"};

class TouchTest : public playertest::PlayerTest {
protected:
    void SetUp() override
    {
        Start(playertest::Body::Real);
        savedPlayerId_ = PlayerId;
        savedProgression_ = cSkillProgression;
        savedVolume_ = OpVolumeFX;
        cSkillProgression = 0.1f; // gains large enough to see
        PlayerId = 0;
        camera_match = e3d::CreateCamera();
        e3d::HideEntity(camera_match);
        SetMatchAudio(&audio);
        SetMatchView(&view);
        NewEngine();
    }
    void TearDown() override
    {
        TBall::Hooks() = {};
        SetMatchAudio(nullptr);
        SetMatchView(nullptr);
        PlayerId = savedPlayerId_;
        cSkillProgression = savedProgression_;
        OpVolumeFX = savedVolume_;
        PlayerTest::TearDown();
    }
    // A fresh engine on the test tuning (shipped: the data folder's tuning
    // file), first half, open play, side 1 attacking, with recording hooks.
    void NewEngine(int matchType = 0, bool shipped = false)
    {
        TGameObject::FreeObjectsAll();
        engine_.reset();
        fixture_.m_MatchType = matchType;
        auto e = shipped ? std::make_unique<TStatEngine>() : std::make_unique<TStatEngine>(TEngineIni::FromLines(kTuning));
        stats_ = e.get();
        engine_ = std::move(e);
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpPitch();
        engine_->half = 1;
        engine_->m_iAttackingTeam = 1;
        engine_->m_PlayStatus = 1;
        engine_->matchreport = std::make_unique<TMatchReport>();
        ball = TBall::Create(1);
        ball->m_iMatchPlayStatusWhenKicked = 1;
        TScreenMessage::Clear();
    }
    // A footballer of a side at (x, z) with every ability 50.
    TPlayer& On(int team, int selectionNo, float px, float pz, int controller = TPlayer::kComputer)
    {
        TPlayer& p = Footballer(selectionNo);
        p.m_team = team;
        p.m_controller = controller;
        p.joydevice = std::make_shared<TJoyDevice>(TEngineIni::FromLines({}));
        TPerson& s = *p.m_Person;
        for (float* a : {&s.m_AbShootingF, &s.m_AbPassingF, &s.m_AbHeadingF, &s.m_AbCrossingF, &s.m_AbDribblingF,
                         &s.m_AbSetPieceF, &s.m_AbWeakFootF, &s.m_AbControlF, &s.m_AbVisionF, &s.m_AbTacklingF,
                         &s.m_AbFlairF})
            *a = 50;
        s.m_AbPotentialF = 80;
        s.m_Confidence = 50;
        e3d::PositionEntity(p.mesh, px, 0, pz);
        return p;
    }
    // The ball at (x, y, z) with a velocity.
    void Put(float px, float py, float pz, double vx = 0, double vy = 0, double vz = 0)
    {
        e3d::PositionEntity(ball->mesh, px, py, pz);
        e3d::ResetEntity(ball->mesh);
        ball->vecVelocity.SetXYZ(vx, vy, vz);
        ball->direction = ball->GetMyDirection();
    }
    float Y(float yards) const { return Yards(yards); }
    // Puts p wide of the box 5 yards from the byline side 1 attacks in the
    // first half (a crossing position), or out of it at the centre spot.
    void CrossZone(TPlayer& p, bool in)
    {
        e3d::PositionEntity(p.mesh, in ? engine_->PenBoxR + Y(2) : 0, 0, in ? engine_->GoalLine1 - Y(5) : 0);
    }
    static void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) MatchClock().Advance();
    }
    size_t Events() const
    {
        return engine_->matchreport->l_MatchReport ? engine_->matchreport->l_MatchReport->size() : 0;
    }

    TFixture fixture_;
    TBall* ball = nullptr;
    TStatEngine* stats_ = nullptr;
    TRecordingAudio audio;
    TRecordingView view;
    const std::vector<TFreeKick>& FreeKicks() const { return stats_->freeKicks; }

private:
    int savedPlayerId_ = 0, savedVolume_ = 0;
    float savedProgression_ = 0;
};

} // namespace touchtest
