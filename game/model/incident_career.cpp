// Incidents and the career database: the table of shown incidents, the
// user's values that requirements read and the effects that change them.
#include "game/model/incident.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/datetime.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/ports.h"
#include "game/model/contract_offer.h"
#include "game/model/shop_item.h"
#include "game/model/sponsor.h"
#include "game/model/user_cash.h"
#include "game/worldcore/game_calendar.h"
#include "game/worldcore/person_store.h"

#include <algorithm>
#include <cmath>

namespace {

// The first column of the first row, 0 when there is none. Table and
// column names here are fixed texts of this file.
double readNumber(const std::string& sql, int id)
{
    // A closed database, a failed statement and a missing row all read as 0, so callers cannot
    // tell these from a stored 0.
    if (!db.IsOpen()) return 0;
    TStatement st = db.Prepare(sql, id);
    return st.Ok() && st.Next() ? st.Double(0) : 0;
}

int readInt(const std::string& sql, int id) { return static_cast<int>(std::trunc(readNumber(sql, id))); }

// The statement's first question mark must be the value and its second the id. A failure is only
// logged, so the outcome's remaining effects are still applied.
void write(const std::string& sql, double value, int id)
{
    if (!db.IsOpen()) return;
    if (db.Execute(sql, value, id) != 0) AppLog("Incident effect not stored: " + sql, LOG_ERROR);
}

struct TColumn {
    const char* keyword;
    const char* table;
    const char* column;
    double low;
    double high;
};

// Values an effect adds to, clamped to their ranges.
const TColumn kClamped[] = {
    {"freetime", "personhealth", "freetime", 0, 100},   {"alcohol", "personhealth", "alcohol", 0, 100},
    {"gambling", "personhealth", "gambling", 0, 100},   {"drugs", "personhealth", "drugs", 0, 100},
    {"energy", "personhealth", "energy", 0, 100},       {"stamina", "person", "staminaF", 0, 100},
    {"ego", "person", "ego", 1, 100},                   {"flamboyance", "person", "flamboyance", 1, 100},
    {"intelligence", "person", "intelligence", 1, 100},
    // Days out and match bans are counts: a remedy never takes them below 0.
    {"injurydays", "personhealth", "injurylength", 0, 1e9},
    {"banleague", "personstatsleague", "currentban", 0, 1e9},
    {"bancontinent", "personstatscontinent", "currentban", 0, 1e9},
    {"baninternational", "personstatsinternational", "currentban", 0, 1e9},
};

struct TRelationWord {
    const char* keyword;
    int row;
};
// The row is the relation's id, the same number LoadIncidentSubject uses as index into
// relationship: 7 is what ChooseIncident reads for the girlfriend, 8 the media value of sponsor
// offers. Rows 10 and 11 have no keyword here.
const TRelationWord kRelationEffects[] = {{"boss", 1},     {"boss_int", 9}, {"team", 2},
                                          {"fans", 3},     {"sponsors", 4}, {"media", 8},
                                          {"family", 5},   {"friends", 6},  {"girlfriend", 7}};

// Adds an amount to one value of the user and keeps it in the column's range: energy 95 with +10
// becomes 100, ego 5 with -20 becomes 1.
void addClamped(const TColumn& c, int amount, int id)
{
    // Columns known to the person store are read and written through it; only the others, for
    // which ColumnOf gives a negative number, go through SQL below.
    if (const int stored = TPersonStore::ColumnOf(c.table, c.column); stored >= 0) {
        if (!db.IsOpen()) return;
        const double now = PersonStore().Value(id, stored);
        // The store gives NaN for a NULL, and NaN would survive the addition, so it is counted as
        // 0 first.
        PersonStore().Set(id, stored, std::clamp((std::isnan(now) ? 0.0 : now) + amount, c.low, c.high));
        return;
    }
    // Table and column names cannot be bound as parameters, so they are joined into the text. They
    // must come only from kClamped, not from a definition file.
    const std::string where = std::string(" FROM ") + c.table + " WHERE id = ?";
    const double now = readNumber(std::string("SELECT ") + c.column + where, id);
    const double value = std::clamp(now + amount, c.low, c.high);
    write(std::string("UPDATE ") + c.table + " SET " + c.column + " = ? WHERE id = ?", value, id);
}

} // namespace

int IncidentToday() { return TDateTime::Conv_Date2Julian(dateGame); }

