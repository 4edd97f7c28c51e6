#pragma once
// The shared gadgets of the career screens: the stadium profile panel on the
// globe, the navigation bar, the title bar and the loading bar (the date
// panel and the news come with the home screen). They are looked up in the loaded layouts (or made
// as image buttons) once at start-up; a gadget that is missing leaves its
// reference null, and a null reference never matches an event's source.
#include "gui/toolkit.h"

// --- Stadium profile on the globe and the match's fixed step ---------------------------
extern vek_TPanel* pan_GlobeStadiumProfile;
extern vek_TLabel* lbl_GlobeStadium_StadName;
extern vek_TLabel* lbl_GlobeStadium_Capacity;
extern vek_TLabel* lbl_GlobeStadium_Nation;
extern vek_TLabel* lbl_GlobeStadium_ClubName;
extern vek_TButton* btn_GlobeStadium_Home;
// (can_GlobeStadiumImage, its picture canvas, is declared with the picture
// canvases in colours.h.)
// Milliseconds of one fixed update step of the 3D match and the horse race.
extern int update_time;
// The frame clock, the time since the previous frame and the banked time of
// the match, replay and race loops (milliseconds).
extern long long tik;
extern int dt;
extern long long execution_time;

// --- Navigation, title, loading bar ------------------------------------------------------
extern vek_TPanel* pan_Nav;
extern vek_TPanel* pan_Title;
extern vek_TLabel* lbl_Title;
extern vek_TProgressBar* prg_Title;
extern vek_TButton* btn_Play;
extern vek_TButton* btn_Cancel;
extern vek_TButton* btn_Contract;
extern vek_TButton* btn_Newspaper;
extern vek_TButton* btn_Mail;
extern vek_TButton* btn_Home;
extern vek_TButton* btn_Person;
extern vek_TButton* btn_Club;
extern vek_TButton* btn_Tournaments;
extern vek_TButton* btn_Training;
extern vek_TButton* btn_Relations;
extern vek_TButton* btn_Finances;
extern vek_TButton* btn_Casino;
extern vek_TButton* btn_Stable;
extern vek_TButton* btn_Awards;
extern vek_TPanel* pan_LoadingPanel;
extern vek_TProgressBar* prg_NavPanel_Progress;
extern vek_TButton* btn_TVL4;
extern vek_TButton* btn_Search;
extern vek_TButton* btn_Options;
extern vek_TButton* btn_Help;
extern vek_TButton* btn_Quit;

// The picture folder of image buttons: data folder + "Skin/Graphics/Buttons/".
std::string ButtonPictureFolder();

// Shows or hides a gadget; a missing (null) one is left alone.
void SetGadgetShown(vek_TGadget* gadget, bool shown);

// Makes the globals above (in their declaration order). Each runs once at
// start-up, after the layouts are loaded; a second run looks them up again.
void MakeDrawGlobals();
void MakeWindowHomeGlobals();
