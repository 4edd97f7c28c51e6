// The per-person tables of a career made from the small test world: their
// creation, the rows of every simulated person and the season resets.
#include "app/locale.h"
#include "game/worldcore/db_helpers.h"
#include "game/world/person_tables.h"
#include "test_world_career.h"

#include <utility>

namespace {

// The tables that must hold one row for each simulated person, joined to person by id.
// personstatsclubhistory is not listed because its rows belong to a club (clubid), so it is
// checked on its own.
const char* const kPersonTables[] = {"personhealth", "personcontract", "personstatsleague", "personstatscup",
                                     "personstatscontinent", "personstatsinternational", "personstatscareer"};

// Records the progress bar.
class ProgressRecorder : public TDayLoopHost {
public:
    void SetProgressBar(int percent, const std::string& label) override { calls.emplace_back(percent, label); }
    std::vector<std::pair<int, std::string>> calls;
};

class PersonTablesTest : public TestWorldCareer {
protected:
    // The recorder is installed after the base fixture is ready, so progress_ holds only calls
    // made from the test body.
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        SetDayLoopHost(&progress_);
    }
    // The host is unhooked before anything is torn down. progress_ is a member and dies with the
    // fixture, and a host pointer left behind would dangle.
    void TearDown() override
    {
        SetDayLoopHost(nullptr);
        TestWorldCareer::TearDown();
    }
    // Joins the dumps of the seven tables and of person into one text. Comparing two such texts
    // shows a change in any row, including the modified stamp in person.
    std::string dumpAll()
    {
        std::string out;
        for (const char* t : kPersonTables) out += world_->dump(t);
        return out + world_->dump("person");
    }
    ProgressRecorder progress_;
};

} // namespace

