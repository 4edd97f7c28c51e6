// The kit screen's rules: the kit-pair walk, the controls captions and
// icons, who controls which team, the team names, the device cycle, the
// models' turning and the icon placement.
#include "game/screens/kit_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const TKitsPresent kAll{true, true, true};

std::vector<int> Walk(int presses, const TKitsPresent& t1, const TKitsPresent& t2)
{
    std::vector<int> seen;
    int c = NextKitChoice(-1, t1, t2);
    seen.push_back(c);
    for (int i = 0; i < presses; ++i) seen.push_back(c = NextKitChoice(c, t1, t2));
    return seen;
}

TEST(KitRules, TheNinePairsInOrderAndBackToTheFirst)
{
    const auto seen = Walk(9, kAll, kAll);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // Team 1 wears choice / 3, team 2 choice % 3.
    EXPECT_EQ(KitOfTeam1(5), 1);
    EXPECT_EQ(KitOfTeam2(5), 2);
    EXPECT_EQ(KitOfTeam1(7), 2);
    EXPECT_EQ(KitOfTeam2(7), 1);
}

TEST(KitRules, MissingKitsSkipTheirPairsButKitZeroNever)
{
    // Team 1's third kit missing: pairs 6, 7, 8 are skipped.
    EXPECT_EQ(Walk(6, {true, true, false}, kAll), (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    // Team 2's second kit missing: pairs 1, 4, 7.
    EXPECT_EQ(Walk(6, kAll, {true, false, true}), (std::vector<int>{0, 2, 3, 5, 6, 8, 0}));
    // Nothing present at all, not even kit 0: kit 0 still is used, so the
    // walk ends on pair 0 every time.
    EXPECT_EQ(Walk(3, {false, false, false}, {false, false, false}), (std::vector<int>{0, 0, 0, 0}));
    // A stale choice out of range starts again at the first pair.
    EXPECT_EQ(NextKitChoice(42, kAll, kAll), 0);
}

TEST(KitRules, ControlsCaptionsAndIconsFollowTheUsersClub)
{
    struct Case {
        int user, device;
        const char *cap1, *cap2, *icon1, *icon2;
    };
    const Case cases[] = {
        {10, kDeviceKeyboard, "Human", "Computer", "Keyboard", "CPU"},
        {20, kDeviceMouse, "Computer", "Human", "CPU", "Mouse"},
        {20, kDeviceJoystick, "Computer", "Human", "CPU", "Joystick"},
        {10, kDeviceKeyboardMouse, "Human", "Computer", "KeyboardMouse", "CPU"},
        {0, kDeviceKeyboard, "Computer", "Computer", "CPU", "CPU"},
    };
    for (const Case& c : cases) {
        const TControlsView v = ControlsView(c.user, 10, 20, c.device);
        SCOPED_TRACE(c.user);
        EXPECT_EQ(v.caption1, c.cap1);
        EXPECT_EQ(v.caption2, c.cap2);
        EXPECT_EQ(v.icon1, std::string("Skin/Graphics/Buttons/") + c.icon1 + ".png");
        EXPECT_EQ(v.icon2, std::string("Skin/Graphics/Buttons/") + c.icon2 + ".png");
    }
}

TEST(KitRules, TeamControllerSwitchesHumanAndComputerOnlyWhenBothUsable)
{
    // Quick match: away icon takes the away team; again gives it back to
    // the computer (computer against computer); home icon takes home.
    int user = 10;
    user = TeamControllerPress(2, user, 10, 20, true);
    EXPECT_EQ(user, 20);
    user = TeamControllerPress(2, user, 10, 20, true);
    EXPECT_EQ(user, 0);
    EXPECT_EQ(ControlsView(user, 10, 20, 0).caption1, "Computer");
    EXPECT_EQ(ControlsView(user, 10, 20, 0).caption2, "Computer");
    user = TeamControllerPress(1, user, 10, 20, true);
    EXPECT_EQ(user, 10);
    // Outside team mode the other team's button is dimmed and the icons
    // change nothing.
    EXPECT_EQ(DimmedControlsButton(0, 10, 10), 2);
    EXPECT_EQ(DimmedControlsButton(0, 20, 10), 1);
    EXPECT_EQ(DimmedControlsButton(1, 20, 10), 0);
    EXPECT_EQ(TeamControllerPress(2, 10, 10, 20, false), 10);
    EXPECT_EQ(TeamControllerPress(1, 10, 10, 20, false), 10);
    // A caption steps the device only on the user's usable side.
    EXPECT_TRUE(ControlsChangeSteps(1, 10, 10, 20, true));
    EXPECT_FALSE(ControlsChangeSteps(2, 10, 10, 20, true));
    EXPECT_FALSE(ControlsChangeSteps(1, 10, 10, 20, false));
    EXPECT_FALSE(ControlsChangeSteps(1, 0, 10, 20, true));
}

TEST(KitRules, DeviceCycleWithAndWithoutJoystick)
{
    std::vector<int> with{0}, without{0};
    for (int i = 0; i < 4; ++i) with.push_back(NextDeviceType(with.back(), true));
    for (int i = 0; i < 3; ++i) without.push_back(NextDeviceType(without.back(), false));
    EXPECT_EQ(with, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(without, (std::vector<int>{0, 2, 3, 0}));
    EXPECT_EQ(NextDeviceType(7, true), 0);
}

TEST(KitRules, TeamNamesFitTheirPanels)
{
    const std::string n22(22, 'x');
    EXPECT_EQ(KitScreenTeamName(n22, ""), n22);
    EXPECT_EQ(KitScreenTeamName(n22 + "y", ""), n22);
    EXPECT_EQ(KitScreenTeamName(n22 + "y", "Short"), "Short");
    EXPECT_EQ(KitScreenTeamName("Club", "C"), "Club");
    // Characters, not bytes: 22 accented letters fit, a 23rd is cut whole.
    std::string accents;
    for (int i = 0; i < 23; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(KitScreenTeamName(accents, ""), accents.substr(0, 44));
    EXPECT_EQ(KitScreenTeamName(accents.substr(0, 44), ""), accents.substr(0, 44));
    EXPECT_FALSE(AnonymousTeams(0));
    EXPECT_FALSE(AnonymousTeams(5));
    EXPECT_TRUE(AnonymousTeams(6));
    EXPECT_TRUE(AnonymousTeams(7));
}

TEST(KitRules, TurningAngleAndSecondIconPlace)
{
    EXPECT_FLOAT_EQ(NextKitAngle(0, 1), 2);
    EXPECT_FLOAT_EQ(NextKitAngle(358, 1), 360);
    EXPECT_FLOAT_EQ(NextKitAngle(360, 1), 1);
    EXPECT_FLOAT_EQ(NextKitAngle(359.5f, 0.5f), 1);
    EXPECT_EQ(SecondIconX(780), 738);
    EXPECT_EQ(SecondIconX(780.9f), 738);
}

} // namespace