// Takes a snapshot of the user's values, against which requirements, sponsor checks and outcome
// draws are tested. Fields whose row is missing keep their defaults, and later changes to the
// career do not show in it.
TIncidentSubject LoadIncidentSubject()
{
    TIncidentSubject s;
    s.gameYear = dateGame.Year;
    s.gameMonth = dateGame.Month;
    s.startYear = CSTARTYEAR;
    IIncidentCareer& career = IncidentCareer();
    s.averageRatingClub = career.AverageRatingClub();
    s.averageRatingInternational = career.AverageRatingInternational();
    s.internationalCaps = career.InternationalCaps();
    // The career averages above come from the installed interface and are filled in even when no
    // database is open.
    if (!db.IsOpen()) return s;
    const int id = PlayerId;

    for (TStatement st = db.Prepare("SELECT id, relationship FROM relations"); st.Ok() && st.Next();) {
        const int row = st.Int(0);
        // Ids outside 1 to 11 are skipped, as they would index past the array. The shop items and
        // sponsors below are guarded the same way.
        if (row >= 1 && row <= 11) s.relationship[static_cast<std::size_t>(row)] = st.Double(1);
    }
    for (TStatement st = db.Prepare("SELECT id, owned FROM shopitems"); st.Ok() && st.Next();) {
        const int item = st.Int(0);
        if (item >= 1 && item <= 22) s.owned[static_cast<std::size_t>(item)] = st.Int(1);
    }
    s.propertyOwned = TShopItem::CountItemsOwned(2);
    for (TStatement st = db.Prepare("SELECT id, amount FROM sponsor"); st.Ok() && st.Next();) {
        const int type = st.Int(0);
        if (type >= 1 && type <= 11) s.sponsorAmount[static_cast<std::size_t>(type)] = st.Int(1);
    }
    s.cash = readNumber("SELECT cash FROM finances WHERE id = ?", id);
    // The query only proves that the health row exists; the numbers themselves come from the
    // person store. Without the row the defaults stand.
    if (TStatement st = db.Prepare("SELECT 1 FROM personhealth WHERE id = ?", id); st.Ok() && st.Next()) {
        // The health row's numbers (a NULL reads as 0).
        const auto health = [id](int column) {
            const double v = PersonStore().Value(id, column);
            return std::isnan(v) ? 0.0 : v;
        };
        s.freetime = static_cast<int>(health(TPersonStore::FreeTime));
        s.energy = static_cast<int>(health(TPersonStore::Energy));
        s.confidence = health(TPersonStore::Confidence);
        s.alcohol = health(TPersonStore::Alcohol);
        s.gambling = health(TPersonStore::Gambling);
        s.drugs = health(TPersonStore::Drugs);
        s.injurylength = static_cast<int>(health(TPersonStore::InjuryLength));
    }
    if (TStatement st = db.Prepare("SELECT contractendyear, contractendmonth, dobyear, dobmonth, dobday "
                                   "FROM person WHERE id = ?", id);
        st.Ok() && st.Next()) {
        const double stamina = PersonStore().Value(id, TPersonStore::StaminaF);
        s.stamina = std::isnan(stamina) ? 0.0 : stamina;
        s.contractEndYear = st.Int(0);
        s.contractEndMonth = st.Int(1);
        s.age = GetAgeFromDOB(TDateTime::FromDate(st.Int(2), st.Int(3), st.Int(4)), dateGame);
    }
    if (TStatement st = db.Prepare("SELECT transferlisted, wage FROM personcontract WHERE id = ?", id);
        st.Ok() && st.Next()) {
        s.transferlisted = st.Int(0);
        s.wage = st.Int(1);
        AppLog(IntToText(id) + " transferlisted = " + IntToText(s.transferlisted));
    }
    if (TStatement st = db.Prepare("SELECT started, yellows, reds, sub, goals, hattricks, tackles, passes, shots, "
                                   "assists, motm FROM personstatsleague WHERE id = ?", id);
        st.Ok() && st.Next()) {
        s.leagueStarted = st.Int(0);
        // The remaining statistics are stored under their column names, so a column added to the
        // query becomes readable by name. The first column must stay started, because the loop
        // begins at 1.
        for (int c = 1; c < st.ColumnCount(); ++c) s.league[st.ColumnName(c)] = st.Int(c);
    }
    if (TStatement st = db.Prepare("SELECT started, selected FROM personstatsinternational WHERE id = ?", id);
        st.Ok() && st.Next()) {
        s.internationalStarted = st.Int(0);
        s.internationalSelected = st.Int(1);
    }
    // A missing club row or a division of 0 skips the league table and leaves rank and row count
    // at their defaults.
    const int division = readInt("SELECT division FROM club WHERE id = ?", PlayerClubId);
    if (division > 0) {
        // Ranks by points, then goal difference, goals scored, wins and draws. The division number
        // is part of the table name, which cannot be bound as a parameter.
        const std::string sql = "SELECT clubid FROM league" + IntToText(division) +
                                " ORDER BY points DESC, for - against DESC, for DESC, won DESC, drawn DESC";
        int rank = 0;
        for (TStatement st = db.Prepare(sql); st.Ok() && st.Next();) {
            ++s.leagueRows;
            ++rank;
            // The loop runs on after the user's club is found because leagueRows has to count the
            // whole table. Clubs level on everything still get different ranks.
            if (st.Int(0) == PlayerClubId) s.leagueRank = rank;
        }
    }
    return s;
}

