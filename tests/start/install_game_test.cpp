// The game's composition root run again (a window test's fresh start in the
// same process) gives the same rows and screens as the first run, none twice.
#include "game/ports.h"
#include "game/shell/dispatcher.h"
#include "game/shell/shell_hooks.h"
#include "start/start_hooks.h"
#include "start_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ScreenNames()
{
    std::vector<std::string> names;
    for (const auto& [name, setUp] : ShellHooks().setUpScreen)
        if (setUp) names.push_back(name);
    return names;
}

TEST_F(StartTest, InstallingTheGameAgainAddsNothingTwice)
{
    StartHooks();
    InstallGame();
    const size_t rows = DispatchTable().size();
    const std::vector<std::string> screens = ScreenNames();
    TScreensPort* ui = &Screens();
    ASSERT_GT(rows, 50u);
    for (const char* screen : {"homescreen", "clubscreen", "personscreen", "fixturescreen", "optionscreen",
                               "searchscreen", "incidentscreen", "casinoscreen", "stablescreen"})
        EXPECT_NE(std::find(screens.begin(), screens.end(), screen), screens.end()) << screen;

    // A test that emptied the table and replaced a hook starts afresh.
    ClearDispatchTable();
    ShellHooks().setUpScreen.erase("clubscreen");
    InstallGame();
    EXPECT_EQ(DispatchTable().size(), rows);
    EXPECT_EQ(ScreenNames(), screens);
    EXPECT_EQ(&Screens(), ui);
    InstallGame();
    EXPECT_EQ(DispatchTable().size(), rows);
}

} // namespace
