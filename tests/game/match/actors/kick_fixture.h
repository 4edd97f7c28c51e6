#pragma once
// The touch fixture on the shipped pitch and tuning file: footballers with
// every ability 50, the match ball, an engine that records the statistics,
// first half, side 1 attacking, in play.
#include "../pitch/touch_support.h"

#include "game/model/null_member.h"

#include <algorithm>
#include <string>

namespace kicktest {

class KickTest : public touchtest::TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        savedClubId_ = PlayerClubId;
        PlayerClubId = 0;
        NewMatch();
    }
    void TearDown() override
    {
        PlayerClubId = savedClubId_;
        TouchTest::TearDown();
    }
    void NewMatch(int matchType = 0) { NewEngine(matchType, true); }
    // The world position of a bone.
    static void BoneAt(const e3d::EntityPtr& bone, float& bx, float& by, float& bz)
    {
        e3d::TFormPoint(0, 0, 0, bone, nullptr);
        bx = e3d::TFormedX(), by = e3d::TFormedY(), bz = e3d::TFormedZ();
    }
    // The ball at rest at a bone, moved by (dx, dy, dz).
    void PutAt(const e3d::EntityPtr& bone, float dx = 0, float dy = 0, float dz = 0)
    {
        float bx = 0, by = 0, bz = 0;
        BoneAt(bone, bx, by, bz);
        Put(bx + dx, by + dy, bz + dz);
    }
    static long long Now() { return MatchMillisecs(); }
    static float Gs() { return MatchClock().GameSpeed(); }
    // A part still pending was asked for (its stand-in logs its name).
    static bool Asked(const std::string& name)
    {
        const auto names = NullMembersReached();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

private:
    int savedClubId_ = 0;
};

} // namespace kicktest
