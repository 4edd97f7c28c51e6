// From the home screen to the tournaments screen in a real window, as a
// person does it: a career of the default world is made and played on for
// some weeks through the day loop; then real clicks (xdotool) on the
// navigation button, the competition box and one of its items show another
// league, and a screenshot of the X server shows its standings with the
// promotion rows shaded and the match-day list beside them.
#include "game/screens/tournaments_screen.h"
#include "game/season/day_loop.h"
#include "game/shell/navigation.h"
// Last: it brings X11's macros.
#include "career_window_support.h"

#include <algorithm>

namespace {

const char* const kTitle = "Torvalo tournaments career test";
constexpr int kPremier = 101, kFirst = 102;

class TournamentsCareerWindow : public CareerWindowTest {
protected:
    TournamentsCareerWindow() : CareerWindowTest(kTitle) {}

};

using gamewindow::Rgb;
using gamewindow::RgbOf;
using gamewindow::RgbText;
using gamewindow::SameShade;
using gamewindow::Yellowish;

TEST_F(TournamentsCareerWindow, HomeToALeagueWithShadedPromotionRows)
{
    // A footballer at a First Division club of England; only England's
    // football is simulated.
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareer("Tournaments"));

    // Some weeks of the season through the day loop (the play button's).
    for (int turn = 0; turn < 400 && count("SELECT count() FROM fixtures101 WHERE result = 1") < 5 * 10; ++turn)
        PlayTime(0);
    ASSERT_GE(count("SELECT count() FROM fixtures101 WHERE result = 1"), 5 * 10);

    // The home screen, then the navigation button.
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    const auto [nx, ny] = middle(btn_Tournaments);
    click(nx, ny);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "tournamentscreen"; }));
    // It opens on his club's league.
    EXPECT_EQ(gTournamentsViewCompId, kFirst);

    // The competition box, then the Premier Division in its list.
    const auto premier = std::find(complist.begin(), complist.end(), std::to_string(kPremier));
    ASSERT_NE(premier, complist.end());
    const int item = static_cast<int>(premier - complist.begin());
    const auto [cx, cy] = middle(cmb_Tournaments_Competitions);
    click(cx, cy);
    vek_TComboMenu* menu = cmb_Tournaments_Competitions->gMenu;
    ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
    vek_TTable* list = menu->gTable;
    click(static_cast<int>(menu->gX + list->gX) + 30,
          static_cast<int>(menu->gY + list->gY) + item * (list->gIH + 2) + list->gIH / 2);
    ASSERT_TRUE(framesUntil([] { return gTournamentsViewCompId == kPremier; }));
    for (int i = 0; i < 5; ++i) frame();

    ASSERT_EQ(tbl_Tournaments_LeagueTable->CountItems(), 20);
    ASSERT_GT(lst_Tournaments_Fixtures->CountItems(), 1);
    const gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
    const gamewindow::Shot shot(g);
    ASSERT_TRUE(shot.ok());
    // Kept beside the test programs for a look.
    shot.SavePng(testsupport::binDir() + "/../tests/tournaments_career_wtest.png");
    auto at = [&](std::pair<int, int> p) { return RgbOf(shot.at(p.first, p.second)); };

    // Places 1-3 lead to one competition, 4-5 to another: two shades of
    // yellow, the darker one with less green; the middle of the table none.
    const Rgb first = at(cell(tbl_Tournaments_LeagueTable, 0, 2, 2));
    const Rgb third = at(cell(tbl_Tournaments_LeagueTable, 2, 2, 2));
    const Rgb fourth = at(cell(tbl_Tournaments_LeagueTable, 3, 2, 2));
    const Rgb fifth = at(cell(tbl_Tournaments_LeagueTable, 4, 2, 2));
    const Rgb middleRow = at(cell(tbl_Tournaments_LeagueTable, 10, 2, 2));
    for (const Rgb& c : {first, third, fourth, fifth}) EXPECT_TRUE(Yellowish(c)) << RgbText(c);
    EXPECT_TRUE(SameShade(first, third)) << RgbText(first) << " / " << RgbText(third);
    EXPECT_TRUE(SameShade(fourth, fifth)) << RgbText(fourth) << " / " << RgbText(fifth);
    EXPECT_GT(first.g - fourth.g, 20) << RgbText(first) << " / " << RgbText(fourth);
    EXPECT_FALSE(Yellowish(middleRow)) << RgbText(middleRow);

    // The match-day list: its date row and matches carry text.
    int dark = 0;
    const auto [fx, fy] = cell(lst_Tournaments_Fixtures, 1, 0, 0);
    for (int y = fy - 5; y <= fy + 5; ++y)
        for (int x = fx; x < fx + 300; ++x) {
            const Rgb c = RgbOf(shot.at(x, y));
            dark += c.r + c.g + c.b < 200;
        }
    EXPECT_GT(dark, 20);
}

} // namespace
