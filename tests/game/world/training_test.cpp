// The world's growth cycle, ranks, monthly ageing, clamps and coaching, on a
// copy of the small test world.
#include "game/worldcore/player_value.h"
#include "app/program_constants.h"
#include "game/worldcore/person_store.h"
#include "game/world/training.h"
#include "test_world_career.h"

namespace {

// Column names of the person table. Each ability has a whole-number column under this name and a
// fractional one with F added, and the tests build their SQL from both.
const char* const kAbilities[] = {"tackling", "shooting", "passing",      "dribbling", "heading",  "crossing",
                                  "setpiece", "control",  "pace",         "acceleration", "strength", "stamina",
                                  "positioning", "vision", "flair",       "weakfoot"};

// Adds to the shared career the means to place the date on a chosen cycle day, to read fractional
// columns and to level a person's values, so that the expected numbers can be worked out by hand.
class TrainingTest : public TestWorldCareer {
protected:
    // The first day from the career start whose day number modulo 20 is d.
    void setCycleDay(int d)
    {
        // Steps forward at most 19 days, so d must lie between 0 and 19; with a larger d the loop
        // would find no match. If the start had remainder 15, day 3 would be reached after 8
        // steps.
        int j = TDateTime::Conv_Date2Julian(TDateTime::FromDate(2008, 6, 1));
        while (j % 20 != d) ++j;
        TDateTime::Conv_Julian2Date(j, dateGame);
    }
    // Gives -1 when the person has no row, which the tests would notice since their expected
    // values are zero or more. The column text goes straight into the SQL, so it has to be a plain
    // column name or expression.
    double f(const std::string& column, int id)
    {
        TStatement st = db.Prepare("SELECT " + column + " FROM person WHERE id = ?", id);
        return st.Next() ? st.Double(0) : -1;
    }
    // Every ability and coaching value of player 1 at 50, potential and
    // determination at 50.
    void evenPlayer(int id)
    {
        // Both columns of each ability are set, so the whole and the fractional value agree. A
        // person levelled this way has a rank sum of 16 * 50 + 2 * 50 + 50 = 950.
        std::string sql = "UPDATE person SET potentialF = 50, determination = 50, classification = 0";
        for (const char* a : kAbilities) sql += std::string(", ") + a + "F = 50, " + a + " = 50";
        exec(sql + " WHERE id = " + std::to_string(id));
    }
};

} // namespace

TEST_F(TrainingTest, GrowthCycleTable)
{
    // Cycle day -> the one ability that grows.
    const std::pair<int, const char*> days[] = {
        {1, "tackling"}, {2, "shooting"}, {3, "passing"}, {4, "dribbling"}, {5, "heading"}, {6, "crossing"},
        {7, "setpiece"}, {9, "control"}, {10, "pace"}, {11, "acceleration"}, {12, "strength"}, {13, "stamina"},
        {14, "positioning"}, {15, "vision"}, {16, "flair"}, {17, "weakfoot"},
    };
    // Days 0, 8, 18 and 19 are absent because no ability grows on them; they have tests of their
    // own below.
    for (const auto& [d, grown] : days) {
        SCOPED_TRACE(grown);
        // Levels all four again for each day, since the growth of the day before would otherwise
        // still be in the numbers.
        for (int id : {1, 2, 3, 4}) evenPlayer(id);
        exec("UPDATE person SET simulate = 0 WHERE id = 3");
        PlayerId = 4;
        setCycleDay(d);
        DoTrainingAll();
        for (const char* a : kAbilities) {
            const std::string col = std::string(a) + "F";
            // The product comes to about 0.2, so the growing ability is expected at 50.2 and the
            // other fifteen at exactly 50.
            const double expected = std::string(a) == grown ? 50 + 0.00006667 * 150 * 20 : 50;
            EXPECT_NEAR(f(col, 1), expected, 1e-4) << a;
            EXPECT_NEAR(f(col, 2), expected, 1e-4) << a;
            EXPECT_NEAR(f(col, 3), 50, 1e-6) << a; // not simulated
            EXPECT_NEAR(f(col, 4), 50, 1e-6) << a; // the user
        }
        exec("UPDATE person SET simulate = 1");
    }
}

