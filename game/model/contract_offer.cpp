/*
 * Creates, prices, stores and settles contract and loan offers for footballers. CheckForOffers
 * decides by chance whether a club steps forward; CreateContractOffer then finds the club and
 * gathers the facts, SetTerms works out the terms, and InsertOfferIntoDb stores the result.
 * SelectContracts rebuilds the shared list from the table contractoffer, so a new offer is missing
 * from the list until the next load. From there an offer is negotiated, times out in UpdateDelay
 * or is signed, and DeleteContractOffer removes it from both table and list. PlayerId and
 * PlayerClubId mark the user's footballer and his club throughout.
 */
#include "game/model/contract_offer.h"
#include "game/model/club_history.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "app/volumes.h"
#include "game/model/achievement.h"
#include "game/ports.h"
#include "game/model/user_cash.h"
#include "game/model/news_item.h"
#include "game/model/text_placeholders.h"
#include "game/model/value_helpers.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/game_calendar.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/player_value.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

// Scale of the wage formula in SetTerms: a ranking percentage of 100 gives 100 * 50000 / 600,
// about 8333, before the other factors apply.
float cTopWage = 50000.0f;


namespace {

std::string newspaperOfClub(int clubId)
{
    return GetRandomNewspaper(GetDatabaseInt("nation", "club", clubId));
}

// Signing resets all three rows to 50 when the user's footballer changes club or goes on loan.
void setBossTeamFans(double value)
{
    db.Execute("UPDATE relations SET relationship = ? WHERE id IN (1, 2, 3)", value);
}

// Stores an offer made to the user; false when no club could be found.
bool makeOffer(int clubId, int loan)
{
    // This also deletes an older stored offer from the same club; the new one exists only in
    // memory until it is inserted below.
    const auto offer = TContractOffer::CreateContractOffer(PlayerId, clubId, loan);
    // A club id of 0 means that GetProspectiveClub found nobody, so no row is written.
    if (offer->m_ClubId < 1) return false;
    offer->InsertOfferIntoDb();
    return true;
}

} // namespace

// Dropping the table discards the offers to all players, which AcceptOffer relies on after a
// signing. InsertOfferIntoDb fills the columns by position, so their order here and there must
// stay the same.
void TContractOffer::SetUpContractOfferDatabase()
{
    AppLog("SetUpContractOfferDatabase");
    TDbBatch batch;
    db.Query("DROP TABLE IF EXISTS contractoffer");
    db.Query("CREATE TABLE contractoffer (id INTEGER UNIQUE NOT NULL PRIMARY KEY, playerid INTEGER, clubid INTEGER, "
             "length INTEGER, wage INTEGER, bonus_goal INTEGER, bonus_assist INTEGER, bonus_cleansheet INTEGER, "
             "neg_length INTEGER, neg_wage INTEGER, neg_bonus_goal INTEGER, neg_bonus_assist INTEGER, "
             "neg_bonus_cleansheet INTEGER, offercount INTEGER, delay INTEGER, loan INTEGER)");
}

