/*
 * Tops up squads with generated players, settles a club on one manager and runs the yearly
 * retirements. Squads and managers are counted from the tempperson table, so it must exist first:
 * the single-team passes build it when absent, the run over all clubs sets it up at the start. A
 * squad is tallied into slots, the emptiest slot decides the next player, and the new players are
 * inserted together. Retirement remembers its state between seasons as transferlisted = 4 in
 * personcontract: one call acts on the marks it finds, then sets new ones for the following year.
 */
#include "game/season/population.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "game/model/news_item.h"
#include "game/model/person_generation.h"
#include "game/ports.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"
#include "game/worldcore/number_adjust.h"
#include "game/world/person_selections.h"
#include "game/world/person_tables.h"
#include "game/world/temp_person_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Read from Engine.ini at start-up; kept within its bounds here too.
int MinSquadCount()
{
    // A setting of 11 gives 16 and one of 40 gives 33, so the fill loop in CheckPlayerGeneration
    // has a bounded target whatever was read.
    return std::clamp(cMinSquadCount, 16, 33);
}

// Drains the first column into a vector, so callers can update the same tables afterwards without
// still reading from them. A statement that failed to prepare gives an empty vector, just like a
// query without rows.
std::vector<int> ColumnInts(TStatement st)
{
    std::vector<int> out;
    while (st.Ok() && st.Next()) out.push_back(st.Int(0));
    return out;
}

// D, M and the sides of a row: left, right, centre as the side code says.
void BySide(int side, int& left, int& right, int& centre)
{
    // Codes 3 to 6 stand for more than one side, so a single player can raise two or three
    // counters: code 6 adds one to each. An unknown code counts nowhere.
    switch (side) {
    case 0: ++left; break;
    case 1: ++right; break;
    case 2: ++centre; break;
    case 3: ++left; ++right; break;
    case 4: ++left; ++centre; break;
    case 5: ++right; ++centre; break;
    case 6: ++left; ++right; ++centre; break;
    default: break;
    }
}

int Clamped(int value, int lo, int hi)
{
    ValidateMinMax(value, lo, hi);
    return value;
}

// value changed by a random -20..20 per cent, kept within 10..100.
int Varied(int value)
{
    AdjustByPercentage(value, Rand(-20, 20));
    return Clamped(value, 10, 100);
}

// Removes the person's row from each table keyed by his id, then his traces in the offer and
// shortlist tables, which are tested for first because a database may lack them. Anything that
// still needs his name or club must be done before this call.
void DeletePerson(int id)
{
    static const char* const kTables[] = {"person", "personcontract", "personhealth", "personstatsleague",
                                          "personstatscup", "personstatscontinent", "personstatsinternational",
                                          "personstatscareer"};
    for (const char* table : kTables) db.Execute(std::string("DELETE FROM ") + table + " WHERE id = ?", id);
    // A deleted person must not linger on shortlists or in open offers.
    if (DatabaseHasTable("shortlist")) db.Execute("DELETE FROM shortlist WHERE playerid = ?", id);
    if (DatabaseHasTable("shortlist2")) db.Execute("DELETE FROM shortlist2 WHERE playerid = ?", id);
    if (DatabaseHasTable("contractoffer")) db.Execute("DELETE FROM contractoffer WHERE playerid = ?", id);
}