TEST_F(TrainingTest, PotentialWearsOnDayZero)
{
    exec("UPDATE person SET potentialF = 10, classification = 0 WHERE id = 1;"
         "UPDATE person SET potentialF = 0.2, classification = 0 WHERE id = 2;"
         "UPDATE person SET potentialF = 10 WHERE id = 23;"); // a manager
    setCycleDay(0);
    DoTrainingAll();
    // The wear takes 0.468 off a potential of 10. Person 2 starts at 0.2, less than that step, and
    // must stop at 0 without going negative.
    EXPECT_NEAR(f("potentialF", 1), 9.532, 1e-4);
    EXPECT_EQ(f("potentialF", 2), 0);
    EXPECT_EQ(f("potentialF", 23), 10);
}

TEST_F(TrainingTest, RankDaysChangeNoAbility)
{
    const std::string before = text("SELECT group_concat(tacklingF || ',' || visionF || ',' || potentialF) FROM person");
    // Starting from zero proves that the rank days themselves fill in the ranks.
    exec("UPDATE person SET globalrankF = 0");
    for (int d : {8, 19}) {
        setCycleDay(d);
        DoTrainingAll();
    }
    // Comparing the joined text shows any change in these columns for anybody, however small,
    // without a tolerance.
    EXPECT_EQ(text("SELECT group_concat(tacklingF || ',' || visionF || ',' || potentialF) FROM person"), before);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE classification < 2 AND globalrankF <= 0"), 0);
    TStatement st = db.Prepare("SELECT MAX(globalrankF) FROM person");
    ASSERT_TRUE(st.Next());
    // The highest rank is also kept in a program-wide float, so the database's double is narrowed
    // before the two are compared.
    EXPECT_FLOAT_EQ(gTopGlobalRank, static_cast<float>(st.Double(0)));
}

TEST_F(TrainingTest, LoyaltyAndDeterminationDayEighteen)
{
    // Persons 2 and 3 start at the upper limit of 100, person 4 is not simulated and person 5
    // becomes the user, so one run covers the caps and both exemptions.
    exec("UPDATE person SET loyalty = 50, determination = 50; UPDATE person SET loyalty = 100 WHERE id = 2;"
         "UPDATE person SET determination = 100 WHERE id = 3; UPDATE person SET simulate = 0 WHERE id = 4");
    PlayerId = 5;
    setCycleDay(18);
    DoTrainingAll();
    EXPECT_EQ(value("SELECT loyalty FROM person WHERE id = 1"), 51);
    EXPECT_EQ(value("SELECT loyalty FROM person WHERE id = 2"), 100);
    EXPECT_EQ(value("SELECT loyalty FROM person WHERE id = 4"), 50);
    EXPECT_EQ(value("SELECT determination FROM person WHERE id = 3"), 100);
    EXPECT_EQ(value("SELECT determination FROM person WHERE id = 5"), 50);
    // Determination moves by at most one point either way from 50. Person 3 is left out because he
    // started at 100.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE determination NOT BETWEEN 49 AND 51 AND id <> 3"), 0);
    // Every step happens somewhere in a world of hundreds.
    for (int step : {49, 50, 51}) EXPECT_GT(value("SELECT COUNT(*) FROM person WHERE determination = " +
                                                  std::to_string(step)), 0);
}

