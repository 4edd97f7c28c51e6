#pragma once
// The user's club history under his statistics on the person screen (the
// rows are written by UpdateTableClubHistory, game/model/club_history.h).

// Appends one row per club he has left to tbl_Person_Stats: club name,
// appearances, substitute appearances, goals, hat-tricks, tackles, passes,
// shots, assists, man of the match, yellows, reds, no form, and the average
// rating ("0.0" without appearances). Returns 0.
int ListClubHistory();
