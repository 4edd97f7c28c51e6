// The kit screen's rules: kit pairs, names, controllers, the turning angle.
#include "game/screens/kit_screen_rules.h"

#include <gtest/gtest.h>

using namespace kitscreen;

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
