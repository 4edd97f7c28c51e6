// Clubs, formations and kits against the built test world and the built
// data folder (tactics files, kit and shield templates).
#include "squad_fakes.h"
#include "support/folder_swap.h"

#include "game/model/nation.h"
#include "game/worldcore/row_reader.h"
#include "platform/pixmap.h"
#include "platform/system.h"

using namespace squadtest;

namespace {

// Persons straight from the test database, as world access will load them.
class WorldPersons : public TWorldPort {
public:
    // This replaces the contents of TPerson::list. For clubs, a person out on loan counts for the
    // borrowing club and not for his owner. The national query is ordered by rank because the
    // squad is picked in list order.
    void SelectPerson(int id, int kind, int) override
    {
        TPerson::list.Clear();
        TPerson::list.Make();
        const char* sql = kind == 1 ? "SELECT * FROM person WHERE ((club=? AND onloanto = 0) OR onloanto = ?) AND "
                                      "(classification=0 OR classification=1)"
                                    : "SELECT * FROM person WHERE nationality=? AND classification = 0 AND ? = ? "
                                      "ORDER BY globalrankF DESC LIMIT 250";
        // The national query has three parameters but needs only the id. The two zeros fill the
        // comparison, which is then true for each row.
        TStatement st = kind == 1 ? db.Prepare(sql, id, id) : db.Prepare(sql, id, 0, 0);
        const TRowReader row(st);
        while (st.Ok() && st.Next()) TPerson::CreateFromRow(row);
    }
};

class ClubWorldTest : public ::testing::Test {
protected:
    // The tests write selection numbers, so they work on a copy of the world and save into a
    // temporary folder. The fixed seed makes random draws repeat from run to run.
    void SetUp() override
    {
        SetNullBackend(true);
        w_ = testsupport::WorldDb::TestWorldCopy();
        testsupport::loadTestTexts();
        folders_.App(testsupport::dataDir());
        folders_.Save(save_.str());
        SetWorld(&persons_);
        PlayerId = PlayerClubId = 0;
        SeedRnd(31);
    }
    void TearDown() override
    {
        // The port points at a member of this fixture and has to be unset before the fixture is
        // destroyed.
        SetWorld(nullptr);
        TClub::list.Drop();
        TPerson::list.Drop();
        TFormation::list.Drop();
        folders_.Restore();
    }
    std::unique_ptr<testsupport::WorldDb> w_;
    testsupport::TempDir save_;
    WorldPersons persons_;
    testsupport::FolderSwap folders_;
};

} // namespace

TEST_F(ClubWorldTest, BuiltInFormationsLoadFromTheDataFolder)
{
    TFormation::SelectFormationsAll();
    ASSERT_EQ(TFormation::list.Count(), 11u);
    // The computer's changes of shape rely on these ids and back lines.
    const std::map<int, int> defenders = {{1, 3}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4},
                                          {7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 5}};
    for (const auto& f : TFormation::list) {
        int occupied = 0;
        // The keeper has no cell in the grid, so a full team shows ten occupied cells.
        for (int v : f->m_TacPos) occupied += v == 1;
        EXPECT_EQ(occupied, 10) << f->m_Name;
        // The lookup throws for an id outside 1 to 11, so an unexpected formation fails the test
        // too.
        EXPECT_EQ(f->m_Defenders, defenders.at(f->m_Id)) << f->m_Name;
        EXPECT_EQ(f->m_Defenders + f->m_DefensiveMidfielders + f->m_Midfielders + f->m_AttackingMidfielders +
                      f->m_Attackers,
                  10);
        EXPECT_TRUE(IsValidTacticsName(f->m_Name)) << f->m_Name;
    }
}

TEST_F(ClubWorldTest, EveryClubLoadsPicksATeamAndDrawsItsShield)
{
    // All rows are read before the loop, so the query's scope has ended when the picks start
    // writing to the database.
    std::vector<TClub> rows;
    {
        TStatement st(db, "SELECT * FROM club");
        const TRowReader row(st);
        while (st.Next()) rows.push_back(TClub::FromRow(row));
    }
    ASSERT_GT(rows.size(), 10u);
    for (const TClub& values : rows) {
        auto club = TClub::Create(values, 0, -1);
        // PlayerId is 0 in this fixture, so the minimum of 23 applies, fillers included.
        ASSERT_GE(club->l_Squad.Count(), 23u) << club->m_Name;
        club->ComPickTeam(1);
        EXPECT_EQ(club->CountFirstTeam(), 11) << club->m_Name;
        EXPECT_EQ(club->CountSubs(), 5) << club->m_Name;
        const auto keeper = club->SelectPersonFromSquadBySelectionNo(0);
        ASSERT_TRUE(keeper) << club->m_Name;
        EXPECT_EQ(keeper->m_Position, 1) << club->m_Name;
        club->SelectCaptain();
        club->UpdateRequiredPosition();
        EXPECT_GE(club->GetAverageRatingOfTeam(), 1.0f) << club->m_Name;
    }
    // The numbers reached the database.
    TStatement st(db, "SELECT COUNT(*) FROM person WHERE selectionno = 0");
    ASSERT_TRUE(st.Next());
    // This holds only if each club has exactly one person at 0 and he has a row of his own. A
    // filler in goal or a stale 0 on another person would upset the count.
    EXPECT_EQ(st.Int(0), static_cast<int>(rows.size()));

    TKit kit = TKit::CreateById(rows[0].m_Id, 0);
    ASSERT_EQ(kit.CreateClubShield(rows[0].m_Id), 1);
    PixmapPtr shield = LoadPixmap(TKit::ShieldPath(rows[0].m_Id));
    ASSERT_TRUE(shield);
    EXPECT_EQ(PixmapWidth(shield), 60);
    EXPECT_EQ(PixmapHeight(shield), 80);
    ASSERT_EQ(kit.CreateKit(rows[0].m_Id, 0), 1);
}

TEST_F(ClubWorldTest, NationalSquadsFromTheWorld)
{
    TStatement st(db, "SELECT id FROM nation");
    std::vector<int> nations;
    while (st.Next()) nations.push_back(st.Int(0));
    st.Finalize();
    for (int id : nations) {
        TClub values;
        // For a national team the club id is the nation's id, which the person query compares with
        // the nationality.
        values.m_Id = id;
        values.m_NationalTeam = 1;
        auto team = TClub::Create(values, 1, -1);
        // Only upper limits are checked, since a small nation may not fill its places.
        EXPECT_LE(team->l_Squad.Count(), 24u);
        int keepers = 0;
        for (const auto& p : team->l_Squad) keepers += p->m_Position == 1;
        // Two is the keeper quota when nobody has been called up. Called-up keepers count beyond
        // it, so a world holding three of them for one nation would fail here.
        EXPECT_LE(keepers, 2);
    }
}
