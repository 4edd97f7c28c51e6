#pragma once
// The weekly jobs of the user's life: the Friday money settlement and the
// Monday free time, and the weekly costs the finance panel also shows.

// Friday: wage, sponsorship and shirt sales in, costs out, the finance
// sliders' spending turned into relationship changes, neglect and the
// lifestyle meter. One transaction, so a week is never half paid. Returns 0.
int DoWeeklyFinances();
// Monday: free time = 100 - 5 per sponsor under contract. Returns 0.
int DoWeeklyFreeTime();

// What the settlement keeps of a positive surplus once the spending
// percentages are taken off in its order (family, friends, lifestyle,
// charity, then the girlfriend's: 0 without one), before it is cut to whole
// money. The finance panel's "Save" is this, so it says what the week pays.
float SurplusAfterSpending(float surplus, int family, int friends, int lifestyle, int charity, int girlfriend);

// Weekly costs (integer division).
int GetLivingCosts();   // wage / 20, twice that with a girlfriend
int GetVehicleCosts();  // owned vehicles' value / 100 (shown, never deducted)
int GetPropertyCosts(); // owned property's value / 200
int GetStableCosts();   // horse boxes x 1000
int GetChildrenCosts(); // children x (wage / 20)
