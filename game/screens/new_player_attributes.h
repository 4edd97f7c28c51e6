#pragma once
// Screens 6 and 7 of the new-player wizard: three personality questions,
// and the starting points shared out over sixteen abilities in three groups
// (fitness, tactical/technical, skill) with presets for the four roles.
#include <array>

class vek_TComboBox;
class vek_TLabel;
class vek_TProgressBar;
class vek_TSlider;

extern vek_TLabel* lbl_NewPlayer_Ego;
extern vek_TLabel* lbl_NewPlayer_Intelligence;
extern vek_TLabel* lbl_NewPlayer_Flamboyance;
extern vek_TComboBox* cmb_NewPlayer_Ego;
extern vek_TComboBox* cmb_NewPlayer_Intelligence;
extern vek_TComboBox* cmb_NewPlayer_Flamboyance;

extern vek_TComboBox* cmb_NewPlayer_SkillPreset;
extern vek_TLabel* lbl_NewPlayer_Fitness;
extern vek_TLabel* lbl_NewPlayer_TacTec;
extern vek_TLabel* lbl_NewPlayer_Skills;
extern vek_TSlider *sld_NewPlayer_Fitness1, *sld_NewPlayer_Fitness2, *sld_NewPlayer_Fitness3, *sld_NewPlayer_Fitness4;
extern vek_TSlider *sld_NewPlayer_TacTec1, *sld_NewPlayer_TacTec2, *sld_NewPlayer_TacTec3, *sld_NewPlayer_TacTec4;
extern vek_TSlider *sld_NewPlayer_Skills1, *sld_NewPlayer_Skills2, *sld_NewPlayer_Skills3, *sld_NewPlayer_Skills4,
    *sld_NewPlayer_Skills5, *sld_NewPlayer_Skills6, *sld_NewPlayer_Skills7, *sld_NewPlayer_Skills8;
extern vek_TProgressBar *prg_NewPlayer_Fitness1, *prg_NewPlayer_Fitness2, *prg_NewPlayer_Fitness3,
    *prg_NewPlayer_Fitness4;
extern vek_TProgressBar *prg_NewPlayer_TacTec1, *prg_NewPlayer_TacTec2, *prg_NewPlayer_TacTec3,
    *prg_NewPlayer_TacTec4;
extern vek_TProgressBar *prg_NewPlayer_Skills1, *prg_NewPlayer_Skills2, *prg_NewPlayer_Skills3,
    *prg_NewPlayer_Skills4, *prg_NewPlayer_Skills5, *prg_NewPlayer_Skills6, *prg_NewPlayer_Skills7,
    *prg_NewPlayer_Skills8;

// The points the user must spend: the fitness group and, separately, the
// tactical/technical group each get totalpointsFitTacTec, the skill group
// totalpointsSkill. Set from the age on screen 1.
extern int totalpointsSkill;
extern int totalpointsFitTacTec;

// The sixteen sliders and bars in ability order (pace .. tackling).
std::array<vek_TSlider*, 16> NewPlayerAbilitySliders();
std::array<vek_TProgressBar*, 16> NewPlayerAbilityBars();

void SetUpNewPlayer6Globals();
// Also fills the preset box ("Reset", then the four roles).
void SetUpNewPlayer7Globals();

int SetUpScreen_NewPlayer6();
// Once per wizard: every slider at 1 in its range.
int SetUpScreen_NewPlayer7();
int GetFitnessSliderTotal();
int GetTacTecSliderTotal();
int GetSkillSliderTotal();
// The balancing after slider `moved` (from 1) of a group changed: the
// group's other sliders give up a point each in turn, starting after the
// moved one, until the group fits its allowance.
int CheckFitnessTotal(int moved);
int CheckTacTecTotal(int moved);
int CheckSkillsTotal(int moved);
// Bars from the sliders, the three point labels and the captions.
int UpdateNewPlayerProgressBars();
// Each bar's caption and value; the skill rows in keeper terms when the
// position box has the goalkeeper chosen.
int UpdateStartingAttributeLabels();
int ComboNewPlayerPreset();
