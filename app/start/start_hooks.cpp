#include "app/start/start_hooks.h"

#include "game/devtools/auto_stat.h"
#include "game/devtools/tvl3_export.h"
#include "app/key_names.h"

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
    for (auto& unit : list)
        if (unit.name == "Keynames") unit.makeGlobals = SetUpKeyNames;
    return list;
}

TStartHooks& StartHooks()
{
    static TStartHooks hooks = [] {
        TStartHooks h;
        // The main loop reaches them only in debug mode.
        h.autoStatAll = [] { AutoStatAll(); };
        h.exportTVL3Data = [] { ExportTVL3Data(); };
        h.includes = DefaultIncludes();
        return h;
    }();
    return hooks;
}
