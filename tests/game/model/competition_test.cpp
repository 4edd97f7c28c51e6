/*
 * Runs the competition, promotion place and cup entrant models against a small test database. The
 * promotion tests call buildNation first, because a place is settled from its league table or cup
 * fixtures and the clubs' current entries. They then create a place, hand it out for real or as a
 * fake, and read the result from the club table, where continentalcompetition1 is 0 for a club
 * still free. The models also keep static lists, so several checks tell a lone select from a list
 * load.
 */
#include "model_test_support.h"

using namespace modeltest;

namespace {

class CompetitionTest : public ModelTest {
protected:
    int continental(int club) { return GetDatabaseInt("continentalcompetition1", "club", club); }
    // A place row links two competitions: looked up by promotiontoid it tells what feeds a
    // competition, looked up by parentid what that competition feeds.
    void addPlace(int id, int parent, int place, int to)
    {
        w.insert("promotionplaces", {{"id", (long long)id}, {"parentid", (long long)parent},
                                     {"place", (long long)place}, {"promotiontoid", (long long)to}});
    }
    // Nation 1: league 10 (clubs 1..5 in that table order), cup 11, and the
    // continental competition 50 the places lead to.
    void buildNation()
    {
        // The third value falls from 80 for club 1 to 40 for club 5, so the strongest club also
        // has the lowest id.
        for (int id = 1; id <= 5; ++id) addClub(id, "Club" + std::to_string(id), 90 - 10 * id);
        addCompetition(10, "League", 0, 0, 1, CCOMPTYPE_LEAGUE);
        addCompetition(11, "Cup", 0, 0, 1, CCOMPTYPE_KO);
        addCompetition(50, "Champions", 1, 0, 1, CCOMPTYPE_POOL);
        w.createLeagueTable(10);
        // The last value runs 25, 20, 15, 10, 5, which makes league position equal club id. The
        // expectations on places rely on that.
        for (int id = 1; id <= 5; ++id) addLeagueRow(10, id, 10, 30 - 5 * id);
        w.createFixturesTable(11);
    }
    // Adds a finished match to the cup's fixtures table, which buildNation must have created. Both
    // penalty counts are 0, so equal scores leave the tie without a winner.
    void addTie(int id, int home, int away, int s1, int s2, int leg = 1)
    {
        w.insert(FixturesTableName(11), {{"id", (long long)id}, {"dateYY", 2009LL}, {"dateMM", 5LL},
                                         {"dateDD", 20LL}, {"round", 1LL}, {"groupno", 0LL}, {"matchtype", 3LL},
                                         {"leg", (long long)leg}, {"hometeam", (long long)home},
                                         {"awayteam", (long long)away}, {"result", 1LL}, {"resulttype", 1LL},
                                         {"score1", (long long)s1}, {"score2", (long long)s2}, {"pens1", 0LL},
                                         {"pens2", 0LL}, {"prevgroup", 0LL}, {"rank", 0LL}, {"prevcompid", 0LL}});
    }
};

} // namespace

