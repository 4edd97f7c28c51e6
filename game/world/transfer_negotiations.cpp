/*
 * Handles one step of each club's pursuit of a player per call. UpdateTransferNegotiations first
 * sells a few listed players directly, then takes each club's first shortlist row and treats it by
 * its stage. The steps read the database but only queue their shortlist changes and contracts in a
 * Day, which are carried out after the loop. One row therefore learns of another's outcome only
 * through the set of players agreed today and the count of today's sales.
 */
#include "game/world/transfer_negotiations.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "game/model/contract_offer.h"
#include "game/model/news_item.h"
#include "game/model/text_placeholders.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/player_value.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kBigDeal = 5000000;

struct Row {
    int club = 0, player = 0, seller = 0, stage = 0, offer = 0, rejections = 0;
};

// One write of the day's negotiations: fixed SQL with the club as ?1, the
// player as ?2 and the offer as ?3, so that each text is compiled once.
struct Write {
    // Only the pointer is kept until the writes run, so the text must live that long, as a string
    // literal does.
    const char* sql;
    int club, player, offer;
};

// Work gathered in the loop and carried out after it. agreed holds the players who came to terms
// today; division stays 0 and paper empty when the user has no club.
struct Day {
    std::vector<Write> writes;
    std::set<int> agreed;
    std::vector<std::shared_ptr<TContractOffer>> completed;
    std::vector<std::shared_ptr<TContractOffer>> toUser;
    int division = 0;
    std::string paper;
};

void Add(Day& day, const char* sql, const Row& r, int offer = 0) { day.writes.push_back({sql, r.club, r.player, offer}); }

// SQLite's parameter count is the highest number used, so a text with ?2 alone reports 2 and the
// player still lands in the right place.
void Run(const Write& w)
{
    TStatement st(db, w.sql);
    const int values[] = {w.club, w.player, w.offer};
    const int n = st.Ok() ? std::min(3, sqlite3_bind_parameter_count(st.Handle())) : 0;
    for (int i = 1; i <= n; ++i) st.Bind(i, values[i - 1]);
    st.Run();
}

int ValueOf(int player) { return GetPlayerValue(static_cast<float>(GetDatabaseInt("globalrankF", "person", player))); }

void News(int type, const char* key, const Row& r, int money, int number, const std::string& text)
{
    TNewsItem::Create(type, key, r.player, r.seller, r.club, 0, nullptr, money, number, 0, 0, 0.0f, text, 1);
}

// The players of the seller in the player's group, himself included; a
// sweeper counts with the sweepers, a striker with the forwards, a player
// without a position is in no group.
int GroupDepth(int seller, int position)
{
    std::string filter;
    if (position == 1)
        filter = " AND position = 1";
    else if (position >= 2 && position <= 6)
        filter = " AND (position = " + std::to_string(position) + " OR secondposition = " +
                 std::to_string(position) + ")";
    else if (position == 7 || position == 8)
        filter = " AND (position = 7 OR secondposition = 7 OR position = 8 OR secondposition = 8)";
    else
        return 0;
    TStatement st = db.Prepare("SELECT count() FROM person WHERE classification = 0 AND club = ?" + filter, seller);
    return st.Ok() && st.Next() ? st.Int(0) : 0;
}

// Bids 75 percent of the value plus y / 5 percent of that. For a value of 1,000,000, strength 70
// and financial status 60, the base is 750,000, y is 60, and 7,500 times 12 adds 90,000: 840,000
// before rounding off.
int FirstOffer(const Row& r)
{
    long long offer = static_cast<long long>(0.75 * ValueOf(r.player));
    const int strength = GetDatabaseInt("strength", "club", r.club);
    const int financial = GetDatabaseInt("financialstatus", "club", r.club);
    // The financial status counts only within a quarter of the strength either way. For strength
    // 70 that is 52.5 to 87.5, so a status of 40 gives way to the 70.
    const int y = financial >= 0.75 * strength && financial <= 1.25 * strength ? financial : strength;
    int result = static_cast<int>(static_cast<double>(offer) + static_cast<double>(offer / 100) * (y / 5.0f));
    PlayerValueRoundOff(result);
    return result;
}

// Whether the seller keeps at least the minimum squad without the player
// and the ones it sold today (the user's own moves are his to make).
bool CanSpare(const Row& r, int soldToday = 0)
{
    if (PlayerId > 0 && r.player == PlayerId) return true;
    TStatement st = db.Prepare("SELECT count() FROM person WHERE classification = 0 AND club = ?", r.seller);
    // With a minimum of 18, a squad of 19 can spare one player, but not after another sale today.
    // A tunable below 16 or above 33 is pulled to that bound, and a count that cannot be read
    // means yes.
    return !(st.Ok() && st.Next()) || st.Int(0) - soldToday > std::clamp(cMinSquadCount, 16, 33);
}

