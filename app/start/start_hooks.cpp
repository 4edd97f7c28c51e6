/*
 * Builds the shared start hooks, which hold a list of named units, two of them with a function
 * that sets up their globals. StartHooks creates the object on its first call and takes the list
 * from DefaultIncludes. Later calls return a reference to that same object, so a change made
 * through it stays visible to them.
 */
#include "app/start/start_hooks.h"

#include "app/key_names.h"
#include "game/screens/tournaments_screen.h"

std::vector<TStartHooks::TInclude> DefaultIncludes()
{
    std::vector<TStartHooks::TInclude> list;
    for (const char* name :
         {"TVLTypes",   "SQLFunctions", "FixtureData", "MainGameFunctions", "FixtureFunctions", "Gets",
          "Draw",       "LoadSave",     "WindowHome",  "Tournaments",       "Club",             "Person",
          "Options",    "Fixtures",     "SquadSelect", "Manager",           "TacticsEd",        "BlackJack",
          "Casino",     "Match",        "Keynames",    "MatchOptions",      "Roulette",         "Search",
          "Stable",     "Slots",        "Training",    "Finances",          "Relations",        "Incidents",
          "Contracts",  "RaceEngine",   "MatchEngine", "TGameObject",       "TBall",            "TPlayer",
          "THorse",     "TJoydevice",   "AStar",       "TWeather",          "TVLGlobe",         "Startgame",
          "NewPlayer1", "NewPlayer2",   "NewPlayer3",  "NewPlayer4",        "NewPlayer5",       "NewPlayer6",
          "NewPlayer7", "MessageBox",   "KitSelect",   "Newspaper",         "Help"})
        list.push_back({name, nullptr});
    // Names are compared exactly, and a unit that matches neither keeps its null makeGlobals. The
    // loop needs a reference, since a copy would lose the assignment.
    for (auto& unit : list)
        if (unit.name == "Keynames")
            unit.makeGlobals = SetUpKeyNames;
        else if (unit.name == "Tournaments")
            unit.makeGlobals = SetUpTournamentsGlobals;
    return list;
}

TStartHooks& StartHooks()
{
    static TStartHooks hooks = [] {
        TStartHooks h;
        h.includes = DefaultIncludes();
        return h;
    }();
    return hooks;
}
