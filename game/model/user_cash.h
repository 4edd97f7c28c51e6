#pragma once
// The user's money (finances.cash) and the payments that change it. Money is
// a 64-bit amount; SQLite's INTEGER column holds it as it always did, so a
// career written with 32-bit cash reads unchanged.

// The most one payment may move, and the most cash may reach: far beyond
// anything the game pays, so a larger value can only be a fault. Both keep
// cash + amount well inside 64 bits.
inline constexpr long long kMaxMoneyAmount = 1'000'000'000'000LL;
inline constexpr long long kMaxCash = 1'000'000'000'000'000LL;

// The user's money; 0 without a finances row.
long long GetCash();
// Adds amount to the user's money. With check 1 a charge that cannot be paid
// is refused with "CMESSAGE_NOFUNDS" (returns 0, nothing written); without,
// the money stops at 0. An amount beyond kMaxMoneyAmount either way, or a
// credit that would take the cash past kMaxCash, is refused with a log line
// (returns 0, nothing written). Reaching 1,000,000 awards achievement 54.
// Returns 1 when the money was written.
int UpdateCash(long long amount, int check);
// Pays amount to the user with the cash sound and a floating "+" money text
// at x, y (both negative: at the right end of the title bar's cash gadget).
// A negative or absurd amount is refused with a log line; 0 does nothing.
// Returns 1 when paid.
int CasinoWin(long long amount, int x, int y);
