#pragma once
// The awards screen ("awardscreen"): the user's achievements (won or not),
// his club and international honours and the shirts he swapped, with the
// auction of a shirt.
#include "game/ports.h"

class vek_TButton;
class vek_TLabel;
class vek_TTable;

extern vek_TLabel* lbl_AchievementDesc;
extern vek_TTable *tbl_Achievements, *tbl_AwardsClub, *tbl_AwardsInternational, *tbl_AwardsShirts;
extern vek_TButton* btn_Awards_Auction;

// Looks the gadgets up and loads the two achievement pictures.
void SetUpAwardsGlobals();
// Switches to the screen and fills it. Returns 0.
int SetUpScreen_Awards();
// Fills the four tables (what TAchievement::RefreshAchievementsTable shows).
void ShowAwardsTables(const TAwardsView& view);
// The shirt row chosen for the auction, -1 without one.
int SelectedAwardsShirtRow();
// The selected achievement's text in the description label. Returns 0.
int TableAchievements();
// The navigation button (draining), the achievements table and the auction.
void AddAwardsDispatchRows();
