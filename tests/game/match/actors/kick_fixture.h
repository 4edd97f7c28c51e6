#pragma once
// Footballers and the match ball on the shipped pitch and tuning file at
// 10 ms steps and game speed 60, first half, side 1 attacking, in play, with
// an engine that records the match statistics. The parts built elsewhere
// answer neutrally unless a test sets their hooks.
#include "../pitch/touch_support.h"

#include "engine3d/engine_api.h"
#include "game/match/core/match_clock.h"
#include "game/model/null_member.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kicktest {

class KickTest : public playertest::PlayerTest {
protected:
    void SetUp() override
    {
        Start(playertest::Body::Real);
        savedSpeed_ = cGameSpeed;
        savedPlayerId_ = PlayerId, savedClubId_ = PlayerClubId;
        savedProgression_ = cSkillProgression;
        cGameSpeed = 60;
        PlayerId = 0, PlayerClubId = 0;
        cSkillProgression = 0.1f; // gains large enough to see
        camera_match = e3d::CreateCamera();
        e3d::HideEntity(camera_match);
        SetMatchAudio(&audio_);
        SetMatchView(&view_);
        NewMatch();
    }
    void TearDown() override
    {
        TPlayer::MotionHooks() = {};
        TBall::TouchHooks() = {};
        TGameObject::FreeObjectsAll();
        SetMatchAudio(nullptr);
        SetMatchView(nullptr);
        PlayerId = savedPlayerId_, PlayerClubId = savedClubId_;
        cSkillProgression = savedProgression_;
        cGameSpeed = savedSpeed_;
        PlayerTest::TearDown();
    }
    // A fresh engine and ball; the clock starts afresh with it.
    void NewMatch(int matchType = 0)
    {
        TGameObject::FreeObjectsAll();
        engine_.reset();
        fixture_.m_MatchType = matchType;
        auto e = std::make_unique<touchtest::TStatEngine>();
        stats = e.get();
        engine_ = std::move(e);
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpPitch();
        engine_->half = 1;
        engine_->m_iAttackingTeam = 1;
        engine_->m_PlayStatus = 1;
        ball = TBall::Create(1);
        ball->m_iMatchPlayStatusWhenKicked = 1;
    }
    // A footballer of a side at (x, z) in world units, every ability 50.
    TPlayer& On(int team, int selectionNo, float px, float pz, int controller = TPlayer::kComputer)
    {
        TPlayer& p = PlayerTest::On(team, selectionNo, px, pz);
        p.m_controller = controller;
        TPerson& s = *p.m_Person;
        for (float* a : s.Abilities()) *a = 50;
        s.m_AbPotentialF = 80;
        s.m_Confidence = 50;
        s.m_EnergyF = 100;
        p.SetUpAttributes();
        p.Joy();
        return p;
    }
    // The world position of a bone.
    static void BoneAt(const e3d::EntityPtr& bone, float& bx, float& by, float& bz)
    {
        e3d::TFormPoint(0, 0, 0, bone, nullptr);
        bx = e3d::TFormedX(), by = e3d::TFormedY(), bz = e3d::TFormedZ();
    }
    // The ball at (x, y, z) with a velocity along x (speed) or a vector.
    void Put(float px, float py, float pz, double vx = 0, double vy = 0, double vz = 0)
    {
        e3d::PositionEntity(ball->mesh, px, py, pz);
        e3d::ResetEntity(ball->mesh);
        ball->vecVelocity.SetXYZ(vx, vy, vz);
        ball->direction = ball->GetMyDirection();
    }
    // The ball at a bone, moved by (dx, dy, dz).
    void PutAt(const e3d::EntityPtr& bone, float dx = 0, float dy = 0, float dz = 0)
    {
        float bx = 0, by = 0, bz = 0;
        BoneAt(bone, bx, by, bz);
        Put(bx + dx, by + dy, bz + dz);
    }
    static void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) MatchClock().Advance();
    }
    static long long Now() { return MatchMillisecs(); }
    static float Gs() { return MatchClock().GameSpeed(); }
    float Y(float yards) const { return yards * engine_->pitchscale; }
    // A part still pending was asked for (its stub logs its name).
    static bool Asked(const std::string& name)
    {
        const auto names = NullMembersReached();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    touchtest::TStatEngine* stats = nullptr;
    TBall* ball = nullptr;

private:
    touchtest::TRecordingAudio audio_;
    touchtest::TRecordingView view_;
    float savedSpeed_ = 0, savedProgression_ = 0;
    int savedPlayerId_ = 0, savedClubId_ = 0;
};

} // namespace kicktest
