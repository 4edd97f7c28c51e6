// From the club screen to the person screen and back in a real window: from
// the home screen of a new career a click on Club shows his club; a click on
// a squad row puts that person on the profile card; the card's person button
// shows that person's screen (his six panels), whose club button returns to
// the club screen; the squad panel's person button opens the person screen
// too.
#include "game/model/message_tip.h"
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

#include <algorithm>
// Last: it brings X11's macros.
#include "career_window_support.h"

namespace {

class PersonClubCareerWindow : public CareerWindowTest {
protected:
    PersonClubCareerWindow() : CareerWindowTest("Torvalo person club career test") {}

    // Text pixels (light letters on the dark skin) in a box of a shot.
    static int lightPixels(const gamewindow::Shot& shot, int x0, int y0, int w, int h)
    {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, y));
                n += c.r + c.g + c.b > 600;
            }
        return n;
    }
    static int lightPixels(const gamewindow::Shot& shot, vek_TGadget* g)
    {
        return lightPixels(shot, g->GetPanel()->gX + g->AbsoluteX(), g->GetPanel()->gY + g->AbsoluteY(),
                           static_cast<int>(g->gW), static_cast<int>(g->gH));
    }
    gamewindow::Shot shot(const char* keepAs)
    {
        for (int i = 0; i < 5; ++i) frame();
        gamewindow::Shot s(gamewindow::WindowGeometry(window_));
        if (s.ok()) s.SavePng(testsupport::binDir() + "/../tests/" + keepAs + ".png");
        return s;
    }
};

TEST_F(PersonClubCareerWindow, SquadRowCardButtonsAndBack)
{
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareerAtHome("PersonClub"));

    ASSERT_NO_FATAL_FAILURE(openHisClub());
    ASSERT_EQ(ViewClub->m_Id, PlayerClubId);
    ASSERT_GT(tbl_Squad->CountItems(), 10);
    ASSERT_EQ(pan_PersonProfile->gHidden, 0);

    // A squad row (not the user's): he is on the card.
    int row = 3;
    if (personlist[static_cast<std::size_t>(row)] == std::to_string(PlayerId)) row = 4;
    const int otherId = std::stoi(personlist[static_cast<std::size_t>(row)]);
    const auto [rx, ry] = cell(tbl_Squad, row, 1, 10);
    ASSERT_NO_FATAL_FAILURE(click(rx, ry + tbl_Squad->gOY));
    ASSERT_TRUE(framesUntil([&] { return ViewPerson && ViewPerson->m_Id == otherId; }));
    const std::string name = ViewPerson->GetFullName();
    EXPECT_EQ(tbl_Squad->SelectedItem(), row);
    EXPECT_EQ(lbl_Person_Name->GetText(), name);
    {
        const gamewindow::Shot s = shot("person_club_card_wtest");
        ASSERT_TRUE(s.ok());
        EXPECT_GT(lightPixels(s, lbl_Person_Name), 10);
    }

    // The card's person button: that person's screen with his panels.
    ASSERT_EQ(btn_Person_ProfView->gHidden, 0);
    ASSERT_NO_FATAL_FAILURE(click(btn_Person_ProfView));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "personscreen"; }));
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(ViewPerson->m_Id, otherId);
    EXPECT_EQ(lbl_Person_Name->GetText(), name);
    EXPECT_GT(tbl_Person_Details->CountItems(), 15);
    EXPECT_GT(tbl_Person_Contract->CountItems(), 8);
    EXPECT_EQ(tbl_Person_Stats->CountItems(), 5);
    EXPECT_EQ(btn_Person_ProfClub->gHidden, 0);
    EXPECT_NE(btn_Person_ProfView->gHidden, 0);
    {
        const gamewindow::Shot s = shot("person_club_person_wtest");
        ASSERT_TRUE(s.ok());
        EXPECT_GT(lightPixels(s, lbl_Person_Name), 10);
        // His ability bars are drawn (coloured, not the panel's grey).
        int coloured = 0;
        for (vek_TProgressBar* bar : prg_Person_Ability) {
            if (!bar || bar->gHidden) continue;
            const gamewindow::Rgb c = gamewindow::RgbOf(s.at(bar->GetPanel()->gX + bar->AbsoluteX() + 10,
                                                             bar->GetPanel()->gY + bar->AbsoluteY() +
                                                                 static_cast<int>(bar->gH) / 2));
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
        }
        EXPECT_GE(coloured, 15);
    }

    // Its club button: back to the club screen, the same person on the card.
    ASSERT_NO_FATAL_FAILURE(click(btn_Person_ProfClub));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "clubscreen"; }));
    EXPECT_EQ(ViewClub->m_Id, PlayerClubId);
    ASSERT_TRUE(ViewPerson);
    EXPECT_EQ(ViewPerson->m_Id, otherId);
    EXPECT_EQ(lbl_Person_Name->GetText(), name);
    EXPECT_EQ(btn_Person_ProfView->gHidden, 0);
    EXPECT_GT(tbl_Squad->CountItems(), 10);

    // The squad panel's person button opens the person screen as well.
    ASSERT_EQ(btn_Squad_ProfPerson->gHidden, 0);
    ASSERT_NO_FATAL_FAILURE(click(btn_Squad_ProfPerson));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "personscreen"; }));
    EXPECT_EQ(ViewPerson->m_Id, otherId);
}

} // namespace
