/*
 * Keeps a table of embedded files that is filled by registration and searched linearly by name.
 * One mutex guards it, and only pointers and sizes are stored, never the bytes.
 */
#include "platform/incbin.h"

#include <mutex>

namespace {

struct Entry {
    std::string name;
    TIncbinFile file;
};

// Built on first use: registrations run from static constructors.
std::vector<Entry>& Registry()
{
    static std::vector<Entry> r;
    return r;
}

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}

// Applied when registering and when looking up, so both slash styles meet in one key; case is
// kept.
std::string Normalise(std::string_view name)
{
    std::string s(name);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

} // namespace

void RegisterIncbin(std::string_view name, const void* data, size_t size)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    std::string key = Normalise(name);
    TIncbinFile f{static_cast<const unsigned char*>(data), size};
    for (auto& e : Registry())
        if (e.name == key) {
            // Replacing in place keeps names unique and their order unchanged.
            e.file = f;
            return;
        }
    Registry().push_back({key, f});
}

TIncbinFile FindIncbin(std::string_view name)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    std::string key = Normalise(name);
    for (const auto& e : Registry())
        if (e.name == key) return e.file;
    return {};
}

// FindIncbin takes the lock, so don't call this while holding it. An entry registered with null
// data counts as absent.
bool IncbinExists(std::string_view name) { return FindIncbin(name).data != nullptr; }

std::vector<std::string> IncbinNames()
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    std::vector<std::string> names;
    for (const auto& e : Registry()) names.push_back(e.name);
    return names;
}
