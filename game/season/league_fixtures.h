#pragma once
// The season's schedule of a competition: the dispatcher that picks the
// generator by type, level and locale, and the generator of national
// leagues and league continuations.
class TCompetition;

// Builds the competition's schedule (fixtures<id>, league<id>) with the
// generator that fits it, then moves its start year on by one edition
// (m_Duration + m_Break of 24, 36, 48 months: 2, 3, 4 years; else 1; a
// run-once competition counts from 0) in memory and in table competition.
// Returns 0.
int CreateFixtures(TCompetition& comp);

// A national league (type 0) or league continuation (type 4): the clubs of
// the division (a continuation also one placeholder -1, -2, ... per
// qualifier still to come) play each other m_Rounds times on the all-play-all
// schedule, rotated by a random offset. Match days fall on the primary
// weekday of consecutive free weeks, with midweek days (the secondary
// weekday) spread through the season when it has fewer weeks than match
// days; never in the mid-season break nor within two days of an
// international fixture that concerns the league. A continuation without a
// start date starts two weeks after the last fixture of the competitions
// that feed it. Returns 0.
int CreateFixturesLeague(TCompetition& comp);
