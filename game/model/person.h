#pragma once
// A person of the football world: player, player-manager, manager, national
// coach or the user's girlfriend. Identity and dates, positions, sixteen
// playing abilities with a potential, sixteen coaching abilities, mental
// values and looks, health and vices, contract, five sets of statistics with
// recent form, the tallies of the match being played and a snapshot of the
// abilities before it.
//
// Rows: person (the record), personhealth, personcontract and the five
// statistics tables, all keyed by the person id.
#include "app/datetime.h"
#include "game/model/class_list.h"
#include "game/model/model_codes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TRowReader;
class TPersonActor;

class TPerson {
public:
    using Ptr = std::shared_ptr<TPerson>;
    using StatArray = std::array<int, StatsIndex::Count>;

    TPerson();

    // The person's actor in the 3D match; owned by the match, null outside it.
    TPersonActor* m_Player = nullptr;
    int m_QuickPlayer = 0; // 1: a light person (fillers, quick loads), never written back
    int m_Id = 0;
    int m_RandNo = 0; // 1..1000, drawn at creation
    int m_SelectionNo = Selection::NotSelected;
    int m_FreeKickOrder = kSetPieceNone;
    int m_CornerOrder = kSetPieceNone;
    int m_PenaltyOrder = kSetPieceNone;
    std::string m_FirstName;
    std::string m_LastName;
    std::string m_KnownName;
    int m_Classification = 0;
    int m_Nationality = 0;
    int m_SecondaryNationality = 0;
    int m_Club = 0;
    int m_FavouriteClub = 0;
    int m_DislikedClub = 0;
    TDateTime m_DateOfBirth;
    TDateTime m_JoinedClubDate;
    TDateTime m_ContractStart;
    TDateTime m_ContractExpires;
    int m_Foot = 0;
    int m_Position = 0;
    int m_SecondPosition = 0;
    int m_Side = 0;
    // Coaching abilities of managers (the integer skill columns).
    int m_CoachAbTackling = 0, m_CoachAbShooting = 0, m_CoachAbPassing = 0, m_CoachAbHeading = 0,
        m_CoachAbCrossing = 0, m_CoachAbDribbling = 0, m_CoachAbSetPiece = 0, m_CoachAbWeakFoot = 0,
        m_CoachAbFlair = 0, m_CoachAbControl = 0, m_CoachAbPace = 0, m_CoachAbAcceleration = 0,
        m_CoachAbStrength = 0, m_CoachAbStamina = 0, m_CoachAbPositioning = 0, m_CoachAbVision = 0;
    // Playing abilities, 1..100 with fractions (the F columns).
    float m_AbTacklingF = 0, m_AbShootingF = 0, m_AbPassingF = 0, m_AbHeadingF = 0, m_AbCrossingF = 0,
          m_AbDribblingF = 0, m_AbSetPieceF = 0, m_AbWeakFootF = 0, m_AbFlairF = 0, m_AbControlF = 0,
          m_AbPaceF = 0, m_AbAccelerationF = 0, m_AbStrengthF = 0, m_AbStaminaF = 0, m_AbPositioningF = 0,
          m_AbVisionF = 0;
    float m_AbPotentialF = 0;
    int m_AbConsistency;   // random 1..100 until loaded
    int m_AbAggression;    // random 1..100 until loaded
    int m_AbDetermination; // random 1..100 until loaded
    float m_GlobalRankF = 0;
    int m_Height = 0;
    int m_Weight = 0;
    int m_HairCol = 0;
    int m_HairStyle = 0;
    int m_SkinCol = 0;
    int m_EyeCol = 0;
    int m_BootCol = 0;
    int m_BootCol2 = 0;
    int m_Ego;          // random 1..100 until loaded
    int m_Flamboyance;  // random 1..100 until loaded
    int m_Intelligence; // random 1..100 until loaded
    int m_Loyalty = 0;
    int m_TacticalAbility = 0;
    int m_Motivation = 0;
    // Managers: a formation id. Players: the day number of the last match.
    int m_PreferredFormation = 0;
    int m_KeeperCoaching = 0;
    int m_IntCaps = 0;
    int m_IntGoals = 0;
    int m_SquadNumber = 0;
    int m_PreferredSquadNumber = 0;
    std::string m_PlaceOfBirth;
    int m_JoinedAs = 0;
    int m_SquadStatus = 0;
    int m_InternationalStatus = 0;
    int m_OnLoanTo = 0;
    int m_LoanLength = 0;
    // personhealth
    float m_EnergyF = 50.0f;
    float m_Confidence = 50.0f;
    float m_FreeTime = 0.0f;
    float m_Gambling = 0.0f;
    float m_Alcohol = 0.0f;
    float m_Drugs = 0.0f;
    int m_InjuryType = 0;
    int m_InjuryLength = 0;
    // personcontract
    int m_Wage = 0;
    int m_GoalBonus = 0;
    int m_AssistBonus = 0;
    int m_CleanSheetBonus = 0;
    int m_ClauseMinFee = 0;
    int m_ClauseBigClub = 0;
    int m_ClauseManagerJob = 0;
    int m_ClauseRelegation = 0;
    int m_TransferListed = 0;
    // Statistics by statistics index (StatsIndex).
    StatArray m_AppStarted{}, m_AppOnAsSub{}, m_Goals{}, m_Hattricks{}, m_Tackles{}, m_Passes{}, m_Shots{},
        m_Assists{}, m_MOTM{}, m_Reds{}, m_Yellows{}, m_CurrentBan{}, m_CurrentYellows{};
    StatArray m_AverageRating{}; // the sum of match ratings
    std::array<std::array<int, 5>, StatsIndex::Count> m_Form{}; // [statistics index][form slot]
    int m_InternationalSelection = 0; // day number until which he is away with his nation
    float m_SelectionRating = 0.0f;
    // The match being played.
    int m_MatchAppearance = 0;
    int m_MatchSubbedOff = -1;
    int m_MatchSubbedOn = -1;
    int m_MatchPasses = 0, m_MatchDefensiveHeaders = 0, m_MatchShots = 0, m_MatchGoals = 0, m_MatchAssists = 0;
    int m_MatchSaves = -1;
    int m_MatchTackles = 0, m_MatchYellows = 0, m_MatchReds = 0, m_MatchRating = 0, m_MatchInjured = 0;
    int m_MatchMOTM = 0, m_MatchCaptain = 0;
    // Abilities before the match.
    float m_PreMatchTacklingF = 0, m_PreMatchShootingF = 0, m_PreMatchPassingF = 0, m_PreMatchHeadingF = 0,
          m_PreMatchCrossingF = 0, m_PreMatchDribblingF = 0, m_PreMatchSetPieceF = 0, m_PreMatchWeakFootF = 0,
          m_PreMatchFlairF = 0, m_PreMatchControlF = 0, m_PreMatchPaceF = 0, m_PreMatchAccelerationF = 0,
          m_PreMatchStrengthF = 0, m_PreMatchStaminaF = 0, m_PreMatchPositioningF = 0, m_PreMatchVisionF = 0;
    float m_PreMatchAggression = 0;

