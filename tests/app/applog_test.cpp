/*
 * Checks the application log in a temporary folder, both as the file it writes and as the lines it
 * hands to a callback. FolderSwap points the save folder at that place and is restored at the end.
 */
#include "app/applog.h"
#include "app/volumes.h"
#include "support/test_support.h"
#include "support/folder_swap.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(AppLog, WritesOnlyWhileSwitchedOn)
{
    testsupport::TempDir dir;
    testsupport::FolderSwap folders;
    folders.Save(dir.str());
    EXPECT_EQ(AppLogPath(), dir.str() + "unit_app.log");

    AppLogMode(0); // already off: writes nothing
    for (int i = 0; i < 5000; ++i)
        AppLog("quiet");
    EXPECT_FALSE(std::filesystem::exists(AppLogPath()));

    std::string seen;
    AppLogMode(1, [&seen](const std::string& line) { seen += line; });
    AppLog("Load variable: x = 1");
    AppLog("Jos\u00e9 \u20ac");
    AppLog("bad", LOG_ERROR);
    AppLog("no end", LOG_NOCRLF);
    AppLogMode(0);
    // The second switch-off adds no second "Logging stopped" line.
    AppLogMode(0);
    AppLog("after");
    EXPECT_EQ(testsupport::readFile(AppLogPath()),
              "Logging started\r\n"
              "Load variable: x = 1\r\n"
              "Jos\xE9 ?\r\n"
              "Error: bad\r\n"
              "no end"
              "Logging stopped\r\n");
    // The callback gets the text unchanged, while the file holds é as the single byte E9 and the
    // euro sign as a question mark.
    EXPECT_EQ(seen, "Logging started\r\nLoad variable: x = 1\r\nJos\u00e9 \u20ac\r\nError: bad\r\n"
                    "no endLogging stopped\r\n");
    folders.Restore();
}
