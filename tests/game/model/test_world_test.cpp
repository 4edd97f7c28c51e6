// The model against the built test world: everything loads, and persons
// written back leave their rows as they were.
#include "model_test_support.h"

using namespace modeltest;

namespace {

class TestWorldTest : public ::testing::Test {
protected:
    TestWorldTest() : w(testsupport::WorldDb::TestWorldCopy())
    {
        testsupport::loadTestTexts();
        // The counts below are compared exactly with the table rows, so records left by earlier
        // tests must go first.
        TPerson::list.Drop();
        TNation::list.Drop();
        TCompetition::list.Drop();
        SetWorld(&world);
    }
    // The port points at a member of this fixture and must not outlive it.
    ~TestWorldTest() override { SetWorld(nullptr); }
    std::unique_ptr<testsupport::WorldDb> w;
    TestWorld world;
};

} // namespace

TEST_F(TestWorldTest, RecordsLoadAndPersonsSaveBackUnchanged)
{
    TNation::SelectNationsAll();
    EXPECT_EQ(TNation::list.Count(), static_cast<std::size_t>(w->count("nation")));
    TContinent::SelectContinentsAll();
    EXPECT_EQ(TContinent::list.Count(), static_cast<std::size_t>(w->count("continent")));
    world.SelectCompetitionsAll(0);
    EXPECT_EQ(TCompetition::list.Count(), static_cast<std::size_t>(w->count("competition")));
    for (const auto& c : TCompetition::list) {
        EXPECT_FALSE(c->m_Name.empty());
        EXPECT_GE(c->m_Groups, 1);
        EXPECT_GE(c->m_Priority, 1);
    }

    // Taken before any person is loaded, as the reference for the comparison at the end.
    const std::string before = w->dump("person");
    TStatement st(db, "SELECT * FROM person");
    const TRowReader row(st);
    while (st.Next()) TPerson::CreateFromRow(row);
    ASSERT_EQ(TPerson::list.Count(), static_cast<std::size_t>(w->count("person")));
    TPerson::m_SortBy = SortKey::Name;
    // Sorting also means the persons are written back in name order rather than in the order read;
    // the rows must come out the same all the same.
    TPerson::list.Sort(true);
    for (std::size_t i = 1; i < TPerson::list.Count(); ++i)
        EXPECT_LE(TPerson::list[i - 1]->GetFullName(), TPerson::list[i]->GetFullName());
    {
        // The inner block ends the batch before the table is dumped again, so the comparison runs
        // after the batch has closed.
        TDbBatch batch;
        for (const auto& p : TPerson::list) p->UpdateDatabase(0);
    }
    EXPECT_EQ(w->dump("person"), before);
}
