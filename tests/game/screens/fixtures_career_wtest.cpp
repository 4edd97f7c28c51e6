// The fixtures screen in a real window, as a person uses it: from the home
// screen of a new career of the default world, real clicks on Play until the
// day loop stops on the fixtures screen; the day's rows are drawn with the
// user's match in the selection colour; the arrows step the match days; the
// switch shows his club's season, whose dimmed arrows do nothing; and Play
// plays the day and brings the screen back with the scores of the tables.
#include "app/locale.h"
#include "game/model/competition.h"
#include "game/screens/fixtures_screen.h"
#include "game/screens/tournaments_screen.h"
#include "game/season/day_loop.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/fixtures_of_day.h"
#include "game/world/fixture_lists.h"
#include "gui/toolkit.h"
// Last: it brings X11's macros.
#include "career_window_support.h"

namespace {

const char* const kTitle = "Torvalo fixtures career test";

class FixturesCareerWindow : public CareerWindowTest {
protected:
    FixturesCareerWindow() : CareerWindowTest(kTitle) {}

    static int day(const TDateTime& d) { return TDateTime::Conv_Date2Julian(d); }
    // Dark (text) pixels along the middle of a table row.
    static int textPixels(const gamewindow::Shot& shot, vek_TTable* table, int row, int width)
    {
        const auto [x, y] = cell(table, row, 0, 0);
        int n = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int px = x; px < x + width; ++px) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(px, y + dy));
                n += c.r + c.g + c.b < 200;
            }
        return n;
    }
};

