#pragma once
// Skill progression of the simulated world: the 20-day growth cycle, world
// ranks, the monthly ageing of non-simulated persons, the clamps of a new
// career and the coaches' season.

// One step of the 20-day cycle, chosen by today's day number modulo 20.
int DoTrainingAll();
// globalrankF of every player and manager from his abilities; with
// ownTransaction the statements run as one transaction.
int UpdateGlobalRank(int ownTransaction);
// UpdateGlobalRank, then gTopGlobalRank from the best rank.
int UpdateTopGlobalRank();
// Monthly: the old non-simulated persons go, the others age crudely.
int UpdateNonSimulatedPlayers();
// Clamps abilities, coaching values, potential and rank into their ranges.
int ValidateSkillsAll();
// Season: coaches age by a point or two, and the players of each club take
// their coach's abilities as coaching values.
int UpdateCoachingStatsForAllPlayers();
