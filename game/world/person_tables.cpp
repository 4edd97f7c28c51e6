#include "game/world/person_tables.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/text.h"
#include "game/model/contract_offer.h"
#include "game/ports.h"
#include "game/worldcore/db_batch.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/person_store.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kStatsColumns =
    "(id INTEGER UNIQUE NOT NULL PRIMARY KEY, started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, "
    "tackles INTEGER, passes INTEGER, shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, "
    "currentban INTEGER, currentyellows INTEGER, averagerating INTEGER, form0 INTEGER, form1 INTEGER, "
    "form2 INTEGER, form3 INTEGER, form4 INTEGER";

// Match figures of a statistics row; the ban and the yellow count carry over.
const char* const kZeroFigures =
    " SET started=0, sub=0, goals=0, hattricks=0, tackles=0, passes=0, shots=0, assists=0, motm=0, reds=0, "
    "yellows=0, averagerating=0, form0=0, form1=0, form2=0, form3=0, form4=0 WHERE id IN ";

struct TPersonCreator {
    int id = 0;
    int dobyear = 0;
    int club = 0;
};

// A habit: a strength of 1..100 when a draw from 1..sides is below 3, else 0.
int drawHabit(int sides)
{
    return Rand(1, sides) < 3 ? Rand(1, 100) : 0;
}

} // namespace

int CreatePersonTables()
{
    AppLog("CreatePersonTables");
    TDbBatch batch;
    db.Query("CREATE TABLE IF NOT EXISTS personhealth (id INTEGER UNIQUE NOT NULL PRIMARY KEY, energy FLOAT, "
             "freetime FLOAT, confidence FLOAT, gambling FLOAT, alcohol FLOAT, drugs FLOAT, injurytype FLOAT, "
             "injurylength FLOAT)");
    db.Query("CREATE TABLE IF NOT EXISTS personcontract (id INTEGER UNIQUE NOT NULL PRIMARY KEY, wage INTEGER, "
             "goalbonus INTEGER, assistbonus INTEGER, cleansheetbonus INTEGER, minfee INTEGER, bigclub INTEGER, "
             "managerjob INTEGER, relegation INTEGER, transferlisted INTEGER)");
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent"})
        db.Query(std::string("CREATE TABLE IF NOT EXISTS ") + table + " " + kStatsColumns + ")");
    db.Query(std::string("CREATE TABLE IF NOT EXISTS personstatsinternational ") + kStatsColumns +
             ", selected INTEGER)");
    db.Query(std::string("CREATE TABLE IF NOT EXISTS personstatscareer ") + kStatsColumns + ")");
    CreateTableClubHistory();
    return 0;
}

int CreateTableClubHistory()
{
    db.Query("CREATE TABLE IF NOT EXISTS personstatsclubhistory (clubid INTEGER NOT NULL PRIMARY KEY, "
             "started INTEGER, sub INTEGER, goals INTEGER, hattricks INTEGER, tackles INTEGER, passes INTEGER, "
             "shots INTEGER, assists INTEGER, motm INTEGER, reds INTEGER, yellows INTEGER, averagerating INTEGER)");
    return 0;
}

