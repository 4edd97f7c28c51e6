#pragma once
// Skill progression of the simulated world: the 20-day growth cycle, world
// ranks, the monthly ageing of non-simulated persons, the clamps of a new
// career and the coaches' season.

// The body's limits of the user's pace, acceleration and strength.
int GetMaxPace(int weight, int height);
int GetMaxAcceleration(int weight, int height);
int GetMaxStrength(int weight, int height);

// The user's day: physical drains (the cDaily*Drain tunables), body caps, a
// wider side for a trained weak foot. Changes nothing without a user.
int DoTrainingHuman();
// One step of the 20-day cycle, chosen by today's day number modulo 20.
int DoTrainingAll();
// The index the daily growth reads (id, classification and the sixteen
// coaching values of the simulated persons), made once per career.
void CreateGrowthIndex();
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
// Every coach's intelligence from his club's strength, give or take 10.
int ResetCoachIntelligenceAll();