    // The loaded persons (clubs' squads hold the same objects).
    static inline TClassList<TPerson> list;
    static inline int m_SortBy = 0;
    // Side key (19..22) of the rating keys 11..18.
    static inline int m_SortSide = 0;

    // --- creation ---------------------------------------------------------
    // The stored values of a person row (the full row of table person).
    static TPerson FromRow(const TRowReader& row);
    // Appends a person with these values: draws the random number, keeps
    // potential and squad number from going negative, checks the eye colour
    // and repairs abilities below 1 (writing the row back when it did).
    static Ptr Create(TPerson values);
    static Ptr CreateFromRow(const TRowReader& row);
    // A light person from the quick row (id, classification, club, foot,
    // positions, side, the mental values, squad status, the F columns,
    // selectionno, globalrankF, the set-piece orders, preferredformation).
    static Ptr CreateQuickFromRow(const TRowReader& row);
    // The values of a quick row, read as CreateQuickFromRow reads them.
    struct TQuickValues {
        int id = 0, classification = 0, club = 0, foot = 0, position = 0, secondPosition = 0, side = 0;
        int consistency = 0, aggression = 0, determination = 0, ego = 0, flamboyance = 0, intelligence = 0;
        int squadStatus = 0, onLoanTo = 0, selectionNo = 0, freeKickOrder = 0, cornerOrder = 0, penaltyOrder = 0;
        int preferredFormation = 0;
        float globalRank = 0;
        std::array<float, 16> skills{};
    };
    static TQuickValues QuickValuesOf(const TRowReader& row);
    // The person store's numbers over those read from a row.
    static void OverlayQuickValues(TQuickValues& v);
    // Appends a light person of those values (what CreateQuickFromRow makes).
    static Ptr CreateQuick(const TQuickValues& values);
    // A filler at a level, not added to any list.
    static Ptr CreateDummy(int level);
    // Writes every person of the list in one transaction.
    static void UpdateDatabaseAll();

