#pragma once
// The news of a title decided: a league champion, a cup's winner. The
// user's club (or his national team while he is in its squad) also gets
// the achievement and a row in his list of awards.
#include "game/model/competition.h"

// Announces the winner when the finished competition decides a title.
// Returns 0.
int CheckLeagueAnnouncements(const TCompetition& comp);
