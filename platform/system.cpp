/*
 * Provides the clock, event polling, system hooks, dialogs, browser start, program path and log.
 * System events pass through RaiseSystemEvent, which updates the terminate flag and then calls the
 * registered hooks; AppTerminate polls before it reports that flag. With the null backend, dialogs
 * return preset answers and neither SDL events nor the browser are touched. UsePlatformDialogs
 * must be called before notifications and fatal errors from the app layer reach these dialogs.
 */
#include "platform/system.h"

#include "platform/graphics.h"
#include "platform/internal.h"

#include "app/notify.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Taken during static initialization, so MilliSecs counts from about program start. The steady
// clock ignores changes to the system time.
const auto g_clockStart = std::chrono::steady_clock::now();

int g_nullBackend = -1;   // -1: not decided yet (read the environment)
bool g_terminate = false;
bool g_suspended = false;

std::mutex g_logMutex;
std::function<void(const std::string&)> g_logSink;

// The id is the handle for removal, since std::function objects cannot be compared with each
// other.
struct Hook {
    int id;
    std::function<void(SystemEvent)> fn;
};
std::vector<Hook> g_hooks;
int g_nextHookId = 1;

// The answers Confirm and Proceed give with the null backend, or when a message box yields no
// answer.
bool g_dialogConfirm = true;
int g_dialogProceed = 1;

// The message box of the real backend; -1 when it could not be shown.
int ShowBox(const std::string& text, bool serious, const std::vector<std::pair<int, const char*>>& buttons,
            int enterId, int escapeId)
{
    std::vector<SDL_MessageBoxButtonData> data;
    for (const auto& [id, label] : buttons) {
        SDL_MessageBoxButtonData b{};
        b.buttonid = id;
        b.text = label;
        // One button may serve both keys: PlatformNotify passes id 0 twice, so Enter and Escape
        // both press OK.
        if (id == enterId) b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (id == escapeId) b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back(b);
    }
    SDL_MessageBoxData box{};
    box.flags = serious ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    box.window = SDL_GL_GetCurrentWindow();
    // box holds only raw pointers, so title and data must stay alive until the box has closed.
    std::string title = AppTitle();
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        PlatformLog(std::string("Message box failed: ") + SDL_GetError());
        return -1;
    }
    return pressed;
}

} // namespace

void SetNullBackend(bool on) { g_nullBackend = on ? 1 : 0; }

bool NullBackend()
{
    // The environment is read once, on the first call, unless SetNullBackend has already decided.
    // Only the exact value "1" selects the null backend.
    if (g_nullBackend < 0) {
        const char* v = std::getenv("TVL_NULL_PLATFORM");
        g_nullBackend = (v && std::strcmp(v, "1") == 0) ? 1 : 0;
    }
    return g_nullBackend == 1;
}

