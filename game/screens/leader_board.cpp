/*
 * Appends new entries to the one shared list and ranks two entries by their figure, the higher
 * first.
 */
#include "game/screens/leader_board.h"

TLeaderBoard::Ptr TLeaderBoard::Create(int personId, int value)
{
    auto entry = std::make_shared<TLeaderBoard>();
    entry->id = personId;
    entry->stat = value;
    return list.Append(entry);
}

int TLeaderBoard::Compare(const TLeaderBoard& other) const
{
    if (&other == this) return 0;
    return other.stat < stat ? 1 : -1;
}