// Needs m_PlayerId, m_ClubId and m_Loan to be set beforehand. The steps build on each other:
// length, wage, bonuses from that wage, and last the loan rule that overrides them all.
void TContractOffer::SetTerms(const TOfferFacts& f)
{
    const int age = f.age, squadStatus = f.squadStatus, position = f.position;
    const float potential = f.potential, rank = f.rank;
    const int myStrength = f.myStrength, strength = f.strength, currentWage = f.currentWage, listed = f.listed;
    int financial = f.financial;
    // An unknown financial status falls back to the club's strength. The clamp keeps at least 1,
    // so the percentage below can't wipe out the wage.
    if (financial == 0) financial = strength;
    financial = std::clamp(financial, 1, 100);

    // The division is in whole numbers: at an own strength of 75 the limit is 37, so a club of 36
    // turns the offer into a loan and one of 37 doesn't.
    if (m_PlayerId == PlayerId && age < 21 && strength < myStrength / 2) m_Loan = 1;

    // Later age tests overwrite earlier ones, so the highest age passed decides: at 22 the length
    // is 3 to 5, at 30 it is 3, at 34 it is 1.
    int length = Rand(1, 3);
    if (age > 18) length = Rand(2, 5);
    if (age > 21) length = Rand(3, 5);
    if (age > 27) length = 3;
    if (age > 33) length = 1;
    if (potential > 90.0f) length += 2;
    if (potential < 5.0f) length -= 1;
    // Potential can push the length out of range: 5 + 2 = 7 becomes 5, and 1 - 1 = 0 becomes 1.
    m_Length = std::clamp(length, 1, 5);

    // Only two of the divisor bands ever apply: everything above 50 percent
    // is caught by the first one.
    const int r = GetWorldRankingPercentage(rank);
    // A percentage of 60 gives 60 * 50000 / 600 = 5000, while 50 falls into the other band and
    // gives 50 * 50000 / 700, about 3571.
    const float divisor = r > 50 ? 600.0f : 700.0f;
    float wage = static_cast<float>(r) * cTopWage / divisor;
    // These cuts add up: a club of strength 15 passes all four tests and pays 0.75 * 0.5 * 0.5 *
    // 0.5 of the base, so 5000 shrinks to 468.75.
    if (strength < 80) wage *= 0.75f;
    if (strength < 60) wage *= 0.5f;
    if (strength < 40) wage *= 0.5f;
    if (strength < 20) wage *= 0.5f;
    switch (squadStatus) {
    case 0: wage *= 1.5f; break;
    case 1: wage *= 2.0f; break;
    case 2: wage *= 2.5f; break;
    case 3: wage /= 2.0f; break;
    case 4: wage /= 3.0f; break;
    case 5: wage /= 2.0f; break;
    default: break;
    }
    // The financial status acts as a percentage: at 80 a wage of 5000 becomes 4000. The floor of
    // 250 comes after it, so a poor club can't offer less.
    wage = wage / 100.0f * static_cast<float>(financial);
    if (wage < 250.0f) wage = 250.0f;
    if (m_ClubId == PlayerClubId) {
        AppLog("MyClubOffer new contract");
        if (listed == 1) AppLog("I am transfer listed");
        // His own club doesn't offer a cut: with a current wage of 3000, a computed 2400 becomes
        // 3600. A computed 3100 stays, as it isn't lower.
        if (wage < static_cast<float>(currentWage)) {
            AppLog("New wage is lower");
            wage = static_cast<float>(currentWage) * 1.2f;
        }
    }
    // Only m_Wage is rounded; the bonuses below are fractions of the unrounded wage.
    m_Wage = static_cast<int>(wage);
    PlayerValueRoundOff(m_Wage);

    // With a wage of 3000, position 4 gets 150 per goal, 150 per assist and 200 per clean sheet. A
    // position outside 1 to 8 leaves the bonuses as they were.
    switch (position) {
    case 1:
    case 2:
    case 3: m_Bonus_CleanSheet = static_cast<int>(wage / 10.0f); break;
    case 4:
        m_Bonus_Goal = static_cast<int>(wage / 20.0f);
        m_Bonus_Assist = static_cast<int>(wage / 20.0f);
        m_Bonus_CleanSheet = static_cast<int>(wage / 15.0f);
        break;
    case 5:
        m_Bonus_Goal = static_cast<int>(wage / 20.0f);
        m_Bonus_Assist = static_cast<int>(wage / 10.0f);
        break;
    case 6:
        m_Bonus_Goal = static_cast<int>(wage / 15.0f);
        m_Bonus_Assist = static_cast<int>(wage / 10.0f);
        break;
    case 7:
    case 8:
        m_Bonus_Goal = static_cast<int>(wage / 10.0f);
        m_Bonus_Assist = static_cast<int>(wage / 20.0f);
        break;
    default: break;
    }
    // Has to come last, because it replaces the terms worked out above. For a loan the length
    // counts in steps of 30 days, so 6 means 180 days in SignLoanContract.
    if (m_Loan == 1) {
        m_Length = 6;
        m_Wage = 0;
        m_Bonus_Goal = m_Bonus_Assist = m_Bonus_CleanSheet = 0;
    }
}

