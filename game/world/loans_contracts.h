#pragma once
#include <string>

// Loans that run out, contracts that end, and the one free player a day who
// finds a club: daily jobs of the simulated world.

// Turns the shipped world's loan lengths (months) into end day numbers from
// the career's start date; a loan needs both a club and a length.
int ResetLoanEndDates();
// Ends every loan whose end day lies before today; the player comes off the
// transfer list. The user's loan ending resets his boss, team and fans.
int UpdateLoans();
// Renews or releases the simulated persons whose contracts ended today or
// earlier, then signs one free simulated player (never a veteran). Managers,
// player-managers and national coaches are always renewed, and so is a
// player whose club has no more than the minimum squad left. A veteran
// (kVeteranAge) at his last contract's end (always from kLastAge, else one
// chance in two) is released and announces his retirement, and a youngster
// takes his place in a squad at its minimum; any other veteran is renewed
// for one year, a younger player no later than the year he reaches kLastAge.
int UpdateContracts();
// Whether a person drawn for release keeps his contract instead: a manager,
// player-manager or national coach always, a player when his club has
// squadPlayers (himself included) at or below minSquad.
bool KeepsOnExpiry(int classification, int squadPlayers, int minSquad);
// Logs the text, or with an empty text the milliseconds since the last call.
int TimerLog(const std::string& text);
