#pragma once
// The relations screen ("relationscreen"): the user's relationships as eight
// bars with pictures, praise and criticism through the newspaper, spending
// free time with people (the small slot machine) and the girlfriend's life
// events: the end of the relationship, marriage, divorce and babies.
#include "gui/toolkit.h"

#include <array>

extern vek_TPanel* pan_RelationsBoss;
extern vek_TPanel* pan_RelationsTeam;
extern vek_TPanel* pan_RelationsFans;
extern vek_TPanel* pan_RelationsSponsors;
extern vek_TPanel* pan_RelationsFamily;
extern vek_TPanel* pan_RelationsFriends;
extern vek_TPanel* pan_RelationsGirlfriend;
extern vek_TPanel* pan_RelationsMedia;
extern vek_TProgressBar* prg_Boss;
extern vek_TProgressBar* prg_Team;
extern vek_TProgressBar* prg_Fans;
extern vek_TProgressBar* prg_Sponsors;
extern vek_TProgressBar* prg_Family;
extern vek_TProgressBar* prg_Friends;
extern vek_TProgressBar* prg_Girlfriend;
extern vek_TProgressBar* prg_Media;
extern vek_TCanvas* can_ImgBoss;
extern vek_TCanvas* can_ImgTeam;
extern vek_TCanvas* can_ImgFans;
extern vek_TCanvas* can_ImgSponsors;
extern vek_TCanvas* can_ImgFamily;
extern vek_TCanvas* can_ImgFriends;
extern vek_TCanvas* can_ImgGirlfriend;
extern vek_TCanvas* can_ImgMedia;
extern vek_TComboBox* cmb_Actions_Boss;
extern vek_TButton* btn_Actions_Team;
extern vek_TComboBox* cmb_Actions_Team;
extern vek_TButton* btn_Actions_Fans;
extern vek_TComboBox* cmb_Actions_Fans;
extern vek_TComboBox* cmb_Actions_Sponsors;
extern vek_TButton* btn_Actions_Family;
extern vek_TButton* btn_Actions_Friends;
extern vek_TComboBox* cmb_Actions_Media;
extern vek_TButton* btn_RelationsBossView;
extern vek_TLabel* lbl_Boss;
extern vek_TButton* btn_Actions_Girlfriend;
extern vek_TComboBox* cmb_Actions_Girlfriend;
extern vek_TButton* btn_RelationsGirlView;
extern vek_TLabel* lbl_Girl;

// 1: the boss bar shows the club's boss, 0 the national boss.
extern int gRelationsBossView;
// 1: the girlfriend bar shows the girlfriend, 0 the children.
extern int gRelationsGirlView;

void SetUpRelationsGlobals();

int SetUpScreen_Relations();
int UpdateRelationProgressBars();
int SetUpCombos();
// Praise (entry 0) or criticism (entry 1) of relationship 1, 2, 3, 4 or 8
// in the papers.
int ComboRelationActionPraiseCriticize(vek_TComboBox* combo, int id);
// 1 when a media action is too recent (the media take 5 off), else 0 after
// stamping the media row with today.
int CheckRecentLastMediaAction(int id);
// 1 when time was already spent on that row today, else 0 after stamping it.
int CheckRecentLastSpendTimeAction(int id);
int ComboRelationActionFans();
int ComboRelationActionGirlfriend();
int ButtonRelationActionGirlfriend();
// Free time spent with people through the small slot machine.
int SpendTime(int id);
int UpdateSpendTimeButtons();

void AddRelationsDispatchRows();
