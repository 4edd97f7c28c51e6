// The club screen in a real window, as a person uses it: from the home
// screen of a new career of the default world a click on Club shows his
// club (name, his league row selected, the squad); clicks in the title
// bar's club selector show another club; a click on a squad row selects
// that person; "Set as desired club" in the action box and a click on the
// message box's button store that club as his desired club.
#include "game/model/message_tip.h"
#include "game/screens/club_actions.h"
#include "game/screens/club_screen.h"
#include "game/screens/club_selectors.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_ui.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/screens/squad_selection.h"
#include "game/screens/squad_table.h"
#include "game/screens/tactics_editor.h"
#include "game/season/day_loop.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
// Last: it brings X11's macros.
#include "career_window_support.h"

#include <cstdlib>

namespace {

const char* const kTitle = "Torvalo club career test";

class ClubCareerWindow : public CareerWindowTest {
protected:
    ClubCareerWindow() : CareerWindowTest(kTitle) {}
};

TEST_F(ClubCareerWindow, HisClubAnotherClubASquadRowAndTheDesiredClub)
{
    // Real message boxes from here on, without the screens' tips.
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareerAtHome("Club"));

    // Club: his club with his league row selected and the squad.
    ASSERT_NO_FATAL_FAILURE(openHisClub());
    EXPECT_EQ(ViewClub->m_Id, PlayerClubId);
    EXPECT_EQ(lbl_Club_ClubName->GetText(), ViewClub->m_Name);
    ASSERT_GT(tbl_Club_League->CountItems(), 10);
    EXPECT_EQ(tbl_Club_League->GetData(tbl_Club_League->SelectedItem()), PlayerClubId);
    ASSERT_GT(tbl_Squad->CountItems(), 10);
    EXPECT_EQ(tbl_Squad->CountItems(), static_cast<int>(personlist.size()));
    for (int i = 0; i < 5; ++i) frame();
    const gamewindow::Geometry g = gamewindow::WindowGeometry(window_);
    {
        const gamewindow::Shot shot(g);
        ASSERT_TRUE(shot.ok());
        shot.SavePng(testsupport::binDir() + "/../tests/club_career_wtest.png");
        // Text on the squad's first row: light letters on the row colour.
        const auto [x, y] = cell(tbl_Squad, 0, 1, 0);
        int letters = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int px = x; px < x + 120; ++px) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(px, y + dy));
                letters += c.r + c.g + c.b > 600;
            }
        EXPECT_GT(letters, 20);
    }

    // The nation selector (his club's nation), then another club of it.
    ASSERT_FALSE(nationlist.empty());
    ASSERT_NO_FATAL_FAILURE(choose(cmb_Select_Nation, cmb_Select_Nation->SelectedItem()));
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_GT(clublist.size(), 2u);
    const int own = static_cast<int>(std::find(clublist.begin(), clublist.end(), std::to_string(PlayerClubId)) -
                                     clublist.begin());
    const int item = own == 1 ? 2 : 1;
    const int otherId = std::stoi(clublist[item]);
    ASSERT_NO_FATAL_FAILURE(choose(cmb_Select_Club, item));
    ASSERT_TRUE(framesUntil([&] { return ViewClub && ViewClub->m_Id == otherId; }));
    EXPECT_EQ(lbl_Club_ClubName->GetText(), ViewClub->m_Name);
    ASSERT_GT(tbl_Squad->CountItems(), 3);

    // A squad row.
    const auto [rx, ry] = cell(tbl_Squad, 2, 1, 10);
    ASSERT_NO_FATAL_FAILURE(click(rx, ry + tbl_Squad->gOY));
    ASSERT_TRUE(framesUntil([] { return tbl_Squad->SelectedItem() == 2; }));
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(std::to_string(ViewPerson->m_Id), personlist[2]);

    // "Set as desired club"; the notice's button is clicked while it shows
    // (a script in the background; Escape after it ends a box left open).
    ASSERT_EQ(cmb_Select_ClubAction->GetText(0), GetLocaleText("Set as desired club"));
    vek_TPanel* box = vek_GetPanel("pan_messageboxfore");
    ASSERT_NE(box, nullptr);
    const int bw = static_cast<int>(btn_MessageBox_Yes->gW), bh = static_cast<int>(btn_MessageBox_Yes->gH);
    const int okX = 400 - static_cast<int>(box->gW) / 2 + static_cast<int>(box->gW) / 2 - bw / 2 + bw / 2;
    const int okY = 300 - static_cast<int>(box->gH) / 2 + static_cast<int>(btn_MessageBox_Yes->gY) + bh / 2;
    const std::string script = "(sleep 5; xdotool mousemove --window " + window_ + " " + std::to_string(okX) + " " +
                               std::to_string(okY) + "; sleep 0.5; xdotool mousedown 1; sleep 0.3; xdotool mouseup 1;"
                               " sleep 4; xdotool key Escape) >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(script.c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(choose(cmb_Select_ClubAction, 0));
    ASSERT_TRUE(framesUntil([&] { return count("SELECT desiredclub FROM person WHERE id = " +
                                               std::to_string(PlayerId)) == otherId; }));
    EXPECT_EQ(cmb_Select_ClubAction->GetText(0), GetLocaleText("Unset as desired club"));
}

} // namespace
