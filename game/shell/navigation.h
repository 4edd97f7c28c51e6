#pragma once
// The handlers of the navigation panel and the title bar: screen switches,
// the play button, options, help and quitting a career.
#include <string>

class TFixture;

// Switches to the screen, runs its registered set-up (or, for a screen with
// a layout but no set-up yet, only the title bar's) and offers its tip.
// Nothing for a screen that does not exist. Returns 0.
int ShowScreen(const std::string& screen, const std::string& tip);

int ButtonHome();
// The fixtures screen shows one day's matches (0) or the viewed club's
// season (1).
extern int gClubFixtures;

// The day's fixtures screen (the day loop stops on it).
int ButtonFixtures();
// The fixtures screen on the viewed club's season (the club screen's button).
int ButtonClubFixtures();
// Opens the options screen, or leaves it (saving) for the screen it was
// opened from.
int ButtonOptions();
int ButtonHelp();
// Moves the career on (the day loop), or plays on in a running match.
int ButtonPlay(TFixture* fixture);
// Asks, saves and backs up the career, and returns to the start screen.
int ButtonQuit();
int EndGameSession();

// The screen that was shown when the options screen was opened.
const std::string& OptionsReturnScreen();
