#pragma once
// Age and the transfer-window calendar.
#include "app/datetime.h"

// Whole years from the date of birth to today: one less while this year's
// birthday is still to come.
int GetAgeFromDOB(const TDateTime& dob, const TDateTime& today);
// The same on the game date (dateGame).
int GetAgeFromDOB(const TDateTime& dob);
// 1 in June, July, August and January, else 0.
int TransferWindowOpen(const TDateTime& today);
// The same for the game date.
int TransferWindowOpen();
