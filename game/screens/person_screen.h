#pragma once
// The person screen ("personscreen"): the six person panels of the viewed
// person (ViewPerson), the user's club history under his statistics, and
// the squad of the viewed club (ViewClub) beside them.
#include "game/model/person.h"

// Fills the screen for the person; the caller has switched to "personscreen".
// Returns 0.
int SetUpScreen_Person(const TPerson::Ptr& person);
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
