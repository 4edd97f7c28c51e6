#pragma once
// A nation: a country with a national team, a domestic league system, a
// climate and the skin colours of its generated players. Its national team
// plays as a club object of its own; this holds the nation's data.
#include "app/globals.h"
#include "game/model/class_list.h"
#include "game/model/kit.h"

#include <array>
#include <memory>
#include <string>

class TRowReader;

class TNation {
public:
    using Ptr = std::shared_ptr<TNation>;

    int m_Id = 0;
    std::string m_Name;
    std::string m_ShortName;
    std::string m_TLA;
    std::string m_Nationality; // adjective, the key of GetNationIdFromNationality
    int m_Continent = 0;
    std::array<int, 3> m_RivalNation{};
    int m_Strength = 0; // national team, kept within 5..95 by the yearly drift
    int m_Stadium = 0;
    std::array<TKit, 4> m_Kit{}; // home, away, third, keeper
    int m_Climate = 0;
    int m_PredominantSkinCol = 0;
    int m_SecondarySkinCol = 0;
    // Month and year the domestic season starts (memory only).
    int m_CompStartMonth = CSTARTMONTH;
    int m_CompStartYear = CSTARTYEAR;
    int m_Simulate = 0;

    static inline TClassList<TNation> list;
    // 0 strength (stronger first), 1 name, 6 nationality.
    static inline int m_SortBy = 0;

    // The values of a row of table nation (not added to the list).
    static TNation FromRow(const TRowReader& row);
    // Appends a nation with these values and sets the sort key to name.
    static Ptr Create(TNation values);
    static void SelectNationsAll();
    static void SelectNationsByContinent(int continentId);
    // The nations at the qualifying places of a finished competition without
    // groups, in the order of its promotion places (which it loads into
    // TPromotionPlace::list). The second argument is not used.
    static void SelectNationsByQualification(int competitionId, int unused = 0);
    // Id of the nation with that nationality adjective (trimmed), 0 when none.
    static int GetNationIdFromNationality(const std::string& nationality);
    // kind 0 the name, 1 the short name; a negative id gives "Team" and the
    // number; an empty result gives "None".
    static std::string GetNationNameFromId(int id, int kind);
    // Each nation's season start: one month before its top league's start,
    // not before January of the start year. Reloads the nations.
    static void UpdateStartMonths();
    // The yearly drift of every loaded nation's strength (-2..2, kept in
    // 5..95), written in one transaction.
    static void UpdateInternationalStrengths();

    int Compare(const TNation& other) const;
};
