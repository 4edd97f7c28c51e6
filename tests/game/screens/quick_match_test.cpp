// The quick-match panel on the small test world: the quick-match database
// kept or rebuilt, the proposed pairing, the combos, the fixture of each
// choice, the health rows, and Play reaching the match.
#include "start_screen_test_support.h"

#include "app/random.h"
#include "game/career/career_files.h"
#include "game/model/fixture.h"
#include "game/season/match_day.h"
#include "platform/filesystem.h"
#include "support/test_support.h"

#include <algorithm>
#include <set>

namespace {

class QuickMatchTest : public StartScreenTest {
protected:
    void SetUp() override
    {
        StartScreenTest::SetUp();
        // A panel its layout did not give fails here, not as a crash in a test.
        ASSERT_NE(btn_NewGame_QuickMatch, nullptr);
        ASSERT_NE(pan_QuickMatch, nullptr);
        ASSERT_NE(btn_QuickMatch_Play, nullptr);
    }
    std::string quickPath() const { return save() + "QuickMatch.db"; }
    std::string worldPath() const { return gAppLoc + "Database/TVL4.db"; }
    static void ExecOn(const std::string& path, const std::string& sql)
    {
        TSQLiter file;
        ASSERT_EQ(file.Open(path, 1, TSQLiter::OpenMode::MustExist), SQLITE_OK);
        ASSERT_EQ(file.Query(sql), 0) << sql << ": " << file.LastError();
    }
    static int IntOn(const std::string& path, const std::string& sql)
    {
        TSQLiter file;
        if (file.Open(path, 1, TSQLiter::OpenMode::ReadOnly) != SQLITE_OK) return -1;
        TStatement st = file.Prepare(sql);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    // Opens the panel (the database is built or reused).
    void open()
    {
        SetUpScreen_StartGame();
        Press(btn_NewGame_QuickMatch);
        ASSERT_EQ(pan_QuickMatch->gHidden, 0);
        ASSERT_TRUE(db.IsOpen());
    }
    void close()
    {
        Press(btn_NewGame_QuickMatch);
        ASSERT_FALSE(db.IsOpen());
    }
    static int ClubStrength(int id)
    {
        TStatement st = db.Prepare("SELECT strength FROM club WHERE id = ?", id);
        return st.Ok() && st.Next() ? st.Int(0) : -1;
    }
    static int Chosen(const std::vector<std::string>& ids, const vek_TComboBox* combo)
    {
        const int i = combo->SelectedItem();
        return i >= 0 && i < static_cast<int>(ids.size()) ? std::stoi(ids[i]) : 0;
    }
};

TEST_F(QuickMatchTest, TheDatabaseIsKeptWhileCurrentAndSoundElseRebuilt)
{
    open();
    close();
    ASSERT_TRUE(FileExists(quickPath()));
    // The options and person tables a match needs, and the program's journal.
    EXPECT_EQ(IntOn(quickPath(), "SELECT autoselect FROM matchoptions WHERE id = 1"), 1);
    EXPECT_EQ(IntOn(quickPath(), "SELECT count(*) FROM sqlite_master WHERE name = 'personhealth'"), 1);
    EXPECT_EQ(IntOn(quickPath(), "SELECT count(*) FROM pragma_journal_mode WHERE journal_mode = 'wal'"), 1);

    // A mark shows whether the file was copied again.
    const auto marked = [&] { return IntOn(quickPath(), "SELECT count(*) FROM mark") == 0; };
    ExecOn(quickPath(), "CREATE TABLE mark(x)");
    open();
    close();
    EXPECT_TRUE(marked()) << "an equal creation date reuses the file";

    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const int worldDate = IntOn(worldPath(), "SELECT creationdate FROM dbinfo WHERE id = 1");
    const std::vector<Case> cases = {
        {"a newer world", [&] {
             ExecOn(worldPath(), "UPDATE dbinfo SET creationdate = " + std::to_string(worldDate + 1) + " WHERE id = 1");
         }},
        {"creation date 0", [&] { ExecOn(quickPath(), "UPDATE dbinfo SET creationdate = 0 WHERE id = 1"); }},
        {"a damaged file", [&] {
             DeleteDatabaseFiles(quickPath());
             testsupport::writeFile(quickPath(), std::string(8192, 'x'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(db.IsOpen());
        if (FileExists(quickPath()) && IntOn(quickPath(), "SELECT count(*) FROM mark") != 0)
            ExecOn(quickPath(), "CREATE TABLE mark(x)");
        c.spoil();
        open();
        close();
        EXPECT_FALSE(marked()) << "rebuilt";
        EXPECT_GE(IntOn(quickPath(), "SELECT creationdate FROM dbinfo WHERE id = 1"), worldDate);
    }
}

TEST_F(QuickMatchTest, ThePairingAndTheNationCombos)
{
    std::set<int> strongOnly;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SeedRnd(seed);
        const bool anyClub = Rand(1, 8) == 1;
        SeedRnd(seed);
        open();
        const int club1 = Chosen(qclublist1, cmb_QuickMatch_Club1), club2 = Chosen(qclublist2, cmb_QuickMatch_Club2);
        ASSERT_GT(club1, 0) << seed;
        ASSERT_GT(club2, 0) << seed;
        EXPECT_NE(club1, club2);
        if (!anyClub) {
            EXPECT_GT(ClubStrength(club1), 75) << seed;
            EXPECT_GT(ClubStrength(club2), 75) << seed;
            strongOnly.insert(seed);
        }
        // The club's nation is chosen in its nation combo.
        TStatement st = db.Prepare("SELECT nation FROM club WHERE id = ?", club1);
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(Chosen(qnationlist1, cmb_QuickMatch_Nation1), st.Int(0));
        close();
    }
    EXPECT_FALSE(strongOnly.empty());

    // The nation combos: only nations with clubs, by name, the ids parallel.
    open();
    std::vector<std::string> expected;
    {
        TStatement st = db.Prepare(
            "SELECT name FROM nation WHERE id IN (SELECT nation FROM club) ORDER BY name");
        while (st.Next()) expected.push_back(st.Text(0));
    }
    ASSERT_EQ(cmb_QuickMatch_Nation1->CountItems(), static_cast<int>(expected.size()));
    for (int i = 0; i < cmb_QuickMatch_Nation1->CountItems(); ++i) {
        EXPECT_EQ(cmb_QuickMatch_Nation1->GetText(i), expected[i]);
        EXPECT_EQ(cmb_QuickMatch_Nation2->GetText(i), expected[i]);
        TStatement st = db.Prepare("SELECT name FROM nation WHERE id = ?", std::stoi(qnationlist1[i]));
        ASSERT_TRUE(st.Next());
        EXPECT_EQ(st.Text(0), expected[i]);
    }
    // A club combo holds its nation's clubs by name.
    const int nation = Chosen(qnationlist2, cmb_QuickMatch_Nation2);
    TStatement st = db.Prepare("SELECT count(*) FROM club WHERE nation = ?", nation);
    ASSERT_TRUE(st.Next());
    EXPECT_EQ(cmb_QuickMatch_Club2->CountItems(), st.Int(0));
    for (int i = 1; i < cmb_QuickMatch_Club2->CountItems(); ++i)
        EXPECT_LT(cmb_QuickMatch_Club2->GetText(i - 1), cmb_QuickMatch_Club2->GetText(i));
    close();
}

// Records the quick match handed to the match.
class TRecordingMatchDay : public TMatchDaySeams {
public:
    std::vector<TFixture> played;
    int playerClubDuring = -1, playerClassDuring = -1;
    void PlayQuickMatch(TFixture& fixture) override
    {
        played.push_back(fixture);
        playerClubDuring = PlayerClubId;
        playerClassDuring = PlayerClass;
    }
};

TEST_F(QuickMatchTest, PlayHandsTheChosenSidesToTheMatch)
{
    TRecordingMatchDay match;
    SetMatchDaySeams(&match);
    SeedRnd(3);
    open();
    // A nation chosen by hand leaves its club unchosen: Play refuses.
    cmb_QuickMatch_Nation1->SelectItem((cmb_QuickMatch_Nation1->SelectedItem() + 1) %
                                       cmb_QuickMatch_Nation1->CountItems());
    CheckInput(nullptr);
    EXPECT_EQ(cmb_QuickMatch_Club1->SelectedItem(), -1);
    Press(btn_QuickMatch_Play);
    EXPECT_TRUE(match.played.empty());
    EXPECT_EQ(QuickMatchChoiceComplete(), 0);
    // International needs no club; its button says so and dims the club box.
    Press(btn_QuickMatch_IntClub1);
    EXPECT_EQ(gQuickMatchInternational1, 1);
    EXPECT_EQ(modaltest::Caption(btn_QuickMatch_IntClub1), "International");
    EXPECT_EQ(cmb_QuickMatch_Club1->gAlpha, 0.5f);
    EXPECT_EQ(modaltest::Caption(btn_QuickMatch_IntClub2), "Club");
    EXPECT_EQ(QuickMatchChoiceComplete(), 1);

    // The four combinations of sides.
    const int nation1 = Chosen(qnationlist1, cmb_QuickMatch_Nation1);
    const int nation2 = Chosen(qnationlist2, cmb_QuickMatch_Nation2);
    const int club2 = Chosen(qclublist2, cmb_QuickMatch_Club2);
    cmb_QuickMatch_Club1->SelectItem(0);
    CheckInput(nullptr);
    const int club1 = Chosen(qclublist1, cmb_QuickMatch_Club1);
    struct Case {
        int int1, int2, level, home, away;
    };
    for (const Case& c : {Case{0, 0, 0, club1, club2}, Case{1, 1, 1, nation1, nation2}, Case{1, 0, 2, nation1, club2},
                          Case{0, 1, 3, club1, nation2}}) {
        gQuickMatchInternational1 = c.int1;
        gQuickMatchInternational2 = c.int2;
        const TFixture f = QuickMatchFixture();
        EXPECT_EQ(f.m_Level, c.level);
        EXPECT_EQ(f.m_MatchType, 3);
        EXPECT_EQ(f.m_HomeTeam, c.home) << c.level;
        EXPECT_EQ(f.m_AwayTeam, c.away) << c.level;
    }

    // Play: the match gets the fixture, the user stands as the home side's
    // manager during it, and afterwards the start screen is back with
    // nothing open and the user's state as it was.
    gQuickMatchInternational1 = gQuickMatchInternational2 = 0;
    PlayerClubId = 0;
    PlayerClass = 0;
    Press(btn_QuickMatch_Play);
    ASSERT_EQ(match.played.size(), 1u);
    EXPECT_EQ(match.played[0].m_HomeTeam, club1);
    EXPECT_EQ(match.played[0].m_AwayTeam, club2);
    EXPECT_EQ(match.playerClubDuring, club1);
    EXPECT_EQ(match.playerClassDuring, 2);
    EXPECT_EQ(PlayerClubId, 0);
    EXPECT_EQ(PlayerClass, 0);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(vek_ScreenName(), "startscreen");
    EXPECT_NE(pan_QuickMatch->gHidden, 0);
    SetMatchDaySeams(nullptr);
}

TEST_F(QuickMatchTest, TheSameSideTwiceDrawsAFreshPairing)
{
    TRecordingMatchDay match;
    SetMatchDaySeams(&match);
    open();
    gQuickMatchInternational1 = gQuickMatchInternational2 = 1;
    // The same nation on both sides, chosen by hand: no club on either.
    for (vek_TComboBox* nation : {cmb_QuickMatch_Nation1, cmb_QuickMatch_Nation2}) {
        nation->SelectItem(0);
        CheckInput(nullptr);
    }
    ASSERT_EQ(cmb_QuickMatch_Club1->SelectedItem(), -1);
    ASSERT_EQ(cmb_QuickMatch_Club2->SelectedItem(), -1);
    Press(btn_QuickMatch_Play);
    EXPECT_TRUE(match.played.empty());
    // The panel drew again: each side has a club chosen.
    EXPECT_GE(cmb_QuickMatch_Club1->SelectedItem(), 0);
    EXPECT_GE(cmb_QuickMatch_Club2->SelectedItem(), 0);
    EXPECT_TRUE(db.IsOpen());
    close();
    SetMatchDaySeams(nullptr);
}

TEST_F(QuickMatchTest, TheHealthRowsOfBothSides)
{
    open();
    const auto count = [](const std::string& sql) {
        TStatement st = db.Prepare(sql);
        return st.Next() ? st.Int(0) : -1;
    };
    // A club side and a nationality side (level 3), an existing row among them.
    const int club = count("SELECT id FROM club ORDER BY id LIMIT 1");
    const int nation = count("SELECT nationality FROM person WHERE club <> " + std::to_string(club) + " LIMIT 1");
    const int someone = count("SELECT id FROM person WHERE club = " + std::to_string(club) + " LIMIT 1");
    db.Query("DELETE FROM personhealth");
    db.Execute("INSERT INTO personhealth VALUES(?, 10, 20, 30, 0, 0, 0, 5, 9)", someone);
    TFixture f;
    f.m_Level = 3;
    f.m_HomeTeam = club;
    f.m_AwayTeam = nation;
    SetUpHealthTableForQuickMatch(f);
    const std::string sides =
        "(SELECT id FROM person WHERE club = " + std::to_string(club) + " OR nationality = " + std::to_string(nation) + ")";
    EXPECT_EQ(count("SELECT count(*) FROM personhealth"), count("SELECT count(*) FROM " + sides));
    EXPECT_EQ(count("SELECT count(*) FROM personhealth WHERE id NOT IN " + sides), 0);
    EXPECT_EQ(count("SELECT count(*) FROM personhealth WHERE energy < 85 OR energy > 100 OR confidence < 65 OR "
                    "confidence > 100 OR injurytype <> 0 OR injurylength <> 0"),
              0);
    // The existing row was updated, its free time kept.
    EXPECT_EQ(count("SELECT freetime FROM personhealth WHERE id = " + std::to_string(someone)), 20);
    EXPECT_GE(count("SELECT energy FROM personhealth WHERE id = " + std::to_string(someone)), 85);
    // A level outside 0..3 selects nobody.
    db.Query("DELETE FROM personhealth");
    f.m_Level = 4;
    SetUpHealthTableForQuickMatch(f);
    EXPECT_EQ(count("SELECT count(*) FROM personhealth"), 0);
    close();
}

} // namespace
