/*
 * Keeps shirt numbers unique within a club and derives squad status from world rank. The duplicate
 * check sets the losing holders' squadno to 0, then has UpdateSquadNumbers read the table again
 * and build the statements that fill the gaps, and runs them. The check of all clubs and the
 * user's preferred number both go through that same path. ChooseSquadNumber only reads and returns
 * a number; storing it is left to the caller.
 */
#include "game/world/squad_numbers.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/world/person_queries.h"

#include <array>

namespace {

constexpr int kMaxNumbered = 90;   // numberless players one call numbers at most
constexpr int kShirts = 99;        // numbers handed out: 1..99
constexpr int kChoiceNumbers = 1000;

// Runs statement texts made here from integers only, in one batch.
void runAll(const std::vector<std::string>& statements)
{
    TDbBatch batch;
    for (const auto& sql : statements) db.Query(sql);
}

// A position code outside 1..8 suits no number, which is how ChooseSquadNumber comes to return 0.
bool suitsPosition(int number, int position)
{
    const bool notNineOrTen = number != 9 && number != 10;
    switch (position) {
    case 1: return number == 1 || number >= 12;
    case 2:
    case 3: return number >= 2 && notNineOrTen;
    case 4: return number >= 5 && notNineOrTen;
    case 5: return number >= 6 && notNineOrTen;
    case 6: return number >= 7 && notNineOrTen;
    case 7:
    case 8: return number >= 8;
    default: return false;
    }
}

} // namespace

int CheckForDuplicateSquadNumbers(int clubId)
{
    // The club's persons read once; each numbered player (not a manager or
    // coach) against every later person of the club with his number.
    struct TRow {
        int id, classification, squadno;
        bool numbered;
    };
    std::vector<TRow> rows;
    {
        TStatement st = db.Prepare("SELECT id, classification, squadno FROM person WHERE club = ?", clubId);
        while (st.Ok() && st.Next())
            rows.push_back({st.Int(0), st.Int(1), st.IsNull(2) ? 0 : st.Int(2), !st.IsNull(1) && !st.IsNull(2)});
    }
    std::vector<int> clear;
    // With number 10 held by ids 3, 7 and 9, id 3 clears 7 and 9, and id 7 clears 9 again, which
    // changes nothing. If 7 is the user, the pairs clear 3 and 9 instead, so one holder still
    // remains.
    for (const TRow& a : rows) {
        if (!a.numbered || a.classification >= 2 || a.squadno <= 0) continue;
        for (const TRow& b : rows) {
            if (b.id <= a.id || b.squadno != a.squadno) continue;
            // The user's footballer keeps his number; else the lowest id does.
            clear.push_back(PlayerId != 0 && b.id == PlayerId ? a.id : b.id);
        }
    }
    {
        TDbBatch batch;
        for (const int id : clear) db.Execute("UPDATE person SET squadno = 0 WHERE id = ?", id);
    }
    // Must come after the clears: only players whose stored number is below 1 are given a new one.
    const auto numbering = UpdateSquadNumbers(clubId);
    if (!numbering.empty()) runAll(numbering);
    return 0;
}

int CheckForDuplicateSquadNumbersAll()
{
    AppLog("CheckForDuplicateSquadNumbersAll");
    std::vector<int> clubs;
    {
        TStatement st = db.Prepare("SELECT id FROM club WHERE simulate = 1");
        while (st.Ok() && st.Next()) clubs.push_back(st.Int(0));
    }
    TDbBatch batch;
    for (const int club : clubs) CheckForDuplicateSquadNumbers(club);
    return 0;
}

int CheckMyPreferredSquadNo()
{
    AppLog("CheckMyPreferredSquadNo");
    if (PlayerId < 1) return 0;
    const int preferred = GetDatabaseInt("prefsquadno", "person", PlayerId);
    if (preferred > 0) {
        // Written without asking who holds the number. The check that follows finds both holders
        // and takes it from the team-mate, because the user wins each pair.
        UpdateDatabaseInt("person", "squadno", preferred, PlayerId);
        CheckForDuplicateSquadNumbers(PlayerClubId);
    }
    return 0;
}

std::vector<std::string> UpdateSquadNumbers(int clubId)
{
    std::array<bool, kShirts + 1> taken{};
    std::vector<int> toNumber;
    {
        TStatement st =
            db.Prepare("SELECT id, squadno FROM person WHERE club=? AND classification < 2 ORDER BY position", clubId);
        while (st.Ok() && st.Next()) {
            const int number = st.Int(1);
            if (number < 1) {
                // The 91st numberless player empties the list, so nobody is numbered. The taken
                // table is incomplete at that point, but with no one left to number it is not
                // used.
                if (static_cast<int>(toNumber.size()) >= kMaxNumbered) {
                    toNumber.clear();
                    break;
                }
                // A number above 99 is neither replaced nor marked, as it cannot collide with
                // those handed out here.
                toNumber.push_back(st.Int(0));
            } else if (number <= kShirts) {
                taken[static_cast<std::size_t>(number)] = true;
            }
        }
    }
    std::vector<std::string> out;
    int cursor = 1;
    // The cursor only moves up, so no number is given twice. With 1, 2 and 4 taken, three players
    // get 3, 5 and 6.
    for (const int id : toNumber) {
        while (cursor <= kShirts && taken[static_cast<std::size_t>(cursor)]) ++cursor;
        if (cursor > kShirts) {
            // The rest stay without a number.
            AppLog("ERROR! >>>>>>>>>>>>>> Not enough free shirts!");
            break;
        }
        out.push_back("UPDATE person SET squadno = " + IntToText(cursor) + " WHERE id = " + IntToText(id));
        ++cursor;
    }
    return out;
}

int ChooseSquadNumber(int personId, int clubId)
{
    std::array<bool, kChoiceNumbers + 1> taken{};
    {
        TStatement st = db.Prepare(
            "SELECT squadno FROM person WHERE club = ? AND classification < 2 AND squadno > 0 AND squadno < 51",
            clubId);
        while (st.Ok() && st.Next()) taken[static_cast<std::size_t>(st.Int(0))] = true;
    }
    const int position = GetDatabaseInt("position", "person", personId);
    // For a striker (position 8) at a club where 8 and 9 are held, this returns 10.
    for (int number = 1; number <= kChoiceNumbers; ++number)
        if (!taken[static_cast<std::size_t>(number)] && suitsPosition(number, position)) return number;
    return 0;
}

int RefreshSquadStatus(int clubId)
{
    AppLog("RefreshSquadStatus");
    std::vector<int> ids;
    {
        // The sort below is done by SQL on the rows, so ranks still waiting in the person store
        // have to be folded in first.
        FoldRanksOfClub(clubId);
        const TPersonStore::TOverlayRead folded;
        TStatement st = db.Prepare("SELECT id FROM person WHERE club = ? ORDER BY globalrankF DESC", clubId);
        while (st.Ok() && st.Next()) ids.push_back(st.Int(0));
    }
    AppLog("Update Status");
    TDbBatch batch;
    // IS NOT also matches a NULL status, which a plain inequality would skip. The fixed status is
    // tested here and not in the loop, so its holder still uses up an index: if he is first,
    // nobody else gets 2.
    TStatement update = db.Prepare("UPDATE person SET squadstatus = ? WHERE id = ? AND squadstatus IS NOT ?");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int status = i == 0 ? 2 : i <= 14 ? 1 : 0;
        update.Reset(true);
        update.BindAll(status, ids[i], kSquadStatusFixed);
        update.Run();
    }
    return 0;
}
