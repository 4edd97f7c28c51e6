#pragma once
// Personal sponsorship deals of the user's footballer, one per sponsor type
// 1..11 (boots, sports drink, sports and casual clothing, jewellery,
// cosmetics, food, watch, electronics, mobile phone, car). The career table
// `sponsor` always holds the eleven rows; a deal is active while its yearly
// amount is above 0 and ends on its expiry day. The sponsors relationship
// (row 4 of `relations`) follows the deals.
#include "app/datetime.h"
#include "game/model/class_list.h"

#include <memory>
#include <string>
#include <vector>

class TSponsor {
public:
    int m_Id = 0;             // sponsor type, also the row id
    std::string m_Name;
    TDateTime m_DateExpiry;   // year 0 without a deal
    int m_Amount = 0;         // yearly, base money; above 0 while active
    int m_RandNo = 0;         // 1..1000, drawn when made: sort key 5

    static constexpr int kTypes = 11;
    static constexpr int kRelationRow = 4; // the sponsors relationship
    static inline TClassList<TSponsor> list;
    static inline int gSortBy = 0;

    static void SetUpSponsorDatabase();
    static void SelectSponsors();
    static TSponsor* Create(int id, const TDateTime& expiry, int amount);
    static std::string GetSponsorTypeString(int type);
    static void CheckSponsorRelationship();
    static void PopulateTable();
    static int CountSponsors();
    static long long GetSponsorshipTotal();
    static void CancelRandomContract();
    // Ends every deal whose expiry day has come (today included).
    static void CheckSponsorExpiry();
    static void NewSponsorRelation();
    static void CheckAchievementSponsors();

    void UpdateDatabase() const;
    void CancelContract();
    int Compare(const TSponsor& other) const;

    // The sponsors relationship (relations row 4).
    static float GetRelationship();
    static void SetRelationship(float value);
};
