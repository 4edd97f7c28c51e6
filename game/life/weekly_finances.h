#pragma once
// The weekly jobs of the user's life: the Friday money settlement and the
// Monday free time, and the weekly costs the finance panel also shows.

// Friday: wage, sponsorship and shirt sales in, costs out, the finance
// sliders' spending turned into relationship changes, neglect and the
// lifestyle meter. One transaction, so a week is never half paid. Returns 0.
int DoWeeklyFinances();
// Monday: free time = 100 - 5 per sponsor under contract. Returns 0.
int DoWeeklyFreeTime();

// Weekly costs (integer division).
int GetLivingCosts();   // wage / 20, twice that with a girlfriend
int GetVehicleCosts();  // owned vehicles' value / 100 (shown, never deducted)
int GetPropertyCosts(); // owned property's value / 200
int GetStableCosts();   // horse boxes x 1000
int GetChildrenCosts(); // children x (wage / 20)
