#pragma once
// What the shell calls in layers that are built above it (the screens, the
// match, the 3D engine, the casino and the race, the start screen). Each
// hook that is not set does the minimal thing noted beside it, so the shell
// runs before those layers exist; tests set their own.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/model/club.h"
#include "game/model/person.h"
#include "game/ports.h"
#include "platform/image.h"

#include <vector>

class TFixture;

struct TShellHooks {
    // Screen set-up functions by screen name ("homescreen" -> SetUpScreen_Home).
    // A screen without one is not shown by the navigation handlers.
    std::map<std::string, std::function<void()>> setUpScreen;

    // The running match's or race's status (0: none). Unset: 0.
    std::function<int()> matchEngineStatus;
    // The match screen's play button. Unset: nothing.
    std::function<void(TFixture*)> buttonPlayDuringMatch;
    // The day loop (quiet 0 from the play button). Unset: nothing.
    std::function<void(int quiet)> playTime;
    // Career file: save, backup. Unset: nothing.
    std::function<void()> saveGame;
    std::function<void()> backupSaveFile;
    // The modal help of the current screen. Unset: logged once, nothing shown.
    std::function<void()> doHelp;
    // The start screen after a career ends. Unset: switches to "startscreen".
    std::function<void()> setUpScreenStartGame;
    // Leaving a career: the new player's preview mesh, the casino's buttons,
    // the menu globe made active again. Unset: nothing.
    std::function<void()> leaveCareer;
    // A horse race engine exists; ending it makes the race loop call quit
    // again. Unset: no race.
    std::function<bool()> raceRunning;
    std::function<void()> endRace;

    // The loading screen shows the globe's stadium panel (a stadium list, no
    // match, the globe active). Unset: no.
    std::function<bool()> showStadiumWhileLoading;

    // The 3D part of a frame by engine status (globe, match or race world).
    // Unset: the main background picture.
    std::function<void(int status)> do3D;
    // One frame of the casino table of a screen, by screen name. Unset: nothing.
    std::map<std::string, std::function<void()>> casinoMain;
    // The slot machine's small mode: its full-screen picture, or null while
    // it runs in its normal mode (or is not built). Unset: normal mode.
    std::function<ImagePtr()> slotMachineMiniPicture;
    // A quit request: the casino table settles a hand or spin under way at
    // once, without drawing, and the stable refunds the bets of a race not
    // run, so no stake is lost or paid twice. Unset: logged once.
    std::function<void()> settleGames;
    // The casino's bet boxes refilled in the display currency (the options
    // screen's currency box). Unset: nothing.
    std::function<void()> setUpBetAmounts;
    // The small slot machine for spending time with people (relation id 2,
    // 3, 5, 6, 7 or 10; the relations screen). Unset: logged.
    std::function<void(int relationId)> setUpSlotMachine;
    // The match weather after the world was drawn; its result is DoDisplay's.
    // Unset: no match engine, the frame flips normally.
    std::function<bool()> matchEngineExists;
    std::function<int()> doWeather;

    // The home screen's parts that other screens own. Unset: nothing.
    // Empties the person, club and nation id lists of the selection combos.
    std::function<void()> clearSelectionLists;
    // Fills the person profile and health panels and the club profile panel
    // for the home screen (club may be null: a user without a club).
    std::function<void(const TPerson::Ptr& person, const TClub::Ptr& club)> setUpProfilePanels;
    // Refills the title bar's nation, club and person selectors after the
    // user's objects were reloaded (the club screen). Unset: nothing.
    std::function<void()> updateNationComboList;
    // The training screen's ability news table.
    std::function<void(const std::vector<TNewsListRow>& rows)> showAbilityNews;

    // The easing of the channel volumes toward the options (music). Unset:
    // the volumes are set to the options at once.
    std::function<void()> updateVolumes;
    // The globe cameras' clear colour after a colour change. Unset: nothing.
    std::function<void()> updateGlobeCameraColour;
    // The system's events while the colour picker is held. Unset: PollSystem.
    std::function<void()> pumpEvents;

    // The menu globe turning or still (the options screen's globe box and a
    // loaded career's setting; the globe fills it). Unset: logged once.
    std::function<void(int active)> setGlobeActive;
    // The running match's own channel volumes after the options changed them
    // (the match fills it). Unset: logged once.
    std::function<void()> matchUpdateVolumes;
};

TShellHooks& ShellHooks();

// The running match's or race's status through the hook (0 without one).
int GetMatchEngineStatus();