TEST_F(CompetitionTest, ACompetitionLoadsWithItsFixUpsAndDerivedValues)
{
    w.insert("competition",
             {{"id", 7LL}, {"name", std::string("Coupe d'Été")}, {"tla", std::string("CDE")}, {"locale", 0LL},
              {"level", 0LL}, {"based", 3LL}, {"competitiontype", 1LL}, {"startyear", 2008LL}, {"startmonth", 9LL},
              {"startweek", 2LL}, {"duration", 40LL}, {"break", 12LL}, {"primarymatchday", 99LL},
              {"secondarymatchday", 3LL}, {"groups", 0LL}, {"rounds", 6LL}, {"nooflegs", 2LL}, {"region", 4LL},
              {"midbreakmonth", 12LL}, {"midbreakweek", 3LL}, {"midbreakduration", 2LL}, {"status", 1LL},
              {"simulate", 1LL}});
    addPlace(1, 5, 103, 7);  // the cup is fed by competition 5
    addPlace(2, 7, 101, 8);  // and feeds competition 8

    const auto c = TCompetition::SelectCompetition(7);
    EXPECT_EQ(c->m_Name, "Coupe d'Été");
    EXPECT_EQ(c->m_TLA, "CDE");
    EXPECT_EQ(c->m_Based, 3);
    EXPECT_EQ(c->m_CompetitionType, CCOMPTYPE_KO);
    EXPECT_EQ(std::tuple(c->m_StartYear, c->m_StartMonth, c->m_StartWeek), std::tuple(2008, 9, 2));
    EXPECT_EQ(std::tuple(c->m_Duration, c->m_Break, c->m_SecondaryMatchDay), std::tuple(40, 12, 3));
    EXPECT_EQ(c->m_PrimaryMatchDay, 99) << "kept as stored when selected alone";
    EXPECT_EQ(c->m_Groups, 1);
    EXPECT_EQ(std::tuple(c->m_Rounds, c->m_NoofLegs, c->m_Region), std::tuple(6, 2, 4));
    EXPECT_EQ(std::tuple(c->m_MidBreakMonth, c->m_MidBreakWeek, c->m_MidBreakDuration), std::tuple(12, 3, 2));
    EXPECT_EQ(std::tuple(c->m_Status, c->m_Simulate), std::tuple(1, 1));
    EXPECT_EQ(c->m_Priority, 3);
    EXPECT_EQ(std::tuple(c->m_PrevCompId, c->m_NextCompId), std::tuple(5, 8));
    EXPECT_FALSE(TCompetition::list.Exists());

    // The list load repairs the match day, 99 to 6, where the single select above left it alone.
    world.SelectCompetitionsAll(0);
    ASSERT_EQ(TCompetition::list.Count(), 1u);
    EXPECT_EQ(TCompetition::list[0]->m_PrimaryMatchDay, 6);
    EXPECT_EQ(TCompetition::list[0]->m_NextCompId, 8);

    // An unknown id still gives an object, recognisable by m_Id 0, so callers must test the id
    // rather than the pointer.
    const auto none = TCompetition::SelectCompetition(99);
    EXPECT_EQ(none->m_Id, 0);
    EXPECT_EQ(none->m_Name, "");
    EXPECT_EQ(none->m_Priority, 4);
}

TEST_F(CompetitionTest, PromotionPlacesLoad)
{
    addPlace(4, 10, 3, 50);
    const auto p = TPromotionPlace::SelectPromotionPlace(4);
    ASSERT_TRUE(p);
    EXPECT_EQ(std::tuple(p->m_Id, p->m_ParentId, p->m_Place, p->m_PromotionToId), std::tuple(4, 10, 3, 50));
    EXPECT_FALSE(TPromotionPlace::list.Exists());
    // Unlike a competition, a missing place comes back as a null pointer.
    EXPECT_FALSE(TPromotionPlace::SelectPromotionPlace(5));
}

TEST_F(CompetitionTest, ATakenPlacePassesDownTheTable)
{
    buildNation();
    // Clubs 3 and 4 hold another entry, so place 3 is tried at 3, then 4, and lands on club 5.
    w.exec("UPDATE club SET continentalcompetition1 = 60 WHERE id IN (3, 4);");
    TPromotionPlace::Create(1, 10, 3, 50, 1);
    TPromotionPlace::DoContinentalPromotionsAll();
    EXPECT_EQ(continental(5), 50) << "third and fourth already qualified";
    EXPECT_EQ(continental(3), 60);
    EXPECT_EQ(TPromotionPlace::list[0]->m_Place, 5);

    // Nobody left: nothing is written.
    const std::string before = w.dump("club");
    // Places 4 and 5 are now both taken. Clubs 1 and 2 are still free, but the search only goes
    // down the table, so they don't get it.
    TPromotionPlace::Create(2, 10, 4, 50, 0)->DoContinentalPromotion();
    EXPECT_EQ(w.dump("club"), before);
}

TEST_F(CompetitionTest, ACupWinnerWhoAlreadyQualifiedLeavesThePlaceToTheHighestFreeLeagueClub)
{
    buildNation();
    addTie(1, 2, 4, 2, 1);                            // club 2 wins the cup
    w.exec("UPDATE club SET continentalcompetition1 = 50 WHERE id = 2;"); // through the league
    w.exec("UPDATE club SET continentalcompetition1 = 60 WHERE id = 1;");
    // The winner, club 2, already holds 50. The league is then read from the top: club 1 has 60,
    // club 2 has 50, so club 3 is the first free one.
    TPromotionPlace::Create(1, 11, CQUAL_ALL_WINNING_TEAMS, 50, 0)->DoContinentalPromotion();
    EXPECT_EQ(continental(3), 50);
    EXPECT_EQ(continental(4), 0);

    // The losing side when it is free.
    TPromotionPlace::Create(2, 11, CQUAL_ALL_LOSING_TEAMS, 51, 0)->DoContinentalPromotion();
    EXPECT_EQ(continental(4), 51);
}