TEST_F(PersonTablesTest, TablesAreCreatedOnce)
{
    // DROP TABLE without IF EXISTS needs the tables to be there already. With them gone, a count
    // of 0 below proves that CreatePersonTables built them anew and left them empty.
    for (const char* t : kPersonTables) exec(std::string("DROP TABLE ") + t);
    CreatePersonTables();
    for (const char* t : kPersonTables) EXPECT_EQ(world_->count(t), 0) << t;
    EXPECT_EQ(world_->count("personstatsclubhistory"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_table_info('personstatsinternational')"), 21);
    EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_table_info('personstatscareer')"), 20);
    EXPECT_EQ(value("SELECT COUNT(*) FROM pragma_table_info('personstatsclubhistory')"), 13);

    // Again on a career that has them (as every load does): nothing changes.
    exec("INSERT INTO personstatsclubhistory (clubid, started) VALUES (4, 9)");
    // The row of club 4 is a marker: if either call dropped and rebuilt the table, its started
    // value of 9 would be lost.
    CreatePersonTables();
    CreateTableClubHistory();
    EXPECT_EQ(value("SELECT started FROM personstatsclubhistory WHERE clubid = 4"), 9);
}

TEST_F(PersonTablesTest, EverySimulatedPersonGetsHisRowsOnce)
{
    // Registers the label under its own wording, so the last progress call can be compared with a
    // fixed text.
    AddLocaleText("Creating player records", "Creating player records", "en");
    // Fixes the day, because its Julian number is the stamp expected in person.modified
    // afterwards.
    dateGame.Set_DateSerial(2008, 6, 1);
    const int today = TDateTime::Conv_Date2Julian(dateGame);
    exec("UPDATE person SET simulate = 0 WHERE club IN (29, 30, 31, 32)"); // Italy is not simulated
    // A person whose rows exist but whose stamp was lost keeps his rows.
    world_->addPersonRows(1);
    PlayerId = 16; // the user, born in 1968
    const auto simulated = ids("SELECT id FROM person WHERE simulate = 1");
    // The shares of gamblers and drinkers tested below come from random draws. With only a handful
    // of persons they could stray outside their limits by chance, so a small world stops the test
    // here.
    ASSERT_GT(simulated.size(), 500u);

    CreatePersonDataAll();
    for (const char* t : kPersonTables) {
        // The plain count would be too high if persons who are not simulated also got rows. The
        // join then shows that the rows belong to simulated persons.
        EXPECT_EQ(world_->count(t), static_cast<int>(simulated.size())) << t;
        EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM person JOIN ") + t + " USING (id) WHERE simulate = 1"),
                  static_cast<int>(simulated.size()))
            << t;
    }
    // The stamp is today for simulated persons and stays 0 for the others, so both halves of the
    // person table are covered.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE simulate = 1 AND modified <> " + std::to_string(today)), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE simulate = 0 AND modified <> 0"), 0);
    EXPECT_EQ(value("SELECT confidence FROM personhealth WHERE id = 1"), 75); // kept

    // Fresh values: energy 100, confidence 51..100, no injury, zero statistics.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personhealth WHERE energy <> 100 OR freetime <> 100 OR confidence < 51 "
                    "OR confidence > 100 OR injurytype <> 0 OR injurylength <> 0"),
              0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personcontract WHERE minfee + bigclub + managerjob + relegation + "
                    "transferlisted <> 0 OR wage < 0"),
              0);
    EXPECT_GT(value("SELECT COUNT(*) FROM personcontract JOIN person USING (id) WHERE club > 0 AND wage > 0"), 0);
    EXPECT_EQ(value("SELECT SUM(started + sub + goals + currentban + averagerating + form4 + selected) "
                    "FROM personstatsinternational"),
              0);

    // No habits for the user and the young; about one adult in five gambles
    // or drinks, very few take drugs.
    EXPECT_EQ(value("SELECT gambling + alcohol + drugs FROM personhealth WHERE id = 16"), 0);
    // On 1 June 2008 somebody born in 1991 is at most 17, so the year 1990 divides the adults from
    // the young here.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personhealth JOIN person USING (id) WHERE dobyear > 1990 AND "
                    "gambling + alcohol + drugs <> 0"),
              0);
    const int adults = value("SELECT COUNT(*) FROM personhealth JOIN person USING (id) WHERE dobyear <= 1990");
    const int gamblers = value("SELECT COUNT(*) FROM personhealth WHERE gambling > 0");
    const int drinkers = value("SELECT COUNT(*) FROM personhealth WHERE alcohol > 0");
    const int users = value("SELECT COUNT(*) FROM personhealth WHERE drugs > 0");
    // The limits are wide because the habits are drawn at random. With 600 adults, about 120
    // gamblers are expected and 61 to 179 are accepted; drug users must stay below 40.
    EXPECT_GT(gamblers, adults / 10);
    EXPECT_LT(gamblers, adults * 3 / 10);
    EXPECT_GT(drinkers, adults / 10);
    EXPECT_LT(drinkers, adults * 3 / 10);
    EXPECT_LT(users, adults / 15);

    // Progress: "Please Wait" at 1, then whole percentages rising to 100.
    ASSERT_GE(progress_.calls.size(), 2u);
    EXPECT_EQ(progress_.calls.front(), std::make_pair(1, std::string("Please Wait")));
    // Starts at 2, so the step from "Please Wait" to the first percentage is not compared. That
    // percentage may itself be 1.
    for (std::size_t i = 2; i < progress_.calls.size(); ++i)
        EXPECT_GT(progress_.calls[i].first, progress_.calls[i - 1].first);
    EXPECT_EQ(progress_.calls.back(), std::make_pair(100, std::string("Creating player records")));

    // The same day again: nothing to add.
    const std::string before = dumpAll();
    // Cleared so that the count below covers the second run alone: a single call, where the first
    // run made at least two.
    progress_.calls.clear();
    CreatePersonDataAll();
    EXPECT_EQ(dumpAll(), before);
    EXPECT_EQ(progress_.calls.size(), 1u);

    // A newly generated person gets his rows on the next call.
    exec("INSERT INTO person (id, club, classification, dobyear, simulate, modified) VALUES (5000, 3, 0, 1980, 1, 0)");
    // The date has not moved since the last run, so the person's own state, not a new day, must
    // decide who gets rows.
    CreatePersonDataAll();
    for (const char* t : kPersonTables)
        EXPECT_EQ(value(std::string("SELECT COUNT(*) FROM ") + t + " WHERE id = 5000"), 1) << t;
}

