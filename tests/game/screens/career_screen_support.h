#pragma once
// Unit tests of the career screens on the game's layouts: a career of the
// small test world, the layouts loaded and the shell's drawing and home
// window gadgets made. Each test's own SetUp goes on from there.
#include "game/season/season_career_support.h"
#include "game/shell/shell_gadgets.h"
#include "gui/gui_test_support.h"

#include <gtest/gtest.h>

class CareerScreenTest : public SeasonCareerTest {
protected:
    void SetUp() override
    {
        SeasonCareerTest::SetUp();
        ASSERT_TRUE(guitest::LoadGameLayouts());
        MakeDrawGlobals();
        MakeWindowHomeGlobals();
    }
};
