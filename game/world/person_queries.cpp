/*
 * Answers single questions about a person straight from the database, mostly with one prepared
 * query per call and a neutral result such as 0 or an empty text when no row is found. Column and
 * table names come from fixed lists or are checked first, because they are joined into the SQL
 * text, while ids are bound. Ranks and abilities may have newer values in the person store, so the
 * coaching rating consults it while reading and the fold functions write its ranks back before a
 * query sorts by them.
 */
#include "game/world/person_queries.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/number_text.h"

#include <cmath>

namespace {

// How many nationalities GetRandomName tries before it gives up. A world
// whose names cover only a few of the 200 nationality ids still finds one
// long before (six of 200 miss a thousand times with odds below 1e-13).
constexpr int kNameDraws = 1000;

// The names of one nationality that are not empty, picked with the game's
// generator so a seeded run repeats.
std::string randomNameOf(const std::string& column, int nationality)
{
    // column is one of the two listed names: it is both the table and the column.
    const std::string where = " FROM " + column + " WHERE nationality = ? AND " + column + " <> ''";
    // The count and the pick share the same WHERE text, so an offset from 0 to n - 1 always lands
    // on a row: with five names the draw is 0 to 4.
    int n = 0;
    {
        TStatement st = db.Prepare("SELECT COUNT(*)" + where, nationality);
        if (st.Ok() && st.Next()) n = st.Int(0);
    }
    // The empty text tells GetRandomName to try another nationality, and leaving here keeps the
    // draw below from getting the range 0 to -1.
    if (n < 1) return {};
    // The fixed rowid order ties each offset to the same name, without which a repeated draw could
    // give a different one.
    TStatement st = db.Prepare("SELECT " + column + where + " ORDER BY rowid LIMIT 1 OFFSET ?", nationality,
                               Rand(0, n - 1));
    return st.Ok() && st.Next() ? st.Text(0) : std::string();
}

} // namespace

TDateTime GetPersonDate(int personId, int kind)
{
    TDateTime date;
    // Each query has to list year, month and day in that order, since one shared read below fills
    // the date for every kind.
    const char* sql = nullptr;
    switch (kind) {
    case PersonDate::Birth: sql = "SELECT dobyear, dobmonth, dobday FROM person WHERE id=?"; break;
    case PersonDate::ContractStart:
        sql = "SELECT contractstartyear, contractstartmonth, contractstartday FROM person WHERE id=?";
        break;
    case PersonDate::ContractEnd:
        sql = "SELECT contractendyear, contractendmonth, contractendday FROM person WHERE id=?";
        break;
    case PersonDate::JoinedClub:
        sql = "SELECT joinedclubyear, joinedclubmonth, joinedclubday FROM person WHERE id=?";
        break;
    default: return date;
    }
    TStatement st = db.Prepare(sql, personId);
    // A year of 0 or 1 marks a date that was never set.
    if (st.Ok() && st.Next() && st.Int(0) > 1) date.Set_DateSerial(st.Int(0), st.Int(1), st.Int(2));
    return date;
}

std::vector<std::string> GetPlayerStats(int personId, int kind)
{
    static const char* const kTables[] = {"personstatsleague", "personstatscup", "personstatscontinent",
                                          "personstatsinternational", "personstatscareer"};
    static const char* const kLabels[] = {"League", "Cup", "Continental", "International", "Club Career"};
    if (kind < 0 || kind > 4) return {};
    TStatement st = db.Prepare(std::string("SELECT * FROM ") + kTables[kind] + " WHERE id=?", personId);
    if (!st.Ok() || !st.Next()) return {};

    const std::string_view started = "started", sub = "sub";
    // The table stores starts and substitute appearances apart. Their sum is both the second text
    // and the divisor of the average rating.
    const int appearances = st.Int(started) + st.Int(sub);
    AppLog(kLabels[kind]);
    std::vector<std::string> out;
    out.reserve(14);
    out.push_back(kLabels[kind]);
    out.push_back(IntToText(appearances));
    for (const char* column :
         {"sub", "goals", "hattricks", "tackles", "passes", "shots", "assists", "motm", "yellows", "reds"})
        out.push_back(st.Text(std::string_view(column)));
    std::string form;
    for (const char* column : {"form0", "form1", "form2", "form3", "form4"}) {
        // The dash goes in only once some text is there, so five values give "7-6-8-7-9" with no
        // dash in front.
        if (!form.empty()) form += "-";
        form += st.Text(std::string_view(column));
    }
    out.push_back(form);
    // The averagerating column is divided by the appearances, so it acts as a running total: 130
    // over 20 appearances gives 6.5. Without appearances the division is skipped.
    if (appearances < 1)
        out.push_back("0.0");
    else
        out.push_back(GetFloatAsString(
            static_cast<float>(st.Int(std::string_view("averagerating"))) / static_cast<float>(appearances), 1));
    return out;
}

