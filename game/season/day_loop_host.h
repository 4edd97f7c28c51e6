#pragma once
// What the day loop and the season start reach in the layers above the
// season: the loading screen's progress bar, frames, sounds, screen changes,
// saving the career, and the daily jobs of the parts built later (horses;
// the weekly money and free time are life rules the loop calls itself).
// The base class is the headless version: it draws and plays nothing, saves
// nothing and runs none of those jobs, and it only remembers the name of the
// screen it was asked to show, so that the loop's "is the fixtures screen
// up?" test works without a window.
#include <string>

class TDayLoopHost {
public:
    virtual ~TDayLoopHost() = default;

    // The loading screen's progress (0 and above 99 switch back to the
    // screen that was shown before). The text is a language key or shown
    // text; "Please Wait" stands for its language text.
    virtual void SetProgressBar(int percent, const std::string& text) {}
    // One frame of the main display.
    virtual void DoDisplay() {}
    // The title bar's date.
    virtual void UpdatePanelDate() {}
    // GUI sounds: 0 click and 1 open (only while the effects channel is
    // quiet), 2 newspaper, 3 personal news, 4 injury recovery, 5 cash,
    // 6 achievement; any other kind plays nothing.
    virtual void PlayMySound(int kind) {}

    // Screens.
    virtual std::string CurrentScreen() { return screen_; }
    virtual void ButtonFixtures() { screen_ = "fixturescreen"; }
    virtual void ButtonHome() { screen_ = "homescreen"; }
    virtual void ShowIncidentScreen() { screen_ = "incidentscreen"; }
    // The person screen's nation list after the user's objects reloaded.
    virtual void UpdateNationComboList() {}
    // The newspaper button: shown at y 10, left of the play button (84
    // pixels when the contract button is shown, else 42).
    virtual void ShowNewspaperButton() { newspaper_ = true; }
    virtual void HideNewspaperButton() { newspaper_ = false; }
    virtual bool NewspaperButtonShown() { return newspaper_; }

    // Writes the career's state to its database.
    virtual void SaveGame() {}
    // 1 when an incident is due today (the incident screen then shows it).
    // Headless careers meet none: nobody would answer it. The game's host
    // asks TIncident::CheckForIncident.
    virtual int CheckForIncident() { return 0; }

    // Asked after each day the loop went through: true ends the loop there
    // as a stop for news would (a headless run that ends on a date).
    virtual bool StopAfterDay() { return false; }

    // Daily jobs of later parts. HorsesDailyUpdate answers 1 when the
    // stable has news for the user.
    virtual int HorsesDailyUpdate() { return 0; }
    virtual void SetUpHorsesForSale() {}

protected:
    std::string screen_;
    bool newspaper_ = false;
};

// The installed host (the headless one unless another is installed).
TDayLoopHost& DayLoopHost();
// nullptr puts the headless version back; the caller keeps host alive.
void SetDayLoopHost(TDayLoopHost* host);

// Decides which progress calls redraw, so that a window build does not wait
// for a frame on every call. The caller passes its own clock (milliseconds):
// game logic never reads one. A call redraws when it changes screens
// (percent 0 or above 99), or when at least minInterval milliseconds passed
// since the last redraw and the percent changed.
class TProgressThrottle {
public:
    explicit TProgressThrottle(long long minIntervalMs = 50) : minInterval_(minIntervalMs) {}
    bool Due(int percent, long long nowMs);
    void Reset() { drawn_ = false; }

private:
    long long minInterval_;
    long long last_ = 0;
    int lastPercent_ = -1;
    bool drawn_ = false;
};