// The offer is returned without being stored or added to the list; makeOffer does the insert.
std::shared_ptr<TContractOffer> TContractOffer::CreateContractOffer(int personId, int clubId, int loan)
{
    auto offer = std::make_shared<TContractOffer>();
    offer->m_PlayerId = personId;
    offer->m_OfferCount = 1;
    // The search reads m_PlayerId, so that must be set first. Club id 0 asks for a search.
    offer->m_ClubId = clubId != 0 ? clubId : offer->GetProspectiveClub(loan);
    const int club = offer->m_ClubId;
    // Keeps at most one offer for each pair of person and club.
    db.Execute("DELETE FROM contractoffer WHERE playerid = ? AND clubid = ?", personId, club);

    TOfferFacts facts;
    facts.myStrength = GetDatabaseInt("strength", "club", PlayerClubId);
    facts.strength = GetDatabaseInt("strength", "club", club);
    facts.financial = GetDatabaseInt("financialstatus", "club", club);
    {
        const TPersonStore::TOverlayRead overlaid;
        TStatement st = db.Prepare("SELECT dobyear, globalrankF, squadstatus, position FROM person WHERE id = ?",
                                   personId);
        // Without a row for the person, the facts keep their initial values.
        if (st.Next()) {
            // Only the years count: someone born in December 2000 is 25 during all of 2025.
            facts.age = dateGame.Year - st.Int(0);
            const double potential = PersonStore().Value(personId, TPersonStore::PotentialF);
            // A NaN potential would fail every comparison in SetTerms, so it counts as 0.
            facts.potential = std::isnan(potential) ? 0.0f : static_cast<float>(potential);
            double rank = st.Double(1);
            if (PersonStore().Changed(personId, TPersonStore::GlobalRankF, rank) && std::isnan(rank)) rank = 0;
            facts.rank = static_cast<float>(rank);
            facts.squadStatus = st.Int(2);
            facts.position = st.Int(3);
        }
    }
    facts.currentWage = GetDatabaseInt("wage", "personcontract", personId);
    facts.listed = GetDatabaseInt("transferlisted", "personcontract", personId);
    // SetTerms may still turn this into a loan, which is why the message below looks at the offer
    // and not at the argument.
    offer->m_Loan = loan;
    offer->SetTerms(facts);
    // Only the user's footballer gets the message, and only when a club was found.
    if (personId == PlayerId && facts.potential < 100.0f && club > 0) {
        TStatement st = db.Prepare("SELECT name FROM club WHERE id = ?", club);
        const std::string name = st.Next() ? st.Text(0) : "";
        Screens().Message(offer->m_Loan == 1 ? "CMESSAGE_LOANOFFER" : "CMESSAGE_CONTRACTOFFER", "", name, 0);
    }
    return offer;
}

// Looks for a simulated club other than his own whose strength lies near the person's ranking
// percentage. Returns 0 when the widest window brings no result.
int TContractOffer::GetProspectiveClub(int loan)
{
    const int ownClub = GetDatabaseInt("club", "person", m_PlayerId);
    int rank = static_cast<int>(GetDatabaseFloat("globalrankF", "person", m_PlayerId));
    // A loan search works with three quarters of the rank, cut to a whole number: 401 becomes 300.
    if (loan != 0) rank = static_cast<int>(0.75 * rank);
    const int r = GetWorldRankingPercentage(static_cast<float>(rank));
    // Loads all offers of the user's footballer, delayed ones included, as the check for repeats
    // below goes through the list.
    SelectContracts(1, 1);
    // The window grows until it holds every strength; a world without
    // another simulated club ends the search empty-handed.
    for (int w = 2; w <= kMaxSearchWindow; ++w) {
        std::vector<int> ids;
        // With a percentage of 60 the first pass takes strengths 58 to 62, the next one 57 to 63.
        TStatement st = db.Prepare("SELECT id FROM club WHERE id <> ? AND strength >= ? AND strength <= ? AND "
                                   "simulate = 1 ORDER BY id",
                                   ownClub, r - w, r + w);
        while (st.Next()) ids.push_back(st.Int(0));
        if (ids.empty()) continue;
        // Rand counts from 1 to the size, so 1 is taken off to get an index.
        const int club = ids[static_cast<std::size_t>(Rand(1, static_cast<int>(ids.size())) - 1)];
        auto& offers = list.Items();
        const auto offered =
            std::find_if(offers.begin(), offers.end(), [club](const auto& o) { return o->m_ClubId == club; });
        // A club that already has an offer in the list is refused and the search goes on with a
        // wider window. Any erasing there touches the list alone; the stored row goes when
        // CreateContractOffer deletes the pair.
        if (offered == offers.end()) return club;
        // Past a window of 20 a club that already made an offer may be
        // picked again on a later try.
        if (w > 20) offers.erase(offered);
    }
    AppLog("GetProspectiveClub: no club found for person " + IntToText(m_PlayerId), LOG_ERROR);
    return 0;
}

