#pragma once
// Where the start-up, the main loop and the shutdown reach subsystems that
// are filled in by the layers that own them (the display and event dispatch
// of the shell, the start screen, the 3D engine, the season loop's lists,
// the debug tools). Each hook that is not set does the minimal thing noted
// beside it, so the program runs before those layers exist.
#include <functional>
#include <string>
#include <vector>

class TFixture;

struct TStartHooks {
    // One frame: draw and present (flip 1). The shell's DoDisplay; unset:
    // MinimalDoDisplay.
    std::function<int(int flip, const std::string& text)> doDisplay;
    // Dispatches GUI events (the fixture of a match being played, or null).
    // The shell's CheckInput; unset: MinimalCheckInput.
    std::function<int(TFixture* fixture)> checkInput;
    // Shows and fills the start screen. Unset: switches to "startscreen".
    std::function<int()> setUpScreenStartGame;
    // Debug keys of the main loop (Left Ctrl + A, Left Ctrl + 3). Unset: nothing.
    std::function<void()> autoStatAll;
    std::function<void()> exportTVL3Data;
    // The one-time competitions of "Settings/RunOnceComps.ini". Unset: nothing.
    std::function<void()> setUpRunOnceComps;
    // Makes the user's controller of the match (globaljoydevice1) and
    // installs it as the controller settings. Unset: nothing.
    std::function<void()> createJoyDevice;
    // The 3D engine around 2D drawing and at the end. Unset: nothing.
    std::function<void()> begin2D;
    std::function<void()> end2D;
    std::function<void()> clearWorld;

    // The globals of each source unit, made in include order after the
    // constants (the gadget references of every screen and the like). The
    // name is logged as "Include <name>"; a unit without globals has none.
    struct TInclude {
        std::string name;
        std::function<void()> makeGlobals;
    };
    std::vector<TInclude> includes;
};

// The start-up's hooks; the first call installs the game (InstallGame).
TStartHooks& StartHooks();
// The include order with the units built so far connected.
std::vector<TStartHooks::TInclude> DefaultIncludes();
// The game's composition root for a window: the shell (InstallShell), the
// message box's UI, every screen's set-up hooks and dispatcher rows and the
// kit screen's match day. StartHooks() runs it once; a later call (a window
// test's fresh start in the same process) first empties the dispatch table
// and the shell's hooks, so nothing is chained or added twice.
void InstallGame();
// Makes the globals of each of StartHooks().includes in order, logging
// "Include <name>" for each (the start-up's step once the layouts are read).
void MakeIncludedGlobals();
