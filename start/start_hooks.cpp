/*
 * Builds the table of hooks through which the start-up reaches the game, and wires the game's
 * screens into the shell. The first StartHooks() call fills the table, then runs InstallGame,
 * which adds dispatcher rows and shell hooks in a fixed order. MakeIncludedGlobals later walks the
 * include list held in the same table and makes each unit's globals. The table, the dispatch table
 * and ShellHooks() are shared by the whole process, so whatever changes them affects later
 * callers.
 */
#include "start/start_hooks.h"

#include "app/applog.h"

#include "engine3d/engine_api.h"

#include "game/devtools/auto_stat.h"
#include "game/devtools/tvl3_export.h"
#include "app/key_names.h"
#include "game/screens/contract_screen.h"
#include "game/screens/awards_screen.h"
#include "game/screens/help_pages.h"
#include "game/screens/incident_screen.h"
#include "game/screens/kit_screen.h"
#include "game/match/play/global_joy_device.h"
#include "game/match/window/kit_match_loop.h"
#include "game/match/window/window_match.h"
#include "game/match/window/match_options.h"
#include "game/match/core/match_globals.h"
#include "game/screens/globe_preview.h"
#include "game/screens/menu_globe.h"
#include "game/screens/finance_screen.h"
#include "game/screens/relations_screen.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_ui.h"
#include "game/screens/newspaper.h"
#include "game/screens/options_screen.h"
#include "game/screens/start_screen.h"
#include "game/screens/new_player_attributes.h"
#include "game/screens/new_player_clubs.h"
#include "game/screens/new_player_details.h"
#include "game/screens/new_player_wizard.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/screens/squad_selection.h"
#include "game/screens/tactics_editor.h"
#include "game/screens/tournaments_screen.h"
#include "game/screens/fixtures_screen.h"
#include "game/screens/club_screen.h"
#include "game/screens/search_screen.h"
#include "game/shell/actor_models.h"
#include "game/screens/training_screen.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "game/shell/shell_install.h"
#include "game/sidegames/race_scene.h"
#include "game/sidegames/blackjack.h"
#include "game/sidegames/casino.h"
#include "game/sidegames/roulette.h"
#include "game/sidegames/slot_machine.h"
#include "game/sidegames/stable_screen.h"

