#pragma once
// The day loop behind the play button: the game date moves on a day at a
// time, seasons start, the world's daily update runs and the day's matches
// are played, until a day the user follows, news for him, or an incident
// stops it. Also the small services the loop shares with the screens.
#include "app/globals.h"
#include "game/model/club.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/season/season_match_day.h"

#include <memory>
#include <string>

class TDayLoopHost;

// Set while the game date has unplayed fixtures the user follows and the
// loop stopped to show them (saved with the career).
extern int bFixturesToday;
// Which competitions stop the loop: 1 every simulated one, 0 the user's
// region (saved with the career).
extern int gFixtureSwitch;
// The user's person and club as loaded objects (CheckViewObjects).
extern TPerson::Ptr ViewPerson;
extern TClub::Ptr ViewClub;
// The user's latest match report, or none.
extern std::unique_ptr<TMatchReport> gMatchReport;

// Plays days until one needs the user (quiet 1: the end of a new career's
// creation, which stops on the home screen). Returns 0.
int PlayTime(int quiet);
// The day's world update; 1 when something happened that the user should
// see (the loop stops after the day), else 0.
int DoDailyUpdate();
// The one progress display and the GUI sounds, through the day loop's host.
int SetProgressBar(int percent, const std::string& text);
int PlayMySound(int kind);
// Reloads ViewPerson and ViewClub. Returns 0.
int CheckViewObjects();
// Shows the newspaper button when the user's latest match report is one or
// two days old; 1 when shown.
int CheckNewspaperButton();
// The transfer window's dates (news, shortlists) and, while it is open, the
// computer clubs' negotiations; 1 when it added a news item.
int CheckTransferWindow();

// The match day of the day loop: the season's own parts, with the user's
// fixture and the other fixtures of its competition played in text mode
// (the match layer puts the 3D match in the user's place).
class TDayLoopMatchDay : public TSeasonMatchDay {
public:
    void MatchLoop(TFixture& fixture) override;
    void CalculateResult(TFixture& fixture, const TDateTime& date) override;
};

// Installs the season's seams, matchDay (nullptr: the program's one
// TDayLoopMatchDay) as the match day, and host (nullptr: the headless one)
// as the day loop's host and the progress display of the season's long jobs.
void InstallDayLoop(TDayLoopHost* host, TDayLoopMatchDay* matchDay = nullptr);