int MilliSecs()
{
    auto d = std::chrono::steady_clock::now() - g_clockStart;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

void Delay(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void PollSystem()
{
    if (!NullBackend()) platform_internal::PumpSdlEvents();
}

bool AppTerminate()
{
    // Polling here lets a loop that calls nothing else still notice a quit. The flag then stays
    // set until SetAppTerminate(false).
    PollSystem();
    return g_terminate;
}

void SetAppTerminate(bool on) { g_terminate = on; }

bool AppSuspended() { return g_suspended; }

int AddSystemHook(std::function<void(SystemEvent)> hook)
{
    int id = g_nextHookId++;
    g_hooks.push_back({id, std::move(hook)});
    return id;
}

void RemoveSystemHook(int id)
{
    g_hooks.erase(std::remove_if(g_hooks.begin(), g_hooks.end(), [id](const Hook& h) { return h.id == id; }),
                  g_hooks.end());
}

namespace platform_internal {

void RaiseSystemEvent(SystemEvent e)
{
    // Set before the hooks run, so a hook can still cancel the quit with SetAppTerminate(false).
    if (e == SystemEvent::Quit || e == SystemEvent::WindowClose) g_terminate = true;
    auto hooks = g_hooks;   // a hook may add or remove hooks
    // Because this walks a copy, a hook removed during the round is still called in it, and an
    // added one waits for the next event.
    for (auto& h : hooks) h.fn(e);
}

void SetSuspended(bool on)
{
    // Repeating the current state raises nothing, so hooks see Suspend and Resume alternate.
    if (on == g_suspended) return;
    g_suspended = on;
    RaiseSystemEvent(on ? SystemEvent::Suspend : SystemEvent::Resume);
}

std::string LowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace platform_internal

// --- Dialogs -------------------------------------------------------------------

void SetDialogDefaults(bool confirm, int proceed)
{
    g_dialogConfirm = confirm;
    g_dialogProceed = proceed;
}

void PlatformNotify(const std::string& text, bool serious)
{
    // Logged before the backend check, so the text reaches the log even when no box appears.
    PlatformLog(std::string(serious ? "Notify (serious): " : "Notify: ") + text);
    if (NullBackend()) return;
    if (ShowBox(text, serious, {{0, "OK"}}, 0, 0) < 0)
        std::fprintf(stderr, "%s\n", text.c_str());
}

namespace {
void PlatformFatal(const std::string& message) { PlatformNotify(message, true); }
} // namespace

void UsePlatformDialogs()
{
    SetNotifyHandler(PlatformNotify);
    SetFatalHandler(PlatformFatal);
}

bool Confirm(const std::string& text, bool serious)
{
    PlatformLog("Confirm: " + text);
    if (NullBackend()) return g_dialogConfirm;
    int r = ShowBox(text, serious, {{1, "Yes"}, {0, "No"}}, 1, 0);
    return r < 0 ? g_dialogConfirm : r == 1;
}

int Proceed(const std::string& text, bool serious)
{
    PlatformLog("Proceed: " + text);
    if (NullBackend()) return g_dialogProceed;
    int r = ShowBox(text, serious, {{1, "Yes"}, {0, "No"}, {2, "Cancel"}}, 1, 2);
    if (r < 0) return g_dialogProceed;
    // Cancel has id 2 in the box because ShowBox uses -1 for a failure. Callers get 1 for Yes, 0
    // for No and -1 for Cancel.
    return r == 2 ? -1 : r;
}

// --- Browser ---------------------------------------------------------------------

bool UrlAllowed(const std::string& url)
{
    std::string lower = platform_internal::LowerAscii(url.substr(0, 8));
    size_t start;
    if (lower.rfind("http://", 0) == 0) start = 7;
    else if (lower.rfind("https://", 0) == 0) start = 8;
    else return false;
    if (url.size() <= start || url.size() > 4096) return false;
    // unsigned char matters: as a negative char, a UTF-8 byte above 0x7f would pass for a control
    // character and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme.
    return url[start] != '/';
}

bool OpenURL(const std::string& url)
{
    if (!UrlAllowed(url)) {
        PlatformLog("OpenURL refused: " + url);
        return false;
    }
    PlatformLog("OpenURL: " + url);
    if (NullBackend()) return true;

    // Started directly (no shell). The child starts xdg-open in a grandchild
    // of its own and ends, so no zombie is left behind; a pipe closed on exec
    // tells whether the start worked.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        // A new session detaches the browser from the program's terminal, so signals from there do
        // not reach it.
        setsid();
        pid_t grand = fork();
        if (grand == 0) {
            char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
            // Returns only on failure. Then errno goes through the pipe, and _exit ends the
            // process without running the exit handlers or flushing the buffers inherited from the
            // parent.
            execvp("xdg-open", argv);
            int err = errno;
            (void)!write(fds[1], &err, sizeof err);
            _exit(127);
        }
        _exit(grand < 0 ? 1 : 0);
    }
    // The parent must close its own write end before reading, or the read below would never see
    // the end of the pipe.
    close(fds[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int err = 0;
    ssize_t got = read(fds[0], &err, sizeof err);
    close(fds[0]);
    // A successful exec closes the pipe unwritten, so got is 0. Received bytes mean that exec
    // failed, and exit status 1 means that the second fork did.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got > 0) {
        PlatformLog("OpenURL: could not start xdg-open");
        return false;
    }
    return true;
}

// --- Program ------------------------------------------------------------------------

std::string AppFile()
{
    std::vector<char> buf(4096);
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    // readlink adds no terminating zero, so the length must come from n.
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string AppDir()
{
    std::string f = AppFile();
    size_t slash = f.rfind('/');
    // Keeps the slash, so file names can be appended directly: "/opt/app/run" gives "/opt/app/".
    return slash == std::string::npos ? std::string() : f.substr(0, slash + 1);
}

// --- Log ---------------------------------------------------------------------------------

void SetPlatformLog(std::function<void(const std::string&)> sink)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_logSink = std::move(sink);
}

void PlatformLog(const std::string& line)
{
    // The lock is held while the sink runs, which keeps lines from different threads apart. The
    // sink must not call PlatformLog or SetPlatformLog itself, because this mutex cannot be locked
    // twice by one thread.
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_logSink) g_logSink(line);
}
