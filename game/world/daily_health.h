#pragma once
// The daily health pass of the whole world: vices, energy, injuries and very
// low confidence, as set-wise SQL over personhealth.

// Up to 50 random flamboyant simulated persons (never the user) may fall into
// a vice: gambling rises, or now and then drugs or alcohol jump to 100.
int DoGamblersAndDrinkers();
// Vices wear off, uninjured persons regain energy, injuries heal by a day and
// confidence below 5 is lifted to one value drawn for the day.
int UpdateHealthAll();
