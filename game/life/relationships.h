#pragma once
// The user's eleven relationships (table `relations`, one row per id, a value
// from 0 to 100) and the one operation every change goes through: it scales
// the change by personality clashes, clamps it, awards achievements, shows
// the low-value tips, triggers what happens when a relationship ends and
// recomputes the confidence.

namespace Relation {
constexpr int Boss = 1;
constexpr int Team = 2;
constexpr int Fans = 3;
constexpr int Sponsors = 4;
constexpr int Family = 5;
constexpr int Friends = 6;
constexpr int Girlfriend = 7; // details 1 while married
constexpr int Media = 8;
constexpr int NationalBoss = 9;
constexpr int Children = 10;  // details = number of children
constexpr int Lifestyle = 11; // the lifestyle meter
} // namespace Relation

// The stored value of a relationship (0 for a missing row).
float GetRelationship(int id);

// Applies a change to one relationship. skipEndEvents 1 (the user ends it
// himself) shows and costs nothing when it reaches 0; skipTeamClash 1 (the
// slot game's prizes) leaves a team change unscaled. Returns 0.
int UpdateRelationship(int id, float change, int skipEndEvents = 0, int skipTeamClash = 0);

// Personality distance of two persons, 0..100: the mean absolute difference
// of ego, intelligence and flamboyance, truncated. Ids below 1 read as 0s.
int GetPersonalityClash(int personA, int personB);
// Distance of a person to the average of a club's players (classification 1).
int GetPlayerToTeamPersonalityClash(int personId, int clubId);

// Awards the relationship's achievement (37..44) once value reaches 100.
// Returns 0.
int CheckAchievementRelationship(int id, int value);

// 1 while the user is married (girlfriend row's details is 1), else 0.
int Married();
// The number of children (children row's details).
int GetNoofChildren();