int GetPersonAbilityData(int personId, int index)
{
    // The position in this list is the caller's index less one, so reordering it changes what
    // every index means. Index 17, for example, reads potentialF.
    static const char* const kColumns[] = {"tacklingF",   "shootingF",   "passingF",      "dribblingF",
                                           "headingF",    "crossingF",   "setpieceF",     "controlF",
                                           "paceF",       "accelerationF", "strengthF",   "staminaF",
                                           "positioningF", "visionF",    "flairF",        "weakfootF",
                                           "potentialF",  "consistency", "aggression",    "determination"};
    if (index < 1 || index > 20) return 0;
    const float value = GetDatabaseFloat(kColumns[index - 1], "person", personId);
    // Only values above 99 jump to 100: 99.5 gives 100, 99.0 gives 99 and 98.9 gives 98.
    if (value > 99.0f) return 100;
    return static_cast<int>(value);
}

std::string GetRandomName(const std::string& column, int nationality)
{
    // Has to come before the first draw, because randomNameOf puts this text into the SQL as table
    // and column name, where it cannot be bound.
    if (column != "firstname" && column != "lastname") {
        AppLog("GetRandomName: unknown name kind " + column, LOG_ERROR);
        return {};
    }
    for (int draw = 0; draw < kNameDraws; ++draw) {
        std::string name = randomNameOf(column, nationality);
        if (!name.empty()) return name;
        // The first pass uses the nationality asked for; each later one draws afresh from 1 to 200
        // and may hit one already tried.
        nationality = Rand(1, 200);
    }
    AppLog("GetRandomName: no " + column + " found", LOG_ERROR);
    return {};
}

std::string GetPersonName(int personId, int lastOnly)
{
    std::string first, last, known;
    TStatement st = db.Prepare("SELECT firstname, lastname, knownname FROM person WHERE id = ?", personId);
    while (st.Ok() && st.Next()) {
        first = st.Text(0);
        last = st.Text(1);
        known = st.Text(2);
    }
    // A single space and the word "None" count as no known name, just like an empty text. A
    // missing person passes through here with all three texts empty and ends as an empty name.
    if (!known.empty() && known != " " && known != "None") return known;
    if (lastOnly != 0 && !last.empty()) return last;
    return first + (!first.empty() && !last.empty() ? " " : "") + last;
}

int GetCurrentClubId()
{
    const int loan = GetDatabaseInt("onloanto", "person", PlayerId);
    // A loan value of 0 or below means he is not lent out, so his own club is read instead.
    return loan >= 1 ? loan : GetDatabaseInt("club", "person", PlayerId);
}

int GetManagerId(int teamId, int national)
{
    // Both queries match teamId against the club column, so only the classification separates a
    // national coach from a club manager. Passing the wrong national flag can find nobody or
    // somebody of another team with the same number.
    TStatement st = db.Prepare(national != 0
                                   ? "SELECT id FROM person WHERE club = ? AND classification = 3"
                                   : "SELECT id FROM person WHERE club = ? AND (classification = 1 OR classification = 2)",
                               teamId);
    int id = 0;
    while (st.Ok() && st.Next()) id = st.Int(0);
    return id;
}

int GetCoachingRating(int personId)
{
    // These names must stay in the order of the SELECT below: the same index c reads the value
    // from the row and names the column looked up in the person store.
    static const char* const kSummed[16] = {"accelerationF", "controlF",  "crossingF",    "dribblingF",
                                            "flairF",        "headingF",  "paceF",        "passingF",
                                            "positioningF",  "setpieceF", "shootingF",    "staminaF",
                                            "strengthF",     "tacklingF", "visionF",      "weakfootF"};
    const TPersonStore::TOverlayRead overlaid;
    TStatement st = db.Prepare(
        "SELECT accelerationF, controlF, crossingF, dribblingF, flairF, headingF, paceF, passingF, positioningF, "
        "setpieceF, shootingF, staminaF, strengthF, tacklingF, visionF, weakfootF, keepercoaching FROM person "
        "WHERE id = ?",
        personId);
    if (!st.Ok() || !st.Next()) return 0;
    // Summed in single precision, in this order.
    float sum = 0.0f;
    for (int c = 0; c < 16; ++c) {
        double v = st.Double(c);
        // The lookup gets v by name and can report a changed value for this person and column; if
        // v is then not a number it counts as 0, so that one ability cannot spoil the whole sum.
        if (PersonStore().Changed(personId, TPersonStore::ColumnOf(kSummed[c]), v) && std::isnan(v)) v = 0;
        sum += static_cast<float>(v);
    }
    sum += static_cast<float>(st.Int(16));
    // Seventeen is the sixteen abilities plus keepercoaching. Sixteen abilities of 70 and a keeper
    // value of 20 make 1140, and 1140 / 17 is 67.06, cut to 67. Adding a column means changing
    // this divisor too.
    return static_cast<int>(sum / 17.0f);
}

// Collects all ids before the store is asked to write, so the query is not still being stepped
// through while person rows change. An empty result leaves the store alone.
void FoldRanksOf(TStatement st)
{
    std::vector<int> ids;
    while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    if (!ids.empty()) PersonStore().FoldColumn(TPersonStore::GlobalRankF, ids);
}

// Goes by the owning club: players it has lent out are included, while those on loan from
// elsewhere are not.
void FoldRanksOfClub(int clubId) { FoldRanksOf(db.Prepare("SELECT id FROM person WHERE club = ?", clubId)); }
