// The statistics commit after a simulated or shown match.
#include "game/season/match_stats.h"

#include "match_test_support.h"

namespace {

// Fills two squads of 18 straight from the person table and lets each test adjust single players
// before the commit. The commit is then judged by the rows it leaves in the statistics tables, and
// in the last test also by the objects themselves.
class MatchStatsTest : public seasontest::MatchWorldTest {
protected:
    TClub home, away;
    // Persons of club 1 (the first is the keeper) and club 2, loaded with
    // health and statistics of the stattype.
    void load(int stattype)
    {
        int n = 0;
        for (TClub* club : {&home, &away}) {
            club->l_Squad.Clear();
            club->l_Squad.Make();
            TStatement st = db.Prepare("SELECT id FROM person WHERE club = ? ORDER BY id LIMIT 18",
                                       club == &home ? 1 : 2);
            int sel = 0;
            while (st.Next()) {
                auto p = std::make_shared<TPerson>();
                p->m_Id = st.Int(0);
                p->m_SelectionNo = sel;
                p->SelectPersonHealth();
                p->SelectPersonStats(stattype);
                // Selection numbers 0 to 10 played with a rating of 6. Numbers 11 to 17 get no
                // appearance here, so a test that wants a substitute has to give him one.
                if (sel < 11) {
                    p->m_MatchAppearance = 1;
                    p->m_MatchRating = 6;
                }
                club->l_Squad.Append(p);
                ++sel;
                ++n;
            }
        }
        // Both clubs must supply 18 persons, because the tests index the squads up to 17.
        ASSERT_EQ(n, 36);
    }
    TPerson& person(TClub& club, int sel) { return *club.l_Squad[sel]; }
    int id(TClub& club, int sel) { return club.l_Squad[sel]->m_Id; }
};

TEST_F(MatchStatsTest, KeeperGoalsAppearancesAndForm)
{
    load(0);
    // A keeper's match goals are the ones he let in, and they are stored negated: 3 here becomes
    // -3 in the goals column.
    person(home, 0).m_MatchGoals = 3; // conceded
    person(away, 0).m_MatchGoals = 0; // clean sheet
    person(home, 9).m_MatchGoals = 3;
    // An appearance together with a minute of coming on counts under sub, not under started.
    person(home, 11).m_MatchAppearance = 1;
    person(home, 11).m_MatchSubbedOn = 70;
    person(home, 11).m_MatchRating = 7;
    // The last argument is the id of the man of the match. The other tests pass 0 for nobody.
    CommitPlayerMatchStats(home, away, 0, id(home, 9));
    for (const char* t : {"personstatsleague", "personstatscareer"}) {
        EXPECT_EQ(value(t, "goals", id(home, 0)), -3) << t;
        // For a keeper the hattricks column counts clean sheets.
        EXPECT_EQ(value(t, "hattricks", id(away, 0)), 1) << t;
        EXPECT_EQ(value(t, "goals", id(home, 9)), 3) << t;
        EXPECT_EQ(value(t, "hattricks", id(home, 9)), 1) << t;
        EXPECT_EQ(value(t, "motm", id(home, 9)), 1) << t;
        EXPECT_EQ(value(t, "started", id(home, 3)), 1) << t;
        EXPECT_EQ(value(t, "sub", id(home, 11)), 1) << t;
        EXPECT_EQ(value(t, "form4", id(home, 11)), 7) << t;
        EXPECT_EQ(value(t, "started + sub", id(home, 12)), 0) << t;
    }
}

TEST_F(MatchStatsTest, BansByCompetition)
{
    // The banIndex selects both the yellow tally set beforehand and the table checked afterwards,
    // which for a cup match is the league's.
    struct Case {
        int stattype, yellows, reds, priorYellows, banIndex, ban, tally;
    } cases[] = {
        {0, 2, 1, 0, 0, 1, 2}, // two yellows in a league match
        {0, 0, 1, 0, 0, 3, 0}, // straight red
        {1, 0, 1, 0, 0, 3, 0}, // a cup red bans from league matches
        {0, 1, 0, 4, 0, 1, 0}, // the fifth league yellow
        {2, 1, 0, 1, 2, 1, 0}, // the second continental yellow
        {2, 2, 1, 0, 2, 1, 0}, // two continental yellows: only the tally counts
        {3, 0, 1, 0, 3, 3, 0},
    };
    static const char* tables[] = {"personstatsleague", "personstatscup", "personstatscontinent",
                                   "personstatsinternational"};
    for (const auto& c : cases) {
        // Each case commits to the database, so the next one needs a new copy, and the squads must
        // be loaded again from it.
        freshWorld();
        load(c.stattype);
        TPerson& p = person(home, 4);
        // Prior yellows are set on the loaded person, not in the table. With 4 before and 1 now,
        // the league tally reaches 5, gives a one-match ban and falls back to 0.
        p.m_CurrentYellows[c.banIndex] = c.priorYellows;
        p.m_MatchYellows = c.yellows;
        p.m_MatchReds = c.reds;
        CommitPlayerMatchStats(home, away, c.stattype, 0);
        EXPECT_EQ(value(tables[c.banIndex], "currentban", p.m_Id), c.ban) << "stattype " << c.stattype;
        // A cup match has no tally to check here, so the red card is looked up in the cup's own
        // table instead.
        if (c.stattype != 1)
            EXPECT_EQ(value(tables[c.banIndex], "currentyellows", p.m_Id), c.tally) << "stattype " << c.stattype;
        else
            EXPECT_EQ(value("personstatscup", "reds", p.m_Id), 1);
    }
}

TEST_F(MatchStatsTest, BansAreServedOutsideTheSquadAndInternationalsSkipTheCareer)
{
    load(3);
    // Both start with a ban of 2. Selection number 16 still belongs to the squad and serves
    // nothing, while 17 is outside it and drops to 1.
    person(home, 16).m_CurrentBan[3] = 2;
    person(home, 17).m_CurrentBan[3] = 2;
    person(home, 16).m_SelectionNo = 16;
    person(home, 17).m_SelectionNo = 17;
    CommitPlayerMatchStats(home, away, 3, 0);
    EXPECT_EQ(value("personstatsinternational", "currentban", id(home, 16)), 2);
    EXPECT_EQ(value("personstatsinternational", "currentban", id(home, 17)), 1);
    EXPECT_EQ(value("personstatsinternational", "started", id(home, 2)), 1);
    EXPECT_EQ(value("personstatscareer", "started", id(home, 2)), 0);
}

TEST_F(MatchStatsTest, ACupMatchSatOutServesTheLeagueBan)
{
    load(1);
    // The ban goes into the league table after cup statistics were loaded, so the commit must
    // change a table other than the one of this match.
    exec("UPDATE personstatsleague SET currentban = 2 WHERE id IN (" + std::to_string(id(home, 16)) + ", " +
         std::to_string(id(home, 17)) + ")");
    person(home, 16).m_SelectionNo = 16; // on the bench
    person(home, 17).m_SelectionNo = Selection::NotSelected;
    CommitPlayerMatchStats(home, away, 1, 0);
    EXPECT_EQ(value("personstatsleague", "currentban", id(home, 16)), 2);
    EXPECT_EQ(value("personstatsleague", "currentban", id(home, 17)), 1);
    EXPECT_EQ(value("personstatscup", "currentban", id(home, 17)), 0);
}

TEST_F(MatchStatsTest, ConsistencyAggressionAndConfidenceMove)
{
    load(0);
    TPerson& p = person(home, 5);
    // Slot 4 holds the previous rating that the new one is compared with.
    p.m_Form[0][4] = 6;
    p.m_AbConsistency = 50;
    p.m_AbAggression = 50;
    p.m_Confidence = 50;
    p.m_MatchRating = 6; // same as last time: consistency + 2
    TPerson& q = person(home, 6);
    q.m_Form[0][4] = 9;
    q.m_AbConsistency = 50;
    q.m_AbAggression = 50;
    q.m_MatchRating = 2; // 7 apart: - 2
    q.m_MatchYellows = 1;
    CommitPlayerMatchStats(home, away, 0, 0);
    EXPECT_EQ(p.m_AbConsistency, 52);
    // A match without a card lowers aggression by one, and the booking of the other player raises
    // it by one.
    EXPECT_EQ(p.m_AbAggression, 49);
    EXPECT_FLOAT_EQ(p.m_Confidence, 51.0f);
    EXPECT_EQ(q.m_AbConsistency, 48);
    EXPECT_EQ(q.m_AbAggression, 51);
    EXPECT_EQ(value("person", "consistency", p.m_Id), 52);
}

} // namespace
