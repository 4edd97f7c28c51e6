#pragma once
// The user's money (finances.cash) and the payments that change it.

// The user's money; 0 without a finances row.
int GetCash();
// Adds amount to the user's money. With check 1 a charge that cannot be paid
// is refused with "CMESSAGE_NOFUNDS" (returns 0, nothing written); without,
// the money stops at 0. Reaching 1,000,000 awards achievement 54. Returns 1
// when the money was written.
int UpdateCash(int amount, int check);
// Pays amount to the user with the cash sound and a floating "+" money text
// at x, y (both negative: at the right end of the title bar's cash gadget).
void CasinoWin(int amount, int x, int y);