// Drops any existing table, so the days of all shown incidents are forgotten. The steps form one
// transaction.
void TIncident::SetUpIncidentDatabase()
{
    AppLog("SetUpIncidentDatabase");
    db.Query("BEGIN;");
    db.Query("DROP TABLE IF EXISTS incidents");
    db.Query("CREATE TABLE incidents (id INTEGER UNIQUE NOT NULL PRIMARY KEY, lastoccurred INTEGER)");
    db.Query("COMMIT;");
}

int TIncident::LastOccurred(int id) { return readInt("SELECT lastoccurred FROM incidents WHERE id = ?", id); }

int TIncident::LatestOccurred()
{
    if (!db.IsOpen()) return 0;
    // With no incident recorded this gives 0, so CheckForIncident measures its gap from day 0.
    TStatement st = db.Prepare("SELECT lastoccurred FROM incidents ORDER BY lastoccurred DESC LIMIT 1");
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

void TIncident::RecordShown(int id, int day)
{
    if (!db.IsOpen()) return;
    // The id is the primary key, so showing an incident again replaces its day instead of adding a
    // second row.
    if (db.Execute("INSERT OR REPLACE INTO incidents (id, lastoccurred) VALUES (?, ?)", id, day) != 0)
        AppLog("Could not record incident " + IntToText(id), LOG_ERROR);
}

// Tries the keyword against each group in turn and stops at the first match; an unknown keyword is
// only logged. The outcome's text matters to newsheadline alone.
void TIncident::ApplyEffect(const TIncidentEffect& e, const std::string& outcomeText)
{
    const std::string& k = e.m_Type;
    const int a = e.m_Effect;
    const int id = PlayerId;
    IIncidentCareer& career = IncidentCareer();
    for (const TRelationWord& r : kRelationEffects)
        if (k == r.keyword) return career.UpdateRelationship(r.row, a);
    if (const int item = ShopItemForKeyword(k)) {
        // A positive amount takes items away; the count never goes below 0.
        const int owned = readInt("SELECT owned FROM shopitems WHERE id = ?", item);
        // The amount is subtracted: with 1 owned, an effect of 3 leaves 0, and an effect of -1
        // gives 2.
        write("UPDATE shopitems SET owned = ? WHERE id = ?", std::max(0, owned - a), item);
        return;
    }
    if (k == "cash") {
        UpdateCash(a, 0);
        return;
    }
    for (const TColumn& c : kClamped)
        if (k == c.keyword) return addClamped(c, a, id);
    // This sets the value outright, unlike the clamped keywords above, which add to what is
    // stored.
    if (k == "transferlisted") return write("UPDATE personcontract SET transferlisted = ? WHERE id = ?", a, id);
    if (k == "renewcontract") {
        // When no offer comes back nothing is stored, but the contract button is still brought up
        // to date.
        if (auto offer = TContractOffer::CreateContractOffer(PlayerId, PlayerClubId, 0)) offer->InsertOfferIntoDb();
        TContractOffer::CheckContractButton();
        return;
    }
    if (k == "newsheadline") return career.NewsPaper(outcomeText);
    if (k == "confidence") return career.UpdateConfidence(a);
    // For an accepted offer this runs before the length effect, as MakeSponsorOffer lists the
    // amount first. The amount replaces the stored one.
    if (const int type = SponsorTypeForKeyword(k)) {
        TSponsor::NewSponsorRelation();
        write("UPDATE sponsor SET amount = ? WHERE id = ?", a, type);
        TSponsor::CheckAchievementSponsors();
        return;
    }
    // Passing true asks for the "_length" form of the keyword, whose amount is a number of years.
    if (const int type = SponsorTypeForKeyword(k, true)) {
        if (!db.IsOpen()) return;
        // The deal ends on today's game day and month, a years on: 2 years from 1 July 2005 gives
        // 1 July 2007.
        db.Execute("UPDATE sponsor SET exp_year = ?, exp_month = ?, exp_day = ? WHERE id = ?", dateGame.Year + a,
                   dateGame.Month, dateGame.Day, type);
        return;
    }
    AppLog("Unknown incident effect: " + k);
}
