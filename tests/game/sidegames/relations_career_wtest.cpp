// The relations screen in a real window: from the home screen a click on
// Relationships shows the eight bars in their traffic-light colours and the
// pictures; "Praise" picked in the fans box prints the story in the
// newspaper, and once it is closed the fans bar and the career database's
// row read 5 more; the family button plays the small slot machine, which
// comes back by itself, with the spend-time buttons dimmed and the free time
// lowered in the database.
#include "app/program_constants.h"
#include "game/life/relationships.h"
#include "game/screens/club_screen.h"
#include "game/screens/newspaper.h"
#include "game/screens/person_panels.h"
#include "game/screens/relations_screen.h"
#include "game/sidegames/casino.h"
#include "game/sidegames/slot_machine.h"
#include "game/shell/shell_hooks.h"
#include "gui/toolkit.h"
// Last: it brings X11's macros.
#include "../screens/life_window_support.h"

#include <algorithm>
#include <set>

namespace {

class RelationsCareerWindow : public LifeWindowTest {
protected:
    RelationsCareerWindow() : LifeWindowTest("Torvalo relations career test") {}

    static float stored(int row)
    {
        TStatement st = db.Prepare("SELECT relationship FROM relations WHERE id = ?", row);
        return st.Ok() && st.Next() ? static_cast<float>(st.Double(0)) : -1.0f;
    }
    static float freeTime()
    {
        TStatement st = db.Prepare("SELECT freetime FROM personhealth WHERE id = ?", PlayerId);
        return st.Ok() && st.Next() ? static_cast<float>(st.Double(0)) : -1.0f;
    }
};

TEST_F(RelationsCareerWindow, BarsPraiseAndSpendTime)
{
    startCareer("Relations");
    // A value in each colour band: red, orange, yellow, green.
    struct Bar {
        int row;
        vek_TProgressBar** bar;
        float value;
    };
    const Bar bars[] = {{Relation::Boss, &prg_Boss, 20},       {Relation::Team, &prg_Team, 50},
                        {Relation::Fans, &prg_Fans, 50},       {Relation::Sponsors, &prg_Sponsors, 95},
                        {Relation::Family, &prg_Family, 92},   {Relation::Friends, &prg_Friends, 70},
                        {Relation::Girlfriend, &prg_Girlfriend, 30}, {Relation::Media, &prg_Media, 60}};
    for (const Bar& b : bars) db.Execute("UPDATE relations SET relationship = ? WHERE id = ?", b.value, b.row);
    db.Execute("UPDATE personhealth SET freetime = ? WHERE id = ?", cTimeSpend + 15.0f, PlayerId);

    click(middle(btn_Relations));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "relationscreen"; }));
    {
        for (int i = 0; i < 5; ++i) frame();
        const gamewindow::Shot shot = screenshot("relations_career_wtest");
        ASSERT_TRUE(shot.ok());
        for (const Bar& b : bars) {
            vek_TProgressBar* bar = *b.bar;
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->GetPanel()->gHidden, 0);
            EXPECT_EQ(bar->GetValue(), static_cast<int>(b.value));
            const gamewindow::Rgb c = gamewindow::RgbOf(
                shot.at(bar->GetPanel()->gX + bar->AbsoluteX() + 5,
                        bar->GetPanel()->gY + bar->AbsoluteY() + static_cast<int>(bar->gH) / 2));
            if (b.value > 90) {
                EXPECT_TRUE(c.g > 180 && c.r < 90) << b.row << ": " << gamewindow::RgbText(c);
            } else {
                // Red with green rising with the value: 20 dark orange, 90 yellow.
                const int green = static_cast<int>(b.value * 2.55f);
                EXPECT_TRUE(c.r > 180 && std::abs(c.g - green) < 50 && c.b < 90)
                    << b.row << ": " << gamewindow::RgbText(c) << " for " << b.value;
            }
        }
        // Each panel shows its picture: many colours in its canvas.
        for (vek_TCanvas* canvas : {can_ImgBoss, can_ImgTeam, can_ImgFans, can_ImgSponsors, can_ImgFamily,
                                    can_ImgFriends, can_ImgGirlfriend, can_ImgMedia}) {
            ASSERT_NE(canvas, nullptr);
            const int x0 = canvas->GetPanel()->gX + canvas->AbsoluteX(), y0 = canvas->GetPanel()->gY + canvas->AbsoluteY();
            std::set<uint32_t> colours;
            for (int y = y0 + 2; y < y0 + static_cast<int>(canvas->gH) - 2; y += 3)
                for (int x = x0 + 2; x < x0 + static_cast<int>(canvas->gW) - 2; x += 3) colours.insert(shot.at(x, y));
            EXPECT_GT(colours.size(), 8u) << canvas->gName;
        }
    }

    // Praise for the fans: the newspaper, then the bar and the row at 55.
    ASSERT_EQ(cmb_Actions_Fans->gHidden, 0);
    ASSERT_NO_FATAL_FAILURE(choose(cmb_Actions_Fans, 0));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "newspaperscreen"; }));
    for (int i = 0; i < 5; ++i) frame();
    screenshot("relations_newspaper_wtest");
    ASSERT_NE(btn_PlayNewsPaper, nullptr);
    click(middle(btn_PlayNewsPaper));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "relationscreen"; }));
    EXPECT_FLOAT_EQ(stored(Relation::Fans), 55.0f);
    EXPECT_EQ(prg_Fans->GetValue(), 55);

    // The family button: the small slot machine turns and returns by itself.
    const float before = freeTime();
    ASSERT_GE(before, cTimeSpend);
    ASSERT_FLOAT_EQ(btn_Actions_Family->gAlpha, 1.0f);
    click(middle(btn_Actions_Family));
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "slotmachinescreen"; }));
    EXPECT_NE(gameSlotMachine.minislots, 0);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "relationscreen"; }, 4000));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FLOAT_EQ(freeTime(), before - cTimeSpend);
    for (vek_TButton* b : {btn_Actions_Team, btn_Actions_Fans, btn_Actions_Family, btn_Actions_Friends,
                           btn_Actions_Girlfriend})
        EXPECT_FLOAT_EQ(b->gAlpha, 0.5f) << b->gName;
}

} // namespace
