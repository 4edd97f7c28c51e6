#pragma once
// The match's core tests start and end with an empty 3D world, no game
// objects and no engine.
#include "app/applog.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "engine3d/scene/global.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace matchtest {

// An empty 3D world. The match camera goes with the world it was made in:
// a handle kept past the clear points at a freed entity, which nothing can
// be made under (the game clears its world only when it ends).
inline void ClearMatchWorld()
{
    e3d::TGlobal::ClearWorld(1, 1, 1);
    camera_match.reset();
}

// The null backend, an empty 3D world and both generators at the seeds a
// program starts with, as every headless match test starts (and a career
// test ends) with: what an earlier test in the same process drew or built
// does not change a later one.
inline void StartHeadless3D()
{
    SetNullBackend(true);
    e3d::TGlobal::InitEngineModule();
    ClearMatchWorld();
    SeedRnd(kFirstGameSeed);
    FxSeedRnd(kFirstFxSeed);
}

// The log lines written while it lives, without their line ends and the
// "Logging ..." marks.
class TLogCapture {
public:
    TLogCapture()
    {
        AppLogMode(1, [this](const std::string& l) {
            std::string line = l;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            if (line.rfind("Logging", 0) != 0) lines.push_back(line);
        });
    }
    ~TLogCapture() { AppLogMode(0); }
    // How many lines hold part.
    int Count(const std::string& part) const
    {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

// A game object that writes what it is asked to do into a trace, moves one
// unit along x per step, and can run a callback when it is updated or freed.
class TTraced : public TGameObject {
public:
    TTraced(std::vector<std::string>& trace, std::string name, int type = kPlayer) : trace_(trace), name_(std::move(name))
    {
        obType = type;
        mesh = e3d::CreatePivot();
        meta_entity = e3d::CreatePivot();
        cursor = e3d::CreateSprite();
    }
    std::function<void()> onUpdate, onFree;
    float diveX = 0, diveZ = 0;

    void Place(float px, float py, float pz) { e3d::PositionEntity(mesh, px, py, pz); }
    void PlaceMeta(float px, float pz) { e3d::PositionEntity(meta_entity, px, 0, pz); }

    void Update() override
    {
        trace_.push_back(name_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void MoveAndGroove() override
    {
        trace_.push_back(name_ + ".Move");
        e3d::PositionEntity(mesh, GetX() + 1, GetY(), GetZ());
    }
    void Draw() override { trace_.push_back(name_ + ".Draw"); }
    void DoText() override { trace_.push_back(name_ + ".Text"); }
    void AddReplayFrame(int frame) override { trace_.push_back(name_ + ".Frame" + std::to_string(frame)); }

protected:
    void FreeObjectSpecifics() override
    {
        trace_.push_back(name_ + ".Free");
        if (onFree) onFree();
    }
    bool DiveSpot(float& sx, float& sz) const override
    {
        sx = diveX, sz = diveZ;
        return true;
    }

private:
    std::vector<std::string>& trace_;
    std::string name_;
};

class MatchCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartHeadless3D();
        savedRate_ = cUpdatesPerSec;
        savedSpeed_ = cGameSpeed;
        cUpdatesPerSec = 100;
        cGameSpeed = 60;
    }
    void TearDown() override
    {
        TGameObject::FreeObjectsAll();
        TGameObject::Hooks() = {};
        SetPitchScale(0);
        cUpdatesPerSec = savedRate_;
        cGameSpeed = savedSpeed_;
        ClearMatchWorld();
    }
    std::vector<std::string> trace;

private:
    int savedRate_ = 0;
    float savedSpeed_ = 0;
};

} // namespace matchtest
