#include "start/start_hooks.h"

#include <gtest/gtest.h>

// The main loop's debug keys reach the developer tools.
TEST(StartHooks, DebugKeysHaveTheirTools)
{
    EXPECT_TRUE(static_cast<bool>(StartHooks().autoStatAll));
    EXPECT_TRUE(static_cast<bool>(StartHooks().exportTVL3Data));
}
