/*
 * Checks which web addresses may be opened, what dialogs answer when nobody is there, and the
 * clock and program path. It relies on the null backend, under which questions return preset
 * answers and are logged. Those answers and the log callback are global, so the dialog test puts
 * them back.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

TEST(System, OnlyHttpAndHttpsAddressesAreOpened)
{
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme may be in capitals, but a host has to follow it, and a space or line break
    // anywhere refuses the address.
    const Case cases[] = {
        {"http://example.org/", true},
        {"https://example.org/forum?a=1&b=2", true},
        {"HTTPS://Example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"-http://x", false},
        {"--help", false},
        {"http://", false},
        {"http:///path", false},
        {"http://exa mple.org", false},
        {"https://example.org/\nrm", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlAllowed(c.url), c.allowed) << c.url;
        EXPECT_EQ(OpenURL(c.url), c.allowed) << c.url;   // the null backend starts nothing
    }
}

TEST(System, NullDialogsAnswerTheirDefaults)
{
    std::vector<std::string> log;
    SetPlatformLog([&](const std::string& s) { log.push_back(s); });
    EXPECT_TRUE(Confirm("Delete?"));
    EXPECT_EQ(Proceed("Save?"), 1);
    SetDialogDefaults(false, -1);
    EXPECT_FALSE(Confirm("Delete?"));
    EXPECT_EQ(Proceed("Save?"), -1);
    SetDialogDefaults(true, 1);
    PlatformNotify("Error 1", true);
    // The callback holds a reference to the local log, so it has to be removed before the test
    // returns.
    SetPlatformLog(nullptr);
    // Four questions and one notice make five entries.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0], "Confirm: Delete?");
    EXPECT_EQ(log[4], "Notify (serious): Error 1");
}

TEST(System, ClockAndProgramPath)
{
    int a = MilliSecs();
    Delay(2);
    EXPECT_GE(MilliSecs() - a, 2);
    EXPECT_NE(AppFile().find("unit_platform"), std::string::npos);
    EXPECT_EQ(AppDir().back(), '/');
    EXPECT_FALSE(AppTerminate());
}