int CreatePersonDataAll()
{
    AppLog("CreatePersonDataAll");
    DayLoopHost().SetProgressBar(1, "Please Wait");

    // New persons in id order, with what their first contract is worked out
    // from (the loop below writes none of it: each person's contract row is
    // read before his own row is added).
    struct TNewPerson {
        TPersonCreator who;
        TOfferFacts facts;
    };
    std::vector<TNewPerson> persons;
    {
        const TPersonStore::TOverlayRead overlaid;
        TStatement st = db.Prepare(
            "SELECT p.id, p.dobyear, p.club, p.potentialF, p.globalrankF, p.squadstatus, p.position, "
            "c.strength, c.financialstatus, pc.wage, pc.transferlisted FROM person p "
            "LEFT JOIN club c ON c.id = p.club LEFT JOIN personcontract pc ON pc.id = p.id "
            "WHERE p.modified = 0 AND p.simulate = 1 ORDER BY p.id");
        while (st.Ok() && st.Next()) {
            TNewPerson n;
            n.who = {st.Int(0), st.Int(1), st.Int(2)};
            n.facts.age = dateGame.Year - n.who.dobyear;
            double potential = st.Double(3);
            if (PersonStore().Changed(n.who.id, TPersonStore::PotentialF, potential))
                potential = std::isnan(potential) ? 0.0 : potential;
            n.facts.potential = static_cast<float>(potential);
            double rank = st.Double(4);
            if (PersonStore().Changed(n.who.id, TPersonStore::GlobalRankF, rank) && std::isnan(rank)) rank = 0;
            n.facts.rank = static_cast<float>(rank);
            n.facts.squadStatus = st.Int(5);
            n.facts.position = st.Int(6);
            // As GetDatabaseInt reads them: the text of the value.
            n.facts.strength = TextToInt(st.Text(7));
            n.facts.financial = TextToInt(st.Text(8));
            n.facts.currentWage = TextToInt(st.Text(9));
            n.facts.listed = TextToInt(st.Text(10));
            persons.push_back(n);
        }
    }
    AppLog("New Players: " + IntToText(static_cast<long long>(persons.size())));
    if (persons.empty()) return 0;

    const int today = TDateTime::Conv_Date2Julian(dateGame);
    const std::string label = GetLocaleText("Creating player records");
    const int myStrength = GetDatabaseInt("strength", "club", PlayerClubId);
    // An offer of a person's own club replaces earlier rows of that person
    // and club; with none stored (or no table yet) there is nothing to delete.
    bool offersStored = false;
    if (TStatement st = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'contractoffer'");
        st.Next()) {
        TStatement any = db.Prepare("SELECT 1 FROM contractoffer LIMIT 1");
        offersStored = !any.Ok() || any.Next();
    }
    TDbBatch batch;
    TStatement health = db.Prepare("INSERT OR IGNORE INTO personhealth VALUES(?, 100.0, 100, ?, ?, ?, ?, 0, 0)");
    TStatement contract = db.Prepare("INSERT OR IGNORE INTO personcontract VALUES(?, ?, ?, ?, ?, 0, 0, 0, 0, 0)");

    const double step = 100.0 / static_cast<double>(persons.size());
    int shown = 0;
    int n = 0;
    for (const auto& [p, facts] : persons) {
        ++n;
        const int confidence = Rand(1, 50) + 50;
        int gambling = 0, alcohol = 0, drugs = 0;
        if (!(p.dobyear > CSTARTYEAR - 18) && !(PlayerId != 0 && p.id == PlayerId)) {
            gambling = drawHabit(10);
            alcohol = drawHabit(10);
            drugs = drawHabit(100);
        }
        health.Reset(true);
        health.BindAll(p.id, confidence, gambling, alcohol, drugs);
        health.Run();

        // The user, his club's players (logged) and free agents (a club is
        // looked for) take the whole offer path.
        std::shared_ptr<TContractOffer> offer;
        if (p.club <= 0 || p.id == PlayerId || p.club == PlayerClubId || offersStored) {
            offer = TContractOffer::CreateContractOffer(p.id, p.club, 0);
        } else {
            offer = std::make_shared<TContractOffer>();
            offer->m_PlayerId = p.id;
            offer->m_ClubId = p.club;
            offer->m_OfferCount = 1;
            TOfferFacts f = facts;
            f.myStrength = myStrength;
            offer->SetTerms(f);
        }
        contract.Reset(true);
        contract.BindAll(p.id, offer->m_Wage, offer->m_Bonus_Goal, offer->m_Bonus_Assist, offer->m_Bonus_CleanSheet);
        contract.Run();

        const int percent = static_cast<int>(n * step);
        if (percent > shown) {
            shown = percent;
            DayLoopHost().SetProgressBar(percent, label);
        }
    }
    // Empty statistics rows (rows that exist already are kept), then the stamp
    // that makes these persons no longer new.
    const std::string newOnes = " FROM person WHERE modified = 0 AND simulate = 1 ORDER BY id";
    const std::string zeros19 = ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
    for (const char* table : {"personstatsleague", "personstatscup", "personstatscontinent", "personstatscareer"})
        db.Execute(std::string("INSERT OR IGNORE INTO ") + table + " SELECT id" + zeros19 + newOnes);
    db.Execute("INSERT OR IGNORE INTO personstatsinternational SELECT id, 0" + zeros19 + newOnes);
    db.Execute("UPDATE person SET modified = ? WHERE modified = 0 AND simulate = 1", today);
    return 0;
}

namespace {

// Runs "UPDATE <table>" with the zeroed figures for the persons that the
// subquery selects (its one parameter bound to id).
void zeroStatistics(std::initializer_list<const char*> tables, const char* persons, int id)
{
    TDbBatch batch;
    for (const char* table : tables) db.Execute(std::string("UPDATE ") + table + kZeroFigures + persons, id);
}

} // namespace

int ResetMatchStatsLeague(int nationId)
{
    // Persons by their own club: one on loan abroad goes with his club's nation.
    zeroStatistics({"personstatsleague", "personstatscup"},
                   "(SELECT person.id FROM person JOIN club ON person.club = club.id WHERE club.nation = ?)",
                   nationId);
    return 0;
}

int ResetMatchStatsContinent(int continentId)
{
    zeroStatistics({"personstatscontinent"},
                   "(SELECT person.id FROM person JOIN club ON person.club = club.id "
                   "JOIN nation ON club.nation = nation.id WHERE nation.continent = ?)",
                   continentId);
    return 0;
}
