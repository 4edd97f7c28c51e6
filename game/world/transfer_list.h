#pragma once
// The computer clubs' market preparation at each window opening: surplus
// players go on the transfer list and every simulated club gets a shortlist
// of up to nine wanted players, chosen by the gaps in its team.
#include <string>
#include <vector>

// A simulated club with more players than this buys and signs nobody.
inline constexpr int kSquadLimit = 30;

// Rebuilds the transfer list and all shortlists.
int SetUpShortLists();
// Drops and makes the shortlist tables, then runs SetUpTransferList.
int CreateShortListTable();
// Lists every player of a simulated club below its 30 best (never the user).
int SetUpTransferList();
class TTransferPool;
// A shortlist row: the club that wants the player and his club.
struct TShortListEntry {
    int club, player, seller;
};
// Appends one shortlist entry for each suitable player (up to three) of the
// position and side keys ranked just above averageRank; searched in the
// pool when given (tempperson otherwise).
int GetTransferTarget(std::vector<TShortListEntry>& entries, int clubId, int positionKey, int sideKey,
                      float averageRank, const TTransferPool* pool = nullptr);
