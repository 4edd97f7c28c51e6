#pragma once
// The squad panel ("clubsquad") of the club and person screens: one row per
// person of a club or national team under a position filter, a side filter
// and seven views. Every refill rebuilds the table, the title bar's person
// selector and personlist together, so the three always run parallel.
#include "game/model/club.h"
#include "game/model/person.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TPanel;
class vek_TTable;

extern vek_TPanel* pan_Squad;
extern vek_TTable* tbl_Squad;
extern vek_TComboBox* cmb_FilterPos;
extern vek_TComboBox* cmb_FilterSide;
extern vek_TComboBox* cmb_SquadView;
extern vek_TButton* btn_Squad_ProfPerson;
extern vek_TButton* btn_AutoPick;
extern vek_TButton* btn_SqdExpand;
// On the person screen, in the expand button's place: back to the person's
// statistics and contract.
extern vek_TButton* btn_Squad_PersonStats;

// The views of the normal view list (the view combo's items map to them).
namespace SquadView {
constexpr int Form = 0, Skills = 1, PhyTacTec = 2, Mental = 3, Health = 4, GoalKeeping = 5, Contract = 6;
}

// Looks the panel's gadgets up, makes its two image buttons and fills the
// position and side filters.
void SetUpSquadGlobals();

// Refills the table, the person selector and personlist for the club,
// sorted by sortKey (a TPerson sort key; 0 keeps the order); reset puts the
// filters and the view back on their first items. Returns 0.
int SetUpPanel_Squad(const TClub::Ptr& club, int sortKey, int reset);
// Adds the person's row when the side filter admits him: 1 added, 0 not.
int CheckPlayerSide(const TPerson::Ptr& person);
// One row in the current view and the person's selector item.
int DisplayPlayer(const TPerson::Ptr& person);
int SetUpViewCombo();
int ResetSquadViewCombos();
// The view that the view combo's selected item stands for.
int CurrentSquadView();
// A row click: that person becomes ViewPerson; the card shows him, or in the
// expanded view of the user's team he is picked for a swap.
int TableSelectPlayer();
int ComboClubScreenFilterPos();
int ComboClubScreenFilterSide();
int ComboClubScreenFilterView();
// The computer picks the viewed club's team; the table shows it. Returns 0.
int ButtonAutoPick();
// The injury column's texts: the injury type's word ("" for none) and the
// length in days, or above 14 days in weeks ("" for none).
std::string InjuryText(int type);
std::string InjuryLengthText(int days);

void AddSquadTableDispatchRows();
