/*
 * Remembers failed lookups and prints each distinct one once. A set decides whether a kind and key
 * pair is new, while a vector keeps the order of arrival for counting and listing. Reporting,
 * counting, listing and clearing take the same mutex around both containers.
 */
#include "app/missing_lookups.h"

#include "app/applog.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace {

struct Misses {
    std::mutex mutex;
    std::set<std::pair<TMissingKind, std::string>> seen;
    std::vector<std::pair<TMissingKind, std::string>> order;
};

Misses& misses()
{
    static Misses m;
    return m;
}

const char* kindName(TMissingKind kind)
{
    switch (kind) {
    case TMissingKind::LanguageKey: return "language key";
    case TMissingKind::Gadget: return "gadget";
    case TMissingKind::File: return "file";
    case TMissingKind::HelpPage: return "help page";
    }
    return "?";
}

} // namespace

void ReportMissingLookup(TMissingKind kind, const std::string& key)
{
    Misses& m = misses();
    {
        // The lock covers only the containers and is released before the line is written, so slow
        // output does not hold up other threads.
        std::lock_guard<std::mutex> lock(m.mutex);
        if (!m.seen.insert({kind, key}).second) return;
        m.order.emplace_back(kind, key);
    }
    const std::string line = std::string("Missing ") + kindName(kind) + ": " + key;
    if (GetAppLogMode() != 0) AppLog(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

int MissingLookupCount()
{
    std::lock_guard<std::mutex> lock(misses().mutex);
    return static_cast<int>(misses().order.size());
}

int MissingLookupCount(TMissingKind kind)
{
    std::lock_guard<std::mutex> lock(misses().mutex);
    int n = 0;
    for (const auto& miss : misses().order) n += miss.first == kind;
    return n;
}

std::vector<std::string> MissingLookups()
{
    std::lock_guard<std::mutex> lock(misses().mutex);
    std::vector<std::string> out;
    for (const auto& [kind, key] : misses().order) out.push_back(std::string(kindName(kind)) + ": " + key);
    return out;
}

void ClearMissingLookups()
{
    // Both containers are emptied under one lock to stay in step; afterwards an old miss counts as
    // new and is printed again.
    std::lock_guard<std::mutex> lock(misses().mutex);
    misses().seen.clear();
    misses().order.clear();
}
