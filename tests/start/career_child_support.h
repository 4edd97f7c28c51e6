#pragma once
// The game side of the window tests that run a career: the default career
// of the small test world, made as the start screen's wizard makes it.
#include "app/datetime.h"
#include "app/globals.h"
#include "game/match/window/window_match.h"
#include "game/model/incident.h"
#include "game/ports.h"
#include "game/worldcore/db_helpers.h"
#include "game/screens/kit_screen.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_ui.h"
#include "game/screens/modal_frame.h"
#include "game/screens/start_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_career_ui.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
#include "start/start_hooks.h"
#include "support/career_db.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

// With nobody at the window, each of the user's matches is passed as a
// person passes it without playing: Play on the kit screen and on the
// line-up, Skip on the match screen and Yes to its question, Play after
// full time; each press through the GUI's event queue as a click would
// press it.
inline void PlayThroughKitScreens()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    auto pass = ModalFramePass();
    ModalFramePass() = [pass] {
        pass();
        const auto shown = [](vek_TGadget* g) { return g && g->gHidden == 0; };
        const int match = GetMatchEngineStatus();
        // The match's questions (skip, quit) and notes are answered Yes.
        if (bMessageBoxIsUp) {
            if (match != 0 && shown(btn_MessageBox_Yes)) vek_CreateEvent(vek_EventGadgetSelect, btn_MessageBox_Yes);
            return;
        }
        vek_TGadget* press = nullptr;
        if (vek_ScreenName() == "kitscreen") press = btn_MatchPlay;
        else if (match == 1 && vek_ScreenName() == "clubscreen") press = btn_Play;
        else if (match == 3 && vek_ScreenName() == "matchscreen") press = shown(btn_MatchQuit) ? btn_MatchQuit : btn_MatchPlay;
        if (press) vek_CreateEvent(vek_EventGadgetSelect, press);
    };
}

// Makes the default career with nobody at the message boxes (the shell's UI
// answers them as Enter) and nobody to answer life incidents (none are
// defined, so the day loop does not stop on one); ends the program with
// code 3 when it fails. Nobody stands at the kit screen either, unless the
// test itself plays it.
inline void MakeDefaultCareerOrExit(bool kitScreenPlayed = true)
{
    gCareerFileWait = 0;
    InstallShellCareerUi();
    if (kitScreenPlayed) PlayThroughKitScreens();
    if (StartNewCareer(testsupport::DefaultNewCareer()) != TNewCareerResult::Ok) {
        std::fprintf(stderr, "The career could not be made\n");
        std::_Exit(3);
    }
    TIncident::list.clear();
    TIncident::newgirllist.clear();
}

// The start screen's set-up of a game whose first start makes the default
// career and enters it (enter runs once it is made: the home screen, say);
// every later start shows the plain start screen, then runs again.
inline void MakeCareerOnFirstStart(std::function<void()> enter, std::function<void()> again = nullptr,
                                   bool kitScreenPlayed = true)
{
    StartHooks().setUpScreenStartGame = [enter = std::move(enter), again = std::move(again), kitScreenPlayed] {
        static bool made = false;
        if (made) {
            vek_SetScreen("startscreen", 1);
            if (again) again();
            return 0;
        }
        made = true;
        MakeDefaultCareerOrExit(kitScreenPlayed);
        enter();
        return 0;
    };
}

// Plays the days before the user's first match before the window shows,
// so that match's day is the next to play, and shows the home screen.
inline void PlayToUsersMatchDay()
{
    auto day = [](const TDateTime& d) { return TDateTime::Get_String(d, "YYYY-MM-DD"); };
    for (int turn = 0; turn < 400; ++turn) {
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        if (!next || day(*next) <= day(dateGame)) break;
        ShellHooks().playTime(0);
    }
    if (ShellHooks().setGlobeActive) ShellHooks().setGlobeActive(0);
    ButtonHome();
}

// The open career closed: the start screen as a new user sees it.
inline int CloseCareerToStartScreen()
{
    db.Close();
    dbGame = "TVL4.db";
    PlayerId = PlayerClubId = 0;
    return SetUpScreen_StartGame();
}

// The start screen's set-up of a match test's game. The first start makes
// the default career with nobody at its message boxes nor at the kit screen
// (the test plays its match), gives it the game's own boxes when gameBoxes
// (the shell's answer them as Enter otherwise), runs adjust (a
// player-manager, say), then closes it again for a quick match (quick) or
// plays to the user's match day. A later start shows the start screen.
inline void MakeCareerForMatch(bool quick, bool gameBoxes = true, std::function<void()> adjust = nullptr)
{
    StartHooks().setUpScreenStartGame = [quick, gameBoxes, adjust = std::move(adjust)] {
        static bool made = false;
        if (made) {
            if (quick) return SetUpScreen_StartGame();
            vek_SetScreen("startscreen", 1);
            return 0;
        }
        made = true;
        MakeDefaultCareerOrExit(false);
        if (gameBoxes) InstallModalCareerUi();
        if (adjust) adjust();
        if (quick) return CloseCareerToStartScreen();
        PlayToUsersMatchDay();
        return 0;
    };
}

// The user as a player-manager: he picks and changes his side himself.
inline void MakeUserPlayerManager()
{
    UpdateDatabaseInt("person", "classification", 1, PlayerId);
    PlayerClass = 1;
}

// The same for a kit screen test: the shell answers the message boxes.
inline void MakeCareerForKitScreen(bool quick) { MakeCareerForMatch(quick, false); }

// " date=YYYY-MM-DD nextfix=YYYY-MM-DD" of the open career: the game's date
// and the user's club's next fixture ("-" for none).
inline std::string NextFixtureWords()
{
    auto day = [](const TDateTime& d) { return TDateTime::Get_String(d, "YYYY-MM-DD"); };
    const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
    return " date=" + day(dateGame) + " nextfix=" + (next ? day(*next) : std::string("-"));
}