TEST_F(TrainingTest, GlobalRankFormula)
{
    for (int id : {1, 2, 3}) evenPlayer(id);
    exec("UPDATE person SET position = 1 WHERE id = 2; UPDATE person SET position = 5 WHERE id IN (1, 3);"
         "UPDATE personstatsleague SET goals = 0");
    // The rows for person 3 have to be there before the next statement, because an UPDATE changes
    // nothing where no row exists.
    world_->addPersonRows(3);
    exec("UPDATE personstatsleague SET goals = 2, passes = 45, tackles = 3 WHERE id = 3");
    PlayerId = 3;
    UpdateGlobalRank(1);
    // Potential counts twice and determination once, which gives 950 for a levelled outfield
    // player.
    const double base = 16 * 50 + 100 + 50;
    EXPECT_NEAR(f("globalrankF", 1), base, 1e-3);
    // Position 1 marks a keeper, whose sum is reduced by five per cent: 950 * 0.95 = 902.5.
    EXPECT_NEAR(f("globalrankF", 2), base * 0.95, 1e-3);
    // Only the user's season counts: his two goals add 6, his 45 passes 2 and his three tackles 3,
    // which makes 961.
    EXPECT_NEAR(f("globalrankF", 3), base + 6 + 2 + 3, 1e-3);
    // Without a user nobody gets a bonus.
    PlayerId = 0;
    UpdateGlobalRank(1);
    EXPECT_NEAR(f("globalrankF", 3), base, 1e-3);
}

