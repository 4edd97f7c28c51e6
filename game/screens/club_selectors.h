#pragma once
// The title bar's selectors of the club and person screens: nation, club
// and person combos that change ViewClub and ViewPerson, and the id lists
// that run parallel to them (entry i is the decimal id of item i;
// personlist also runs parallel to the squad table's rows).
#include <string>
#include <vector>

class vek_TComboBox;

extern vek_TComboBox* cmb_Select_Nation;
extern vek_TComboBox* cmb_Select_Club;
extern vek_TComboBox* cmb_Select_Person;
extern vek_TComboBox* cmb_Select_ClubAction;
extern std::vector<std::string> nationlist;
extern std::vector<std::string> clublist;
extern std::vector<std::string> personlist;

// Looks the four combos up and hands them to the title bar.
void SetUpSelectorGlobals();

// Refills the nation selector (nations with simulated clubs, by name; the
// viewed club's nation selected), then the club selector. Returns 0.
int UpdateNationComboList();
// Refills the club selector for the selected nation; selects the viewed
// club, or rebuilds the club screen when it is the first item or not listed.
int UpdateClubComboList();
int ComboSelectNation();
int ComboSelectClub();
int ComboSelectPerson();
// Empties the three id lists (the home screen's hook).
void ClearSelectionLists();

void AddSelectorDispatchRows();