// With all at 0, offers whose delay is still running are left out; userOnly restricts the result
// to the user's footballer. The list is replaced, so an offer that nobody else holds is destroyed
// by this call.
int TContractOffer::SelectContracts(int all, int userOnly)
{
    list.Make();
    list.Clear();
    std::string sql = all == 0 ? "SELECT * FROM contractoffer WHERE delay < 1" : "SELECT * FROM contractoffer";
    // The player condition has to continue an existing WHERE or open one: all 0 with userOnly 1
    // gives WHERE delay < 1 AND playerid = ?.
    if (userOnly != 0) sql += all == 0 ? " AND playerid = ?" : " WHERE playerid = ?";
    sql += " ORDER BY id";
    TStatement st = db.Prepare(sql);
    // The placeholder exists only in the query for the user, so the value is bound only then.
    if (userOnly != 0) st.Bind(1, PlayerId);
    while (st.Next()) {
        auto o = std::make_shared<TContractOffer>();
        o->m_Id = st.Int("id");
        o->m_PlayerId = st.Int("playerid");
        o->m_ClubId = st.Int("clubid");
        o->m_Length = st.Int("length");
        o->m_Wage = st.Int("wage");
        o->m_Bonus_Goal = st.Int("bonus_goal");
        o->m_Bonus_Assist = st.Int("bonus_assist");
        o->m_Bonus_CleanSheet = st.Int("bonus_cleansheet");
        o->m_NegLength = st.Int("neg_length");
        o->m_NegWage = st.Int("neg_wage");
        o->m_NegBonus_Goal = st.Int("neg_bonus_goal");
        o->m_NegBonus_Assist = st.Int("neg_bonus_assist");
        o->m_NegBonus_CleanSheet = st.Int("neg_bonus_cleansheet");
        o->m_OfferCount = st.Int("offercount");
        o->m_Delay = st.Int("delay");
        o->m_Loan = st.Int("loan");
        list.Append(std::move(o));
    }
    return static_cast<int>(list.Count());
}

// Steps through the stored ids and starts again at the end: with 3, 5 and 9, a current id of 5
// gives 9 and 9 gives 3. An empty table gives 0.
int TContractOffer::GetNextContractId(int currentId)
{
    AppLog("GetNextContractId");
    TStatement st = db.Prepare("SELECT id FROM contractoffer ORDER BY id");
    int first = 0;
    while (st.Next()) {
        const int id = st.Int(0);
        if (first == 0) first = id;
        if (id > currentId) return id;
    }
    return first;
}

// Offers that are still delayed count as well.
int TContractOffer::CheckContractsForOffer(int personId, int clubId)
{
    TStatement st = db.Prepare("SELECT id FROM contractoffer WHERE playerid = ? AND clubid = ?", personId, clubId);
    return st.Next() ? 1 : 0;
}

// Returns 1 when a club came forward in this call. The sources are tried in order: shortlisting
// clubs, then the transfer listing or a long-running contract, then the desired club; the later
// ones get a chance only if nothing was made before.
int TContractOffer::CheckForOffers()
{
    AppLog("CheckForOffers");
    if (PlayerId < 1) return 0; // a career without a footballer of the user's
    int club = 0, onLoanTo = 0, desired = 0;
    {
        TStatement st = db.Prepare("SELECT club, onloanto, desiredclub FROM person WHERE id = ?", PlayerId);
        if (st.Next()) {
            club = st.Int(0);
            onLoanTo = st.Int(1);
            desired = st.Int(2);
        }
    }
    // The wish is fulfilled once he plays there, on loan or for good, so it is cleared in the row
    // too.
    if (desired != 0 && (desired == club || desired == onLoanTo)) {
        desired = 0;
        db.Execute("UPDATE person SET desiredclub = 0 WHERE id = ?", PlayerId);
    }
    const int listed = GetDatabaseInt("transferlisted", "personcontract", PlayerId);
    bool made = false;
    if (TransferWindowOpen() != 0) {
        AppLog("Window Open");
        // Its own offers don't count towards the result, since it returns 0 on every path.
        CheckNewContract();
        // The ids are collected first, so the shortlist query is finished before offers are
        // written.
        std::vector<int> suitors;
        {
            TStatement st = db.Prepare("SELECT clubid FROM shortlist WHERE playerid = ?", PlayerId);
            while (st.Next()) suitors.push_back(st.Int(0));
        }
        // Each shortlisting club is judged by its own offers only.
        for (const int suitor : suitors) {
            TStatement st = db.Prepare("SELECT id FROM contractoffer WHERE clubid = ?", suitor);
            if (st.Next()) continue;
            // Each club has a one in five chance, so several may offer in the same call.
            if (Rand(1, 5) == 1 && makeOffer(suitor, 0)) made = true;
        }
        if (!made) {
            // Listing 1 looks for a new club and 2 for a loan, each with a one in three chance.
            // SignLoanContract writes 3, so a footballer on loan gets no offers from here.
            switch (listed) {
            case 1:
                if (Rand(1, 3) == 1) made = makeOffer(0, 0);
                break;
            case 2:
                if (Rand(1, 3) == 1) made = makeOffer(0, 1);
                break;
            case 3:
            case 4: break;
            default: {
                TDateTime start;
                {
                    TStatement st = db.Prepare("SELECT contractstartyear, contractstartmonth, contractstartday "
                                               "FROM person WHERE id = ?",
                                               PlayerId);
                    if (st.Next()) start.Set_DateSerial(st.Int(0), st.Int(1), st.Int(2));
                }
                // The contract must have run for more than 90 days; exactly 90 isn't enough. The
                // draw happens only after that.
                if (TDateTime::Conv_Date2Julian(dateGame) - TDateTime::Conv_Date2Julian(start) > 90 &&
                    Rand(1, 14) == 1)
                    made = makeOffer(0, 0);
                break;
            }
            }
        }
        if (!made && Rand(1, 5) == 1 && desired > 0) {
            const int clubStrength = GetDatabaseInt("strength", "club", club);
            // The desired club must have more than 60 percent of his club's strength: at 80 it
            // needs at least 49. Without a club there is no such limit.
            if (club == 0 || GetDatabaseInt("strength", "club", desired) > 0.6 * clubStrength) made = makeOffer(desired, 0);
        }
    } else {
        AppLog("Window closed");
        CheckNewContract();
        // With the window closed, only a loan search remains, and only for listing 2.
        if (listed == 2 && Rand(1, 3) == 1) made = makeOffer(0, 1);
    }
    AppLog("Return contract incident:" + IntToText(made ? 1 : 0));
    return made ? 1 : 0;
}

