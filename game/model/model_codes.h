#pragma once
// The integer codes the records of the football world share: sort keys,
// positions, sides, selection numbers, set-piece orders, classifications,
// statistics kinds, transfer statuses, kit kinds and competition kinds.

// Sort keys read by the Compare methods (each class ignores the keys it
// does not know, and then leaves a list in its order).
namespace SortKey {
constexpr int Strength = 0;
constexpr int Name = 1;
constexpr int PointsPerGame = 2;
constexpr int Priority = 3;
constexpr int Date = 4;
constexpr int Random = 5;
constexpr int Nationality = 6;
constexpr int SquadNumber = 7;
constexpr int PositionThenSquadNumber = 8;
constexpr int FixtureOrder = 9;
constexpr int SelectionNo = 10;
constexpr int RatingGoalkeeper = 11; // 10 + position code, up to 18
constexpr int RatingStriker = 18;
constexpr int SideAny = 19;
constexpr int SideLeft = 20;
constexpr int SideCentre = 21;
constexpr int SideRight = 22;
constexpr int Distance = 23;
constexpr int LongitudeDesc = 26;
constexpr int LongitudeAsc = 27;
constexpr int LatitudeDesc = 28;
constexpr int LatitudeAsc = 29;
constexpr int Id = 33;
constexpr int FreeKickRating = 34;
constexpr int CornerRating = 35;
constexpr int PenaltyRating = 36;
constexpr int FreeKickOrder = 37;
constexpr int CornerOrder = 38;
constexpr int PenaltyOrder = 39;
constexpr int SelectionNo2 = 40;
constexpr int AchievementType = 43;
constexpr int CompetitionTypeGroup = 45;
constexpr int Harmony = 46;
} // namespace SortKey

// Person positions (position, secondposition).
namespace PositionCode {
constexpr int None = 0;
constexpr int Goalkeeper = 1;
constexpr int Sweeper = 2;
constexpr int Defender = 3;
constexpr int DefensiveMidfielder = 4;
constexpr int Midfielder = 5;
constexpr int AttackingMidfielder = 6;
constexpr int Forward = 7;
constexpr int Striker = 8;
} // namespace PositionCode

// Person sides.
namespace SideCode {
constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Centre = 2;
constexpr int LeftRight = 3;
constexpr int LeftCentre = 4;
constexpr int CentreRight = 5;
constexpr int All = 6;
} // namespace SideCode

// True when a side code covers the side a side key (20 left, 21 centre,
// 22 right) asks for; side key 19 and any other key set no rule (true).
constexpr bool SideKeyCovers(int sideKey, int sideCode)
{
    switch (sideKey) {
    case SortKey::SideLeft: return sideCode == 0 || sideCode == 3 || sideCode == 4 || sideCode == 6;
    case SortKey::SideCentre: return sideCode == 2 || sideCode == 4 || sideCode == 5 || sideCode == 6;
    case SortKey::SideRight: return sideCode == 1 || sideCode == 3 || sideCode == 5 || sideCode == 6;
    default: return true;
    }
}

// Selection numbers within a squad.
namespace Selection {
constexpr int Keeper = 0;          // 1..10 the outfield eleven, 11..15 the bench
constexpr int FirstSub = 11;
constexpr int LastSub = 15;
constexpr int NotSelected = 99;
constexpr int SubstitutedOff = 100; // + number of that substitution (101..103)
} // namespace Selection

// Set-piece orders: 1..5 the taker's rank.
constexpr int kSetPieceUserTraining = 0;
constexpr int kSetPieceNone = 99;

// Person classification.
namespace Classification {
constexpr int Player = 0;
constexpr int PlayerManager = 1;
constexpr int Manager = 2;
constexpr int NationalCoach = 3;
constexpr int Girlfriend = 4;
} // namespace Classification

// Statistics kinds: the index of a person's statistics arrays and tables.
namespace StatsIndex {
constexpr int League = 0;
constexpr int Cup = 1;
constexpr int Continental = 2;
constexpr int International = 3;
constexpr int Career = 4;
constexpr int Count = 5;
} // namespace StatsIndex

// The statistics kind a match counts under, from its competition.
constexpr int StatsIndexOfCompetition(int level, int locale, int competitionType)
{
    if (level == 1) return StatsIndex::International;
    if (locale == 1) return StatsIndex::Continental;
    if (competitionType == 1) return StatsIndex::Cup;
    return StatsIndex::League;
}

// Transfer status (personcontract.transferlisted).
namespace TransferStatus {
constexpr int NotListed = 0;
constexpr int Listed = 1;
constexpr int ListedForLoan = 2;
constexpr int OnLoan = 3;
constexpr int Retiring = 4;
} // namespace TransferStatus

// Kit kinds: index of the four kits of a nation or club.
namespace KitKind {
constexpr int Home = 0;
constexpr int Away = 1;
constexpr int Third = 2;
constexpr int Keeper = 3;
constexpr int Count = 4;
} // namespace KitKind

// Competition types.
constexpr int CCOMPTYPE_LEAGUE = 0;
constexpr int CCOMPTYPE_KO = 1;
constexpr int CCOMPTYPE_BESTPLACED = 2;
constexpr int CCOMPTYPE_POOL = 3;
constexpr int CCOMPTYPE_LEAGUECONTINUATION = 4;

// Promotion place codes (promotionplaces.place); 1..99 is a table position.
constexpr int CQUAL_PLACE_LAST = 99;
constexpr int CQUAL_ALL_TEAMS = 100;
constexpr int CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS = 101;
constexpr int CQUAL_HIGHEST_TEAM_NOT_IN_CONTINENTAL_COMP = 102;
constexpr int CQUAL_ALL_WINNING_TEAMS = 103;
constexpr int CQUAL_ALL_LOSING_TEAMS = 104;
constexpr int CQUAL_WINNING_TEAM_ELSE_LOSING = 105;
constexpr int CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE = 106;
constexpr int CQUAL_CLUBS_IN_CONTINENTAL_COMPS = 107;
constexpr int CQUAL_ALL_TEAMS_BY_REGION = 108;

// What GetWinningTeam answers for an undecided single match.
constexpr int kNoWinner = -9999;
