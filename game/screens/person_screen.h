#pragma once
// The person screen ("personscreen"): the six person panels of the viewed
// person (ViewPerson), the user's club history under his statistics, and
// the squad of the viewed club (ViewClub) beside them.
#include "game/model/person.h"

// 1 while the person screen shows the viewed club's squad where the
// statistics and the contract stand (the screen has no room for all three);
// 0 shows those two. Kept from one visit of the screen to the next.
extern int gPersonSquadView;

// Fills the screen for the person; the caller has switched to "personscreen".
// Returns 0.
int SetUpScreen_Person(const TPerson::Ptr& person);
// The six person panels for the person, then the squad or the statistics
// and contract by gPersonSquadView (the squad table keeps its filters).
// Returns 0.
int SetUpPersonPanels(const TPerson::Ptr& person);
// On the person screen: the squad, or the statistics and the contract, by
// gPersonSquadView. Returns 0.
int ApplyPersonSquadView();
// The contract's "+" and the squad's "-" on the person screen: the other of
// the two. Returns 0.
int ButtonPersonSquadView();
// The navigation's Person button: the user on the person screen. Returns 0.
int ButtonPerson();
// The person buttons of the profile cards and the squad panel: on the person
// screen back to the club screen of ViewClub; elsewhere the person screen of
// ViewPerson. Returns 0.
int ButtonViewPerson();
// Loads the person into ViewPerson and shows him on the person screen (the
// club screen's squad list and any other caller with an id). Returns 0.
int ShowPersonScreen(int personId);

// The screen's rows of the dispatcher: the navigation button (draining the
// queue), the card's two person buttons and the panels' own rows.
void AddPersonDispatchRows();
// Registers the set-up with the shell and fills its home-screen hook (the
// person card and health panel).
void InstallPersonScreen();