// The less confident the player, the sooner his club lets him go: the limit is 25 at first, 50
// after one refusal and 75 after two. An offer above his value is enough by itself, but the two
// squad tests come last and overrule both.
void SellersAnswer(Day& day, const Row& r, bool newsworthy)
{
    const float confidence = GetDatabaseFloat("confidence", "personhealth", r.player);
    bool accept = false;
    switch (r.rejections) {
    case 0: accept = confidence <= 25; break;
    case 1: accept = confidence <= 50; break;
    case 2: accept = confidence <= 75; break;
    case 3: accept = Rand(0, 1) == 1; break;
    default: accept = true; break;
    }
    if (r.offer > ValueOf(r.player)) accept = true;
    // A club never sells its only player of a group, nor (the user aside) a
    // player it cannot spare from a squad at its minimum.
    if (GroupDepth(r.seller, GetDatabaseInt("position", "person", r.player)) < 2) accept = false;
    if (!CanSpare(r)) accept = false;

    const bool usersClub = PlayerClubId > 0 && (r.seller == PlayerClubId || r.club == PlayerClubId);
    const bool user = PlayerId > 0 && r.player == PlayerId;
    if (accept) {
        // The rejections return to 0 because PersonalTerms counts its own refusals in the same
        // column.
        Add(day, "UPDATE shortlist SET stage = stage + 1, rejections = 0 WHERE clubid = ?1 AND playerid = ?2", r);
        if (newsworthy && usersClub) News(2, "CNEWS_TRANSFER_OFFERACCEPT", r, 0, 0, day.paper);
        if (user) {
            News(1, "CNEWS_TRANSFER_OFFERACCEPT", r, 0, 0, day.paper);
            day.toUser.push_back(TContractOffer::CreateContractOffer(r.player, r.club, 0));
            // Writes run in the order added, so this removes the row just moved on: the user now
            // holds the offer itself and the shortlist no longer drives the deal.
            Add(day, "DELETE FROM shortlist WHERE clubid = ?1 AND playerid = ?2", r);
        }
        return;
    }
    const char* key = r.rejections < 2 ? "CNEWS_TRANSFER_OFFERREJECT" : "CNEWS_TRANSFER_OFFERCANCEL";
    // The first two refusals send the row from stage 2 back to 0, where the club bids a fifth
    // more. The third removes it, which frees the club for its next row.
    Add(day,
        r.rejections < 2
            ? "UPDATE shortlist SET stage = stage - 2, rejections = rejections + 1 WHERE clubid = ?1 AND playerid = ?2"
            : "DELETE FROM shortlist WHERE clubid = ?1 AND playerid = ?2",
        r);
    if (newsworthy && usersClub) News(2, key, r, 0, 0, day.paper);
    if (user) News(1, key, r, 0, 0, day.paper);
}

void PersonalTerms(Day& day, const Row& r, bool newsworthy)
{
    const int s = GetDatabaseInt("strength", "club", r.seller);
    const int b = GetDatabaseInt("strength", "club", r.club);
    const float c = GetDatabaseFloat("confidence", "personhealth", r.player);
    // Against a seller of strength 60 the buyer needs more than 80. A weaker buyer can also
    // succeed: 80 against 50 leaves 30, and a player of confidence 20 is below that.
    const bool agrees = (b > s + 20 || c < static_cast<float>(s - b)) && day.agreed.count(r.player) == 0;
    const bool usersClub = PlayerClubId > 0 && (r.seller == PlayerClubId || r.club == PlayerClubId);
    if (agrees) {
        Add(day, "UPDATE shortlist SET stage = stage + 1 WHERE clubid = ?1 AND playerid = ?2", r);
        // Rivals lose the player at once. Two agreements on one day would delete each other's
        // rows, which is why agrees also looks at day.agreed.
        Add(day, "DELETE FROM shortlist WHERE playerid = ?2 AND clubid <> ?1", r);
        day.agreed.insert(r.player);
        if (newsworthy && usersClub)
            News(2, "CNEWS_TRANSFER_CONTRACTAGREED", r, r.offer, Rand(0, 2) + 3, day.paper);
    } else if (r.rejections <= 2) {
        // Back to the waiting stage 3, so the terms come up again in the second call from now.
        // This is allowed three times; the fourth refusal removes the row.
        Add(day, "UPDATE shortlist SET stage = stage - 1, rejections = rejections + 1 WHERE clubid = ?1 AND playerid = ?2",
            r);
    } else {
        Add(day, "DELETE FROM shortlist WHERE clubid = ?1 AND playerid = ?2", r);
        if (newsworthy && usersClub) News(2, "CNEWS_TRANSFER_CONTRACTCANCEL", r, 0, 0, day.paper);
    }
}

