#pragma once
// Footballers in a fresh engine world: the data folder is the built one
// (Player.kqf), a temporary one holding the test skeleton, or an empty one
// (no model at all); a match engine with known tuning values runs.
#include "app/applog.h"
#include "app/program_constants.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/global.h"
#include "game/match/play/player.h"
#include "game/match/play/player_skeleton.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/ball.h"
#include "game/model/fixture.h"
#include "game/model/person.h"
#include "game/match/core/match_fixture.h"
#include "game/shell/actor_models.h"
#include "platform/system.h"
#include "support/folder_swap.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace playertest {

enum class Body { Real, Skeleton, Missing };

inline const char* BodyName(Body b) { return b == Body::Real ? "Real" : b == Body::Skeleton ? "Skeleton" : "Missing"; }

using matchtest::TLogCapture;

class PlayerTest : public ::testing::Test {
protected:
    void Start(Body body)
    {
        SetNullBackend(true);
        e3d::TGlobal::InitEngineModule();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        ResetPlayerModel();
        savedRate_ = cUpdatesPerSec;
        cUpdatesPerSec = 100;
        if (body == Body::Real) {
            folders_.App(testsupport::dataDir());
        } else {
            if (body == Body::Skeleton) {
                std::filesystem::create_directories(data_.path() / "Media/Player");
                ASSERT_TRUE(playerskeleton::Write((data_.path() / "Media/Player/Player.kqf").string()));
            }
            folders_.App(data_.str());
        }
        folders_.Save(save_.str());
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
        engine_->cShrinkage = 0.5f;
        engine_->cPlayerRadius = 8;
        engine_->cMinAcceleration = 1, engine_->cMaxAcceleration = 3;
        engine_->cMinTopSpeed = 2, engine_->cMaxTopSpeed = 6;
        engine_->cReplayLength = 5000;
        engine_->pitchscale = 5;
    }
    void SetUp() override { Start(Body::Real); }
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        TGameObject::sortby = 0;
        engine_.reset();
        people_.clear();
        ResetPlayerModel();
        e3d::TGlobal::ClearWorld(1, 1, 1);
        cUpdatesPerSec = savedRate_;
        folders_.Restore();
    }
    // A person of the squads: selection number, height (cm), weight (kg).
    TPerson& Person(int selectionNo = 5, int height = 180, int weight = 75)
    {
        auto p = std::make_unique<TPerson>();
        p->m_Id = 1000 + static_cast<int>(people_.size());
        p->m_LastName = "Tester" + std::to_string(people_.size());
        p->m_SelectionNo = selectionNo;
        p->m_Height = height;
        p->m_Weight = weight;
        p->m_AbPaceF = 50, p->m_AbAccelerationF = 25, p->m_AbStrengthF = 40;
        p->m_Foot = 1;
        people_.push_back(std::move(p));
        return *people_.back();
    }
    TPlayer& Footballer(int selectionNo = 5, int replay = 0)
    {
        TPlayer* p = TPlayer::Create(Person(selectionNo), replay);
        p->m_team = 1;
        return *p;
    }
    // A fresh engine (of a test's own kind, if given) on the shipped tuning
    // file (or the lines given) and pitch, first half, side 1 attacking, in
    // play, and its match ball.
    template <class Engine = TMatchEngine>
    void NewEngine(int matchType = 0, const std::vector<std::string>* lines = nullptr)
    {
        TGameObject::FreeObjectsAll();
        engine_.reset();
        fixture_.m_MatchType = matchType;
        engine_ = lines ? std::make_unique<Engine>(TEngineIni::FromLines(*lines)) : std::make_unique<Engine>();
        engine_->SetUpEngine(&fixture_, 0, 0, 0);
        engine_->SetUpPitch();
        engine_->half = 1;
        engine_->m_iAttackingTeam = 1;
        engine_->m_PlayStatus = 1;
        ball_ = TBall::Create(1);
    }
    // A footballer of a side at (x, z) in world units.
    TPlayer& On(int team, int selectionNo, float px, float pz)
    {
        TPlayer& p = Footballer(selectionNo);
        p.m_team = team;
        e3d::PositionEntity(p.mesh, px, 0, pz);
        return p;
    }
    // The engine's animation state of a mesh.
    static const e3d::TEntity& Anim(const TPlayer& p) { return *p.mesh; }
    // Runs the 3D world until the mesh stops animating (at most n updates).
    static void RunOut(const TPlayer& p, int n = 5000)
    {
        for (int i = 0; i < n && e3d::Animating(p.mesh); ++i) e3d::UpdateWorld(1);
    }

    std::unique_ptr<TMatchEngine> engine_;
    TFixture fixture_;
    TBall* ball_ = nullptr;
    std::vector<std::unique_ptr<TPerson>> people_;
    testsupport::TempDir data_, save_;

private:
    testsupport::FolderSwap folders_;
    int savedRate_ = 0;
};

} // namespace playertest