    // --- loading ----------------------------------------------------------
    // Abilities below 1 become random 1..100; 1 when something was repaired.
    int CheckAbilities(int save);
    // Health, contract (k 0 only) and the statistics of SelectPersonStats(k).
    void SelectPersonExtraTables(int k);
    void SelectPersonHealth();
    void SelectPersonContract();
    // k 0 all five; 1 cup and career; 2 continental and career; 3 international; 4 career.
    void SelectPersonStats(int k);
    // The same for many persons with one query: health when asked, contract
    // when asked, the statistics of SelectPersonStats(k) (none for another k).
    static void SelectExtraTablesAll(const std::vector<TPerson*>& persons, bool health, bool contract, int k);

    // --- saving (ownTransaction: in a transaction of its own) ---------------
    // The person row (not globalrankF). Nothing for a light person.
    void UpdateDatabase(int ownTransaction);
    void UpdateHealth(int ownTransaction);
    void UpdateConsistencyAggression(int ownTransaction);
    void UpdateContract(int ownTransaction);
    // k 0 all five statistics tables, 1..4 that table only.
    void UpdateStats(int ownTransaction, int k);
    void UpdateSelectionNo(int ownTransaction);

    // --- names and texts --------------------------------------------------
    std::string GetFullName() const;
    std::string GetFirstName() const;
    std::string GetInitialDotLastName() const;
    std::string GetKnownName() const;
    std::string GetInitials() const;
    std::string GetPosString() const;
    std::string GetSideString() const;
    std::string GetStringTransferStatus() const;
    std::string GetStringPlayerValue() const;
    // form0..form4 of the career row, joined by "-".
    std::string GetClubFormString() const;
    float GetAverageRatingClub() const;
    float GetAverageRatingInternational() const;
    std::string GetAverageRatingClubString() const;
    std::string GetAverageRatingInternationalString() const;
    int GetInternationalCaps() const;
    // Started plus substitute appearances of statistics indexes 0..3 (in memory).
    int GetAppearancesTotal() const;
    int GetAge() const;

    // --- ratings ----------------------------------------------------------
    // The rating for a position key (11..18) and a side key (19..22).
    float GetRatingByPosition(int positionKey, int sideKey) const;
    // The rating for the current sort keys, reduced by low confidence and fatigue.
    float GetPlayerSelectionRating() const;
    float GetPlayerFreeKickRating() const;
    float GetPlayerCornerRating() const;
    float GetPlayerPenaltyRating() const;
    // (tactical ability + motivation + keeper coaching + the sixteen abilities) / 19.
    float GetManagerRating() const;
    static int GetRandomPreferredFormation();

    // --- the match --------------------------------------------------------
    // 1 when he may play: fit, not banned, sober enough, not away with his
    // nation (unless nationalTeam), not the resting user. showMessage tells
    // the user why an injured or banned person cannot.
    int ElegibleToPlay(int showMessage, int nationalTeam) const;
    // The ban that applies to the match being played (0 without one): the
    // 3D match's, or else that of the competition whose squads are being
    // picked (m_PickCompetitionId), read from the stored statistics.
    int GetCurrentBan() const;
    // The competition of the match whose squads the computer is picking
    // outside the 3D match (text matches); 0 when none.
    static inline int m_PickCompetitionId = 0;
    void ResetMatchStats();
    // The match rating 1..10 from minutes, the score and the tallies.
    void UpdateMatchRating(int minutes, int homeGoals, int awayGoals, int team);
    // In-match growth of an ability of the user's footballer.
    void AddAbility(int ability, float amount);
    void SetUpPreMatchAbilities();
    // A news item for every ability that rose by a whole point in the match.
    void ComparePreMatchAbilities() const;
    // Abilities and potential to 1..100, mental values to 1..100.
    void ValidateAbilities(int save);
    // The language text of an ability number (1..26).
    static std::string GetAbilityString(int ability);

    int Compare(const TPerson& other) const;

    // True for the user's own footballer (never while there is no user).
    bool IsUsersPlayer() const;

    // The sixteen playing abilities in column order, for loops.
    std::array<float*, 16> Abilities();
    std::array<const float*, 16> Abilities() const;
};
