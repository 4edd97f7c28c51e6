// The kit screen's rules: kit pairs, names, controllers, the turning angle.
#include "game/screens/kit_screen_rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kitscreen;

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

TEST(KitScreenRules, TheNinePairsInOrderAndBackToTheFirst)
{
    const auto seen = Walk(9, kAll, kAll);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // Team 1 wears choice / 3, team 2 choice % 3.
    EXPECT_EQ(Kit1Of(5), 1);
    EXPECT_EQ(Kit2Of(5), 2);
    EXPECT_EQ(Kit1Of(7), 2);
    EXPECT_EQ(Kit2Of(7), 1);
}

TEST(KitScreenRules, MissingKitsSkipTheirPairsButKitZeroNever)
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

TEST(KitScreenRules, ControlsCaptionsAndIconsFollowTheUsersClub)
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

TEST(KitScreenRules, TeamControllerSwitchesHumanAndComputerOnlyWhenBothUsable)
{
    // Quick match: away icon takes the away team; again gives it back to
    // the computer (computer against computer); home icon takes home.
    int user = 10;
    user = TeamController(2, user, 10, 20, true);
    EXPECT_EQ(user, 20);
    user = TeamController(2, user, 10, 20, true);
    EXPECT_EQ(user, 0);
    EXPECT_EQ(ControlsView(user, 10, 20, 0).caption1, "Computer");
    EXPECT_EQ(ControlsView(user, 10, 20, 0).caption2, "Computer");
    user = TeamController(1, user, 10, 20, true);
    EXPECT_EQ(user, 10);
    // Outside team mode the other team's button is dimmed and the icons
    // change nothing.
    EXPECT_EQ(DimmedControlsButton(0, 10, 10), 2);
    EXPECT_EQ(DimmedControlsButton(0, 20, 10), 1);
    EXPECT_EQ(DimmedControlsButton(1, 20, 10), 0);
    EXPECT_EQ(TeamController(2, 10, 10, 20, false), 10);
    EXPECT_EQ(TeamController(1, 10, 10, 20, false), 10);
    // A caption steps the device only on the user's usable side.
    EXPECT_TRUE(ControlsChangeSteps(1, 10, 10, 20, true));
    EXPECT_FALSE(ControlsChangeSteps(2, 10, 10, 20, true));
    EXPECT_FALSE(ControlsChangeSteps(1, 10, 10, 20, false));
    EXPECT_FALSE(ControlsChangeSteps(1, 0, 10, 20, true));
}

