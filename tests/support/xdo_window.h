#pragma once
// Driving a window of the test's own process with xdotool under Xvfb.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testsupport {

// The X window id of the window titled exactly title, "" when none.
inline std::string XdoWindowId(const std::string& title)
{
    std::FILE* p = popen(("xdotool search --name '^" + title + "$' 2>/dev/null").c_str(), "r");
    if (!p) return {};
    char buf[64] = {};
    std::string id;
    if (std::fgets(buf, sizeof buf, p)) id = buf;
    pclose(p);
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    return id;
}

inline void Xdo(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

// Polls the system until cond holds; gives up after a generous while.
template <typename F>
bool WaitPolling(F cond)
{
    for (int i = 0; i < 500; ++i) {
        PollSystem();
        if (cond()) return true;
        Delay(10);
    }
    return false;
}

} // namespace testsupport