TEST_F(TrainingTest, RankOfKeeperAndManagerUsersAndOnlyChangedRowsWritten)
{
    for (int id : {1, 2}) evenPlayer(id);
    exec("UPDATE person SET position = 5 WHERE id = 1; UPDATE person SET position = 1 WHERE id = 2;"
         "UPDATE person SET classification = 2, globalrankF = 100 WHERE id = 3");
    for (int id : {2, 3}) world_->addPersonRows(id);
    exec("UPDATE personstatsleague SET goals = 2, passes = 45, tackles = 3 WHERE id IN (2, 3)");
    const double base = 16 * 50 + 100 + 50;
    // A keeper's bonus is discounted with his sum.
    PlayerId = 2;
    UpdateGlobalRank(1);
    // The bonus goes in before the discount: (950 + 11) * 0.95 = 912.95, not 902.5 + 11.
    EXPECT_NEAR(f("globalrankF", 2), (base + 11) * 0.95, 1e-3);
    EXPECT_NEAR(f("globalrankF", 3), 100, 1e-6);
    // A user who manages keeps no summed rank: his bonus adds to it each time.
    PlayerId = 3;
    UpdateGlobalRank(1);
    UpdateGlobalRank(1);
    // Two updates add the bonus of 11 twice to the 100 already there. For a manager the result
    // therefore depends on how often the update runs.
    EXPECT_NEAR(f("globalrankF", 3), 122, 1e-3);
    EXPECT_NEAR(f("globalrankF", 2), base * 0.95, 1e-3);

    // Rows whose rank or grown ability comes out as it was are not rewritten.
    exec("CREATE TEMP TABLE written (id INTEGER, what TEXT)");
    // SQLite fires such a trigger whenever the column is assigned, even with an equal value, so
    // the log shows rewrites that the numbers alone would hide.
    exec("CREATE TEMP TRIGGER rankWritten AFTER UPDATE OF globalrankF ON person "
         "BEGIN INSERT INTO written VALUES (new.id, 'rank'); END");
    exec("CREATE TEMP TRIGGER grownWritten AFTER UPDATE OF tacklingF ON person "
         "BEGIN INSERT INTO written VALUES (new.id, 'tackling'); END");
    PlayerId = 0;
    // One point more on person 1 changes only his sum, to 951, so exactly one row may be written.
    exec("UPDATE person SET tacklingF = 51 WHERE id = 1");
    UpdateGlobalRank(1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM written WHERE what = 'rank'"), 1);
    EXPECT_EQ(value("SELECT id FROM written WHERE what = 'rank'"), 1);
    EXPECT_NEAR(f("globalrankF", 1), base + 1, 1e-3);

    // Leaves two simulated persons: person 1 is already at 100 and cannot grow, so the only write
    // expected is the one for person 2.
    exec("UPDATE person SET simulate = 0; UPDATE person SET simulate = 1, tacklingF = 100 WHERE id IN (1, 2);"
         "UPDATE person SET tacklingF = 50 WHERE id = 2; DELETE FROM written");
    setCycleDay(1);
    DoTrainingAll();
    EXPECT_EQ(value("SELECT COUNT(*) FROM written WHERE what = 'tackling'"), 1);
    EXPECT_EQ(value("SELECT id FROM written WHERE what = 'tackling'"), 2);
    EXPECT_NEAR(f("tacklingF", 1), 100, 1e-6);
    exec("DROP TRIGGER rankWritten; DROP TRIGGER grownWritten");
}

// With a few days of growth held in the person store and not folded, the
// ranks come out as SQL sums them over the folded rows, to the last bit, and
// are held in the store with those numbers: the rank day rewrites no row.
TEST_F(TrainingTest, RanksFromUnfoldedNumbersEqualTheSqlSumAndRewriteNoRow)
{
    TPersonStore& store = PersonStore();
    // From here the changes stay in the store and do not reach the table at once. The store is
    // shared, so the setting is put back before the checks at the end.
    store.SetWriteThrough(false);
    // Makes every third person a keeper, so both the plain and the discounted sum are compared.
    exec("UPDATE person SET position = 1 WHERE id % 3 = 0");
    world_->addPersonRows(4);
    exec("UPDATE personstatsleague SET goals = 2, passes = 45, tackles = 3 WHERE id = 4");
    PlayerId = 4;
    // Three days of ability growth, then the wear of potential and the change of determination, so
    // each kind of number in the sum has moved while held.
    for (int day : {1, 2, 9, 0, 18}) {
        setCycleDay(day);
        DoTrainingAll();
    }
    exec("CREATE TEMP TABLE written (id INTEGER)");
    exec("CREATE TEMP TRIGGER rowWritten AFTER UPDATE ON person BEGIN INSERT INTO written VALUES (new.id); END");
    UpdateGlobalRank(1);
    // The ranks stay in the store, with the numbers they were summed from.
    const int rewrites = value("SELECT COUNT(*) FROM written");
    const int held = static_cast<int>(store.ChangedValues(TPersonStore::GlobalRankF).size());
    // Starting at -1 makes the checks fail if the queries did not run.
    int differing = -1, ranked = -1;
    {
        const TPersonStore::TSqlScope folded(false);
        // Floating-point addition depends on its order, so the terms must be added in the same
        // sequence as in the rank code for the results to match to the last bit.
        const std::string sum = "(tacklingF + shootingF + passingF + headingF + crossingF + dribblingF + setpieceF + "
                                "weakfootF + flairF + controlF + paceF + accelerationF + strengthF + staminaF + "
                                "positioningF + visionF + (potentialF*2) + determination + "
                                "(CASE WHEN id = 4 THEN 11 ELSE 0 END))";
        const std::string rank = "(CASE WHEN position = 1 THEN " + sum + " * 0.95 ELSE " + sum + " END)";
        // IS NOT also counts a null rank as different, where a plain inequality would give null
        // and skip the row.
        differing = value("SELECT COUNT(*) FROM person WHERE classification < 2 AND globalrankF IS NOT " + rank);
        ranked = value("SELECT COUNT(*) FROM person WHERE classification < 2");
    }
    exec("DROP TRIGGER rowWritten");
    store.SetWriteThrough(true);
    // Keeps the zero below from being reached over an empty or tiny set of persons.
    EXPECT_GT(ranked, 100);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(held, 100);
    EXPECT_EQ(rewrites, 0);
}

TEST_F(TrainingTest, NonSimulatedAgeingTable)
{
    dateGame.Set_DateSerial(2010, 7, 1);
    struct Case { int id, dobyear; double potential, shooting, pace; bool gone; double potAfter, shootAfter; };
    // The date is 2010, so the birth years 1975, 1979 and 1985 stand for 35, 31 and 25 years. In
    // the second case the ability gains 50 / 10 = 5, taken from the potential before it falls to
    // 40.
    const Case cases[] = {
        {1, 1975, 50, 40, 40, true, 0, 0},     // born more than 34 years back
        {2, 1979, 50, 40, 40, false, 40, 45},  // more than 30 years back: ability grows by potential/10
        {3, 1979, 50, 90, 40, false, 40, 90},  // 90 and above stay
        {4, 1985, 50, 40, 40, false, 40, 40},  // young: only potential falls
        {5, 1985, 10, 40, 40, false, 10, 40},  // potential 10 stays
    };
    for (const Case& c : cases)
        exec("UPDATE person SET simulate = 0, dobyear = " + std::to_string(c.dobyear) + ", potentialF = " +
             std::to_string(c.potential) + ", shootingF = " + std::to_string(c.shooting) + ", paceF = " +
             std::to_string(c.pace) + " WHERE id = " + std::to_string(c.id));
    // Person 6 is old enough to be removed, so his unchanged numbers show that simulated persons
    // are left alone.
    exec("UPDATE person SET dobyear = 1950, potentialF = 30, shootingF = 20 WHERE id = 6"); // simulated
    UpdateNonSimulatedPlayers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE id = " + std::to_string(c.id)), c.gone ? 0 : 1);
        // A removed person has no values left to compare, and f would return -1 for each.
        if (c.gone) continue;
        EXPECT_NEAR(f("potentialF", c.id), c.potAfter, 1e-4);
        EXPECT_NEAR(f("shootingF", c.id), c.shootAfter, 1e-4);
        EXPECT_NEAR(f("paceF", c.id), 40, 1e-4);
    }
    EXPECT_NEAR(f("shootingF", 6), 20, 1e-4);
    EXPECT_NEAR(f("potentialF", 6), 30, 1e-4);
}

