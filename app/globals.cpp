/*
 * Gives the shared career state its values at program start.
 */
#include "app/globals.h"

int PlayerId = 0;
int PlayerClass = 0;
int PlayerClubId = 0;
int PlayerPrefPos = 0;
int PlayerPrefSide = 0;
// Built in a lambda because FromDate would leave the clock at 0:00.
TDateTime dateGame = [] {
    TDateTime d;
    d.Set_DateTimeSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY, 12, 0, 0);
    return d;
}();
int raceno = 1;
TDateTime dateRace = TDateTime::FromDate(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);
long long gMillisecs = 0;
int screenW = 800;
int screenH = 600;
float cSkillProgression = 0.001f;
