#pragma once
// Picking the team in the club screen's squad-selection view: the expand
// toggle, swaps and substitutions of selection numbers, the set-piece taker
// combos and, during a match, the choice of the player the user controls.
#include "game/model/club.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TComboBox;
class vek_TLabel;

extern vek_TLabel *lbl_FrK, *lbl_Crn, *lbl_Pen;
extern vek_TComboBox *cmb_FreeKickTaker, *cmb_CornerTaker, *cmb_PenaltyTaker;
extern std::vector<std::string> lst_FrKTaker, lst_CrnTaker, lst_PenTaker;
// 1 while the club screen shows the expanded squad-selection view.
extern int switchSquadExpand;

// What the team-control button asks of the running 3D match (a layer above
// the screens). The base is the null version: no match, it logs.
class TTeamControlPort {
public:
    virtual ~TTeamControlPort() = default;
    // Team mode on (the user controls his whole side) or off.
    virtual void SetTeamMode(bool on);
    // Control passes to the person's footballer, the camera follows him.
    virtual void ControlPerson(int personId);
    // The match's camera controls after a change.
    virtual void CheckCamControls();
};
TTeamControlPort& TeamControl();
// nullptr puts the null version back.
void SetTeamControl(TTeamControlPort* port);

void SetUpSquadSelectGlobals();

int ButtonExpandSquadSelectPanel();
// The squad panel at (x, y) of the 800 x 600 layout, w by h, its table
// tableHeight high and the set-piece row along its bottom.
void ShapeSquadPanel(int x, int y, int w, int h, int tableHeight);
int SetUpTacticsPanel(const TClub::Ptr& club);
// Whether the user picks this club's team: it is his club and he is its
// manager or player-manager (a footballer only looks at it).
bool MayPickLineUp(const TClub* club);
// Swaps the selection numbers of the member holding `first` and the person
// (-1: the person of the selected squad row) under the rules of the squad
// and, during a match, of substitutions (made by the user's club's manager
// alone: anyone else is refused, a footballer of the club told why). Returns 0.
int SelectPlayer(int first, int personId);
int UpdateTakerLists();
int ComboClubScreenFreeKickTaker();
int ComboClubScreenCornerTaker();
int ComboClubScreenPenaltyTaker();
int ButtonTeamControl();
// The team-control button and its label belong to a running match of the
// user's club while he manages it; shown then, hidden otherwise.
bool TeamControlUsable(const TClub* club);
void ShowTeamControl(const TClub* club);
// The club screen's squad table after a change of selection numbers or shape.
void RefillSquadTable();

void AddSquadSelectDispatchRows();