void DirectSales()
{
    std::vector<int> listed;
    {
        TStatement st =
            db.Prepare("SELECT id FROM personcontract WHERE transferlisted = 1 AND id <> ? ORDER BY id", PlayerId);
        while (st.Ok() && st.Next()) listed.push_back(st.Int(0));
    }
    const int n = std::min<int>(3, static_cast<int>(listed.size()));
    for (int i = 0; i < n; ++i) std::swap(listed[i], listed[Rand(i, static_cast<int>(listed.size()) - 1)]);
    for (int i = 0; i < n; ++i) {
        // No buyer is named here, and only an offer that comes back with a club is signed.
        auto offer = TContractOffer::CreateContractOffer(listed[i], 0, 0);
        if (offer && offer->m_ClubId > 0) offer->SignContract();
    }
}

} // namespace

int UpdateTransferNegotiations()
{
    AppLog("Updating transfer negotiations");
    DirectSales();

    Day day;
    if (PlayerClubId > 0) {
        day.division = GetDatabaseInt("division", "club", PlayerClubId);
        day.paper = GetRandomNewspaper(GetDatabaseInt("nation", "club", PlayerClubId));
    }
    // Each club's first row, every club in turn: the table is read in club
    // order so that no club is skipped because of where its rows stand.
    std::vector<Row> rows;
    {
        TStatement st = db.Prepare("SELECT clubid, playerid, playerclubid, stage, offer, rejections FROM shortlist "
                                   "ORDER BY clubid, rowid");
        int last = 0;
        while (st.Ok() && st.Next()) {
            Row r{st.Int(0), st.Int(1), st.Int(2), st.Int(3), st.Int(4), st.Int(5)};
            // A club pursues one player at a time: its later rows wait until the first has been
            // deleted.
            if (r.club == last) continue;
            last = r.club;
            rows.push_back(r);
        }
    }
    // Contracts are signed after the loop, so the person table does not yet show the sales
    // completed in it; this count per seller makes up for that.
    std::map<int, int> soldToday;
    for (const Row& r : rows) {
        const bool newsworthy =
            r.offer > kBigDeal || (PlayerClubId > 0 && (GetDatabaseInt("division", "club", r.club) == day.division ||
                                                         GetDatabaseInt("division", "club", r.seller) == day.division));
        const bool user = PlayerId > 0 && r.player == PlayerId;
        // A deal without refusals passes stages 0 to 5, one per call. Stages 1 and 3 only let a
        // call go by before the seller or the player answers.
        switch (r.stage) {
        case 0:
            if (r.rejections == 0) {
                // The break leaves the switch with the row unchanged, so the same draw is made
                // again in the next call.
                if (Rand(1, 3) == 1) break; // nothing today
                const int offer = FirstOffer(r);
                Add(day, "UPDATE shortlist SET stage = stage + 1, offer = ?3 WHERE clubid = ?1 AND playerid = ?2", r,
                    offer);
                if (newsworthy) News(2, "CNEWS_TRANSFER_OFFER1", r, offer, 0, day.paper);
                if (newsworthy && user) News(1, "CNEWS_TRANSFER_OFFER1", r, offer, 0, day.paper);
            } else {
                int offer = r.offer + r.offer / 5;
                PlayerValueRoundOff(offer);
                Add(day, "UPDATE shortlist SET stage = stage + 1, offer = ?3 WHERE clubid = ?1 AND playerid = ?2", r,
                    offer);
            }
            break;
        case 1:
        case 3: Add(day, "UPDATE shortlist SET stage = stage + 1 WHERE clubid = ?1 AND playerid = ?2", r); break;
        case 2: SellersAnswer(day, r, newsworthy); break;
        case 4: PersonalTerms(day, r, newsworthy); break;
        case 5: {
            // Queued ahead of the squad test, so a deal that fails there is over as well, for
            // every club that wanted the player.
            Add(day, "DELETE FROM shortlist WHERE playerid = ?2", r);
            // Another sale since the answer left the seller at its minimum.
            if (!CanSpare(r, soldToday[r.seller])) break;
            ++soldToday[r.seller];
            day.completed.push_back(TContractOffer::CreateContractOffer(r.player, r.club, 0));
            if (newsworthy) News(2, "CNEWS_TRANSFER_COMPLETE", r, r.offer, 0, "");
            break;
        }
        default: break;
        }
    }

    for (const auto& offer : day.toUser) offer->InsertOfferIntoDb();
    for (const auto& offer : day.completed)
        if (offer->m_PlayerId != PlayerId || PlayerId == 0) offer->SignContract();
    TDbBatch batch = TDbBatch::Join();
    for (const Write& w : day.writes) Run(w);
    return 0;
}
