#pragma once
// Screens 1 to 3 of the new-player wizard ("newplayerscreen1" to "3"): the
// footballer's identity, his football profile, his looks and build, and the
// preview of him that turns beside them.
#include "game/screens/new_player_preview.h"

#include <string>
#include <vector>

class vek_TComboBox;
class vek_TLabel;
class vek_TProgressBar;
class vek_TSlider;
class vek_TTextField;

// Screen 1 ("newplayerpanel1/...").
extern vek_TLabel* lbl_NewPlayer_FName;
extern vek_TLabel* lbl_NewPlayer_LName;
extern vek_TLabel* lbl_NewPlayer_NName;
extern vek_TLabel* lbl_NewPlayer_FirstNat;
extern vek_TLabel* lbl_NewPlayer_DOB;
extern vek_TLabel* lbl_NewPlayer_BirthPlace;
extern vek_TTextField* txt_NewPlayer_FName;
extern vek_TTextField* txt_NewPlayer_LName;
extern vek_TTextField* txt_NewPlayer_NName;
extern vek_TComboBox* cmb_NewPlayer_FirstNat;
extern vek_TComboBox* cmb_NewPlayer_DOBDay;
extern vek_TComboBox* cmb_NewPlayer_DOBMonth;
extern vek_TTextField* txt_NewPlayer_BirthPlace;
extern vek_TComboBox* cmb_NewPlayer_Age;
// Screen 2 ("newplayerpanel2/...").
extern vek_TLabel* lbl_NewPlayer_Foot;
extern vek_TLabel* lbl_NewPlayer_Position;
extern vek_TLabel* lbl_NewPlayer_Side;
extern vek_TComboBox* cmb_NewPlayer_Foot;
extern vek_TComboBox* cmb_NewPlayer_Position;
extern vek_TComboBox* cmb_NewPlayer_Position2;
extern vek_TComboBox* cmb_NewPlayer_Side;
extern vek_TComboBox* cmb_NewPlayer_SquadNo;
// Screen 3 ("newplayerpanel3/...").
extern vek_TLabel* lbl_NewPlayer_HairCol;
extern vek_TLabel* lbl_NewPlayer_HairStyle;
extern vek_TLabel* lbl_NewPlayer_SkinCol;
extern vek_TLabel* lbl_NewPlayer_EyeCol;
extern vek_TLabel* lbl_NewPlayer_WeightKg;
extern vek_TLabel* lbl_NewPlayer_HeightCm;
extern vek_TComboBox* cmb_NewPlayer_HairCol;
extern vek_TComboBox* cmb_NewPlayer_HairStyle;
extern vek_TComboBox* cmb_NewPlayer_SkinCol;
extern vek_TComboBox* cmb_NewPlayer_EyeCol;
extern vek_TSlider* sld_NewPlayer_Height;
extern vek_TSlider* sld_NewPlayer_Weight;
extern vek_TProgressBar* prg_MaxPace;
extern vek_TProgressBar* prg_MaxAcceleration;
extern vek_TProgressBar* prg_MaxStrength;

// Nation ids (as texts) parallel to the nationality box's items.
extern std::vector<std::string> firstnatlist;

// The start-up's globals of the three screens (the hair style's label and
// box are hidden once: the style is never offered).
void SetUpNewPlayer1Globals();
void SetUpNewPlayer2Globals();
void SetUpNewPlayer3Globals();

// The nationality item chosen before the user chooses (nation ids in item
// order): item 65, or in a world with fewer nations its first nation's
// item; -1 for an empty list.
int PreselectedNationalityItem(const std::vector<std::string>& nationIds);

// Screen 1 makes the new career's database and the preview; 0, or -1 when
// the database cannot be made (reported; nothing is left open).
int SetUpScreen_NewPlayer1();
int SetUpScreen_NewPlayer2();
int SetUpScreen_NewPlayer3();

// The caps a build allows, from slider units (1..100) of height and weight.
int NewPlayerMaxPace(int height, int weight);
int NewPlayerMaxAcceleration(int height, int weight);
int NewPlayerMaxStrength(int height, int weight);
// The three cap bars from the two sliders.
int UpdateMaxPaceAccelStrength();
// The build in slider units (0: the slider's current value): the cm and kg
// labels, the preview's scale and the cap bars.
int SliderHeightWeight(float height, float weight);

// What the preview wears for these looks items, club (-1: a default kit)
// and squad number; renders the kit texture.
TNewPlayerDress NewPlayerDressFor(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber);
// The eye colour code of an eye box item (14, 12, 16; -1 for another item).
int NewPlayerEyeColourCode(int eyeItem);
int UpdateNewPlayerColours(int skin, int hairColour, int hairStyle, int eye, int clubId, int squadNumber);
int CreateNewPlayerMesh();
int DeleteNewPlayerMesh();
