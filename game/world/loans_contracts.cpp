#include "game/world/loans_contracts.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/model/person_generation.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_tables.h"
#include "game/world/squad_numbers.h"
#include "game/world/transfer_list.h"
#include "platform/system.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

int gTimerLogLast = 0;

int DateKey(int year, int month, int day) { return year * 10000 + month * 100 + day; }

// A renewal runs one to five years; a veteran's one year, a younger
// player's no later than the year he reaches the last age (and at least one
// year).
int RenewedUntil(int year, int classification, int dobyear)
{
    const int until = year + Rand(1, 5);
    if (classification != 0) return until;
    if (year - dobyear >= kVeteranAge) return year + 1;
    return std::max(year + 1, std::min(until, dobyear + kLastAge));
}

// A young player of the club's nation and strength joins it in the given
// place; false when he could not be written.
bool GenerateYoungster(int club, int position, int side)
{
    TGeneratePlayerArgs args;
    args.id = GetNextId("person");
    args.club = club;
    args.level = GetDatabaseInt("strength", "club", club);
    args.nationality = GetDatabaseInt("nation", "club", club);
    // The sweeper's and striker's places are filled as defence and attack.
    args.position = position == 2 ? 3 : position == 8 ? 7 : position < 1 || position > 8 ? 5 : position;
    args.side = side;
    args.classification = 0;
    args.birthYear = YoungPlayerBirthYear(dateGame.Year);
    args.simulate = 1;
    if (InsertGeneratedPerson(GeneratePlayer(args), 1) != 0) {
        AppLog("Youngster for club " + std::to_string(club) + " could not be written", LOG_ERROR);
        return false;
    }
    AppLog("Youngster " + std::to_string(args.id) + " joins club " + std::to_string(club));
    db.Execute("UPDATE person SET squadno = ? WHERE id = ?", ChooseSquadNumber(args.id, club), args.id);
    return true;
}

} // namespace

bool KeepsOnExpiry(int classification, int squadPlayers, int minSquad)
{
    if (classification >= 1 && classification <= 3) return true;
    return classification == 0 && squadPlayers <= minSquad;
}

int TimerLog(const std::string& text)
{
    const int now = MilliSecs();
    if (text.empty())
        AppLog("Time taken:" + std::to_string(now - gTimerLogLast));
    else
        AppLog(text);
    gTimerLogLast = now;
    return 0;
}

int ResetLoanEndDates()
{
    AppLog("ResetLoanEndDates");
    TDateTime start;
    start.Set_DateSerial(CSTARTYEAR, CSTARTMONTH, CSTARTDAY);
    const int j = TDateTime::Conv_Date2Julian(start);
    TDbBatch batch;
    // Only rows that change are written (most hold 0 in both already).
    db.Execute("UPDATE person SET onloanto = 0 WHERE loanlength = 0 AND onloanto IS NOT 0");
    db.Execute("UPDATE person SET loanlength = 0 WHERE onloanto = 0 AND loanlength IS NOT 0");
    // A month of loan counts as 30 days.
    db.Execute("UPDATE person SET loanlength = ? + loanlength * 30 WHERE onloanto > 0", j);
    return 0;
}

int UpdateLoans()
{
    AppLog("UpdateLoans");
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    const int division = PlayerClubId > 0 ? GetDatabaseInt("division", "club", PlayerClubId) : 0;

    struct Ending { int id, club, loanClub; };
    std::vector<Ending> ending;
    {
        TStatement st = db.Prepare(
            "SELECT id, club, onloanto FROM person WHERE onloanto > 0 AND loanlength < ? ORDER BY id", today);
        while (st.Ok() && st.Next()) ending.push_back({st.Int(0), st.Int(1), st.Int(2)});
    }
    if (ending.empty()) return 0;

    TDbBatch batch = TDbBatch::Join();
    db.Execute("UPDATE personcontract SET transferlisted = 0 WHERE id IN "
               "(SELECT id FROM person WHERE onloanto > 0 AND loanlength < ?)", today);
    db.Execute("UPDATE person SET onloanto = 0, loanlength = 0 WHERE onloanto > 0 AND loanlength < ?", today);
    for (const Ending& e : ending) {
        // Without a user there is no division to report on.
        if (PlayerClubId > 0 && (GetDatabaseInt("division", "club", e.club) == division ||
                                 GetDatabaseInt("division", "club", e.loanClub) == division))
            TNewsItem::Create(2, "CNEWS_TRANSFER_LOANEND", e.id, e.club, e.loanClub, 0, nullptr, 0, 0, 0, 0, 0.0f,
                              "", 1);
        if (PlayerId > 0 && e.id == PlayerId) {
            TNewsItem::Create(1, "CNEWS_TRANSFER_LOANEND", e.id, e.club, e.loanClub, 0, nullptr, 0, 0, 0, 0, 0.0f,
                              "", 1);
            PlayerClubId = GetDatabaseInt("club", "person", PlayerId);
            UpdateDatabaseFloat("relations", "relationship", 65.0f, 1);
            UpdateDatabaseFloat("relations", "relationship", 60.0f, 2);
            UpdateDatabaseFloat("relations", "relationship", 60.0f, 3);
        }
    }
    return 0;
}

