#pragma once
// The values of the user's player that incident requirements test, the
// keywords that name them, and the test itself. Everything here works on a
// plain snapshot so it can be checked without a career.
#include <array>
#include <map>
#include <string>
#include <vector>

struct TIncidentRequirement {
    std::string m_Type;    // the keyword of the tested value
    std::string m_Content; // the element's text, kept but not used
    int m_GreaterThan = 0; // an at-least bound, like m_GreaterThanOrEquals
    int m_GreaterThanOrEquals = 0;
    int m_LessThan = 0;
    int m_Equals = 0;
};

// The user's values as the requirements read them.
struct TIncidentSubject {
    std::array<double, 12> relationship{}; // rows 1..11 (0 unused)
    std::array<int, 23> owned{};           // shop items 1..22
    std::array<int, 12> sponsorAmount{};   // sponsor types 1..11
    double cash = 0;
    int freetime = 0, energy = 0, injurylength = 0;
    double confidence = 0, alcohol = 0, gambling = 0, drugs = 0;
    double stamina = 0;
    int leagueRank = 0, leagueRows = 0; // rank from 1, 0 when not in the table
    double averageRatingClub = 0, averageRatingInternational = 0;
    int leagueStarted = 0, internationalStarted = 0, internationalSelected = 0;
    int internationalCaps = 0;
    int transferlisted = 0;
    int contractEndYear = 0, contractEndMonth = 0;
    int gameYear = 0, gameMonth = 0, startYear = 0;
    int wage = 0;
    int age = 0;           // the player's age in whole years on the game's date
    int propertyOwned = 0; // owned shop items of item type 2
    // personstatsleague by column: yellows, reds, sub, goals, hattricks,
    // tackles, passes, shots, assists, motm.
    std::map<std::string, int> league;
};

// The shop item a keyword names (its number), 0 for none. "vehicle" names
// no single item.
int ShopItemForKeyword(const std::string& keyword);
// 1..11 for "sponsortype1".."sponsortype11" (with suffix "_length" when
// lengthForm is set), 0 otherwise.
int SponsorTypeForKeyword(const std::string& keyword, bool lengthForm = false);

// The value a requirement keyword reads; 0 for an unknown keyword.
double RequirementValue(const std::string& keyword, const TIncidentSubject& s);
// False when the requirement fails for the subject. "item" draws its chance
// from the game's generator.
bool RequirementPasses(const TIncidentRequirement& r, const TIncidentSubject& s);

// Every keyword the requirements and the effects understand.
const std::vector<std::string>& RequirementKeywords();
const std::vector<std::string>& EffectKeywords();