TEST_F(CompetitionTest, AnUndecidedTieGivesNoPlaceToANonClub)
{
    buildNation();
    addTie(1, 2, 4, 1, 1); // level, no penalties
    // A tie without a winner must not put a club id that doesn't exist into the table, so the
    // code's fallback, the league, is used instead.
    TPromotionPlace::Create(1, 11, CQUAL_WINNING_TEAM_ELSE_HIGHEST_IN_LEAGUE, 50, 0)->DoContinentalPromotion();
    EXPECT_EQ(continental(1), 50) << "the top division's highest free club";
    EXPECT_EQ(continental(2), 0);
    EXPECT_EQ(continental(4), 0);

    // Club 2 is still free and counts as the loser, because GetLosingTeam returns the home side
    // whenever the home side did not win.
    TPromotionPlace::Create(2, 11, CQUAL_WINNING_TEAM_ELSE_LOSING, 52, 0)->DoContinentalPromotion();
    EXPECT_EQ(continental(2), 52) << "no winner: the loser, who is the home side";
}

TEST_F(CompetitionTest, PlacesDrawnLaterWriteNothingNow)
{
    buildNation();
    const std::string before = w.dump("club");
    for (const int code : {CQUAL_ALL_TEAMS, CQUAL_TEAMS_NOT_IN_CONTINENTAL_COMPS, CQUAL_CLUBS_IN_CONTINENTAL_COMPS,
                           CQUAL_ALL_TEAMS_BY_REGION}) {
        TPromotionPlace::Create(1, 10, code, 50, 0)->DoContinentalPromotion();
        TPromotionPlace::Create(1, 10, code, 50, 0)->FakeContinentalPromotion();
    }
    EXPECT_EQ(w.dump("club"), before);
    // Only continental club competitions are handed out at the season's end.
    TPromotionPlace::Create(1, 10, 1, 11, 1);
    TPromotionPlace::DoContinentalPromotionsAll();
    EXPECT_EQ(w.dump("club"), before);
}

TEST_F(CompetitionTest, AFakePromotionNeverLeavesThePlaceEmpty)
{
    buildNation();
    // Fake promotions act only for a parent competition with simulate 0; the end of this test
    // turns it to 1 and expects no write.
    w.exec("UPDATE competition SET simulate = 0 WHERE id IN (10, 11);");
    w.exec("UPDATE club SET continentalcompetition1 = 60 WHERE id = 1;");
    // No round count: the coin tosses never run, the strongest free club takes it.
    world.teamsInRound = 0;
    TPromotionPlace::Create(1, 11, CQUAL_ALL_WINNING_TEAMS, 50, 0)->FakeContinentalPromotion();
    EXPECT_EQ(continental(2), 50);

    // Whatever the tosses do, every place goes to a free club of the nation.
    for (int seed = 0; seed < 20; ++seed) {
        // Frees clubs 2 to 5 before each seed, otherwise the previous round's entry would be
        // counted again. Club 1 keeps 60 and must not be overwritten.
        w.exec("UPDATE club SET continentalcompetition1 = 0 WHERE id > 1;");
        SeedRnd(seed);
        TPromotionPlace::Create(2, 10, 2, 50, 0)->FakeContinentalPromotion();
        TStatement st(db, "SELECT COUNT(*) FROM club WHERE continentalcompetition1 = 50");
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(st.Int(0), 1) << "seed " << seed;
        EXPECT_EQ(continental(1), 60);
    }

    // A simulated league takes part for real: no fake promotion.
    w.exec("UPDATE club SET continentalcompetition1 = 0 WHERE id > 1; UPDATE competition SET simulate = 1;");
    const std::string before = w.dump("club");
    TPromotionPlace::Create(3, 10, 2, 50, 0)->FakeContinentalPromotion();
    EXPECT_EQ(w.dump("club"), before);
}

TEST_F(CompetitionTest, CupEntrantsDrawRandomNumbersAndSortByThem)
{
    for (int id = 1; id <= 20; ++id) TCupClub::Create(id, 11, CCOMPTYPE_KO, 0);
    for (const auto& c : TCupClub::list) {
        EXPECT_GE(c->m_RandNo, 1);
        EXPECT_LE(c->m_RandNo, 1000);
    }
    // The sort key is static, so it must be set before Sort and applies to later sorts too.
    TCupClub::m_SortBy = SortKey::Random;
    TCupClub::list.Sort(true);
    // Numbers may repeat among 20 draws from 1 to 1000, hence not strictly rising.
    for (std::size_t i = 1; i < TCupClub::list.Count(); ++i)
        EXPECT_LE(TCupClub::list[i - 1]->m_RandNo, TCupClub::list[i]->m_RandNo);
}
