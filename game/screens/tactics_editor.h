#pragma once
// The tactics panel of the club screen's squad-selection view: a canvas with
// a pitch that works in two modes. Team selection shows the club's shape
// with a tag per starter (keeper and substitutes below); two tag clicks swap
// the players. Edit mode shows the grid; the user moves the ten outfield
// positions, saves the shape as a user tactic, deletes one or picks another.
#include "game/model/formation.h"
#include "platform/image.h"

#include <string>
#include <vector>

class vek_TButton;
class vek_TCanvas;
class vek_TComboBox;
class vek_TLabel;
class vek_TPanel;
class vek_TTextField;

extern vek_TPanel* pan_Tactics;
extern vek_TLabel* lbl_TeamControl;
extern vek_TButton* btn_TeamControl;
extern vek_TComboBox* cmb_TacticSelect;
extern vek_TButton* btn_tacedit;
extern vek_TTextField* txt_TacSaveName;
extern vek_TButton *btn_tacsave, *btn_tacdelete;
extern vek_TCanvas* can_TacticsPitch;
extern std::vector<std::string> formationlist;
extern ImagePtr imgTacPitch, imgTacTag, imgTacTagOff, imgTacTagInj, imgTacControlStar, imgTacBallIm, imgTacStar,
    imgTacBlob;

extern int tac_Edit;   // 1 edit mode, 0 team selection
extern int tachold;    // 1 from a click that changed something until the button is up
extern int tactagged;  // cell of the picked-up position, -1 none
extern int tacselect;  // first pick of a swap (selection number), -1 none

// The global set-up: gadgets, the control button, the canvas and pictures.
void SetUpTacticsGlobals();

// A position's label on the tactics board: the formation's label, shortened
// with an ellipsis to the room its neighbours in the row leave it (the
// labels of two adjacent tags ran into each other), in the board's font.
std::string TacticsBoardLabel(const TFormation& formation, int cell);

// The canvas's draw callback: draws and applies clicks. Returns 0.
int DoTacticsEd();
// 1 when the mouse lies strictly inside the picture placed at (x, y) of the
// canvas (and, with the click flag, the click is allowed and the left
// button down), else 0.
int CheckMouseTag(const ImagePtr& picture, int x, int y, int editable, int click);
// The tag picture of a slot; sets the drawing colour.
ImagePtr GetTagImg(int selectionNo, int pick);
std::string GetPersonNameFromSelectionNo(int selectionNo);
int GetPersonIdFromSelectionNo(int selectionNo);
// 1 one yellow card in the match, 2 more or a red card, else 0.
int GetPersonCardStatusFromSelectionNo(int selectionNo);
int GetPersonInjuryStatusFromSelectionNo(int selectionNo);
// "GK", a cell's label, "Sub1".."Sub5" or "".
std::string GetTacticsPositionString(int selectionNo, const TFormation& formation);

int ButtonTacticEdit();
int ButtonTacticSave();
int ButtonTacticDelete();
int ComboTacticSelect();
int UpdateTacticCombo();
int UpdateTacticTextField();
int CheckDefaultTacticName(const std::string& name);
int CheckCustomTacticName(const std::string& name);

// The tag positions in the canvas.
int TagX(int cell);
int TagY(int cell);

void AddTacticsDispatchRows();
