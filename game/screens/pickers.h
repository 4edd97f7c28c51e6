#pragma once
// The four modal pickers on the panel "pan_squadnofore": a free squad number
// at a new club, the player the user controls in a match, an opponent to
// swap shirts with, and the second position earned in training. Each shows
// a question and a drop-down list; OK (usable only at alpha exactly 1)
// confirms. There is no cancel; closing the window gives a safe answer.
#include "game/model/club.h"

#include <string>
#include <vector>

// One entry of a picker's list: its text and the value it stands for.
struct TPickerItem {
    std::string text;
    int value = 0;
};

// The squad numbers offered at the club: the numbers 1..50 that none of its
// players and player-managers holds, or "51" alone when all are held.
std::vector<int> FreeSquadNumbers(int clubId);
// The abbreviation of a position code 1..8 ("GK" .. "S"), "" for others.
std::string PositionAbbreviation(int code);
// A squad's entries after first: position in the formation, a blank and the
// short name, ordered by selection number (the squad stays so ordered).
// appearedOnly: only persons with a match appearance.
std::vector<TPickerItem> SquadPickerItems(TClub& club, const std::string& first, bool appearedOnly);
// The positions a second position may be: D, DM, M, AM, F.
const std::vector<int>& SecondPositionCodes();

// The squad number the user chose at the club (the lowest free one when the
// window is closed).
int DoSquadNo(int clubId);
// The id of the player to control, 0 for the whole team (also when closed).
int DoPlayerSelect(TClub& club);
// Records the shirt of the chosen opponent of the running match and hides
// the match's swap-shirts button; "None" records nothing. Without a running
// match no box opens. Returns 0.
int SwapShirts();
// Writes the chosen second position of the user's player (nothing when the
// window is closed). Returns 0.
int SecondPosition();

// What the pickers need of the 3D match.
class TShirtSwapMatch {
public:
    virtual ~TShirtSwapMatch() = default;
    // The two clubs of the running match; null when no match runs.
    virtual TClub* Club1() { return nullptr; }
    virtual TClub* Club2() { return nullptr; }
    virtual void HideSwapShirtsButton() {}
};
TShirtSwapMatch& ShirtSwapMatch();
// nullptr puts the null version (no match) back.
void SetShirtSwapMatch(TShirtSwapMatch* match);
// The opponent of the user's team among the two clubs (null when unknown).
TClub* ShirtSwapOpponent(TClub* club1, TClub* club2);
