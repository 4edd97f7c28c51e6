// The daily health pass and the vices on a copy of the small test world.
#include "game/world/daily_health.h"
#include "test_world_career.h"

#include <cmath>

namespace {

// The fields stand in the order of the SELECT in get and of the numbers in the case table. Both
// fill the struct by position, so a field moved here must be moved there too.
struct Health {
    double energy, confidence, gambling, alcohol, drugs, injurytype, injurylength;
};

class DailyHealthTest : public TestWorldCareer {
protected:
    void SetUp() override
    {
        TestWorldCareer::SetUp();
        // Leaves just the rows that a test puts in itself, so ids can start at 1 without clashing.
        exec("DELETE FROM personhealth");
    }
    void put(int id, const Health& h)
    {
        world_->insert("personhealth", {{"id", (long long)id}, {"energy", h.energy}, {"freetime", 0.0},
                                        {"confidence", h.confidence}, {"gambling", h.gambling},
                                        {"alcohol", h.alcohol}, {"drugs", h.drugs}, {"injurytype", h.injurytype},
                                        {"injurylength", h.injurylength}});
    }
    Health get(int id)
    {
        TStatement st = db.Prepare("SELECT energy, confidence, gambling, alcohol, drugs, injurytype, injurylength "
                                   "FROM personhealth WHERE id = ?",
                                   id);
        // A person without a row comes back as all zeros, which a check for 0 cannot tell from a
        // real result.
        Health h{};
        if (st.Next())
            h = {st.Double(0), st.Double(1), st.Double(2), st.Double(3), st.Double(4), st.Double(5), st.Double(6)};
        return h;
    }
};

} // namespace

TEST_F(DailyHealthTest, OnePassTable)
{
    struct Case { const char* what; Health before, after; };
    const Case cases[] = {
        // energy is restored with the alcohol already reduced
        {"vices wear off", {50, 50, 100, 100, 100, 0, 0}, {52.5, 50, 99, 75, 96, 0, 0}},
        {"low alcohol clears", {95, 50, 0, 2.6, 2, 0, 0}, {100, 50, 0, 0, 0, 0, 0}},
        {"injured gains nothing", {40, 50, 0, 0, 0, 2, 3}, {40, 50, 0, 0, 0, 2, 2}},
        {"last injury day", {40, 50, 0, 0, 0, 2, 1}, {40, 50, 0, 0, 0, 0, 0}},
        {"energy floor", {-20, 50, 0, 100, 0, 0, 0}, {1, 50, 0, 75, 0, 0, 0}},
        {"confidence 5 stays", {100, 5, 0, 0, 0, 0, 0}, {100, 5, 0, 0, 0, 0, 0}},
    };
    int id = 1;
    // All cases go in before the single pass, the first as person 1, the second as person 2 and so
    // on. The loop below counts the ids in the same order.
    for (const Case& c : cases) put(id++, c.before);
    UpdateHealthAll();
    id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Health h = get(id++);
        EXPECT_NEAR(h.energy, c.after.energy, 1e-4);
        EXPECT_NEAR(h.confidence, c.after.confidence, 1e-4);
        EXPECT_NEAR(h.gambling, c.after.gambling, 1e-4);
        EXPECT_NEAR(h.alcohol, c.after.alcohol, 1e-4);
        EXPECT_NEAR(h.drugs, c.after.drugs, 1e-4);
        EXPECT_NEAR(h.injurytype, c.after.injurytype, 1e-4);
        EXPECT_NEAR(h.injurylength, c.after.injurylength, 1e-4);
    }
}

TEST_F(DailyHealthTest, VicesRunTheirCourse)
{
    put(1, {100, 50, 0, 100, 100, 0, 0});
    int alcoholGone = 0, drugsGone = 0;
    for (int day = 1; day <= 30; ++day) {
        UpdateHealthAll();
        const Health h = get(1);
        // Zero stands for "not gone yet", so the first day at 0 is kept and later days do not
        // overwrite it.
        if (!alcoholGone && h.alcohol == 0) alcoholGone = day;
        if (!drugsGone && h.drugs == 0) drugsGone = day;
    }
    // The first day takes 25 of the 100. At that pace alcohol would be gone on day 4, so day 13
    // shows that the loss shrinks with what is left.
    EXPECT_EQ(alcoholGone, 13);
    // Drugs fall by a steady 4 a day: 100 / 4 = 25 days.
    EXPECT_EQ(drugsGone, 25);
}

TEST_F(DailyHealthTest, LowConfidenceGetsOneValueForTheDay)
{
    put(1, {100, 0, 0, 0, 0, 0, 0});
    put(2, {100, 4.5, 0, 0, 0, 0, 0});
    UpdateHealthAll();
    const double c = get(1).confidence;
    // Compared exactly, since both persons must receive the same drawn number and not one draw
    // each.
    EXPECT_EQ(c, get(2).confidence);
    EXPECT_GE(c, 5);
    EXPECT_LE(c, 20);
}

TEST_F(DailyHealthTest, GamblersNeverIncludeTheUserAndStayCapped)
{
    exec("UPDATE person SET flamboyance = 90");
    // Filled by column position, as in put: energy 100, freetime 0, confidence 50, gambling 95,
    // then zeros.
    exec("INSERT INTO personhealth SELECT id, 100, 0, 50, 95, 0, 0, 0, 0 FROM person");
    PlayerId = 7;
    // Starting at 95 and running twenty days brings some gamblers up to the limit. The count of
    // rows at exactly 100 shows that the cap was really reached.
    for (int day = 0; day < 20; ++day) DoGamblersAndDrinkers();
    EXPECT_EQ(get(7).gambling, 95);
    EXPECT_EQ(get(7).alcohol + get(7).drugs, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM personhealth WHERE gambling > 100"), 0);
    EXPECT_GT(value("SELECT COUNT(*) FROM personhealth WHERE gambling = 100"), 0);
    // Unflamboyant or unsimulated persons are never drawn.
    exec("UPDATE personhealth SET gambling = 0; UPDATE person SET flamboyance = 50 WHERE id > 10; "
         "UPDATE person SET simulate = 0 WHERE id <= 5");
    DoGamblersAndDrinkers();
    // Persons 6 to 10 can still be drawn, apart from the user, who is 7. Gambling was set to 0
    // first, so a value above 0 can only come from this last call.
    EXPECT_EQ(value("SELECT COUNT(*) FROM personhealth WHERE gambling > 0 AND (id > 10 OR id <= 5)"), 0);
}

TEST_F(DailyHealthTest, SameSeedSameDay)
{
    exec("UPDATE person SET flamboyance = 90");
    exec("INSERT INTO personhealth SELECT id, 100, 0, 50, 0, 0, 0, 0, 0 FROM person");
    SeedRnd(5);
    DoGamblersAndDrinkers();
    const std::string first = world_->dump("personhealth");
    // Puts the vices back to their starting zeros. The second run must start from the same rows as
    // well as the same seed for the dumps to match.
    exec("UPDATE personhealth SET gambling = 0, alcohol = 0, drugs = 0");
    SeedRnd(5);
    DoGamblersAndDrinkers();
    EXPECT_EQ(world_->dump("personhealth"), first);
    // Gambling started at 0, so this counts the persons drawn: at most 50 in one day.
    EXPECT_LE(value("SELECT COUNT(*) FROM personhealth WHERE gambling > 0"), 50);
}
