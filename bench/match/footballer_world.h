#pragma once
// A headless 3D world for the footballer benchmarks: the footballer model of
// the built data folder, a match engine on default tuning at 100 steps a
// second, and the people behind the footballers made in it.
#include "bench_world.h"
#include "game/match/core/match_engine.h"
#include "game/model/person.h"

#include <memory>
#include <vector>

struct TFootballerWorld {
    TFootballerWorld()
    {
        StartBenchWorld();
        engine = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
    }
    ~TFootballerWorld()
    {
        TGameObject::FreeObjectsAll();
        engine.reset();
        ResetPlayerModel();
        e3d::TGlobal::ClearWorld(1, 1, 1);
    }
    TFootballerWorld(const TFootballerWorld&) = delete;
    TFootballerWorld& operator=(const TFootballerWorld&) = delete;

    // A footballer of 180 cm and 75 kg with the next person id from 100.
    TPlayer* Add(int team, int selectionNo)
    {
        auto p = std::make_unique<TPerson>();
        p->m_Id = 100 + static_cast<int>(people.size());
        p->m_LastName = "Bench";
        p->m_SelectionNo = selectionNo;
        p->m_Height = 180;
        p->m_Weight = 75;
        TPlayer* f = TPlayer::Create(*p, 0);
        f->m_team = team;
        people.push_back(std::move(p));
        return f;
    }

    std::unique_ptr<TMatchEngine> engine;
    std::vector<std::unique_ptr<TPerson>> people;
};
