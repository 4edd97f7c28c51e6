/*
 * Decides whether a player's snapshot meets one incident requirement. RequirementPasses asks
 * RequirementValue for the number behind the keyword, then tests it against the bounds and some
 * extra conditions. RequirementValue resolves items, relationships, sponsor types and league
 * columns through the tables and helpers here and compares the other keywords by name. The keyword
 * lists are built separately, so a keyword added as a new branch must be added to its list too.
 * The snapshot is only read; besides logging, the one outside effect is the random draw for
 * "item".
 */
#include "game/model/incident_rules.h"

#include "app/applog.h"
#include "app/random.h"
#include "app/text.h"

#include <cmath>
#include <cstdlib>

namespace {

struct TItemWord {
    const char* keyword;
    int item;
};

// Item 6 (the go-kart) has no keyword of its own.
const TItemWord kItems[] = {
    {"rollerskates", 1},  {"skateboard", 2},      {"bike", 3},            {"surfboard", 4},  {"hangglider", 5},
    {"jetski", 7},        {"motorbike", 8},       {"powermotorbike", 10}, {"sailingboat", 12},
    {"supermotorbike", 13}, {"helicopter", 16},   {"lightaircraft", 17},  {"yacht", 18},
    {"superhelicopter", 19}, {"tank", 20},        {"superyacht", 21},     {"jet", 22},
};

// The row indexes TIncidentSubject::relationship, so it has to stay within 1..11.
struct TRow {
    const char* keyword;
    int row;
};

const TRow kRelations[] = {{"boss", 1},   {"team", 2},    {"fans", 3},    {"sponsors", 4},
                           {"family", 5}, {"friends", 6}, {"girlfriend", 7}, {"media", 8}};

// The keyword comes first, then the league column it reads; they differ for cards and
// substitutions.
const char* const kLeagueStats[][2] = {
    {"yellowcards", "yellows"}, {"redcards", "reds"},   {"substitutions", "sub"}, {"goals", "goals"},
    {"hattricks", "hattricks"}, {"tackles", "tackles"}, {"passes", "passes"},     {"shots", "shots"},
    {"assists", "assists"},     {"motm", "motm"}};

int leagueStat(const TIncidentSubject& s, const char* column)
{
    // find() rather than [] because the map is const; an absent column counts as 0.
    auto it = s.league.find(column);
    return it == s.league.end() ? 0 : it->second;
}

} // namespace

int ShopItemForKeyword(const std::string& keyword)
{
    // Compares whole words, so "motorbike" is never taken for "bike".
    for (const TItemWord& w : kItems)
        if (keyword == w.keyword) return w.item;
    return 0;
}

int SponsorTypeForKeyword(const std::string& keyword, bool lengthForm)
{
    const std::string prefix = "sponsortype";
    if (keyword.rfind(prefix, 0) != 0) return 0;
    std::string rest = keyword.substr(prefix.size());
    const std::string suffix = "_length";
    // The suffix counts only when something precedes it: "11_length" ends as "11", while a bare
    // "_length" is left whole and fails the length test below.
    const bool hasSuffix = rest.size() > suffix.size() && rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (hasSuffix != lengthForm) return 0;
    if (hasSuffix) rest.resize(rest.size() - suffix.size());
    // At most two digits and no leading zero, so each type has one spelling: "sponsortype01" gives
    // 0, and "sponsortype12" gets through here but fails the final range test.
    if (rest.empty() || rest.size() > 2 || rest[0] == '0') return 0;
    for (char c : rest)
        if (c < '0' || c > '9') return 0;
    const int t = TextToInt(rest);
    return t >= 1 && t <= 11 ? t : 0;
}

double RequirementValue(const std::string& k, const TIncidentSubject& s)
{
    // Owning one of these four items is enough. None of them has a keyword in kItems, so this is
    // the only way a requirement can see them.
    if (k == "vehicle")
        return (s.owned[9] > 0 || s.owned[11] > 0 || s.owned[14] > 0 || s.owned[15] > 0) ? 1 : 0;
    if (const int item = ShopItemForKeyword(k)) return s.owned[static_cast<std::size_t>(item)] > 0 ? 1 : 0;
    if (k == "cash") return s.cash;
    if (k == "freetime") return s.freetime;
    for (const TRow& r : kRelations)
        if (k == r.keyword) return s.relationship[static_cast<std::size_t>(r.row)];
    if (const int t = SponsorTypeForKeyword(k)) return s.sponsorAmount[static_cast<std::size_t>(t)];
    // Scales the rank to tenths of the table, so leagues of different size compare: 5th of 20
    // gives 2.5 and last place gives 10. Without a rank or rows it is 0, which also avoids
    // dividing by zero.
    if (k == "leagueposition")
        return s.leagueRank > 0 && s.leagueRows > 0 ? 10.0 * s.leagueRank / s.leagueRows : 0;
    if (k == "averagematchrating") return s.averageRatingClub;
    if (k == "international_caps") return s.internationalCaps;
    if (k == "international_averagematchrating") return s.averageRatingInternational;
    if (k == "energy") return s.energy;
    if (k == "stamina") return s.stamina;
    if (k == "transferlisted") return s.transferlisted;
    if (k == "contract_monthsleft") {
        // During the starting year the contract reads as 99 months. Later the months are counted
        // from both dates: an end in month 6, two years ahead of month 9, gives 24 + 6 - 9 = 21.
        if (s.gameYear == s.startYear) return 99;
        return std::abs((s.contractEndYear - s.gameYear) * 12 + s.contractEndMonth - s.gameMonth);
    }
    // The fraction is dropped before the bounds are tested: 49.9 reads as 49, so it can satisfy
    // m_Equals 49.
    if (k == "confidence") return std::trunc(s.confidence);
    if (k == "alcohol") return std::trunc(s.alcohol);
    if (k == "gambling") return std::trunc(s.gambling);
    if (k == "drugs") return std::trunc(s.drugs);
    if (k == "injurydays") return s.injurylength;
    for (const auto& st : kLeagueStats)
        if (k == st[0]) return leagueStat(s, st[1]);
    if (k == "wage") return s.wage;
    if (k == "age") return s.age;
    return 0;
}