// Works in two passes: the first lists the names with no function, the second attaches a function
// to the names it knows. The order of the name list decides the order in which globals are made;
// the order of the branches below has no effect.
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
    // Matching is by exact text. A unit that no branch names, such as "TVLTypes" or "AStar", keeps
    // its null function and is later only logged. A name spelled differently in the list and in
    // its branch would end the same way, with its globals never made and no error, so change both
    // together.
    for (auto& unit : list)
        if (unit.name == "Keynames")
            unit.makeGlobals = SetUpKeyNames;
        else if (unit.name == "Draw")
            unit.makeGlobals = MakeDrawGlobals;
        else if (unit.name == "WindowHome")
            unit.makeGlobals = [] {
                // One list entry covers three set-ups here, run one after the other, because the
                // home screen's globals and the tool tips have no entries of their own.
                MakeWindowHomeGlobals();
                SetUpHomeScreenGlobals();
                SetToolTips();
            };
        else if (unit.name == "Tournaments")
            unit.makeGlobals = SetUpTournamentsGlobals;
        else if (unit.name == "Person")
            unit.makeGlobals = SetUpPersonGlobals;
        else if (unit.name == "SquadSelect")
            unit.makeGlobals = [] {
                // The awards screen has no entry in the name list, so its globals are made along
                // with those of the squad selection.
                SetUpSquadSelectGlobals();
                SetUpAwardsGlobals();
            };
        else if (unit.name == "TacticsEd")
            unit.makeGlobals = SetUpTacticsGlobals;
        else if (unit.name == "Finances")
            unit.makeGlobals = SetUpFinancesGlobals;
        else if (unit.name == "Relations")
            unit.makeGlobals = SetUpRelationsGlobals;
        else if (unit.name == "MessageBox")
            unit.makeGlobals = SetUpMessageBoxGlobals;
        else if (unit.name == "Incidents")
            unit.makeGlobals = SetUpIncidentGlobals;
        else if (unit.name == "Contracts")
            unit.makeGlobals = SetUpContractGlobals;
        else if (unit.name == "TVLGlobe")
            unit.makeGlobals = MakeGlobeGlobals;
        else if (unit.name == "Newspaper")
            unit.makeGlobals = SetUpNewspaperGlobals;
        else if (unit.name == "Help")
            unit.makeGlobals = SetUpHelpGlobals;
        else if (unit.name == "Startgame")
            unit.makeGlobals = SetUpStartGameGlobals;
        else if (unit.name == "NewPlayer1")
            unit.makeGlobals = SetUpNewPlayerGlobals;
        else if (unit.name == "NewPlayer2")
            unit.makeGlobals = SetUpNewPlayer2Globals;
        else if (unit.name == "NewPlayer3")
            unit.makeGlobals = SetUpNewPlayer3Globals;
        else if (unit.name == "NewPlayer4")
            unit.makeGlobals = SetUpNewPlayer4Globals;
        else if (unit.name == "NewPlayer5")
            unit.makeGlobals = SetUpNewPlayer5Globals;
        else if (unit.name == "NewPlayer6")
            unit.makeGlobals = SetUpNewPlayer6Globals;
        else if (unit.name == "NewPlayer7")
            unit.makeGlobals = SetUpNewPlayer7Globals;
        else if (unit.name == "Fixtures")
            unit.makeGlobals = SetUpFixturesGlobals;
        else if (unit.name == "BlackJack")
            unit.makeGlobals = SetUpBlackJackGlobals;
        else if (unit.name == "Casino")
            unit.makeGlobals = SetUpCasinoGlobals;
        else if (unit.name == "Roulette")
            unit.makeGlobals = SetUpRouletteGlobals;
        else if (unit.name == "Slots")
            unit.makeGlobals = SetUpSlotsGlobals;
        else if (unit.name == "Club")
            unit.makeGlobals = SetUpClubGlobals;
        else if (unit.name == "KitSelect")
            unit.makeGlobals = SetUpKitSelectGlobals;
        else if (unit.name == "Match")
            unit.makeGlobals = SetUpMatchScreenGlobals;
        else if (unit.name == "MatchOptions")
            unit.makeGlobals = SetUpMatchOptionsGlobals;
        else if (unit.name == "Options")
            unit.makeGlobals = SetUpOptionsGlobals;
        else if (unit.name == "Search")
            unit.makeGlobals = SetUpSearchGlobals;
        else if (unit.name == "MatchEngine")
            unit.makeGlobals = SetUpMatchEngineGlobals;
        else if (unit.name == "TBall")
            unit.makeGlobals = SetUpBallGlobals;
        else if (unit.name == "TPlayer")
            unit.makeGlobals = SetUpPlayerGlobals;
        else if (unit.name == "Training")
            unit.makeGlobals = SetUpTrainingGlobals;
        else if (unit.name == "Stable")
            unit.makeGlobals = SetUpStableGlobals;
    return list;
}

