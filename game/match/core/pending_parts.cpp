// The match's parts still being built: each answers neutrally (0, nothing,
// no entity) and logs its name once, so a step that reaches one shows in the
// log and fails a strict test run. A part's block goes when the part lands.
#include "game/match/actors/joy_device.h"
#include "game/match/actors/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/pitch/ball.h"
#include "game/model/null_member.h"
#include "game/world/core/pitch_geometry.h"

#include <string>




// ==== engine (the loop without screens) ====  (begin engine)
int TMatchEngine::LoadMatchOptions()
{
    NullMemberReached("TMatchEngine::LoadMatchOptions");
    return 0;
}

int TMatchEngine::CheckComManagement()
{
    NullMemberReached("TMatchEngine::CheckComManagement");
    return 0;
}

int TMatchEngine::UpdateAfterSubs(int)
{
    NullMemberReached("TMatchEngine::UpdateAfterSubs");
    return 0;
}

int TMatchEngine::UnPauseMatch()
{
    NullMemberReached("TMatchEngine::UnPauseMatch");
    return 0;
}

int TMatchEngine::EndMatch()
{
    NullMemberReached("TMatchEngine::EndMatch");
    return 0;
}

// ==== (end engine)
