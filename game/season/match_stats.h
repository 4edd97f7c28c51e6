#pragma once
// Lasting statistics of a simulated or shown match: appearances, man of the
// match, cards and bans, goals or goals conceded, form, consistency,
// aggression and confidence of every person of both squads, in one
// transaction. The user's person also earns achievements and ban messages.
#include "game/model/club.h"

// Both clubs carry loaded squads whose persons hold the match state.
// stattype 0..3; motmId the man of the match or 0. Returns 0.
int CommitPlayerMatchStats(TClub& club1, TClub& club2, int stattype, int motmId);