// Turns a retiring player into a manager in place: same id, same club, with the coaching values
// derived from his character and his playing skills rescaled. The club is not touched, so it may
// hold two managers until CheckManagerGeneration next runs for it.
void MakeManager(int id)
{
    const int intelligence = GetDatabaseInt("intelligence", "person", id);
    const int determination = GetDatabaseInt("determination", "person", id);
    const int aggression = GetDatabaseInt("aggression", "person", id);
    const int flamboyance = GetDatabaseInt("flamboyance", "person", id);
    const int position = GetDatabaseInt("position", "person", id);

    db.Execute("UPDATE person SET classification = 2 WHERE id = ?", id);
    PersonStore().Set(id, TPersonStore::Loyalty, 0);
    // Also clears the retirement mark 4. If it stayed, the next DoPlayerRetirement would find him
    // due again and, as he is now classification 2, delete him.
    db.Execute("UPDATE personcontract SET transferlisted = 0 WHERE id = ?", id);
    const int tactical = Varied(intelligence);
    // The + 1 rounds the mean up: determination 60 and aggression 71 give 132 / 2 = 66, which
    // Varied then shifts by up to a fifth.
    const int motivation = Varied((determination + 1 + aggression) / 2);
    // Only a flamboyance above 90 opens the whole range 1..10; other managers get 5..8.
    const int formation = flamboyance > 90 ? Rand(1, 10) : 4 + Rand(1, 4);
    // Former goalkeepers land in 51..100, outfield players in 2..61, so the two ranges overlap a
    // little.
    const int keeper = position == 1 ? 50 + Rand(1, 50) : 1 + Rand(1, 60);
    db.Execute("UPDATE person SET tacticalability = ?, motivation = ?, preferredformation = ?, keepercoaching = ? "
               "WHERE id = ?",
               tactical, motivation, formation, keeper, id);
    static const char* const kSkills[] = {"tackling", "shooting", "passing", "heading", "crossing", "dribbling",
                                          "setpiece", "weakfoot", "flair", "control", "pace", "acceleration",
                                          "strength", "stamina", "positioning", "vision"};
    // Each ability becomes (ability / 2) + (coaching / 4) + (intelligence / 4),
    // the last two divided as whole numbers; NULL gives NULL.
    for (const char* s : kSkills) {
        const std::string skill = s;
        TStatement st = db.Prepare("SELECT " + skill + ", intelligence FROM person WHERE id = ?", id);
        if (!st.Ok() || !st.Next()) continue;
        // The half comes from the skill's "F" column in the person store, the first quarter from
        // the plain column of the same name. With 71.5 and 71 and an intelligence of 90 the result
        // is 35.75 + 17 + 22 = 74.75.
        const int column = TPersonStore::ColumnOf(skill + "F");
        const double f = PersonStore().Value(id, column);
        const double value = st.IsNull(0) || st.IsNull(1)
                                 ? std::nan("")
                                 : f / 2 + static_cast<double>(st.Int64(0) / 4) + static_cast<double>(st.Int64(1) / 4);
        PersonStore().Set(id, column, value);
    }
}

} // namespace

// Tallies what an existing player can cover, so one position may fill several slots: position 4
// with side 2 raises both dm and mc. Position 2 counts as a centre back whatever the side, and 7
// and 8 share the forward counter. Position 0 or an unknown code adds nothing.
void TSquadCounters::Count(int position, int side)
{
    switch (position) {
    case 1: ++gk; break;
    case 2: ++dc; break;
    case 3: BySide(side, dl, dr, dc); break;
    case 4: ++dm; BySide(side, ml, mr, mc); break;
    case 5: BySide(side, ml, mr, mc); break;
    case 6: ++am; BySide(side, ml, mr, mc); break;
    case 7:
    case 8: ++f; break;
    default: break;
    }
}

// Unlike Count, raises exactly one slot, the one MostNeeded asked for: a generated position 4 adds
// to dm but not to mc. Sides other than 0 and 1 count as centre. Position 2 has no case because
// MostNeeded asks for centre backs as position 3, side 2.
void TSquadCounters::Add(int position, int side)
{
    auto bySide = [side](int& l, int& r, int& c) { (side == 0 ? l : side == 1 ? r : c)++; };
    switch (position) {
    case 1: ++gk; break;
    case 3: bySide(dl, dr, dc); break;
    case 4: ++dm; break;
    case 5: bySide(ml, mr, mc); break;
    case 6: ++am; break;
    case 7:
    case 8: ++f; break;
    default: break;
    }
}

// Raises the wanted depth from one to five players per slot and returns the first slot below it,
// so a squad grows evenly instead of filling one place at a time. With one goalkeeper and nothing
// else, level 1 passes over gk and returns 3, 2 for a centre back.
void TSquadCounters::MostNeeded(int& position, int& side) const
{
    struct Need {
        int count, offset, position, side;
    };
    // The row order breaks ties, so goalkeeper and the central places come before the flanks.
    // Offset 1 keeps dm and am one player behind the rest: they are first wanted at level 2 and
    // are satisfied with four.
    const Need needs[] = {{gk, 0, 1, 2}, {dc, 0, 3, 2}, {mc, 0, 5, 2}, {f, 0, 7, 2}, {dl, 0, 3, 0},
                          {dr, 0, 3, 1}, {ml, 0, 5, 0}, {mr, 0, 5, 1}, {dm, 1, 4, 2}, {am, 1, 6, 2}};
    for (int level = 1; level <= 5; ++level)
        for (const Need& n : needs)
            if (n.count < level - n.offset) {
                position = n.position;
                side = n.side;
                return;
            }
}

