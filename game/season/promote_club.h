#pragma once
// Entering one club into a later stage of the season: an open side of the
// target's fixtures and a row of its table.
#include "game/model/league.h"

// Places the club (for a pending replay: the replay's id, with prevCompId
// the competition the replay is played in, else -1) into the target. entry
// is the club's row in the parent's table (nullptr: none); group and place
// are the club's group in the parent and its place code (-1: none), kept
// apart where the target has groups; carry 1 gives a pool target the
// entry's record. Returns 1 when the target is full afterwards.
int PromoteClub(int clubId, int targetId, int targetType, const TLeague* entry, int group, int place,
                int prevCompId, int carry);
// Carries the club with its whole record from the parent's table into a
// league continuation. Returns 0.
int DoLeagueContinuation(int clubId, int continuationId, int parentId);
