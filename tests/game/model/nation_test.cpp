/*
 * Runs the static queries and updates of TNation and TContinent against a small test database.
 * Each test inserts rows through the fixture's w, calls a static method and then reads the class's
 * static list, which the next Select call replaces. The update methods also work through that
 * list: UpdateInternationalStrengths needs it filled beforehand, while UpdateStartMonths leaves it
 * filled itself. Where a method saves its result, the test compares the table with the objects in
 * memory.
 */
#include "model_test_support.h"

using namespace modeltest;

namespace {

class NationTest : public ModelTest {
protected:
    // Only the arguments differ between nations; the other columns get fixed values that the
    // loading test looks up again. The short forms are cut by substr, which counts bytes and not
    // letters, so an accented name gives fewer visible characters.
    void addNation(int id, const std::string& name, const std::string& nationality, int continent, int strength)
    {
        w.insert("nation", {{"id", (long long)id}, {"name", name}, {"shortname", name.substr(0, 6)},
                            {"tla", name.substr(0, 3)}, {"nationality", nationality},
                            {"continent", (long long)continent}, {"rivalnation1", 2LL}, {"rivalnation2", 3LL},
                            {"rivalnation3", 0LL}, {"strength", (long long)strength}, {"stadium", 9LL},
                            {"homekittype", 1LL}, {"homekitshirtcol1", 2LL}, {"homekitshirtcol2", 3LL},
                            {"homekitshortscol", 4LL}, {"homekitsockscol", 5LL}, {"awaykittype", 6LL},
                            {"keeperkitsockscol", 30LL}, {"climate", 2LL}, {"skincolour1", 1LL},
                            {"skincolour2", 3LL}, {"simulate", 1LL}});
    }
};

} // namespace

TEST_F(NationTest, NationsAndContinentsLoadWithEveryValue)
{
    addNation(1, "Côte d'Ivoire", "Ivorian", 2, 70);
    addNation(2, "Ísland", "Icelandic", 1, 40);
    w.insert("continent", {{"id", 1LL}, {"name", std::string("Europe")}, {"tla", std::string("EUR")},
                           {"continentality", std::string("European")}, {"federationname", std::string("Fédération")},
                           {"federationshortname", std::string("FED")}, {"strength", 90LL}});

    TNation::SelectNationsAll();
    ASSERT_EQ(TNation::list.Count(), 2u);
    const TNation& n = *TNation::list[0];
    EXPECT_EQ(n.m_Id, 1);
    EXPECT_EQ(n.m_Name, "Côte d'Ivoire");
    // Six bytes of the UTF-8 name: C, the two bytes of ô, t, e and the blank. The trailing blank
    // is kept on loading.
    EXPECT_EQ(n.m_ShortName, "Côte ");
    EXPECT_EQ(n.m_Nationality, "Ivorian");
    EXPECT_EQ(n.m_Continent, 2);
    EXPECT_EQ(n.m_RivalNation, (std::array<int, 3>{2, 3, 0}));
    EXPECT_EQ(n.m_Strength, 70);
    EXPECT_EQ(n.m_Stadium, 9);
    EXPECT_EQ(n.m_Kit[0].m_Style, 1);
    EXPECT_EQ(n.m_Kit[0].m_SocksCol, 5);
    EXPECT_EQ(n.m_Kit[1].m_Style, 6);
    // Index 3 is the goalkeeper's kit: its 30 comes from the keeperkitsockscol column.
    EXPECT_EQ(n.m_Kit[3].m_SocksCol, 30);
    EXPECT_EQ(n.m_Climate, 2);
    EXPECT_EQ(n.m_PredominantSkinCol, 1);
    EXPECT_EQ(n.m_SecondarySkinCol, 3);
    EXPECT_EQ(n.m_Simulate, 1);
    // The inserted row holds no season start, so a freshly loaded nation carries the two constants
    // until UpdateStartMonths works out its own.
    EXPECT_EQ(n.m_CompStartMonth, CSTARTMONTH);
    EXPECT_EQ(n.m_CompStartYear, CSTARTYEAR);

    // The count falls from 2 to 1, which shows that a new selection replaces the list and does not
    // add to it.
    TNation::SelectNationsByContinent(1);
    ASSERT_EQ(TNation::list.Count(), 1u);
    EXPECT_EQ(TNation::list[0]->m_Name, "Ísland");

    TContinent::SelectContinentsAll();
    ASSERT_EQ(TContinent::list.Count(), 1u);
    const TContinent& c = *TContinent::list[0];
    EXPECT_EQ(c.m_Name, "Europe");
    EXPECT_EQ(c.m_TLA, "EUR");
    EXPECT_EQ(c.m_Continentality, "European");
    EXPECT_EQ(c.m_FederationName, "Fédération");
    EXPECT_EQ(c.m_FederationShortName, "FED");
    EXPECT_EQ(c.m_Strength, 90);
}

TEST_F(NationTest, NamesAndNationalityLookups)
{
    addNation(1, "Côte d'Ivoire", "O'Land", 2, 70);
    // Blanks around the nationality are ignored, and its apostrophe has to reach the query intact.
    EXPECT_EQ(TNation::GetNationIdFromNationality(" O'Land "), 1);
    // The whole string is matched as one nationality, so the quote and the OR in it select
    // nothing, and no match gives 0.
    EXPECT_EQ(TNation::GetNationIdFromNationality("' OR 1=1 --"), 0);
    EXPECT_EQ(TNation::GetNationNameFromId(1, 0), "Côte d'Ivoire");
    EXPECT_EQ(TNation::GetNationNameFromId(1, 1), "Côte ");
    // A negative id is answered without a nation row, from the number alone: -3 becomes "Team 3".
    EXPECT_EQ(TNation::GetNationNameFromId(-3, 0), "Team 3");
    // The second argument picks the name: 0 the full one, 1 the short one. Another value gives
    // "None", as does an unknown id.
    EXPECT_EQ(TNation::GetNationNameFromId(1, 2), "None");
    EXPECT_EQ(TNation::GetNationNameFromId(44, 0), "None");
}