TEST_F(FixturesCareerWindow, PlayStopsOnTheDaysFixturesAndReturnsWithTheScores)
{
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareer("Fixtures"));
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));

    // Play until the day loop stops before a day of followed matches.
    for (int clicks = 0; clicks < 40 && vek_ScreenName() != "fixturescreen"; ++clicks) {
        ASSERT_NO_FATAL_FAILURE(click(btn_Play));
        for (int i = 0; i < 3; ++i) frame();
    }
    ASSERT_EQ(vek_ScreenName(), "fixturescreen");
    ASSERT_EQ(bFixturesToday, 1);
    const int rows = tbl_Fixtures->CountItems();
    ASSERT_GT(rows, 0);
    const int today = day(dateGame);
    EXPECT_EQ(day(dateViewFixtures), today);
    const std::string todayLabel = lbl_FixturesDate->GetText();
    EXPECT_EQ(todayLabel, TDateTime::Get_String(dateGame, "DDD DD MMM YYYY"));
    for (int i = 0; i < 5; ++i) frame();

    // Rows with text, and the user's row (his club plays today or not) in
    // the table's selection colour.
    const gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
    {
        const gamewindow::Shot shot(g);
        ASSERT_TRUE(shot.ok());
        shot.SavePng(testsupport::binDir() + "/../tests/fixtures_career_wtest.png");
        EXPECT_GT(textPixels(shot, tbl_Fixtures, 0, 500), 30);
        const int own = tbl_Fixtures->SelectedItem();
        const bool plays = count("SELECT count() FROM fixtures102 WHERE dateYY = " + std::to_string(dateGame.Year) +
                                 " AND dateMM = " + std::to_string(dateGame.Month) + " AND dateDD = " +
                                 std::to_string(dateGame.Day) + " AND (hometeam = " + std::to_string(PlayerClubId) +
                                 " OR awayteam = " + std::to_string(PlayerClubId) + ")") > 0;
        if (plays) {
            ASSERT_GE(own, 0);
            // The list is scrolled to his competition: the row moves by the offset.
            const auto [x, y] = cell(tbl_Fixtures, own, 0, 2);
            const int shownY = y + tbl_Fixtures->gOY;
            const int top = tbl_Fixtures->GetPanel()->gY + static_cast<int>(tbl_Fixtures->gY);
            EXPECT_GT(shownY, top);
            EXPECT_LT(shownY, top + static_cast<int>(tbl_Fixtures->gH));
            {
                const vek_RGB sel = tbl_Fixtures->gColour[1];
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, shownY));
                EXPECT_LT(std::abs(c.r - sel[0]) + std::abs(c.g - sel[1]) + std::abs(c.b - sel[2]), 60)
                    << gamewindow::RgbText(c);
            }
        } else {
            EXPECT_EQ(own, -1);
        }
    }

    // ">" shows the next match day, "-" today again.
    ASSERT_NO_FATAL_FAILURE(click(btn_FixturesNext));
    ASSERT_TRUE(framesUntil([&] { return day(dateViewFixtures) > today; }));
    EXPECT_NE(lbl_FixturesDate->GetText(), todayLabel);
    EXPECT_EQ(lbl_FixturesDate->GetText(), TDateTime::Get_String(dateViewFixtures, "DDD DD MMM YYYY"));
    EXPECT_EQ(FixturesToday(dateViewFixtures, kAnyResult, gFixtureSwitch), 1);
    ASSERT_NO_FATAL_FAILURE(click(btn_FixturesCurr));
    ASSERT_TRUE(framesUntil([&] { return day(dateViewFixtures) == today; }));
    EXPECT_EQ(lbl_FixturesDate->GetText(), todayLabel);
    EXPECT_EQ(tbl_Fixtures->CountItems(), rows);

    // The switch: his club's season; a click on the dimmed ">" changes nothing.
    ASSERT_TRUE(ViewClub);
    ASSERT_NO_FATAL_FAILURE(click(btn_FixturesSwitch));
    ASSERT_TRUE(framesUntil([] { return gClubFixtures == 1; }));
    EXPECT_EQ(btn_FixturesSwitch->gLabel->GetText(), ViewClub->m_Name);
    const int seasonRows = tbl_Fixtures->CountItems();
    EXPECT_GT(seasonRows, 10);
    const std::string firstRow = tbl_Fixtures->GetText(0, 0);
    EXPECT_EQ(btn_FixturesNext->gAlpha, 0.5f);
    ASSERT_NO_FATAL_FAILURE(click(btn_FixturesNext));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(day(dateViewFixtures), today);
    EXPECT_EQ(gClubFixtures, 1);
    EXPECT_EQ(tbl_Fixtures->CountItems(), seasonRows);
    EXPECT_EQ(tbl_Fixtures->GetText(0, 0), firstRow);
    ASSERT_NO_FATAL_FAILURE(click(btn_FixturesSwitch));
    ASSERT_TRUE(framesUntil([] { return gClubFixtures == 0; }));

    // Play from the fixtures screen: the day is played and the screen comes
    // back on it with the scores the fixture tables hold.
    ASSERT_NO_FATAL_FAILURE(click(btn_Play));
    ASSERT_TRUE(framesUntil([] { return bFixturesToday == 0 && vek_ScreenName() == "fixturescreen"; }));
    EXPECT_EQ(day(dateGame), today);
    ASSERT_EQ(tbl_Fixtures->CountItems(), rows);
    int r = 0;
    for (const auto& comp : GetCompetitionList(gFixtureSwitch)) {
        SelectFixtures(comp->m_Id, 0, dateGame.Year, dateGame.Month, dateGame.Day, 1, -1);
        for (const auto& f : TFixture::list) {
            ASSERT_LT(r, rows);
            EXPECT_EQ(tbl_Fixtures->GetData(r), f->m_Id);
            EXPECT_EQ(f->m_Result, 1) << "played";
            const std::string score = std::to_string(f->m_Score1) + "-" + std::to_string(f->m_Score2);
            EXPECT_NE(tbl_Fixtures->GetText(r, 4).find(score), std::string::npos)
                << tbl_Fixtures->GetText(r, 4) << " / " << score;
            ++r;
        }
    }
    EXPECT_EQ(r, rows);
}

} // namespace
