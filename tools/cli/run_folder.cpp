#include "tools/cli/run_folder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

// The folders of this run still to be removed.
std::vector<fs::path>& registry()
{
    static std::vector<fs::path> folders;
    return folders;
}

void removeRegistered()
{
    std::lock_guard<std::mutex> lock(registryMutex());
    std::error_code ec;
    for (const fs::path& p : registry()) fs::remove_all(p, ec);
    registry().clear();
}

// A thread of its own takes the ending signals (they are blocked in every
// other thread), removes the folders outside any signal handler, then ends
// the program by the same signal, as it would have ended without it.
void watchSignals(sigset_t set)
{
    int sig = 0;
    if (sigwait(&set, &sig) != 0) return;
    removeRegistered();
    std::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void installOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::atexit(removeRegistered);
        sigset_t set;
        sigemptyset(&set);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, sig);
        // Threads started later (the audio's) inherit the block.
        if (pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0) std::thread(watchSignals, set).detach();
    });
}

} // namespace

TRunFolder::~TRunFolder()
{
    if (!own_ || path_.empty()) return;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        std::erase(registry(), path_);
    }
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool TRunFolder::Make(const fs::path& in, const std::string& stem)
{
    RemoveStaleRunFolders(in, stem);
    installOnce();
    std::string tmpl = (in / (stem + "-" + std::to_string(getpid()) + "-XXXXXX")).string();
    std::lock_guard<std::mutex> lock(registryMutex());
    if (!mkdtemp(tmpl.data())) return false;
    path_ = tmpl;
    own_ = true;
    registry().push_back(path_);
    return true;
}

void TRunFolder::Adopt(const fs::path& path)
{
    path_ = path;
    own_ = false;
}

void RemoveStaleRunFolders(const fs::path& in, const std::string& stem)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(in, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(stem + "-", 0) != 0 || !entry.is_directory(ec)) continue;
        // <stem>-<pid>-XXXXXX, nothing else.
        const std::string rest = name.substr(stem.size() + 1);
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || rest.size() != dash + 7) continue;
        if (rest.find_first_not_of("0123456789") != dash) continue;
        const pid_t pid = static_cast<pid_t>(std::atol(rest.substr(0, dash).c_str()));
        if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
    }
}
