// The tournaments screen in a real window, with the game's own layouts and
// skin, on a career of the default world whose English leagues have played
// some weeks: the standings show their promotion shades, the right half the
// match day, and real clicks (xdotool) step the match days.
#include "app/globals.h"
#include "app/locale.h"
#include "app/random.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/competition.h"
#include "game/model/continent.h"
#include "game/model/news_item.h"
#include "game/model/person.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/league_fixtures.h"
#include "game/season/match_day.h"
#include "game/season/match_day_tables.h"
#include "game/season/quick_result.h"
#include "game/season/season_match_day.h"
#include "game/shell/dispatcher.h"
#include "game/world/competition_selections.h"
#include "game/world/person_tables.h"
#include "game/world/world_services.h"
#include "support/world_db.h"
#include "tournaments_window_support.h"

#include <cstdlib>

namespace {

using namespace guitest;

const char* const kTitle = "Torvalo tournaments window test";
constexpr int kPremier = 101, kFirst = 102;

class TournamentsWindow : public TournamentsWindowTest {
protected:
    TournamentsWindow() : TournamentsWindowTest(kTitle) {}

    void SetUp() override
    {
        TournamentsWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world_ = testsupport::WorldDb::CopyOf(testsupport::dataDir() + "Database/TVL4.db");
        db.Query("PRAGMA synchronous = OFF"); // a throw-away copy
        InstallWorldServices();
        InstallSeasonMatchDay();
        // Only England's two top leagues are played.
        db.Query("UPDATE competition SET simulate = (id IN (101, 102)); UPDATE club SET simulate = (nation = 1); "
                 "UPDATE person SET simulate = (club IN (SELECT id FROM club WHERE nation = 1)); "
                 "UPDATE nation SET simulate = (id = 1)");
        TNewsItem::SetUpNewsDatabase();
        dateGame.Set_DateSerial(2008, 6, 1);
        SeedRnd(7);
    }
    void TearDown() override
    {
        SetMatchDaySeams(nullptr);
        world_.reset();
        TournamentsWindowTest::TearDown();
    }
    // Both leagues generated and played until the First Division has had
    // six match days.
    void playSixWeeks()
    {
        for (int id : {kPremier, kFirst}) {
            SelectCompetitionsAll(1);
            const TCompetition::Ptr comp = TCompetition::SelectCompetition(id);
            ASSERT_TRUE(comp);
            CreateFixtures(*comp);
        }
        CreatePersonDataAll();
        SetUpTempPersonTableForQuickResult();
        SetUpTempPersonTableForQuickSelect();
        TPersonMatchStats::SetUpStatLists();
        for (int guard = 0; guard < 200 && count("SELECT count() FROM fixtures102 WHERE result = 1") < 6 * 12; ++guard) {
            PlayMatches(dateGame);
            dateGame = TDateTime::Add("D", 1, dateGame);
        }
        ASSERT_GE(count("SELECT count() FROM fixtures102 WHERE result = 1"), 6 * 12);
    }
    // The queued events through the program's dispatcher.
    static void dispatch() { CheckInput(nullptr); }
    // Dark (text) pixels in a strip across one row.
    static int textPixels(const PixmapPtr& shot, vek_TTable* table, int row)
    {
        const auto [x0, y] = cell(table, row, 0, 0);
        int n = 0;
        for (int dy = -5; dy <= 5; ++dy)
            for (int x = x0; x < x0 + 300; ++x) {
                const Rgb p = PixelAt(shot, x, y + dy);
                n += p.r + p.g + p.b < 200;
            }
        return n;
    }

