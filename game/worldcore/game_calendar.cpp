/*
 * Works out ages and the transfer window from calendar fields, by default for dateGame.
 */
#include "game/worldcore/game_calendar.h"

#include "app/globals.h"

int GetAgeFromDOB(const TDateTime& dob, const TDateTime& today)
{
    int age = today.Year - dob.Year;
    // Born on 15 May 2000, a person is 19 on 14 May 2020 and 20 the day after.
    if (today.Month < dob.Month || (today.Month == dob.Month && today.Day < dob.Day)) --age;
    return age;
}

int GetAgeFromDOB(const TDateTime& dob) { return GetAgeFromDOB(dob, dateGame); }

int TransferWindowOpen(const TDateTime& today)
{
    const int m = today.Month;
    return m == 6 || m == 7 || m == 8 || m == 1 ? 1 : 0;
}

int TransferWindowOpen() { return TransferWindowOpen(dateGame); }