bool RequirementPasses(const TIncidentRequirement& r, const TIncidentSubject& s)
{
    const double v = RequirementValue(r.m_Type, s);
    bool ok = true;
    // A bound of 0 or less counts as not set, so a requirement cannot ask for exactly 0. Bounds
    // that are set must all hold.
    if (r.m_LessThan > 0 && v >= r.m_LessThan) ok = false;
    if (r.m_GreaterThan > 0 && v < r.m_GreaterThan) ok = false;
    if (r.m_GreaterThanOrEquals > 0 && v < r.m_GreaterThanOrEquals) ok = false;
    if (r.m_Equals > 0 && v != r.m_Equals) ok = false;
    // "item" reads as 0 in RequirementValue, so this draw is its real test. The type is checked
    // first, so other requirements leave the generator's sequence alone.
    if (r.m_Type == "item" && Rand(1, 3) != 1) ok = false;
    // A relationship below 1 fails even where the bounds accept it, as with m_LessThan 5 and a
    // value of 0. Sponsors follow the same rule.
    if (r.m_Type == "girlfriend" && s.relationship[7] < 1) ok = false;
    if (r.m_Type == "sponsors" && s.relationship[4] < 1) ok = false;
    // With fewer than five starts the average is not considered, whatever the bounds say.
    if (r.m_Type == "averagematchrating" && s.leagueStarted < 5) ok = false;
    if (r.m_Type == "international_averagematchrating" && s.internationalStarted < 5) ok = false;
    AppLog("Incident requirement: " + r.m_Type + " LessThan: " + IntToText(r.m_LessThan) +
           " m_GreaterThan: " + IntToText(r.m_GreaterThan) + " m_Equals: " + IntToText(r.m_Equals));
    return ok;
}

const std::vector<std::string>& RequirementKeywords()
{
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> v{"vehicle"};
        for (const TItemWord& w : kItems) v.push_back(w.keyword);
        v.push_back("cash");
        v.push_back("freetime");
        for (const TRow& r : kRelations) v.push_back(r.keyword);
        for (int t = 1; t <= 11; ++t) v.push_back("sponsortype" + IntToText(t));
        for (const char* k : {"leagueposition", "averagematchrating", "international_caps",
                              "international_averagematchrating", "energy", "stamina", "transferlisted",
                              "contract_monthsleft", "confidence", "alcohol", "gambling", "drugs", "injurydays"})
            v.push_back(k);
        for (const auto& st : kLeagueStats) v.push_back(st[0]);
        v.push_back("wage");
        v.push_back("age");
        v.push_back("item");
        return v;
    }();
    return list;
}

const std::vector<std::string>& EffectKeywords()
{
    static const std::vector<std::string> list = [] {
        // Spelled out rather than taken from kRelations, because effects also know "boss_int".
        std::vector<std::string> v{"boss", "boss_int", "team", "fans", "sponsors", "media", "family", "friends",
                                   "girlfriend"};
        for (const TItemWord& w : kItems) v.push_back(w.keyword);
        for (const char* k : {"cash", "freetime", "alcohol", "gambling", "drugs", "energy", "stamina",
                              "transferlisted", "renewcontract", "injurydays", "banleague", "bancontinent",
                              "baninternational", "newsheadline", "ego", "flamboyance", "intelligence",
                              "confidence"})
            v.push_back(k);
        for (int t = 1; t <= 11; ++t) v.push_back("sponsortype" + IntToText(t));
        // Only effects list the length forms; RequirementValue looks up sponsor types without the
        // suffix.
        for (int t = 1; t <= 11; ++t) v.push_back("sponsortype" + IntToText(t) + "_length");
        return v;
    }();
    return list;
}
