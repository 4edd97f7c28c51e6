#pragma once
// The user's club history: one row of personstatsclubhistory per club he has
// left, holding his statistics of every spell there.

// Writes the statistics of the spell that ends now (his career totals minus
// every history row) into the row of the club he is leaving, PlayerClubId;
// a club he left before gets the spell added to its row. One transaction;
// a failed write is logged and leaves the table as it was. Returns 0.
int UpdateTableClubHistory();