TEST(KitScreenRules, DeviceCycleWithAndWithoutJoystick)
{
    std::vector<int> with{0}, without{0};
    for (int i = 0; i < 4; ++i) with.push_back(NextDevice(with.back(), true));
    for (int i = 0; i < 3; ++i) without.push_back(NextDevice(without.back(), false));
    EXPECT_EQ(with, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(without, (std::vector<int>{0, 2, 3, 0}));
    EXPECT_EQ(NextDevice(7, true), 0);
}

TEST(KitScreenRules, TeamNamesFitTheirPanels)
{
    const std::string n22(22, 'x');
    EXPECT_EQ(DisplayName(n22, "", 0, 1, "Team"), n22);
    EXPECT_EQ(DisplayName(n22 + "y", "", 0, 1, "Team"), n22);
    EXPECT_EQ(DisplayName(n22 + "y", "Short", 0, 1, "Team"), "Short");
    EXPECT_EQ(DisplayName("Club", "C", 0, 1, "Team"), "Club");
    // Characters, not bytes: 22 accented letters fit, a 23rd is cut whole.
    std::string accents;
    for (int i = 0; i < 23; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(DisplayName(accents, "", 0, 1, "Team"), accents.substr(0, 44));
    EXPECT_EQ(DisplayName(accents.substr(0, 44), "", 0, 1, "Team"), accents.substr(0, 44));
    EXPECT_FALSE(AnonymousTeams(0));
    EXPECT_FALSE(AnonymousTeams(5));
    EXPECT_TRUE(AnonymousTeams(6));
    EXPECT_TRUE(AnonymousTeams(7));
}

TEST(KitScreenRules, TurningAngleAndSecondIconPlace)
{
    EXPECT_FLOAT_EQ(TurnAngle(0, 1), 2);
    EXPECT_FLOAT_EQ(TurnAngle(358, 1), 360);
    EXPECT_FLOAT_EQ(TurnAngle(360, 1), 1);
    EXPECT_FLOAT_EQ(TurnAngle(359.5f, 0.5f), 1);
    EXPECT_EQ(SecondIconX(780), 738);
    EXPECT_EQ(SecondIconX(780.9f), 738);
}

} // namespace

TEST(KitScreenRules, KitPairsWalkAndSkipMissingKits)
{
    const std::array<bool, 3> all{true, true, true};
    // From the start the first pair is 0-0; nine presses come back to it.
    int c = NextKitChoice(-1, all, all);
    EXPECT_EQ(c, 0);
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 9; ++i) {
        seen.push_back({Kit1Of(c), Kit2Of(c)});
        c = NextKitChoice(c, all, all);
    }
    EXPECT_EQ(c, 0);
    EXPECT_EQ(seen[1], (std::pair<int, int>{0, 1}));
    EXPECT_EQ(seen[5], (std::pair<int, int>{1, 2}));
    EXPECT_EQ(seen[8], (std::pair<int, int>{2, 2}));
    // Team 1 without its third kit: pairs 6, 7 and 8 are skipped.
    const std::array<bool, 3> noThird{true, true, false};
    EXPECT_EQ(NextKitChoice(5, noThird, all), 0);
    EXPECT_EQ(NextKitChoice(4, noThird, all), 5);
    // Kit 0 is never skipped, even without a picture; nothing at all still ends.
    const std::array<bool, 3> none{false, false, false};
    EXPECT_EQ(NextKitChoice(-1, none, none), 0);
    EXPECT_EQ(NextKitChoice(0, none, none), 0);
    EXPECT_EQ(NextKitChoice(0, all, none), 3);
}

TEST(KitScreenRules, NamesShortenAndTrainingShowsTeams)
{
    const std::string long23 = "Abcdefghijklmnopqrstuvw";
    ASSERT_EQ(long23.size(), 23u);
    EXPECT_EQ(DisplayName(long23, "", 0, 1, "Team"), long23.substr(0, 22));
    EXPECT_EQ(DisplayName(long23, "Abc FC", 0, 1, "Team"), "Abc FC");
    EXPECT_EQ(DisplayName("Short Name", "SN", 3, 2, "Team"), "Short Name");
    EXPECT_EQ(DisplayName("Any", "A", 6, 1, "Team"), "Team A");
    EXPECT_EQ(DisplayName("Any", "A", 7, 2, "Team"), "Team B");
}

TEST(KitScreenRules, ControllersSwitchBetweenHumanAndComputer)
{
    EXPECT_EQ(HumanSide(5, 5, 9), 1);
    EXPECT_EQ(HumanSide(9, 5, 9), 2);
    EXPECT_EQ(HumanSide(0, 5, 9), 0);
    // Both buttons usable (a quick match): either team, or neither.
    EXPECT_EQ(TeamController(2, 5, 5, 9, true), 9);
    EXPECT_EQ(TeamController(2, 9, 5, 9, true), 0);
    EXPECT_EQ(TeamController(1, 0, 5, 9, true), 5);
    // Outside team mode the other team's button does nothing.
    EXPECT_EQ(TeamController(2, 5, 5, 9, false), 5);
    EXPECT_EQ(ControllerIcon(true, 3), "Skin/Graphics/Buttons/KeyboardMouse.png");
    EXPECT_EQ(ControllerIcon(false, 3), "Skin/Graphics/Buttons/CPU.png");
}

TEST(KitScreenRules, DevicesStepAngleTurnsAndIconSits)
{
    EXPECT_EQ(NextDevice(0, true), 1);
    EXPECT_EQ(NextDevice(0, false), 2);
    EXPECT_EQ(NextDevice(1, true), 2);
    EXPECT_EQ(NextDevice(2, false), 3);
    EXPECT_EQ(NextDevice(3, true), 0);
    EXPECT_FLOAT_EQ(TurnAngle(0, 1), 2);
    EXPECT_FLOAT_EQ(TurnAngle(359, 1), 1);
    EXPECT_FLOAT_EQ(TurnAngle(358, 1), 360);
    EXPECT_EQ(SecondIconX(780), 738);
}