TEST_F(TrainingTest, ValidateSkillsClamps)
{
    // Person 1 gets values beyond both ends, and the whole and fractional columns of tackling
    // differ on purpose to show that each is limited by itself: -3 becomes 1 and 140 becomes 100.
    exec("UPDATE person SET tackling = -3, tacklingF = 140, visionF = 0.5, potentialF = 120, globalrankF = -4 "
         "WHERE id = 1; UPDATE person SET potentialF = 30, globalrankF = 900 WHERE id = 23");
    ValidateSkillsAll();
    EXPECT_EQ(f("tackling", 1), 1);
    EXPECT_EQ(f("tacklingF", 1), 100);
    EXPECT_EQ(f("visionF", 1), 1);
    EXPECT_EQ(f("potentialF", 1), 100);
    EXPECT_EQ(f("globalrankF", 1), 0);
    // A manager has neither potential nor rank, so both are cleared and not merely limited.
    EXPECT_EQ(f("potentialF", 23) + f("globalrankF", 23), 0);
}

TEST_F(TrainingTest, CoachesAgeAndPassOnTheirCoaching)
{
    // Manager 23 of club 1 is 60; manager 56 of club 2 is 40 (born 1968).
    exec("UPDATE person SET dobyear = 1948 WHERE id = 23; UPDATE person SET dobyear = 1968 WHERE id = 56;"
         "UPDATE person SET tacklingF = 70, paceF = 70 WHERE id IN (23, 56)");
    const int user = value("SELECT id FROM person WHERE club = 1 AND classification = 0 LIMIT 1");
    // A pace of 11 is far from anything the manager can pass on, so an overwritten value would be
    // noticed.
    exec("UPDATE person SET pace = 11 WHERE id = " + std::to_string(user));
    PlayerId = user;
    UpdateCoachingStatsForAllPlayers();
    const double old = f("tacklingF", 23), young = f("tacklingF", 56);
    // The size of the step is random, so either one or two points is accepted: the older manager
    // loses them from 70 and the younger one gains them.
    EXPECT_TRUE(old == 68 || old == 69) << old;
    EXPECT_TRUE(young == 71 || young == 72) << young;
    // The players hold whole numbers, so the manager's value is cut to an integer before
    // comparing. The user is included in this check; only for pace is he expected to keep his own
    // value.
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 1 AND classification = 0 AND tackling <> " +
                    std::to_string(static_cast<int>(old))),
              0);
    EXPECT_EQ(value("SELECT pace FROM person WHERE id = " + std::to_string(user)), 11);
    EXPECT_EQ(value("SELECT COUNT(*) FROM person WHERE club = 1 AND classification = 0 AND id <> " +
                    std::to_string(user) + " AND pace <> " + std::to_string(static_cast<int>(f("paceF", 23)))),
              0);
}