int TContractOffer::CheckNewContract()
{
    AppLog("CheckNewContract");
    // Does nothing except on weekday 2, which limits this to one day a week.
    if (PlayerId < 1 || TDateTime::WeekDay(dateGame) != 2) return 0;
    // While his club's offer is open, no other is made here.
    if (CheckContractsForOffer(PlayerId, PlayerClubId) != 0) return 0;
    int appearances = 0;
    {
        TStatement st = db.Prepare("SELECT started, sub FROM personstatscareer WHERE id = ?", PlayerId);
        if (st.Next()) appearances = st.Int(0) + st.Int(1);
    }
    const int wage = GetDatabaseInt("wage", "personcontract", PlayerId);
    // Applies only at a wage of exactly 100; once a better contract is signed this method no
    // longer acts.
    if (wage != 100) return 0;
    // Nine appearances are enough at once. With fewer, he has to wait for a day after the 25th in
    // a month later than CSTARTMONTH + 1.
    if (!(appearances > 8 || (dateGame.Month > CSTARTMONTH + 1 && dateGame.Day > 25))) return 0;
    // Up to 10 appearances the offer comes from his own club. From 11 on that happens one time in
    // three, and otherwise another club is searched for.
    if (appearances <= 10 || Rand(1, 3) == 3)
        makeOffer(PlayerClubId, 0);
    else
        makeOffer(0, 0);
    return 0;
}

int TContractOffer::UpdateDelay()
{
    AppLog("Update delay");
    // Delayed offers must be loaded as well, or their countdown would never move.
    SelectContracts(1, 1);
    const bool open = TransferWindowOpen() != 0;
    const int wage = GetDatabaseInt("wage", "personcontract", PlayerId);
    // A copy of the list, because timing out or deleting an offer erases it from the list during
    // the loop. The copied pointers also keep each offer alive until the loop ends.
    const auto offers = list.Items();
    for (const auto& o : offers) {
        if (open || wage <= 100) {
            --o->m_Delay;
            o->UpdateOfferInDb();
            // The count goes on below 0 while the offer waits for an answer. Starting from 2, the
            // offer shows after two calls and times out on the ninth, when the delay reaches -7.
            if (o->m_Delay < -6) o->ContractTimeOut();
        } else if (o->m_Loan == 0) {
            // With the window closed and a wage above 100, permanent offers are dropped, while
            // loan offers stay with their delay unchanged.
            o->DeleteContractOffer();
        }
    }
    return 0;
}

void TContractOffer::CheckContractButton()
{
    AppLog("Check Contract button");
    // Counts only offers whose delay is over, and leaves the list holding just those.
    Screens().SetContractButtonVisible(SelectContracts(0, 1) > 0);
    Screens().CheckNewspaperButton();
}