TEST_F(PersonTablesTest, SeasonResetsKeepBansAndYellows)
{
    exec("UPDATE person SET simulate = 0 WHERE club IN (29, 30, 31, 32)");
    CreatePersonDataAll();
    // Every figure is above zero, so a zero found later can only come from a reset.
    const char* figures = " SET started = 3, sub = 1, goals = 2, hattricks = 1, tackles = 5, passes = 9, shots = 4, "
                          "assists = 1, motm = 1, reds = 1, yellows = 2, currentban = 2, currentyellows = 3, "
                          "averagerating = 27, form0 = 6, form1 = 7, form2 = 5, form3 = 8, form4 = 6";
    // rfind with position 0 is a test for the prefix. It limits the update to the five personstats
    // tables and passes over personhealth and personcontract.
    for (const char* t : kPersonTables)
        if (std::string(t).rfind("personstats", 0) == 0) exec(std::string("UPDATE ") + t + figures);
    // Person 9 (club 1, England) is lent to Spain; a Spanish player (of club 17) is lent to England.
    exec("UPDATE person SET onloanto = 17 WHERE id = 9");
    const int spanish = value("SELECT MIN(id) FROM person WHERE club = 17 AND classification = 0");
    exec("UPDATE person SET onloanto = 1 WHERE id = " + std::to_string(spanish));

    // Adds up the figures a reset must clear: 89 with the values set above, 0 after a reset.
    // currentban and currentyellows are left out because they have to survive.
    const auto sum = [&](const char* table, int id) {
        return value(std::string("SELECT started + sub + goals + hattricks + tackles + passes + shots + assists + "
                                 "motm + reds + yellows + averagerating + form0 + form1 + form2 + form3 + form4 FROM ") +
                     table + " WHERE id = " + std::to_string(id));
    };
    // The argument is a nation, and club 1 belongs to nation 1.
    ResetMatchStatsLeague(1);
    for (const char* t : {"personstatsleague", "personstatscup"}) {
        EXPECT_EQ(sum(t, 5), 0) << t;
        EXPECT_EQ(sum(t, 9), 0) << t; // with his own club's nation
        // Being lent to club 1 does not bring him into this reset, which goes by person.club and
        // not by onloanto.
        EXPECT_NE(sum(t, spanish), 0) << t;
        // Packs both kept values into one number: a ban of 2 and 3 yellows give 2 * 10 + 3 = 23.
        EXPECT_EQ(value(std::string("SELECT currentban * 10 + currentyellows FROM ") + t + " WHERE id = 5"), 23);
    }
    // The league reset covers the league and cup tables only; the other three keep their figures.
    EXPECT_NE(sum("personstatscontinent", 5), 0);
    EXPECT_NE(sum("personstatscareer", 5), 0);
    EXPECT_NE(sum("personstatsinternational", 5), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personstatsleague JOIN person USING (id) JOIN club ON person.club = club.id "
                    "WHERE club.nation = 1 AND started <> 0"),
              0);

    // Continent 6 holds England, Spain and Italy.
    ResetMatchStatsContinent(4);
    // Continent 4 has to come before 6. In the other order the figures would already be gone, and
    // this could not show that a foreign continent is left alone.
    EXPECT_NE(sum("personstatscontinent", spanish), 0);
    ResetMatchStatsContinent(6);
    EXPECT_EQ(sum("personstatscontinent", spanish), 0);
    EXPECT_EQ(sum("personstatscontinent", 5), 0);
    EXPECT_EQ(value("SELECT currentban FROM personstatscontinent WHERE id = 5"), 2);
    // His league figures outlive both kinds of reset: the league reset was for another nation, and
    // the continent reset does not touch this table.
    EXPECT_NE(sum("personstatsleague", spanish), 0);
}