// Returns a reference to one table that lives until the program ends, so a hook replaced by a
// caller stays replaced for everyone. Not every hook is filled here: setUpRunOnceComps, begin2D
// and end2D are left empty by this initialiser, and calling an empty std::function throws, so
// callers test a hook before they use it.
TStartHooks& StartHooks()
{
    // A function-local static is initialised once, on the first call, and before the install below
    // starts.
    static TStartHooks hooks = [] {
        TStartHooks h;
        // The main loop reaches them only in debug mode.
        h.autoStatAll = [] { AutoStatAll(); };
        h.exportTVL3Data = [] { ExportTVL3Data(); };
        h.includes = DefaultIncludes();
        // The hook's text argument is dropped here; DoDisplay gets only the flip flag.
        h.doDisplay = [](int flip, const std::string&) { return DoDisplay(flip); };
        h.checkInput = [](TFixture* fixture) { return CheckInput(fixture); };
        h.clearWorld = [] { e3d::ClearWorld(1, 1, 1); };
        h.createJoyDevice = CreateJoyDevice;
        h.setUpScreenStartGame = SetUpScreen_StartGame;
        return h;
    }();
    // A second static makes the install a one-time step that follows the table. Code that
    // InstallGame runs directly must not call StartHooks(): it would enter this initialiser again
    // while it is still running, which C++ leaves undefined. Lambdas that call it later, once the
    // install is over, are fine.
    static const bool installed = [] {
        InstallGame();
        return true;
    }();
    (void)installed;
    return hooks;
}

// Can also be called directly, before or after StartHooks(). If it ran first on its own, the first
// StartHooks() call runs it again, and the flag below turns that run into a fresh install instead
// of a doubled one.
void InstallGame()
{
    static bool installedBefore = false;
    if (installedBefore) {
        // The installs below chain onto the shell's hooks: start from none.
        ClearDispatchTable();
        // Assigning a new TShellHooks drops every hook at once, including any that a caller has
        // set by hand since the last install; those have to be set again afterwards.
        ShellHooks() = TShellHooks{};
    }
    installedBefore = true;
    // The shell goes in first, right after the reset, and the screens then build on its hooks. A
    // new screen's install belongs below this call.
    InstallShell();
    InstallModalCareerUi();
    AddTournamentsDispatchRows();
    InstallHelp();
    AddNewspaperDispatchRows();
    InstallIncidentScreen();
    AddIncidentDispatchRows();
    AddContractDispatchRows();
    AddStartScreenDispatchRows();
    AddNewPlayerDispatchRows();
    AddFixturesDispatchRows();
    // The hook is stored under the screen's name, so this text has to match the name used to
    // switch to the screen.
    ShellHooks().setUpScreen["fixturescreen"] = [] { SetUpScreen_Fixtures(); };
    AddClubDispatchRows();
    InstallClubScreen();
    AddPersonDispatchRows();
    InstallPersonScreen();
    AddAwardsDispatchRows();
    AddSquadSelectDispatchRows();
    AddTacticsDispatchRows();
    InstallCasino();
    InstallMenuGlobe();
    InstallGlobePreview();
    AddCasinoDispatchRows();
    AddFinanceDispatchRows();
    AddRelationsDispatchRows();
    AddKitDispatchRows();
    // The user's matches are played in the window.
    InstallMatch();
    InstallOptionsScreen();
    AddOptionsDispatchRows();
    AddSearchDispatchRows();
    InstallSearchScreen();
    AddTrainingDispatchRows();
    InstallStable();
    // The races are run on the 3D course (after the globe's 3D drawing, which it wraps).
    InstallRaceCourse();
    AddStableDispatchRows();
    // A career that ends returns to the start screen through its set-up.
    ShellHooks().setUpScreenStartGame = [] {
        // The hook is looked up when a career ends, not when this lambda is stored. A start-screen
        // hook replaced after the install is therefore still the one that runs, and StartHooks()
        // is not entered during the install.
        if (StartHooks().setUpScreenStartGame) StartHooks().setUpScreenStartGame();
    };
}

// If nothing has called StartHooks() before, the loop's first step also installs the game.
void MakeIncludedGlobals()
{
    for (const auto& unit : StartHooks().includes) {
        // The name is logged before the unit's function runs, so when a set-up fails, the last
        // "Include" line in the log tells which unit it was.
        AppLog("Include " + unit.name);
        if (unit.makeGlobals) unit.makeGlobals();
    }
}
