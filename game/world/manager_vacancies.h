#pragma once
// The computer clubs' managers: a rare sacking near the bottom of a national
// league, and at most one vacancy a day filled from the unattached managers
// (or, now and then, with a newly generated one).

int CheckManagerVacancies();