int UpdateContracts()
{
    TimerLog("UpdateContracts");
    const int year = dateGame.Year, month = dateGame.Month, day = dateGame.Day;
    // The end date is compared whole: a contract that ended on any earlier
    // day is due, whatever its month and day.
    struct Expired { int id, club, classification, dobyear, position, side; };
    std::vector<Expired> expired;
    {
        // The few contracts due come from their partial index (the planner
        // would rather read every row in id order than sort a handful).
        TStatement st = db.Prepare("SELECT id, club, classification, dobyear, position, side FROM person "
                                   "WHERE club > 0 AND likelihood(contractendyear * 10000 + contractendmonth * 100 + contractendday <= ?, "
                                   "0.001) AND simulate = 1 AND id <> ? ORDER BY id",
                                   DateKey(year, month, day), PlayerId);
        while (st.Ok() && st.Next())
            expired.push_back({st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5)});
    }
    // The players of each club now: a release that would leave a squad
    // below the minimum becomes a renewal.
    std::map<int, int> squad;
    if (!expired.empty()) {
        TStatement st = db.Prepare("SELECT club, count() FROM person WHERE club > 0 AND classification = 0 GROUP BY club");
        while (st.Ok() && st.Next()) squad[st.Int(0)] = st.Int(1);
    }
    const int minSquad = std::clamp(cMinSquadCount, 16, 33);
    bool generated = false, announced = false;
    {
        TDbBatch batch = TDbBatch::Join();
        for (const Expired& e : expired) {
            int r = Rand(1, 2);
            if (year == CSTARTYEAR) r = 2;
            const int age = year - e.dobyear;
            const bool veteran = e.classification == 0 && age >= kVeteranAge;
            // Nobody leaves in the start year: no draw for it.
            const bool lastContract = veteran && year != CSTARTYEAR && (age >= kLastAge || Rand(1, 2) == 1);
            // A veteran whose contract is not his last signs for a year more.
            if (veteran && !lastContract) r = 2;
            if (lastContract) {
                // A veteran at his last contract's end is not renewed and
                // announces his retirement; a squad at its minimum takes a
                // youngster in his place (and keeps him a while longer when
                // none can be made).
                const bool atMinimum = KeepsOnExpiry(e.classification, squad[e.club], minSquad);
                r = !atMinimum || GenerateYoungster(e.club, e.position, e.side) ? 1 : 2;
                if (r == 1) {
                    generated = generated || atMinimum;
                    if (!atMinimum) --squad[e.club];
                    db.Execute("UPDATE personcontract SET transferlisted = 4 WHERE id = ?", e.id);
                    TNewsItem::Create(2, "CNEWS_PLAYERRETIREMENT_ANNOUNCEMENT", e.id, e.club, 0, 0, nullptr, 0, 0, 0,
                                      0, 0.0f, "", 0);
                    announced = true;
                }
            } else if (r == 1 && KeepsOnExpiry(e.classification, squad[e.club], minSquad)) {
                // A club (or nation) is never left without its manager or
                // coach by a contract's end, nor a squad below the minimum.
                r = 2;
            } else if (r == 1 && e.classification == 0) {
                --squad[e.club];
            }
            if (r == 1) {
                db.Execute("UPDATE person SET club = 0, joinedclubyear = 0, joinedclubmonth = 0, joinedclubday = 0, "
                           "contractstartyear = 0, contractstartmonth = 0, contractstartday = 0, "
                           "contractendyear = 0, contractendmonth = 0, contractendday = 0, squadno = 0, "
                           "joinedas = 0, onloanto = 0, loanlength = 0 WHERE id = ?",
                           e.id);
            } else {
                db.Execute("UPDATE person SET contractstartyear = ?, contractstartmonth = ?, contractstartday = ?, "
                           "contractendyear = ?, contractendmonth = ?, contractendday = ?, onloanto = 0, "
                           "loanlength = 0 WHERE id = ?",
                           year, month, day, RenewedUntil(year, e.classification, e.dobyear), month, day, e.id);
            }
        }
    }
    // The youngsters' health, contract and statistics rows.
    if (generated) CreatePersonDataAll();
    if (announced) TNewsItem::ListNewsItems(0);
    TimerLog("");

    // One free simulated player a day finds a club; the draw comes from the
    // game's generator so that a seed repeats the day.
    std::vector<int> free;
    {
        // Veterans find no club: they wait for their retirement.
        TStatement st = db.Prepare("SELECT id FROM person WHERE club = 0 AND classification = 0 AND simulate = 1 AND "
                                   "id <> ? AND dobyear > ? ORDER BY id",
                                   PlayerId, year - kVeteranAge);
        while (st.Ok() && st.Next()) free.push_back(st.Int(0));
    }
    if (!free.empty()) {
        const int id = free[Rand(1, static_cast<int>(free.size())) - 1];
        auto offer = TContractOffer::CreateContractOffer(id, 0, 0);
        AppLog("Free Transfer: " + std::to_string(id));
        // A full squad signs nobody: else the world's weakest club, where
        // every old free player's offer comes from, grows without end.
        if (offer && offer->m_ClubId > 0) {
            TStatement st = db.Prepare("SELECT count() FROM person WHERE club = ? AND classification = 0",
                                       offer->m_ClubId);
            if (st.Ok() && st.Next() && st.Int(0) > kSquadLimit)
                AppLog("Free Transfer: squad full at club " + std::to_string(offer->m_ClubId));
            else
                offer->SignContract();
        }
    }
    TimerLog("");
    return 0;
}
