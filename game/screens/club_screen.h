#pragma once
// The club screen ("clubscreen"): one club or national team, ViewClub: the
// club profile panel (name, picture, division, league table, next fixture,
// the manager's card, the stadium and fixtures buttons), the personalities
// panel with its harmony verdict, the squad panel and the viewed person's
// card. The club profile panel is shared with the home and contract screens
// and places itself by the screen shown.
#include "game/model/club.h"

#include <string>

class vek_TButton;
class vek_TLabel;
class vek_TPanel;
class vek_TProgressBar;
class vek_TTable;

extern vek_TPanel* pan_ClubProfile;
extern vek_TLabel* lbl_Club_ClubName;
extern vek_TTable* tbl_Club_League;
extern vek_TLabel* lbl_Club_DivName;
extern vek_TLabel* lbl_Club_LastOpp;
extern vek_TLabel* lbl_Club_NextOpp;
extern vek_TButton* btn_Club_Fixtures;
extern vek_TButton* btn_Club_Stadium;
extern vek_TPanel* pan_HarmonyBalance;
extern vek_TLabel* lbl_Harmony;
extern vek_TProgressBar *prg_Club_Ego, *prg_Club_Flamboyance, *prg_Club_Intelligence;
extern vek_TLabel *lbl_Manager_Name, *lbl_Manager_Class, *lbl_Manager_Age;
extern vek_TLabel *lbl_Manager_Detail0, *lbl_Manager_Detail1, *lbl_Manager_Detail2, *lbl_Manager_Detail3;
extern vek_TProgressBar *prg_Manager_Ego, *prg_Manager_Flamboyance, *prg_Manager_Intelligence;

// The "Club" unit of the start-up: the club panels' gadgets, the squad
// panel's and the title bar's selectors.
void SetUpClubGlobals();

// Fills the whole screen for the club; the caller has switched to
// "clubscreen". Returns 0.
int SetUpScreen_Club(const TClub::Ptr& club);
int SetUpPanel_ClubProfile(const TClub::Ptr& club);
int UpdateLeagueTable();
int SetUpPanel_ClubPersonalities();
// "<percent>% <verdict>" of the squad's personality averages.
std::string HarmonyText(float ego, float flamboyance, float intelligence);
// mode 1 shows the viewed club's stadium on the loading screen's globe
// panel; 0 returns to the screen it was opened from. Returns 0.
int ButtonClubStadium(int mode);

// The navigation's Club button: the user's club. Returns 0.
int ButtonClub();
// The person screen's club button: ViewClub as it is. Returns 0.
int ButtonPersonProfile_Club();

// Rows of the dispatcher (btn_Club drains), the shell's set-up entry and
// the home screen's club card.
void AddClubDispatchRows();
void InstallClubScreen();
