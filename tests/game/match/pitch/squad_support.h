#pragma once
// The touch tests' pitch and engine with both sides' squads: every
// footballer put on the pitch through Member is in his side's squad, and the
// match is being played.
#include "touch_support.h"

#include "game/model/club.h"
#include "game/model/screen_message.h"

#include <memory>

namespace touchtest {

class SquadTest : public TouchTest {
protected:
    void TearDown() override
    {
        engine_->Club1 = engine_->Club2 = nullptr;
        TouchTest::TearDown();
    }
    // A new engine (first half, in play, being played) with empty squads
    // and no screen messages.
    void FreshSquads(int matchType)
    {
        NewEngine(matchType);
        club1_.l_Squad.Clear();
        club2_.l_Squad.Clear();
        engine_->Club1 = &club1_;
        engine_->Club2 = &club2_;
        engine_->matchstatus = TMatchEngine::kPlaying;
        TScreenMessage::Clear();
    }
    // A footballer on the pitch, standing on his destination, and in his
    // side's squad.
    TPlayer& Member(int team, int selectionNo, float px, float pz)
    {
        TPlayer& p = On(team, selectionNo, px, pz);
        p.m_desX = px, p.m_desZ = pz;
        (team == 1 ? club1_ : club2_).l_Squad.Append(std::shared_ptr<TPerson>(p.m_Person, [](TPerson*) {}));
        return p;
    }

    TClub club1_, club2_;
};

} // namespace touchtest