    std::unique_ptr<testsupport::WorldDb> world_;
};

TEST_F(TournamentsWindow, StandingsShadedAndMatchDaysSteppedByClicks)
{
    playSixWeeks();
    // The user plays for a First Division club near the top (his row is
    // selected; a row further down would scroll the table).
    PlayerClubId = count("SELECT clubid FROM league102 ORDER BY points DESC LIMIT 1");
    PlayerId = count("SELECT id FROM person WHERE club = " + std::to_string(PlayerClubId) +
                     " AND classification = 0 ORDER BY id LIMIT 1");
    ASSERT_GT(PlayerId, 0);
    SetUpTournamentsGlobals();
    ClearDispatchTable();
    AddTournamentsDispatchRows();
    TContinent::SelectContinentsAll();
    SetUpScreen_Tournaments();
    dispatch();
    ASSERT_EQ(gTournamentsViewCompId, kFirst);
    ASSERT_EQ(tbl_Tournaments_LeagueTable->CountItems(), 24);
    ASSERT_GT(lst_Tournaments_Fixtures->CountItems(), 1);

    const std::string window = WindowId();
    ASSERT_FALSE(window.empty());
    PixmapPtr shot = DrawFrame();
    shot = DrawFrame();
    SavePixmapPNG(shot, testsupport::binDir() + "/../tests/tournaments_wtest.png");

    // Places 1-2 (promotion) yellow, 3-6 (play-offs) amber, the middle plain.
    // Sampled at the left edge of the played column, clear of its text.
    auto shade = [&](int row, uint32_t argb) {
        const auto [x, y] = cell(tbl_Tournaments_LeagueTable, row, 2, 2);
        return Near(shot, x, y, argb, 12);
    };
    EXPECT_TRUE(shade(0, 0xFFFFFF00));
    EXPECT_TRUE(shade(1, 0xFFFFFF00));
    EXPECT_TRUE(shade(2, 0xFFFFCD00));
    EXPECT_TRUE(shade(5, 0xFFFFCD00));
    const auto [px, py] = cell(tbl_Tournaments_LeagueTable, 10, 2, 2);
    const Rgb plain = PixelAt(shot, px, py);
    EXPECT_FALSE(plain.r > 200 && plain.g > 150 && plain.b < 60) << plain.r << "," << plain.g << "," << plain.b;
    // Standings rows and the match day's rows carry text.
    EXPECT_GT(textPixels(shot, tbl_Tournaments_LeagueTable, 0), 20);
    EXPECT_GT(textPixels(shot, lst_Tournaments_Fixtures, 0), 20);
    EXPECT_GT(textPixels(shot, lst_Tournaments_Fixtures, 1), 20);

    // A real click on ">" shows the next match day.
    const TDateTime before = dateViewFixtures;
    vek_TButton* next = btn_Tournaments_FixturesNext;
    const int bx = next->GetPanel()->gX + static_cast<int>(next->gX + next->gW / 2);
    const int by = next->GetPanel()->gY + static_cast<int>(next->gY + next->gH / 2);
    ASSERT_EQ(std::system(("xdotool mousemove --window " + window + " " + std::to_string(bx) + " " +
                           std::to_string(by))
                              .c_str()),
              0);
    ASSERT_TRUE(FramesUntil([&] { return MouseX() == bx && MouseY() == by; })) << "pointer did not arrive";
    ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
    ASSERT_TRUE(FramesUntil([] { return MouseDown(1); }));
    DrawFrame();
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    bool stepped = FramesUntil([&] {
        dispatch();
        return TDateTime::Conv_Date2Julian(dateViewFixtures) > TDateTime::Conv_Date2Julian(before);
    });
    EXPECT_TRUE(stepped);
    EXPECT_GT(lst_Tournaments_Fixtures->CountItems(), 1);

    // A user far down the table: his row is selected and scrolled to the top.
    EXPECT_EQ(tbl_Tournaments_LeagueTable->gOY, 0);
    PlayerClubId = tbl_Tournaments_LeagueTable->GetData(20);
    PlayerId = count("SELECT id FROM person WHERE club = " + std::to_string(PlayerClubId) +
                     " AND classification = 0 ORDER BY id LIMIT 1");
    UpdateTournamentsListTable(1);
    EXPECT_EQ(tbl_Tournaments_LeagueTable->SelectedItem(), 20);
    EXPECT_LT(tbl_Tournaments_LeagueTable->gOY, 0);
    // Ten rows down it stays where it is.
    PlayerClubId = tbl_Tournaments_LeagueTable->GetData(10);
    PlayerId = count("SELECT id FROM person WHERE club = " + std::to_string(PlayerClubId) +
                     " AND classification = 0 ORDER BY id LIMIT 1");
    tbl_Tournaments_LeagueTable->ShowItem(0);
    UpdateTournamentsListTable(1);
    EXPECT_EQ(tbl_Tournaments_LeagueTable->SelectedItem(), 10);
    EXPECT_EQ(tbl_Tournaments_LeagueTable->gOY, 0);
}

} // namespace