TEST_F(NationTest, StrengthDriftStaysWithinFiveAndNinetyFiveAndIsSaved)
{
    // Two nations start exactly on the limits, so a single step outwards would already break the
    // range.
    addNation(1, "High", "H", 1, 95);
    addNation(2, "Low", "L", 1, 5);
    addNation(3, "Mid", "M", 1, 50);
    TNation::UpdateInternationalStrengths(); // no list yet: nothing happens
    EXPECT_EQ(GetDatabaseInt("strength", "nation", 3), 50);

    const std::string before = w.dump("nation");
    TNation::SelectNationsAll();
    // Forty rounds give the drift room to reach a limit; after each one the saved value must equal
    // the one in memory.
    for (int year = 0; year < 40; ++year) {
        TNation::UpdateInternationalStrengths();
        for (const auto& n : TNation::list) {
            EXPECT_GE(n->m_Strength, 5);
            EXPECT_LE(n->m_Strength, 95);
            EXPECT_EQ(GetDatabaseInt("strength", "nation", n->m_Id), n->m_Strength);
        }
    }
    // Only the strength changed, and it is still stored as an integer.
    w.exec("UPDATE nation SET strength = CASE id WHEN 1 THEN 95 WHEN 2 THEN 5 ELSE 50 END "
           "WHERE typeof(strength) = 'integer';");
    // The reset touches integer values only. A strength stored as another type would keep its
    // drifted value and make the dumps differ.
    EXPECT_EQ(w.dump("nation"), before);
}

TEST_F(NationTest, SeasonStartsOneMonthBeforeTheTopLeagueButNotBeforeTheStartYear)
{
    addNation(1, "August", "A", 1, 50);
    addNation(2, "January", "J", 1, 50);
    addNation(3, "NoLeague", "N", 1, 50);
    addNation(4, "Later", "L", 1, 50);
    addCompetition(10, "Aug League", 0, 0, 1, CCOMPTYPE_LEAGUE);
    addCompetition(11, "Jan League", 0, 0, 2, CCOMPTYPE_LEAGUE);
    w.exec("UPDATE competition SET startmonth = 1 WHERE id = 11;");
    addCompetition(12, "Jan 2010", 0, 0, 4, CCOMPTYPE_LEAGUE);
    w.exec("UPDATE competition SET startmonth = 1, startyear = 2010 WHERE id = 12;");
    // A cup does not count as a league, so nation 3 still takes the default start.
    addCompetition(13, "Cup", 0, 0, 3, CCOMPTYPE_KO);

    TNation::UpdateStartMonths();
    ASSERT_EQ(TNation::list.Count(), 4u);
    // Gives month and year of the nation at a list index; index 0 is nation 1.
    auto start = [](int i) { return std::pair(TNation::list[i]->m_CompStartMonth, TNation::list[i]->m_CompStartYear); };
    EXPECT_EQ(start(0), std::pair(7, 2008));
    EXPECT_EQ(start(1), std::pair(1, 2008)) << "December 2007 would be before the start year";
    EXPECT_EQ(start(2), std::pair(5, 2008)) << "no league: the default start moved back";
    // January 2010 moved back a month crosses the year: December 2009, which is still after the
    // start year.
    EXPECT_EQ(start(3), std::pair(12, 2009));
}

TEST_F(NationTest, QualifiedNationsComeFromTheTableOfACompetitionWithoutGroups)
{
    for (int id = 1; id <= 4; ++id) addNation(id, "N" + std::to_string(id), "X", 1, 50);
    addCompetition(20, "Qualifiers", 1, 1, 1, CCOMPTYPE_LEAGUE);
    w.createLeagueTable(20);
    addLeagueRow(20, 3, 3, 9, 7, 1);
    // Nations 1 and 4 both have 6 points; 5:3 goals beat 4:3, so the table reads 3, 1, 4, 2.
    addLeagueRow(20, 1, 3, 6, 5, 3);
    addLeagueRow(20, 4, 3, 6, 4, 3);
    addLeagueRow(20, 2, 3, 0, 0, 9);
    // Place 2 is inserted ahead of place 1. The expected list also has the runner-up first, so the
    // result does not follow the table order.
    w.insert("promotionplaces", {{"id", 1LL}, {"parentid", 20LL}, {"place", 2LL}, {"promotiontoid", 30LL}});
    w.insert("promotionplaces", {{"id", 2LL}, {"parentid", 20LL}, {"place", 1LL}, {"promotiontoid", 30LL}});

    TNation::SelectNationsByQualification(20);
    ASSERT_EQ(TNation::list.Count(), 2u);
    EXPECT_EQ(TNation::list[0]->m_Id, 1) << "second place (goal difference over nation 4)";
    EXPECT_EQ(TNation::list[1]->m_Id, 3);
    // The call fills the list of promotion places too, as a side effect.
    EXPECT_EQ(TPromotionPlace::list.Count(), 2u);

    // The two nations found before must not remain: the second call has to empty the list even
    // though it selects nothing.
    w.exec("UPDATE competition SET groups = 2 WHERE id = 20;");
    TNation::SelectNationsByQualification(20);
    EXPECT_EQ(TNation::list.Count(), 0u) << "with groups nobody qualifies here";
}
