// From the home screen to the person screen in a real window: a career of
// the default world is made; the home screen shows the user's card and
// health bars in their colours; real clicks (xdotool) on the navigation's
// Person button show his six panels, the "+" button flips the abilities to
// their table, and a boot colour picked in the details combo (with a boot
// deal) is stored in his row.
#include "game/ports.h"
#include "game/screens/person_panels.h"
#include "game/screens/person_screen.h"
#include "game/shell/shell_career_ui.h"
// Last: it brings X11's macros (None, Success), which would clash with
// names above.
#include "career_window_support.h"

namespace {

const char* const kTitle = "Torvalo person career test";

// The shell's screens port with the health panel's confidence bar; tips and
// questions keep the shell's quiet answers.
class TPersonTestUi : public TShellCareerUi {
public:
    void ShowConfidence(int personId, int value, const std::string& text) override
    {
        ShowConfidenceBar(personId, value, text);
    }
};

class PersonCareerWindow : public CareerWindowTest {
protected:
    PersonCareerWindow() : CareerWindowTest(kTitle) {}

    void SetUp() override
    {
        CareerWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SetScreens(&ui_);
    }
    void TearDown() override
    {
        SetScreens(nullptr);
        CareerWindowTest::TearDown();
    }

    // A point inside the filled part of a bar (its first tenth).
    static std::pair<int, int> filled(vek_TProgressBar* bar)
    {
        return {bar->GetPanel()->gX + bar->AbsoluteX() + 6,
                bar->GetPanel()->gY + bar->AbsoluteY() + static_cast<int>(bar->gH) / 2};
    }

    TPersonTestUi ui_;
};

using gamewindow::Rgb;
using gamewindow::RgbOf;
using gamewindow::RgbText;

TEST_F(PersonCareerWindow, HomeCardThenPersonScreenByRealClicks)
{
    ASSERT_NO_FATAL_FAILURE(StartEnglishCareer("Person", 5, "Person"));
    // Health values whose bars have a known colour, and a boot deal.
    const std::string me = std::to_string(PlayerId);
    db.Execute("UPDATE personhealth SET energy = 95, gambling = 60, alcohol = 60, drugs = 60 WHERE id = ?", PlayerId);
    db.Execute("UPDATE sponsor SET amount = 20000 WHERE id = 1");
    db.Execute("UPDATE person SET bootcol = 0 WHERE id = ?", PlayerId);
    db.Execute("UPDATE messagetips SET seentip = 1");

    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_NE(pan_PersonHealth, nullptr);
    EXPECT_EQ(lbl_Person_Name->GetText(), "Window Person");
    {
        const gamewindow::Shot shot(gamewindow::WindowGeometry(window_));
        ASSERT_TRUE(shot.ok());
        shot.SavePng(testsupport::binDir() + "/../tests/person_home_wtest.png");
        auto at = [&](std::pair<int, int> p) { return RgbOf(shot.at(p.first, p.second)); };
        const Rgb energy = at(filled(prg_PersonHealth_Energy));
        const Rgb gambling = at(filled(prg_PersonHealth_Gambling));
        const Rgb alcohol = at(filled(prg_PersonHealth_Alcohol));
        EXPECT_TRUE(energy.g > energy.r + 60 && energy.g > energy.b + 60) << RgbText(energy);
        EXPECT_TRUE(gambling.b > gambling.g + 60 && gambling.r > gambling.g + 40) << RgbText(gambling);
        EXPECT_TRUE(alcohol.r > 160 && alcohol.g > 100 && alcohol.b < 90) << RgbText(alcohol);
    }

    // The navigation's Person button.
    const auto [px, py] = middle(btn_Person);
    click(px, py);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "personscreen"; }));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(ViewPerson->m_Id, PlayerId);
    EXPECT_EQ(tbl_Person_Stats->CountItems(), 5);
    EXPECT_GT(tbl_Person_Contract->CountItems(), 8);
    EXPECT_GT(tbl_Person_Details->CountItems(), 15);
    for (vek_TGadget* panel : {static_cast<vek_TGadget*>(pan_PersonProfile), static_cast<vek_TGadget*>(pan_PersonHealth),
                               static_cast<vek_TGadget*>(pan_PersonAbilities)})
        EXPECT_EQ(panel->gHidden, 0);
    {
        const gamewindow::Shot shot(gamewindow::WindowGeometry(window_));
        ASSERT_TRUE(shot.ok());
        shot.SavePng(testsupport::binDir() + "/../tests/person_screen_wtest.png");
        // The statistics and details tables carry text: the game's colours
        // (its start-up's) draw light letters on the rows.
        int light = 0;
        vek_TTable* t = tbl_Person_Details;
        const int x0 = t->GetPanel()->gX + static_cast<int>(t->gX), y0 = t->GetPanel()->gY + static_cast<int>(t->gY);
        for (int y = y0; y < y0 + 60; ++y)
            for (int x = x0; x < x0 + 200; ++x) {
                const Rgb c = RgbOf(shot.at(x, y));
                light += c.r + c.g + c.b > 600;
            }
        EXPECT_GT(light, 40);
    }

    // "+": the abilities as a table.
    const auto [vx, vy] = middle(btn_Person_AbilityView);
    click(vx, vy);
    ASSERT_TRUE(framesUntil([] { return gAbilityView == 1; }));
    EXPECT_EQ(tbl_Person_Abilities->gHidden, 0);
    EXPECT_NE(prg_Person_Ability[0]->gHidden, 0);

    // A boot colour from the details combo is stored.
    const auto [bx, by] = middle(cmb_BootCol1);
    click(bx, by);
    vek_TComboMenu* menu = cmb_BootCol1->gMenu;
    ASSERT_TRUE(framesUntil([&] { return menu->gHidden == 0; }));
    vek_TTable* list = menu->gTable;
    const int item = 4;
    click(static_cast<int>(menu->gX + list->gX) + 30,
          static_cast<int>(menu->gY + list->gY) + item * (list->gIH + 2) + list->gIH / 2);
    ASSERT_TRUE(framesUntil([&] { return count("SELECT bootcol FROM person WHERE id = " + me) == item; }));
}

} // namespace
