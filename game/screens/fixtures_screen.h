#pragma once
// The fixtures screen ("fixturescreen"): the matches of one day in the
// competitions the user follows (his region or the whole world), stepping
// from match day to match day, a competition filter, and the viewed club's
// season as a second list. The day loop stops here before a followed match
// day and comes back here with the results.
#include "app/datetime.h"
#include "game/model/competition.h"

#include <optional>
#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TTable;

// Gadget references, looked up once by SetUpFixturesGlobals (null when the
// layout lacks the gadget; a null reference is skipped everywhere).
extern vek_TButton* btn_FixturesSwitch;
extern vek_TButton* btn_FixturesFirst;
extern vek_TButton* btn_FixturesPrev;
extern vek_TButton* btn_FixturesCurr;
extern vek_TButton* btn_FixturesNext;
extern vek_TButton* btn_FixturesLast;
extern vek_TLabel* lbl_FixturesDate;
extern vek_TTable* tbl_Fixtures;
extern vek_TComboBox* cmb_Comp;
// Competition ids (as texts) parallel to the items of cmb_Comp; "0" is "All".
extern std::vector<std::string> l_FixComp;

// Looks the gadgets up and sets the five navigation captions.
void SetUpFixturesGlobals();

// The simulated competitions in priority order: every one (global non-zero)
// or exactly those the day loop follows for the user's region
// (FollowedCompetitionIds(0)), so the screen lists what the loop stops for.
std::vector<TCompetition::Ptr> GetCompetitionList(int global);

// Rebuilds the screen: the day list of the game date, or the viewed club's
// season while gClubFixtures is 1 and a club is viewed.
int SetUpScreen_Fixtures();
// The matches of date in the scope's competitions; index selects the
// competition filter's item (-1 keeps "All"). Returns 0.
int SetUpTodaysFixtureList(const TDateTime& date, int scope, int index);
// The viewed club's fixtures of the season (the schedule while Left Ctrl is
// held).
int SetUpClubFixtureList();
// One row per competition and match day of every simulated competition.
int SetUpFixtureSchedule();

int ButtonFixturesFirstRound(int scope);
int ButtonFixturesPrevRound(int scope);
int ButtonFixturesCurrentRound(int scope);
int ButtonFixturesNextRound(int scope);
int ButtonFixturesLastRound(int scope);
// Day list <-> season list.
int ButtonFixturesSwitch();

// The earliest first / latest last fixture day of the scope's competitions;
// nothing when none of them has a dated fixture.
std::optional<TDateTime> GetVeryFirstFixtureDate(int scope);
std::optional<TDateTime> GetVeryLastFixtureDate(int scope);

// The screen's dispatcher rows: the six navigation and switch buttons act
// only while undimmed; the competition filter refills the day list.
void AddFixturesDispatchRows();