void TContractOffer::InsertOfferIntoDb()
{
    AppLog("InsertOfferIntoDb");
    TDbBatch batch;
    // The NULL lets SQLite assign the id; the other values follow the column order of
    // SetUpContractOfferDatabase.
    const int rc = db.Execute("INSERT INTO contractoffer VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              m_PlayerId, m_ClubId, m_Length, m_Wage, m_Bonus_Goal, m_Bonus_Assist,
                              m_Bonus_CleanSheet, m_NegLength, m_NegWage, m_NegBonus_Goal, m_NegBonus_Assist,
                              m_NegBonus_CleanSheet, m_OfferCount, m_Delay, m_Loan);
    // Later updates and deletes find the row by this id. After a failed insert m_Id stays as it
    // was.
    if (rc == SQLITE_OK) m_Id = static_cast<int>(db.LastInsertRowId());
}

// The row is found by m_Id, so the offer must have been inserted or loaded before.
void TContractOffer::UpdateOfferInDb() const
{
    AppLog("UpdateOfferInDb:");
    TDbBatch batch;
    db.Execute("UPDATE contractoffer SET playerid = ?, clubid = ?, length = ?, wage = ?, bonus_goal = ?, "
               "bonus_assist = ?, bonus_cleansheet = ?, neg_length = ?, neg_wage = ?, neg_bonus_goal = ?, "
               "neg_bonus_assist = ?, neg_bonus_cleansheet = ?, offercount = ?, delay = ?, loan = ? WHERE id = ?",
               m_PlayerId, m_ClubId, m_Length, m_Wage, m_Bonus_Goal, m_Bonus_Assist, m_Bonus_CleanSheet,
               m_NegLength, m_NegWage, m_NegBonus_Goal, m_NegBonus_Assist, m_NegBonus_CleanSheet, m_OfferCount,
               m_Delay, m_Loan, m_Id);
}

std::string TContractOffer::GetStringInsertInPersonContractDb() const
{
    // Names no columns, so the order of the values must match the table personcontract. Only whole
    // numbers are joined in, so nothing needs quoting.
    return "INSERT INTO personcontract VALUES(" + IntToText(m_PlayerId) + ", " + IntToText(m_Wage) + ", " +
           IntToText(m_Bonus_Goal) + ", " + IntToText(m_Bonus_Assist) + ", " + IntToText(m_Bonus_CleanSheet) +
           ", 0, 0, 0, 0, 0)";
}

void TContractOffer::InsertInPersonContractDb(int ownTransaction) const
{
    TDbBatch batch(ownTransaction != 0);
    db.Query(GetStringInsertInPersonContractDb());
}

// Also clears the player's shortlist entries. The list may hold the last reference, so callers
// must not touch members afterwards unless they keep the offer alive.
void TContractOffer::DeleteContractOffer()
{
    AppLog("DeleteContractOffer");
    {
        TDbBatch batch;
        db.Execute("DELETE FROM contractoffer WHERE id = ?", m_Id);
        db.Execute("DELETE FROM shortlist WHERE playerid = ?", m_PlayerId);
    }
    auto& offers = list.Items();
    offers.erase(std::remove_if(offers.begin(), offers.end(), [this](const auto& o) { return o.get() == this; }),
                 offers.end());
}

void TContractOffer::AcceptOffer()
{
    AppLog("AcceptOffer");
    // The list may hold the last reference to this offer.
    const auto keep = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    // Holds the offer through SignContract, which erases it from the list, because m_PlayerId is
    // still read in the last line.
    const std::shared_ptr<TContractOffer> self = keep != list.end() ? *keep : nullptr;
    // Signing comes before the table is rebuilt; after that, all other offers are gone too.
    SignContract();
    SetUpContractOfferDatabase();
    list.Clear();
    db.Execute("DELETE FROM shortlist WHERE playerid = ?", m_PlayerId);
}