// Counts the squad, generates players in memory until the minimum is reached, then inserts them. A
// club or nation without a row ends the call before anything is generated.
int CheckPlayerGeneration(int teamId, int national, int lastFlag)
{
    const char* table = national ? "nation" : "club";
    AppLog("CheckPlayerGeneration:" + std::to_string(teamId) + "   " + GetDatabaseString("name", table, teamId));
    if (!TempPersonTableExists()) SetUpTempPersonTable();
    // Read once and then counted up by hand, since the new persons are not in the database until
    // the loop is over and a second lookup could not see them.
    int nextId = GetNextPersonID();

    int nation = 0, strength = 0;
    {
        TStatement st = national ? db.Prepare("SELECT id, strength FROM nation WHERE id = ?", teamId)
                                 : db.Prepare("SELECT nation, strength FROM club WHERE id = ?", teamId);
        if (!st.Ok() || !st.Next()) return 0;
        nation = st.Int(0);
        strength = st.Int(1);
    }
    // Pool players belong to no club; for a nation the count below goes by nationality and so
    // includes men who are under contract somewhere.
    const int club = national ? 0 : teamId;

    TSquadCounters counters;
    {
        TStatement st = national ? db.Prepare("SELECT position, secondposition, side FROM tempperson "
                                              "WHERE nationality = ? AND classification = 0",
                                              nation)
                                 : db.Prepare("SELECT position, secondposition, side FROM tempperson "
                                              "WHERE club = ? AND classification = 0",
                                              club);
        while (st.Ok() && st.Next()) {
            ++counters.rows;
            // Main and second position are both counted with the same side, so a versatile player
            // eases the need in two places while rows still grows by one.
            counters.Count(st.Int(0), st.Int(2));
            counters.Count(st.Int(1), st.Int(2));
        }
    }
    AppLog("SquadCount:" + std::to_string(counters.rows));

    const int minSquad = MinSquadCount();
    std::vector<TPerson> made;
    // Kept outside the loop because MostNeeded leaves them alone when no slot is short; the
    // previous choice is then used again.
    int position = 0, side = 0;
    while (counters.rows < minSquad) {
        counters.MostNeeded(position, side);
        TGeneratePlayerArgs args;
        args.id = nextId;
        args.club = club;
        args.level = strength;
        args.nationality = nation;
        args.position = position;
        args.side = side;
        args.classification = 0;
        args.birthYear = YoungPlayerBirthYear(dateGame.Year);
        args.simulate = lastFlag;
        made.push_back(GeneratePlayer(args));
        // The tally must follow each player made, or MostNeeded would ask for the same slot until
        // the squad is full.
        counters.Add(position, side);
        ++counters.rows;
        ++nextId;
    }
    if (!made.empty()) {
        TDbBatch batch;
        for (const TPerson& p : made) InsertGeneratedPerson(p, lastFlag);
    }
    return 0;
}

// Managers and player-managers (classification 2 and 1) both count as the club's manager. The
// first one the query returns stays, the others are released to club 0, and a club with none gets
// a generated one.
int CheckManagerGeneration(int clubId)
{
    AppLog("CheckManagerGeneration:" + std::to_string(clubId));
    if (!TempPersonTableExists()) SetUpTempPersonTable();
    const int nextId = GetNextPersonID();
    const int strength = GetDatabaseInt("strength", "club", clubId);
    const int nation = GetDatabaseInt("nation", "club", clubId);

    const std::vector<int> managers = ColumnInts(
        db.Prepare("SELECT id FROM tempperson WHERE club = ? AND (classification = 2 OR classification = 1)", clubId));
    TDbBatch batch;
    for (size_t i = 1; i < managers.size(); ++i) {
        db.Execute("UPDATE person SET club = 0 WHERE id = ?", managers[i]);
        // The table stays true for the passes that follow in this run.
        db.Execute("UPDATE tempperson SET club = 0 WHERE id = ?", managers[i]);
    }
    if (managers.empty()) {
        TGeneratePlayerArgs args;
        args.id = nextId;
        args.club = clubId;
        args.level = strength;
        args.nationality = nation;
        args.classification = 2;
        // Gives an age of 31 to 60 in the current game year.
        args.birthYear = dateGame.Year - 30 - Rand(1, 30);
        args.simulate = 1;
        InsertGeneratedPerson(GeneratePlayer(args), 1);
    }
    return 0;
}

