// The kit screen headless on a career of the small test world: the gadgets
// from the layouts, the kit-pair walk over the kit files present, the
// controls captions through the dispatcher in and outside team mode, and
// the names of the two team panels.
#include "app/locale.h"
#include "game/screens/controller_settings.h"
#include "game/screens/kit_screen.h"
#include "game/shell/dispatcher.h"
#include "game/worldcore/db_helpers.h"
#include "gui/gui_test_support.h"
#include "gui/toolkit.h"
#include "modal_test_support.h"
#include "platform/filesystem.h"
#include "support/career_db.h"
#include "kit_screen_test_support.h"

#include <gtest/gtest.h>

namespace {

using modaltest::Caption;

// Each test starts with freshly loaded layouts, a new career whose player's club is at home, and
// the dispatcher rows of the kit screen alone. The tests adjust gKitMatch, set the screen up or
// call DisplayNames, press gadgets, then read back PlayerClubId, kitchoices, captions or the
// matchoptions table. gKitMatch and the controller settings pointer outlive a test, so TearDown
// resets both.
class KitScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal ASSERT inside the helper only returns from the helper; this wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(kittest::LoadKitScreen());
        ASSERT_TRUE(career_.Create());
        // With no joystick the device cycle skips 1, so it runs 0, 2, 3, 0.
        settings_.joystickPresent = [] { return false; };
        SetControllerSettings(&settings_);
        UpdateDatabaseInt("matchoptions", "joytype", 0, 1);
        gKitMatch = TKitScreenMatch{};
        gKitMatch.homeTeam = PlayerClubId;
        // The opponent must be another club: club 1 meets club 2, any other club meets club 1.
        gKitMatch.awayTeam = PlayerClubId == 1 ? 2 : 1;
        gKitMatch.name1 = "Home Club";
        gKitMatch.name2 = "Away Club";
    }
    void TearDown() override
    {
        // The global points at this fixture's settings_ member, which dies with the fixture.
        SetControllerSettings(nullptr);
        gKitMatch = TKitScreenMatch{};
    }
    static void Press(vek_TGadget* g)
    {
        modaltest::Select(g);
        CheckInput(nullptr);
    }
    static void WriteKits(int team, std::initializer_list<int> kits)
    {
        CreateDir(gSaveLoc + "Images/Temp", true);
        // All three kits go first, so files left by an earlier test cannot add pairs to the walk.
        for (int k = 0; k < 3; ++k) DeleteFile(KitTexturePath(team, k));
        for (int k : kits) testsupport::writeFile(KitTexturePath(team, k), "png");
    }
    testsupport::TestCareer career_;
    TControllerSettings settings_;
};

TEST_F(KitScreenTest, GadgetsAndTheKitPairWalkOverTheFilesPresent)
{
    ASSERT_NE(pan_KitSelect, nullptr);
    ASSERT_NE(btn_KitSelectChange, nullptr);
    ASSERT_NE(btn_JoyControl2, nullptr);
    EXPECT_EQ(static_cast<int>(pan_KitSelect->gW), 780);
    // The second icon's place comes from the panel width: 780 - 42 = 738.
    EXPECT_EQ(static_cast<int>(btn_JoyControl2->gX), 738);
    ASSERT_NE(lbl_Match_Team1, nullptr);
    ASSERT_NE(btn_MatchPlay, nullptr);
    // The match's play button stands under the career's play button (606..670 x 548..580).
    ASSERT_NE(pan_NavMatch, nullptr);
    EXPECT_EQ(static_cast<int>(btn_MatchPlay->gX), 186);
    // A gadget's gX counts from its panel, so the sums are screen positions. Together the two
    // checks make the button span x = 638, the middle of 606..670.
    EXPECT_LE(pan_NavMatch->gX + btn_MatchPlay->gX, 638);
    EXPECT_GE(pan_NavMatch->gX + btn_MatchPlay->gX + btn_MatchPlay->gW, 638);
    EXPECT_EQ(pan_NavMatch->gY + btn_MatchPlay->gY, 548);

    WriteKits(1, {0, 1});
    WriteKits(2, {0, 1, 2});
    SetUpScreen_Kit();
    EXPECT_EQ(vek_ScreenName(), "kitscreen");
    // Setting up the screen has already chosen the first pair, so six presses give seven entries.
    std::vector<int> seen{kitchoices};
    for (int i = 0; i < 6; ++i) {
        Press(btn_KitSelectChange);
        seen.push_back(kitchoices);
    }
    // Team 1's third kit is missing: pairs 6, 7, 8 are left out.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    // Two steps from pair 0 reach pair 2: 2 / 3 = 0 for team 1 and 2 % 3 = 2 for team 2.
    Press(btn_KitSelectChange);
    Press(btn_KitSelectChange);
    EXPECT_EQ(gKitMatch.Kit1, 0);
    EXPECT_EQ(gKitMatch.Kit2, 2);
    FreeKitScreen();
}

TEST_F(KitScreenTest, OutsideTeamModeOnlyTheUsersSideChanges)
{
    SetUpScreen_Kit();
    EXPECT_FLOAT_EQ(btn_Controls1->gAlpha, 1.0f);
    EXPECT_FLOAT_EQ(btn_Controls2->gAlpha, 0.5f);
    EXPECT_EQ(Caption(btn_Controls1), "Human");
    EXPECT_EQ(Caption(btn_Controls2), "Computer");
    const int user = PlayerClubId;
    Press(btn_JoyControl2);
    Press(btn_JoyControl1);
    EXPECT_EQ(PlayerClubId, user);
    // The dimmed caption does not step the device; the user's does, past
    // the joystick that is not there.
    Press(btn_Controls2);
    EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), 0);
    Press(btn_Controls1);
    EXPECT_EQ(GetDatabaseInt("joytype", "matchoptions", 1), 2);
    // The settings object must agree with the stored joytype.
    EXPECT_EQ(settings_.DeviceType(), 2);
    FreeKitScreen();
}

TEST_F(KitScreenTest, InTeamModeEitherTeamOrNone)
{
    gKitMatch.teamMode = 1;
    SetUpScreen_Kit();
    // Both ids are kept from the match because the presses below change PlayerClubId, even to 0.
    const int home = gKitMatch.homeTeam, away = gKitMatch.awayTeam;
    Press(btn_JoyControl2);
    EXPECT_EQ(PlayerClubId, away);
    EXPECT_EQ(Caption(btn_Controls1), "Computer");
    EXPECT_EQ(Caption(btn_Controls2), "Human");
    Press(btn_JoyControl2);
    EXPECT_EQ(PlayerClubId, 0);
    EXPECT_EQ(Caption(btn_Controls1), "Computer");
    EXPECT_EQ(Caption(btn_Controls2), "Computer");
    Press(btn_JoyControl1);
    EXPECT_EQ(PlayerClubId, home);
    FreeKitScreen();
}

TEST_F(KitScreenTest, TeamNames)
{
    // Both names have 23 characters, one over the limit: without a short name the first is cut to
    // 22, while the second gives way to its short name.
    gKitMatch.name1 = std::string(22, 'a') + "b";
    gKitMatch.name2 = std::string(23, 'c');
    gKitMatch.shortName2 = "Short C";
    DisplayNames();
    EXPECT_EQ(lbl_Match_Team1->GetText(), std::string(22, 'a'));
    EXPECT_EQ(lbl_Match_Team2->GetText(), "Short C");
    gKitMatch.matchType = 6;
    DisplayNames();
    EXPECT_EQ(lbl_Match_Team1->GetText(), "Team A");
    EXPECT_EQ(lbl_Match_Team2->GetText(), "Team B");
}

} // namespace
