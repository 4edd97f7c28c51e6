#pragma once
// The club action combo of the title bar: what the user's footballer asks
// of the viewed club (desired club, a rest, the transfer and loan lists, the
// end of a loan, a new contract). Items are rebuilt after every action from
// the stored desiredclub, resting and transferlisted.
#include <string>
#include <vector>

// Refills the combo. Returns 0.
int SetUpCombo_ClubAction();
// Carries out the selected action. Returns 0.
int Combo_ClubAction();
// The user goes back from his loan club to his parent club: person,
// contract, relationships and PlayerClubId change together, or (a failed
// write) not at all. 1 when the loan ended.
int EndUserLoan();

void AddClubActionDispatchRows();
