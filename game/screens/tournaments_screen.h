#pragma once
// The tournaments screen ("tournamentscreen"): any competition in play, its
// standings group by group with the promotion places marked, and on the
// right the fixtures of one match day or, for domestic club leagues, a
// leader board of player statistics. It reads only (the promotion markers
// write the clubs' regions).
#include "app/datetime.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;

// Gadget references, looked up once by SetUpTournamentsGlobals (null when
// the layout lacks the gadget; a null reference is skipped everywhere).
extern vek_TButton* btn_Tournaments_Level;
extern vek_TButton* btn_Tournaments_CompType;
extern vek_TLabel* lbl_Tournaments_Location;
extern vek_TComboBox* cmb_Tournaments_Location;
extern vek_TComboBox* cmb_Tournaments_Competitions;
extern vek_TPanel* pan_Tournaments_LeagueTable;
extern vek_TLabel* lbl_Tournaments_LeagueName;
extern vek_TLabel* lbl_Tournaments_Group;
extern vek_TTable* tbl_Tournaments_LeagueTable;
extern vek_TButton* btn_Tournaments_GroupPrev;
extern vek_TButton* btn_Tournaments_GroupNext;
extern vek_TLabel* lbl_Tournaments_PromPlace;
extern vek_TTable* lst_Tournaments_Fixtures;
extern vek_TButton* btn_fixswitch;
extern vek_TLabel* lbl_view;
extern vek_TButton* btn_Tournaments_FixturesFirst;
extern vek_TButton* btn_Tournaments_FixturesPrev;
extern vek_TButton* btn_Tournaments_FixturesCurr;
extern vek_TButton* btn_Tournaments_FixturesNext;
extern vek_TButton* btn_Tournaments_FixturesLast;

// Ids (as texts) parallel to the items of the location and competition boxes.
extern std::vector<std::string> loclist;
extern std::vector<std::string> complist;

extern int gCompLevel;             // 0 club competitions, 1 national-team competitions
extern int gCompType;              // 0 domestic / worldwide, 1 continental
extern int gTournamentsViewCompId; // the competition shown
extern int gTournamentsViewGroup;  // its group shown, from 1
extern int gFixSwitch;             // right-hand view: 0 fixtures, 1..5 leader boards
extern TDateTime dateViewFixtures; // the match day shown

// The global set-up: looks the gadgets up in the loaded layouts and sets
// the captions of the group and match-day buttons.
void SetUpTournamentsGlobals();

// Opens the screen on the domestic club competitions of the user's club's
// nation and the game date.
int SetUpScreen_Tournaments();
int ButtonTournamentsLevel();
int ButtonTournamentType();
int UpdateTournamentTypeText();
int UpdateTournamentsComboLocation();
int ComboTournamentLocation();
int UpdateTournamentsComboCompetition();
int ComboTournamentCompetition();
// findOwnGroup: show the group of the user's club (or nation) when it plays.
int UpdateTournamentsListTable(int findOwnGroup);
int ButtonTournamentsPrevGroup();
int ButtonTournamentsNextGroup();
// The fixtures of the shown competition on that day; a day without any
// steps on to the next match day. A competition without fixtures shows
// nothing.
int UpdateTournamentsListFixtures(const TDateTime& day);
int ButtonTournamentsFirstRound();
int ButtonTournamentsPrevRound();
int ButtonTournamentsCurrentRound();
int ButtonTournamentsNextRound();
int ButtonTournamentsLastRound();
// Cycles the right-hand view by step (0 re-shows it); only domestic club
// leagues offer the leader boards.
int ButtonTournamentsFixSwitch(int step);

// Adds the screen's rows to the program's event dispatcher: the navigation
// button that opens it (draining the queue) and the screen's own gadgets
// (not draining), all on GadgetSelect.
void AddTournamentsDispatchRows();
