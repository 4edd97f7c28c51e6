/*
 * Points the match's set-up hooks at the functions in looks; the two colour hooks are passed no
 * engine, so they work on the global matchengine and return 0 while there is none.
 */
#include "game/match/view/match_looks.h"

#include "game/match/core/match_engine.h"
#include "game/match/teams/teams.h"

void InstallMatchLooks()
{
    TTeamsHooks& h = TeamsHooks();
    h.setUpColoursAll = [] { return matchengine ? looks::SetUpColoursAll(*matchengine) : 0; };
    h.setUpCursorColourAll = [] { return matchengine ? looks::SetUpCursorColourAll(*matchengine) : 0; };
    h.setUpStadium = [](TMatchEngine& e) { return looks::SetUpStadium(e); };
    h.setUpFans = [](TMatchEngine& e) { return looks::SetUpFans(e); };
    h.createFlag = [](TMatchEngine& e, int side, const std::string& path, int front) {
        return looks::CreateFlag(e, side, path, front);
    };
    h.freeLooks = [](TMatchEngine&) { looks::FreeLooks(); };
}
