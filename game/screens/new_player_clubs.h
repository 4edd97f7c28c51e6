#pragma once
// Screens 4 and 5 of the new-player wizard (the starting, favourite and
// hated clubs; the nations played in full and the save name) and the
// wizard's finish into a new career.
#include "game/career/new_career.h"
#include "game/shell/dispatcher.h"

#include <string>
#include <vector>

class vek_TCheckBox;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TTable;

extern vek_TLabel* lbl_NewPlayer4_Club;
extern vek_TComboBox* cmb_NewPlayer4_ClubNat;
extern vek_TComboBox* cmb_NewPlayer4_ClubTeam;
extern vek_TComboBox* cmb_NewPlayer4_FavClubNat;
extern vek_TComboBox* cmb_NewPlayer4_FavClubTeam;
extern vek_TComboBox* cmb_NewPlayer4_HateClubNat;
extern vek_TComboBox* cmb_NewPlayer4_HateClubTeam;
extern vek_TPanel* pan_SelectLeagues;
extern vek_TTable* tbl_SelectLeagues_Include;
extern vek_TTable* tbl_SelectLeagues_Reject;
extern vek_TCheckBox* chk_SelectLeagues_QuickDb;

// Club ids of the favourite and hated club boxes ("0" for "None" first),
// and the nations of screen 5: every nation with clubs in name order, the
// included ones and the others.
extern std::vector<std::string> favlist;
extern std::vector<std::string> hatelist;
extern std::vector<std::string> nationleagueslist;
extern std::vector<std::string> includelist;
extern std::vector<std::string> rejectlist;

void SetUpNewPlayer4Globals();
void SetUpNewPlayer5Globals();

int SetUpScreen_NewPlayer4();
// Clubs of the nation chosen in each box's nation box, outside played
// leagues skipped.
int UpdateClubCmb();
int UpdateFavClubCmb();
int UpdateHateClubCmb();
int SetUpScreen_NewPlayer5();
// On a return to screen 5: the starting club's nation, when it changed on
// screen 4, is included in place of the one included for the old club.
void KeepOwnLeagueIncluded();
// which: 1 a row of the include table was chosen, 2 one of the other table.
int CheckLeagueIncRejLists(int which);
int ButtonLeagueInclude();
int ButtonLeagueReject();
int UpdateLeagueIncRejTables();
// Both lists in the order of nationleagueslist.
int SortLists();

// What the wizard's gadgets say, as the career creation takes it.
TNewCareer NewCareerFromWizard();
// Makes the career from the wizard's entries: the overwrite question, the
// creation, the youth contract notice and the welcome news. A failed
// creation leaves no save, says why and shows the start screen.
int FinishNewPlayerWizard();
void AddNewPlayerClubsDispatchRows(std::vector<TDispatchRow>& rows);
