#pragma once
// The kit and controller screen ("kitscreen") shown before a match: one
// footballer of each team turning in the kit pair chosen, a button that
// steps through the nine pairs, and for each team a caption and an icon
// saying who controls it. The match's play button leaves it.
#include "engine3d/engine_api.h"
#include "game/screens/kit_screen_rules.h"

#include <array>
#include <functional>
#include <string>

class vek_TButton;
class vek_TLabel;
class vek_TPanel;

extern vek_TPanel* pan_KitSelect;
extern vek_TButton* btn_KitSelectChange;
extern vek_TButton* btn_Controls1;
extern vek_TButton* btn_Controls2;
extern vek_TButton* btn_JoyControl1;
extern vek_TButton* btn_JoyControl2;
// The parts of the match screen the kit screen shows (the match completes
// them): the team panels and name labels, the info and data panels and the
// match's navigation panel with its play button, made in code.
extern vek_TPanel* pan_Match_Team1;
extern vek_TPanel* pan_Match_Team2;
extern vek_TLabel* lbl_Match_Team1;
extern vek_TLabel* lbl_Match_Team2;
extern vek_TPanel* pan_Match_Info;
extern vek_TPanel* pan_Match_Data;
extern vek_TPanel* pan_NavMatch;
extern vek_TButton* btn_MatchPlay;

// The models and kit textures while the screen is up.
// The kit pair chosen (team 1 wears kitchoices / 3, team 2 kitchoices % 3),
// kept between matches.
extern int kitchoices;

extern e3d::EntityPtr playerkit1, playerkit2;
extern e3d::TexturePtr tex1_0, tex1_1, tex1_2, tex2_0, tex2_1, tex2_2, tex3;

// What the kit screen needs of the match about to be played. The match
// set-up fills it before SetUpScreen_Kit; the screen writes Kit1 and Kit2.
struct TKitScreenMatch {
    int homeTeam = 0, awayTeam = 0;
    int matchType = 0;
    int teamMode = 0; // 1: the user may take either team (quick match)
    std::string name1, shortName1, name2, shortName2;
    std::array<int, 3> shirtCol1{}, shirtCol2{}; // first shirt colour of kits 0..2
    int Kit1 = 0, Kit2 = 0;
    // The 3D parts, when there are any: the match camera the models hang
    // on and the ground it looks at. The footballers copy `playermesh`.
    e3d::EntityPtr camera, ground;
};
extern TKitScreenMatch gKitMatch;

// The start-up globals of the kit screen (the "KitSelect" unit).
void SetUpKitSelectGlobals();

void SetUpScreen_Kit();
void UpdateKitScreen();
void FreeKitScreen();
void KitSelectChange();
void ControlsChange1();
void ControlsChange2();
void TeamController1();
void TeamController2();
void CheckControlsText();
void DisplayNames();

// The kit texture file of a team (1 or 2) and kit (0..2) in the save folder.
std::string KitTexturePath(int team, int kit);
// Which kit files of a team exist.
kitscreen::TKitsPresent KitFilesPresent(int team);

// The play button of the screen: set by the match while it shows it.
extern std::function<void()> gKitScreenPlay;

void AddKitDispatchRows();
