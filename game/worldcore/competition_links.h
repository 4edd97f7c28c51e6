#pragma once
// Questions over the shipped tables `competition` and `promotionplaces`:
// which competition feeds which, and a nation's domestic competitions.

// compId when some promotion place leads to the competition, else 0.
int ParentCompetition(int compId);
// The parent of the first place (code 101 or more) leading to compId; 0 when none.
int GetPrevCompetitionId(int compId);
// The parent of the last place (code above 100) leading to compId; 0 when none.
int GetPrevLeagueContinuationCompetitionId(int compId);
// The target of the first place (code 101 or more) of compId; 0 when none.
int GetNextCompetitionId(int compId);
// 1 when the nation has a domestic club competition: with tablesMustExist one
// whose tables hold a row, otherwise any, as long as the nation has a club.
int ClubCompetitionInThisNationCheck(int nationId, int tablesMustExist);
// The nation's active top league (clubs, national, type 0, status 1); 0 when none.
int GetTopDivisionByNationId(int nationId);