void TContractOffer::Negotiate()
{
    ++m_OfferCount;
    // The limit is drawn anew each time, from 3 to 5. Offers start at count 1, so the first two
    // rounds always pass, the third fails one time in three and the fifth always fails.
    if (m_OfferCount > Rand(1, 3) + 2) {
        ClubCancelNegotiations();
        return;
    }
    if (m_NegLength > 0 && m_NegLength != m_Length) m_Length = m_NegLength;
    // A request of 0 is a real one here; -1 stands for no request. Asking for less is granted at
    // once, while asking for more succeeds three times in four.
    if (m_NegWage >= 0 && m_NegWage != m_Wage) {
        if (m_NegWage < m_Wage) {
            m_Wage = m_NegWage;
        } else if (Rand(1, 4) > 1) {
            const int financial = GetDatabaseInt("financialstatus", "club", m_ClubId);
            const float percent = static_cast<float>(financial > 85 ? Rnd(10, 20) : Rnd(5, 10));
            float wage = static_cast<float>(m_Wage);
            AdjustByPercentageFloat(wage, percent);
            // The raise never goes beyond the request: from 1000 with 8 percent, a request of 2000
            // brings 1080 and one of 1050 brings 1050.
            wage = std::min(wage, static_cast<float>(m_NegWage));
            m_Wage = static_cast<int>(wage);
        }
    }
    m_NegLength = m_NegWage = m_NegBonus_Goal = m_NegBonus_Assist = m_NegBonus_CleanSheet = -1;
    // Hides the offer from SelectContracts(0, 1) until UpdateDelay has lowered it twice.
    m_Delay = 2;
    UpdateOfferInDb();
    Screens().ShowContract();
}

// Doesn't delete the offer itself; after the news it hands over to the screen's reject action.
void TContractOffer::ClubCancelNegotiations()
{
    const std::string paper = newspaperOfClub(PlayerClubId);
    TNewsItem::Create(2, "CNEWS_TRANSFER_CONTRACTCANCELBYCLUB", m_PlayerId, m_ClubId, 0, 0, nullptr, 0, 0, 0, 3,
                      0.0f, paper, 0);
    if (m_PlayerId == PlayerId)
        TNewsItem::Create(1, "CNEWS_TRANSFER_CONTRACTCANCELBYCLUB", m_PlayerId, m_ClubId, 0, 0, nullptr, 0, 0, 0,
                          0, 0.0f, paper, 0);
    Screens().ButtonContractReject();
}

void TContractOffer::ContractTimeOut()
{
    const bool mine = m_PlayerId == PlayerId;
    TNewsItem::Create(mine ? 1 : 2, m_Loan == 1 ? "CNEWS_TRANSFER_LOANCONTRACTTIMEOUT" : "CNEWS_TRANSFER_CONTRACTTIMEOUT",
                      m_PlayerId, m_ClubId, 0, 0, nullptr, 0, 0, 0, mine ? 3 : 0, 0.0f, "", 0);
    // Must stay last, as the news items above still read the members.
    DeleteContractOffer();
}