// These are plain functions of weight and height, so no world is needed. In each case the
// acceleration and strength caps add up to 175, as in 112 + 63, and the heaviest body has the
// lowest pace cap and the highest strength cap.
TEST(TrainingBodyCaps, ByWeightAndHeight)
{
    struct Case { int weight, height, pace, acceleration, strength; };
    const Case cases[] = {{80, 180, 115, 112, 63}, {55, 165, 127, 134, 41}, {60, 160, 125, 135, 40}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetMaxPace(c.weight, c.height), c.pace) << c.weight;
        EXPECT_EQ(GetMaxAcceleration(c.weight, c.height), c.acceleration) << c.weight;
        EXPECT_EQ(GetMaxStrength(c.weight, c.height), c.strength) << c.weight;
    }
}

TEST_F(TrainingTest, UsersDayDrainsCapsAndWidensHisSide)
{
    const std::string before = world_->dump("person");
    DoTrainingHuman(); // no user: nobody changes
    EXPECT_EQ(world_->dump("person"), before);

    // Four different drains, so that one applied to the wrong ability would show in the result.
    cDailyPaceDrain = 0.5f;
    cDailyAccelerationDrain = 0.25f;
    cDailyStrengthDrain = 0.125f;
    cDailyStaminaDrain = 1.0f;
    exec("UPDATE person SET weight = 80, height = 180, paceF = 50, accelerationF = 50, strengthF = 70, "
         "staminaF = 0.5, side = 1, weakfootF = 50.5, secondposition = 0 WHERE id = 1;"
         "UPDATE person SET side = 1, weakfootF = 50 WHERE id = 2");
    PlayerId = 1;
    DoTrainingHuman();
    EXPECT_NEAR(f("paceF", 1), 49.5, 1e-4);
    EXPECT_NEAR(f("accelerationF", 1), 49.75, 1e-4);
    EXPECT_NEAR(f("strengthF", 1), 63, 1e-4); // 69.875 capped by his body
    // Draining 1.0 from 0.5 would leave -0.5; the value is held at the lower limit of 1.
    EXPECT_NEAR(f("staminaF", 1), 1, 1e-4);
    // The fractional value decides: 50.5 is above 50 and moves the side from 1 to 3.
    EXPECT_EQ(value("SELECT side FROM person WHERE id = 1"), 3);
    PlayerId = 2;
    DoTrainingHuman();
    EXPECT_EQ(value("SELECT side FROM person WHERE id = 2"), 1); // 50.0 is not above 50
    // A much stronger weak foot carries the same person further, from side 3 to 6.
    exec("UPDATE person SET weakfootF = 95 WHERE id = 1");
    PlayerId = 1;
    DoTrainingHuman();
    EXPECT_EQ(value("SELECT side FROM person WHERE id = 1"), 6);
}

TEST_F(TrainingTest, CoachIntelligenceFollowsClubStrength)
{
    // The starting value of 50 lies outside both expected ranges, so a coach who was passed over
    // would fail the checks.
    exec("UPDATE club SET strength = 95 WHERE id = 1; UPDATE club SET strength = 5 WHERE id = 2;"
         "UPDATE person SET intelligence = 50 WHERE id IN (23, 56, 706)");
    ResetCoachIntelligenceAll();
    const int strong = value("SELECT intelligence FROM person WHERE id = 23");
    // The bounds leave room for ten points either side of the club's strength, cut off at 100
    // above: 95 allows 85 to 100, and 5 allows at most 15.
    EXPECT_GE(strong, 85);
    EXPECT_LE(strong, 100);
    const int weak = value("SELECT intelligence FROM person WHERE id = 56");
    EXPECT_GE(weak, 10); // floor at 10
    EXPECT_LE(weak, 15);
    EXPECT_EQ(value("SELECT intelligence FROM person WHERE id = 706"), 50); // no club
}
