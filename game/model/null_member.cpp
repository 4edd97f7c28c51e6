/*
 * Keeps one process-wide list of the names reported to it, so that a repeated call for a name
 * returns before it logs or aborts again.
 */
#include "game/model/null_member.h"

#include "app/applog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
std::vector<std::string>& reached()
{
    // Built on first use, so a call made during static initialisation still finds a constructed
    // vector.
    static std::vector<std::string> names;
    return names;
}
} // namespace

void NullMemberReached(const char* name)
{
    auto& names = reached();
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.emplace_back(name);
    AppLog(std::string("No real version installed: ") + name, LOG_ERROR);
#ifndef NDEBUG
    if (std::getenv("TVL_STRICT_PORTS")) {
        std::fprintf(stderr, "null port member reached: %s\n", name);
        std::abort();
    }
#endif
}

std::vector<std::string> NullMembersReached()
{
    return reached();
}

void ClearNullMembersReached()
{
    reached().clear();
}