void TContractOffer::SignContract()
{
    // Loans leave the club and the contract dates in the person row alone, so they take their own
    // path.
    if (m_Loan == 1) {
        SignLoanContract();
        return;
    }
    AppLog("SignContract");
    // Copied because DeleteContractOffer below may destroy this object; the code after it uses
    // locals only.
    const int person = m_PlayerId;
    const int club = m_ClubId;
    int oldClub = 0, classification = 0, squadNo = 0;
    {
        TStatement st = db.Prepare("SELECT club, classification, squadno FROM person WHERE id = ?", person);
        if (st.Next()) {
            oldClub = st.Int(0);
            classification = st.Int(1);
            squadNo = st.Int(2);
        }
    }
    const bool moves = oldClub != club;
    const bool user = person == PlayerId;
    if (user) {
        // Re-signing at his own club keeps his squad number.
        if (moves) {
            // Runs while PlayerClubId and the person row still hold the old club.
            UpdateTableClubHistory();
            setBossTeamFans(50.0);
            squadNo = Screens().DoSquadNo(club);
        }
        PlayerClubId = club;
        const std::string paper = newspaperOfClub(club);
        TNewsItem::Create(1, "CNEWS_TRANSFER_CONTRACTAGREED", person, 0, club, 0, nullptr, 0, m_Length, 0, 3, 0.0f,
                          paper, 0);
        TNewsItem::Create(2, "CNEWS_TRANSFER_CONTRACTAGREED", person, 0, club, 0, nullptr, 0, m_Length, 0, 3, 0.0f,
                          paper, 0);
    } else {
        squadNo = World().ChooseSquadNumber(person, club);
        // When no number could be chosen, a random one from 30 to 49 is used.
        if (squadNo == 0) squadNo = Rand(30, 49);
    }
    if (classification != 0) {
        // The club's manager makes way (never the one who signs).
        int old = 0;
        TStatement st = db.Prepare("SELECT id FROM person WHERE club = ? AND (classification = 1 OR classification = 2) "
                                   "AND id <> ? ORDER BY id",
                                   club, person);
        while (st.Next()) old = st.Int(0);
        if (old > 0) {
            AppLog("Sack Old Manager:" + IntToText(old));
            TDbBatch batch;
            db.Execute("UPDATE person SET club = 0 WHERE id = ?", old);
        }
    }
    // Only a move brings this payment: a wage of 1000 gives 12000, and signing again at the same
    // club gives nothing.
    if (moves && user) CasinoWin(12 * m_Wage, -1, -1);
    {
        TDbBatch batch;
        db.Execute("UPDATE personcontract SET wage = ?, goalbonus = ?, assistbonus = ?, cleansheetbonus = ?, "
                   "minfee = 0, bigclub = 0, managerjob = 0, relegation = 0, transferlisted = 0 WHERE id = ?",
                   m_Wage, m_Bonus_Goal, m_Bonus_Assist, m_Bonus_CleanSheet, person);
        // Joining date, loyalty and these statistics start afresh only on a move. The table
        // personstatscareer isn't among them, so career totals carry on.
        if (moves) {
            db.Execute("UPDATE person SET club = ?, joinedclubyear = ?, joinedclubmonth = ?, joinedclubday = ?, "
                       "joinedas = 0 WHERE id = ?",
                       club, dateGame.Year, dateGame.Month, dateGame.Day, person);
            PersonStore().Set(person, TPersonStore::Loyalty, 0);
            for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"})
                db.Execute(std::string("UPDATE ") + table +
                               " SET started = 0, sub = 0, goals = 0, hattricks = 0, tackles = 0, passes = 0, "
                               "shots = 0, assists = 0, motm = 0, reds = 0, yellows = 0, averagerating = 0, "
                               "form0 = 0, form1 = 0, form2 = 0, form3 = 0, form4 = 0 WHERE id = ?",
                           person);
        }
        // The contract ends on the same day and month m_Length years later: signed on 10 July 2025
        // for 3 years, it runs to 10 July 2028. Any loan and the desired club are cleared as well.
        db.Execute("UPDATE person SET contractstartyear = ?, contractstartmonth = ?, contractstartday = ?, "
                   "contractendyear = ?, contractendmonth = ?, contractendday = ?, onloanto = 0, loanlength = 0, "
                   "selectionno = 99, desiredclub = 0, squadno = ? WHERE id = ?",
                   dateGame.Year, dateGame.Month, dateGame.Day, dateGame.Year + m_Length, dateGame.Month,
                   dateGame.Day, squadNo, person);
        DeleteContractOffer();
    }
    // Comes after the updates, so that the person already belongs to the club.
    World().RefreshSquadStatus(club);
    if (user) {
        TAchievement::CheckAchievement(51);
        // With an error code, remove doesn't throw when a file is missing or can't be deleted.
        std::error_code ec;
        std::filesystem::remove(gSaveLoc + "Images/Temp/Report" + IntToText(person) + ".txt", ec);
        std::filesystem::remove(gSaveLoc + "Images/Temp/MatchPix" + IntToText(person) + ".png", ec);
        Screens().HideNewspaperButton();
    }
}

void TContractOffer::SignLoanContract()
{
    AppLog("SignLoanContract");
    // Kept in a local because the updates after DeleteContractOffer still need the id.
    const int person = m_PlayerId;
    if (person == PlayerId) {
        setBossTeamFans(50.0);
        // PlayerClubId now names the loan club, while the club column of the person row keeps his
        // parent club.
        PlayerClubId = m_ClubId;
        TNewsItem::Create(2, "CNEWS_LOAN_CONTRACTAGREED", person, m_ClubId, 0, 0, nullptr, 0, m_Length, 0, 3, 0.0f,
                          newspaperOfClub(m_ClubId), 0);
    }
    TDbBatch batch;
    // loanlength stores the end day, not a duration: today's Julian day plus 30 * 6 = 180.
    db.Execute("UPDATE person SET onloanto = ?, loanlength = ? WHERE id = ?", m_ClubId,
               TDateTime::Conv_Date2Julian(dateGame) + 30 * m_Length, person);
    DeleteContractOffer();
    db.Execute("UPDATE person SET squadstatus = 1 WHERE id = ?", person);
    // Listing 3 stops the listing offers in CheckForOffers until SignContract sets it back to 0.
    db.Execute("UPDATE personcontract SET transferlisted = 3 WHERE id = ?", person);
}

int TContractOffer::Compare(const TContractOffer& other) const
{
    if (&other == this) return 0;
    // Sort 33 puts the lower id first; any other sort code treats all offers as equal.
    if (m_SortBy == 33) return m_Id > other.m_Id ? 1 : -1;
    return 0;
}
