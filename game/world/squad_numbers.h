#pragma once
// Shirt numbers and squad status of a club's players. Numbers are unique
// within a club: of two holders the lower id keeps the number, the user's
// footballer always keeps his; numberless players get the free numbers in
// position order. Squad status ranks the club's persons by world rank.
#include <string>
#include <vector>

// Squad status that the refresh never changes.
inline constexpr int kSquadStatusFixed = 5;

// Takes doubled numbers from all holders but one and numbers the club's
// numberless players. Returns 0.
int CheckForDuplicateSquadNumbers(int clubId);
// The same for every simulated club. Returns 0.
int CheckForDuplicateSquadNumbersAll();
// Gives the user's footballer the number he asked for (when he asked for
// one); a team-mate who held it gets a free one. Returns 0.
int CheckMyPreferredSquadNo();
// The statements (not run) that give the club's numberless players and
// player-managers the free numbers 1..99 in ascending order, in order of
// position code. None when more than 90 are without a number.
std::vector<std::string> UpdateSquadNumbers(int clubId);
// The lowest number not held at the club (numbers above 50 never count as
// held) that suits the person's position: keepers 1 or 12 and up; sweepers
// and defenders 2 up, defensive midfielders 5 up, midfielders 6 up,
// attacking midfielders 7 up, none of them 9 or 10; forwards and strikers
// 8 up. 0 when none suits (a person without a position).
int ChooseSquadNumber(int personId, int clubId);
// Squad status by world rank among all the club's persons: 2 for the best,
// 1 for the next fourteen, 0 for the rest; status 5 is kept but still takes
// its place. Returns 0.
int RefreshSquadStatus(int clubId);