int CheckPlayerGenerationAll(int showProgress)
{
    AppLog("CheckPlayerGenerationAll");
    SetUpTempPersonTable();
    std::vector<int> clubs = ColumnInts(db.Prepare("SELECT id FROM club WHERE simulate = 1"));
    // The user's club is added only when it is not already among the simulated ones, so it is
    // never handled twice.
    if (PlayerClubId > 0 && std::find(clubs.begin(), clubs.end(), PlayerClubId) == clubs.end())
        clubs.push_back(PlayerClubId);
    const std::string text = "Generating players";
    if (showProgress) DayLoopHost().SetProgressBar(2, text);
    int shown = 0;
    int done = 0;
    for (int id : clubs) {
        CheckPlayerGeneration(id, 0, 1);
        CheckManagerGeneration(id);
        ++done;
        if (showProgress) {
            // The bar is redrawn only when the whole percentage rises: with 400 clubs that is
            // every fourth club.
            const int value = static_cast<int>(done * (100.0 / clubs.size()));
            if (value > shown) {
                shown = value;
                DayLoopHost().SetProgressBar(value, text);
            }
        }
    }
    // Must come after the loop, as the passes above write person rows only and the new persons
    // still need their other rows.
    CreatePersonDataAll();
    if (showProgress) DayLoopHost().SetProgressBar(100, "Please Wait");
    return 0;
}

// Carrying out comes before announcing. In the reverse order the new marks would be found at once
// and the year between the two news items would be lost.
int DoPlayerRetirement()
{
    if (dateGame.Year == CSTARTYEAR) return 0;
    AppLog("DoPlayerRetirement");
    gNoofPlayers = GetNextPersonID();

    // Carried out: those announced a year ago.
    const std::vector<int> due = ColumnInts(db.Prepare("SELECT id FROM personcontract WHERE transferlisted = 4"));
    {
        TDbBatch batch;
        for (int id : due) {
            // The user's footballer is never taken out of his own career.
            if (id == PlayerId) {
                // Drops the mark, so he is not picked up again next year.
                db.Execute("UPDATE personcontract SET transferlisted = 0 WHERE id = ?", id);
                continue;
            }
            const int club = GetDatabaseInt("club", "person", id);
            const int classification = GetDatabaseInt("classification", "person", id);
            const int intelligence = GetDatabaseInt("intelligence", "person", id);
            // Managers always leave for good; a player or player-manager does so below an
            // intelligence of 80 and otherwise stays on as a manager.
            if (classification == 2 || intelligence < 80) {
                // The news names him, so it is written while his row exists.
                TNewsItem::Create(2, classification == 2 ? "CNEWS_MANAGERRETIREMENT" : "CNEWS_PLAYERRETIREMENT", id,
                                  club, 0, 0, nullptr, 0, 0, 0, 0, 0.0f, "", 1);
                DeletePerson(id);
            } else {
                MakeManager(id);
                TNewsItem::Create(2, "CNEWS_PLAYERTOMANAGER", id, club, 0, 0, nullptr, 0, 0, 0, 0, 0.0f, "", 1);
            }
        }
    }

    // Announced: next year's retirements.
    {
        struct Row {
            int id, classification, club;
        };
        std::vector<Row> rows;
        {
            TStatement st = db.Prepare("SELECT id, classification, club, dobyear, simulate FROM person");
            while (st.Ok() && st.Next()) {
                // Counts calendar years only, so the birthday within the year plays no part.
                const int age = dateGame.Year - st.Int(3);
                const int classification = st.Int(1);
                bool retire = false;
                // Players of 35 to 43 go with a chance of one in four each year, and from 44 on
                // without a draw. Managers from 63 on go with one in five and have no upper limit.
                // Player-managers (classification 1) match neither branch and are not announced.
                if (classification == 0)
                    retire = (age > 34 && Rand(1, 4) == 1) || age > 43 ||
                             // A veteran no club signs leaves the game too.
                             (st.Int(2) == 0 && st.Int(4) == 1 && age >= kVeteranAge);
                else if (classification == 2)
                    retire = age > 62 && Rand(1, 5) == 1;
                // Collected first and written after the query has ended, so personcontract and the
                // news are not changed while person is being read.
                if (retire && st.Int(0) != PlayerId) rows.push_back({st.Int(0), classification, st.Int(2)});
            }
        }
        TDbBatch batch;
        for (const Row& r : rows) {
            db.Execute("UPDATE personcontract SET transferlisted = 4 WHERE id = ?", r.id);
            TNewsItem::Create(2,
                              r.classification == 2 ? "CNEWS_MANAGERRETIREMENT_ANNOUNCEMENT"
                                                    : "CNEWS_PLAYERRETIREMENT_ANNOUNCEMENT",
                              r.id, r.club, 0, 0, nullptr, 0, 0, 0, 0, 0.0f, "", 0);
        }
    }
    TNewsItem::ListNewsItems(0);
    return 0;
}
