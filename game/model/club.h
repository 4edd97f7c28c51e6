#pragma once
// A club or a national team as a career loads it: identity, kits, rivals and
// competitions, its squad of persons, its formation, the computer's team
// selection and, during a 3D match, the computer's management of the side
// (substitutions and changes of shape).
//
// The squad l_Squad holds the same person objects as TPerson::list, plus
// filler persons (not in any list) when a squad is short.
#include "game/model/class_list.h"
#include "game/model/formation.h"
#include "game/model/kit.h"
#include "game/model/person.h"

#include <array>
#include <iosfwd>
#include <memory>
#include <string>

class TRowReader;

// The formation the user chose in a career without a footballer of his own.
extern int PlayerFormation;

class TClub {
public:
    using Ptr = std::shared_ptr<TClub>;
    using PersonPtr = TPerson::Ptr;

    TClub();

    int m_Id = 0; // a national team's is its nation's id
    std::string m_Name;
    std::string m_ShortName;
    std::string m_SixLetterName;
    std::string m_Nickname;
    int m_Nation = 0;
    int m_Strength = 0; // also the level of filler persons
    int m_Stadium = 0;
    std::array<int, 3> m_RivalClub{};
    int m_FinancialStatus = 0;
    // [0] the league (column division), [1] and [2] continental competitions.
    std::array<int, 3> m_Competition{};
    int m_FanLoyalty = 0;
    std::array<TKit, 4> m_Kit{}; // KitKind: home, away, third, keeper
    int m_BTeamOf = 0;
    int m_Region = 0;
    int m_RandNo = 0; // 1..1000, drawn at creation
    int m_ManagerId = 0;
    // The formation in use; none for a dummy club.
    std::shared_ptr<TFormation> m_Formation;
    TClassList<TPerson> l_Squad;
    int m_SubsUsed = 0;           // substitutions in the current match
    int m_LastTacticalChange = 0; // match minute of the computer's last change of shape
    float m_Harmony = 0.0f;
    int m_Pos_Priority = 0;  // PositionCode the club most needs
    int m_Side_Priority = 0; // SideCode the club most needs
    int m_NationalTeam = 0;

    static inline TClassList<TClub> list;
    // 0 strength (stronger first), 1 name, 5 random number, 46 harmony.
    static inline int m_SortBy = 0;

    // --- creation ---------------------------------------------------------
    // The values of a club row (id to region); nothing else is set.
    static TClub FromRow(const TRowReader& row);
    // A club from values (identity, kits, competitions, m_ManagerId,
    // m_NationalTeam): draws its random number, loads the formation and the
    // squad (squad mode -1: none, 0: sorted and checked, other: as selected)
    // and appends it to list.
    static Ptr Create(const TClub& values, int squadMode, int formationId);
    // A light club: id, strength, national flag, an empty formation and the squad.
    static Ptr CreateQuick(int id, int strength, int squadMode, int tableFlag, int nationalTeam);
    // A placeholder with only its id and random number (fixture generation).
    static Ptr CreateDummyClub(int id);

    // --- squad ------------------------------------------------------------
    PersonPtr SelectPersonFromSquadBySelectionNo(int selectionNo) const;
    PersonPtr SelectPersonFromSquadById(int id) const;
    // The club's persons into the squad; fillers bring it to 17 members in a
    // career with a footballer of the user's, else 23. Mode 0 sorts by
    // selection number, clears doubled numbers and checks eligibility.
    int LoadSquad(int mode, int tableFlag);
    // A national squad: those already called up, then by rank up to 2
    // keepers, 8 defenders, 8 midfielders and 6 attackers, 24 in all.
    int LoadInternationalSquad(int mode, int tableFlag);
    // Loads a formation: -1 the manager's preferred one; the user's choice
    // in a career without his footballer; forced by quick matches (4) and
    // skill challenges (0, the default shape).
    int LoadFormation(int formationId);
    int ResetPersonMatchStatsAll();
    int CheckSquadForEligibility();
    int UpdateSquadSelectionNos();
    int UpdatePlayersInDatabase();
    // Every squad member away with his nation until that day number (a news
    // item for the user's footballer).
    int SetInternationalSelection(int dayNumber);
    // Writes the club name and one line per member sorted by selection number.
    int ListSquad(std::ostream* out);

    // --- team selection -------------------------------------------------
    // Set-piece takers, keeper, the formation's cells and the bench, each the
    // best eligible person left; save != 0 writes the numbers.
    int ComPickTeam(int save);
    int SelectCaptain();
    // The user's footballer takes the set pieces and the place of his
    // position in a training match.
    int PutHumanPlayerInTrainingTeam();
    // Tells the user why he is not playing (or asks whether to watch).
    int CheckIfSelectedForMatch();

    // --- squad figures ----------------------------------------------------
    float GetAverageRatingOfTeam();
    float GetAverageEnergyOfTeam() const;
    float GetAverageConsistencyOfTeam() const;
    int CountFirstTeam() const;
    int CountSubs() const;
    // Mean ego (1), intelligence (2) or flamboyance (3); 50 for no squad.
    float GetPersonalityBalance(int kind) const;
    int CalculatePersonalityBalance() const;
    int UpdateHarmony();
    int UpdateRequiredPosition();

    // --- the 3D match (computer management) --------------------------------
    // Footballers for the first eleven of team 1 or 2, none for the rest.
    int CheckGameObjects(int team);
    // Frees the links to the footballers and drops the squad list.
    int ClearSquadList();
    // Substitutions, cover for a sent-off defender and a change of shape;
    // g, h own and opponent goals, p, q own and opponent possession. 1 when
    // something changed.
    int CheckComManagement(int g, int h, int p, int q);
    int CheckComTacticalChange(int g, int h, int p, int q);
    int SwitchPositions(int a, int b);
    int SubPerson(const PersonPtr& off);
    int GoAttacking();
    int GoModerate();
    int GoDefensive();
    int KeeperConcedes();
    int UpdateMatchRatingAll(int minutes, int homeGoals, int awayGoals, int team);

    int Compare(const TClub& other) const;

private:
    // The first member with that selection number and eligible, from the
    // squad sorted descending by a rating key.
    PersonPtr pickBest(int ratingKey, int sideKey, bool sort);
    void showFormationMessage(int p, int q);
};

// The person's footballer for the match: one for selection numbers 0 to
// 10, none for the others.
void CheckGameObject(TPerson& person, int team);
void CreateGameObject(TPerson& person, int team);
