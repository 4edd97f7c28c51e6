#pragma once
// Helpers of the window tests that run the game as a child process in the
// private X server: the child with its own home folder, xdotool, window
// geometry and screenshots of the X server's screen.
#include "app/volumes.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <execinfo.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gamewindow {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

inline const char* const kDefaultSettings =
    "screenw=800\r\nscreenh=600\r\nfullscreen=0\r\nbitdepth=32\r\nhertz=60\r\nlanguage=en\r\ndetail=1\r\ndebug=0\r\n";

inline void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

using testsupport::RunText;

inline void Xdo(const std::string& args)
{
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
}

// Polls test every 100 ms for up to seconds; true as soon as it holds.
inline bool WaitFor(double seconds, const std::function<bool()>& test)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
        if (test()) return true;
        Sleep(100);
    }
    return test();
}

// The text in single quotes for the shell.
inline std::string ShellQuoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Gives every character of utf8 beyond ASCII a key of its own on the X
// server's keyboard (free key codes; a letter with its capital on the shift
// level), so that xdotool finds each in the keyboard map and presses that
// key. Left to itself xdotool remaps a spare key for each character and
// maps it back at once: a client that reads the map after that gets
// nothing, and the server's keyboard extension makes the capital small.
inline void BindKeysFor(const std::string& utf8)
{
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    int low = 0, high = 0, per = 0;
    XDisplayKeycodes(d, &low, &high);
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len && i + k < utf8.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        if (cp < 0x80) continue;
        auto keysym = [](uint32_t u) { return KeySym(u <= 0xFF ? u : 0x1000000 + u); };
        // Latin-1 letters pair with their capitals 0x20 below.
        uint32_t small = cp, capital = cp;
        if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) capital = cp - 0x20;
        if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) small = cp + 0x20;
        if (XKeysymToKeycode(d, keysym(cp)) != 0) continue;
        KeySym* map = XGetKeyboardMapping(d, low, high - low + 1, &per);
        int spare = 0;
        for (int code = high; code >= low && !spare; --code) {
            bool empty = true;
            for (int j = 0; j < per; ++j) empty = empty && map[(code - low) * per + j] == NoSymbol;
            if (empty) spare = code;
        }
        XFree(map);
        ASSERT_NE(spare, 0) << "no free key code for U+" << std::hex << cp;
        KeySym pair[2] = {keysym(small), keysym(capital)};
        XChangeKeyboardMapping(d, spare, 2, pair, 1);
        XSync(d, False);
    }
    XCloseDisplay(d);
}

// A crash leaves its stack in the output: the game (a child running this
// program) writes its stderr into its home's output file, which the test
// prints on a failure. Frames are offsets into the program (addr2line -e).
// A request to end (SIGTERM, SIGINT, SIGHUP) names its sender instead: the
// game's window library would turn the first two into a quiet quit with
// exit code 0, and installed first this keeps it from installing its own.
// Either way the process then ends by the signal.
inline void WriteSignalAndDie(int sig, siginfo_t* info, void*)
{
    // Only async-signal-safe calls here: numbers by hand, no printf.
    const bool request = sig == SIGTERM || sig == SIGINT || sig == SIGHUP;
    char line[] = "\n*** signal 00 from process 0000000000\n";
    line[12] = static_cast<char>('0' + sig / 10 % 10);
    line[13] = static_cast<char>('0' + sig % 10);
    long pid = info ? info->si_pid : 0;
    for (int i = 37; i >= 28; --i, pid /= 10) line[i] = static_cast<char>('0' + pid % 10);
    if (request) {
        const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
        (void)written;
    } else {
        // "\n*** signal NN" then the stack.
        void* frames[64];
        const int n = backtrace(frames, 64);
        if (write(STDERR_FILENO, line, 14) >= 0 && write(STDERR_FILENO, ", stack:\n", 9) >= 0)
            backtrace_symbols_fd(frames, n, STDERR_FILENO);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
inline const bool kSignalsWritten = [] {
    struct sigaction action {};
    action.sa_sigaction = WriteSignalAndDie;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    // A signal ignored (as under nohup) stays ignored.
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) sigaction(sig, &action, nullptr);
    }
    return true;
}();

// The game as a child process with its own home folder.
class Game {
public:
    // args follow the program's name; env is set in the child only.
    Game(const std::string& exe, const fs::path& home, const std::vector<std::string>& args = {},
         const std::map<std::string, std::string>& env = {})
        : out_(home / "game-output.txt")
    {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
            for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
            if (!std::freopen(out_.c_str(), "w", stdout) || !std::freopen(out_.c_str(), "a", stderr)) _exit(126);
            std::vector<char*> argv{const_cast<char*>(exe.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
    }
    ~Game()
    {
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool running()
    {
        if (exited_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = status;
            return false;
        }
        return true;
    }
    // The exit code, or -1 when it is still running after seconds.
    int WaitExit(double seconds)
    {
        WaitFor(seconds, [&] { return !running(); });
        if (!exited_) return -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }
    std::string Output() const { return readFile(out_); }
    // How it ended ("exit code 0", "signal 9"); empty while it runs.
    std::string Ended()
    {
        if (running()) return "";
        return WIFEXITED(status_) ? "exit code " + std::to_string(WEXITSTATUS(status_))
                                  : "signal " + std::to_string(WTERMSIG(status_));
    }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    fs::path out_;
    bool exited_ = false;
    int status_ = 0;
};

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};

inline std::string FindWindow(double seconds)
{
    std::string id;
    WaitFor(seconds, [&] {
        id = RunText("xdotool search --name '^Torvalo 4$' 2>/dev/null | head -n 1");
        return !id.empty();
    });
    return id;
}

inline Geometry WindowGeometry(const std::string& id)
{
    std::map<std::string, int> v;
    const std::string text = RunText("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        if (size_t eq = line.find('='); eq != std::string::npos) v[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
        pos = end + 1;
    }
    return {v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]};
}

// A screenshot of a part of the X server's screen: 0xRRGGBB pixels.
class Shot {
public:
    explicit Shot(const Geometry& g) : g_(g)
    {
        Display* d = XOpenDisplay(nullptr);
        if (!d) return;
        XImage* img = XGetImage(d, DefaultRootWindow(d), g.x, g.y, g.w, g.h, AllPlanes, ZPixmap);
        if (img) {
            px_.resize(size_t(g.w) * g.h);
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x) px_[size_t(y) * g.w + x] = XGetPixel(img, x, y) & 0xFFFFFF;
            XDestroyImage(img);
        }
        XCloseDisplay(d);
    }
    bool ok() const { return !px_.empty(); }
    // Keeps the shot as a PNG picture (for a look at a failure).
    void SavePng(const std::string& path) const
    {
        PixmapPtr p = CreatePixmap(g_.w, g_.h, PF_RGBA8888);
        for (int y = 0; y < g_.h; ++y)
            for (int x = 0; x < g_.w; ++x) p->WritePixel(x, y, 0xFF000000u | at(x, y));
        SavePixmapPNG(p, path);
    }
    uint32_t at(int x, int y) const { return px_[size_t(y) * g_.w + x]; }
    int NonBlack() const
    {
        int n = 0;
        for (uint32_t p : px_) n += (p & 0xF0F0F0) != 0;
        return n;
    }
    // The share of grid points whose colour is near the picture's (same size).
    double Matches(const PixmapPtr& pic) const { return Matches(pic, 0, 0, g_.w, g_.h); }
    // The same within the rectangle x0 <= x < x1, y0 <= y < y1.
    double Matches(const PixmapPtr& pic, int x0, int y0, int x1, int y1) const
    {
        if (!ok() || !pic || pic->Width() != g_.w || pic->Height() != g_.h) return 0;
        int near = 0, total = 0;
        for (int y = y0 + 15; y < y1; y += 30)
            for (int x = x0 + 15; x < x1; x += 30) {
                const uint32_t a = at(x, y), b = pic->ReadPixel(x, y);
                int diff = 0;
                for (int s = 0; s < 24; s += 8) diff = std::max(diff, std::abs(int(a >> s & 255) - int(b >> s & 255)));
                near += diff <= 24;
                ++total;
            }
        return double(near) / total;
    }

private:
    Geometry g_;
    std::vector<uint32_t> px_;
};

// A shot's pixel as its channels.
struct Rgb {
    int r, g, b;
};
inline Rgb RgbOf(uint32_t p) { return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)}; }
inline std::string RgbText(const Rgb& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
// The tournaments screen's promotion rows: yellow shades.
inline bool Yellowish(const Rgb& c) { return c.r > 180 && c.g > 130 && c.b < 110; }
// The same shade: a panel's transparency lets the background through a little.
inline bool SameShade(const Rgb& a, const Rgb& b)
{
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}

// The share of grid points (every 6 pixels) of a rectangle where a shot
// differs from a picture of the window's size.
inline double DiffersFrom(const Shot& a, const PixmapPtr& pic, int x0, int y0, int w, int h)
{
    int differ = 0, total = 0;
    for (int y = y0; y < y0 + h; y += 6)
        for (int x = x0; x < x0 + w; x += 6) {
            const uint32_t p = pic->ReadPixel(x, y) & 0xFFFFFF, q = a.at(x, y);
            int diff = 0;
            for (int s = 0; s < 24; s += 8) diff = std::max(diff, std::abs(int(p >> s & 255) - int(q >> s & 255)));
            differ += diff > 24;
            ++total;
        }
    return double(differ) / total;
}

// The share of grid points (every `step` pixels) of a rectangle where two
// shots differ.
inline double ShotsDiffer(const Shot& a, const Shot& b, int x0, int y0, int w, int h, int step = 4)
{
    int differ = 0, total = 0;
    for (int y = y0; y < y0 + h; y += step)
        for (int x = x0; x < x0 + w; x += step) {
            differ += a.at(x, y) != b.at(x, y);
            ++total;
        }
    return double(differ) / total;
}

// Where two shots differ in a rectangle, for a failure's message: how many
// pixels, the box around them and the largest step of a colour channel.
inline std::string WhereShotsDiffer(const Shot& a, const Shot& b, int x0, int y0, int w, int h)
{
    int n = 0, left = x0 + w, top = y0 + h, right = -1, bottom = -1, step = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t p = a.at(x, y), q = b.at(x, y);
            if (p == q) continue;
            ++n;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            for (int s = 0; s < 24; s += 8) step = std::max(step, std::abs(int(p >> s & 255) - int(q >> s & 255)));
        }
    if (n == 0) return "no pixel differs";
    return std::to_string(n) + " pixels differ in x " + std::to_string(left) + ".." + std::to_string(right) + ", y " +
           std::to_string(top) + ".." + std::to_string(bottom) + ", a channel by " + std::to_string(step) + " at most";
}

// The shot as <name> in the folder TVL_KEEP_SHOTS names, when it is set.
inline void KeepShot(const Shot& shot, const std::string& name)
{
    if (const char* keep = std::getenv("TVL_KEEP_SHOTS")) shot.SavePng(std::string(keep) + "/" + name);
}

// A picture the game wrote, kept the same way.
inline void KeepShot(const PixmapPtr& picture, const std::string& name)
{
    if (const char* keep = std::getenv("TVL_KEEP_SHOTS")) SavePixmapPNG(picture, std::string(keep) + "/" + name, 1);
}

// One real click the game sees: the pointer moved to window pixels (x, y),
// the button down and up again, each step waited for until mouse() - the
// game's own report of the pointer and left button - shows it (a loaded
// machine draws few frames, and a press that begins and ends between two
// frames is never seen), at most a few seconds each; a game that stopped
// running() ends the waits.
inline void SeenPress(const std::string& window, int x, int y, int holdMs,
                      const std::function<bool(int&, int&, int&)>& mouse, const std::function<bool()>& running)
{
    auto seen = [&](const std::function<bool(int, int, int)>& test) {
        WaitFor(8, [&] {
            int mx = 0, my = 0, down = 0;
            return !running() || (mouse(mx, my, down) && test(mx, my, down));
        });
    };
    Xdo("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    seen([&](int mx, int my, int) { return mx == x && my == y; });
    Xdo("mousedown 1");
    seen([](int, int, int down) { return down == 1; });
    Sleep(holdMs);
    Xdo("mouseup 1");
    seen([](int, int, int down) { return down == 0; });
}

// The window manager's close request (WM_DELETE_WINDOW), as a click on the
// window's close box sends it.
inline void CloseWindow(const std::string& id)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window window = static_cast<Window>(std::stoul(id));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

// The settings window of the starting game, once it stands at 600 x 400,
// confirmed with Enter; id is the game window's.
inline void ConfirmSettingsWindow(Game& game, std::string& id)
{
    id = FindWindow(30);
    ASSERT_FALSE(id.empty()) << game.Output();
    ASSERT_TRUE(WaitFor(10, [&] {
        const Geometry g = WindowGeometry(id);
        return g.w == 600 && g.h == 400;
    }));
    Sleep(500);
    // A game gone at its start says nothing by itself: how it ended and
    // what it wrote are the only trace of why.
    ASSERT_TRUE(game.running()) << "the game ended at its settings window (" << game.Ended() << "):\n"
                                << game.Output();
    // The window can still go between that check and the keys (seen once):
    // then too say how the game ended and what it wrote.
    for (const std::string& args : {"mousemove --window " + id + " 300 200", std::string("key Return")}) {
        if (std::system(("xdotool " + args).c_str()) == 0) continue;
        const int code = game.WaitExit(5);
        FAIL() << "xdotool " << args << ": the settings window went; the game "
               << (code < 0 ? std::string("still runs") : "ended (" + game.Ended() + ")") << ":\n"
               << game.Output();
    }
}

// A test that runs a copy of its own program as the game: the copy in a
// folder of its own (the test puts a data folder beside it) and a home
// folder whose save folder holds the default settings.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        exe_ = (install_.path() / "torvalo").string();
        fs::copy_file(GetExecutablePath(), exe_);
        writeFile(SaveLoc() + "Settings/Settings.ini", kDefaultSettings);
    }

    std::string SaveLoc() const { return home_.str() + "Documents/Torvalo 4/"; }
    // The game starts in debug mode: its log tells more of what it did.
    void UseDebugMode() const
    {
        std::string settings = kDefaultSettings;
        settings.replace(settings.find("debug=0"), 7, "debug=1");
        writeFile(SaveLoc() + "Settings/Settings.ini", settings);
    }
    // A click as a person makes it, on a point of the window.
    void Click(const std::string& id, int x, int y)
    {
        Xdo("mousemove --window " + id + " " + std::to_string(x) + " " + std::to_string(y));
        Sleep(200);
        Xdo("mousedown 1");
        Sleep(120);
        Xdo("mouseup 1");
        Sleep(200);
    }

    // The pointer and left button as the game last saw them, from the
    // "mouse.txt" its child side writes (statefile::WriteMouseEveryFrame);
    // false before the first.
    bool SeenMouse(int& x, int& y, int& down) const
    {
        std::istringstream in(readFile(home_.str() + "mouse.txt"));
        return static_cast<bool>(in >> x >> y >> down);
    }
    // The game's frames so far, from the same file; -1 before the first.
    long SeenFrames() const
    {
        std::istringstream in(readFile(home_.str() + "mouse.txt"));
        int x = 0, y = 0, down = 0;
        long frames = -1;
        return in >> x >> y >> down >> frames ? frames : -1;
    }
    // A shot once the picture holds still: the first that matches the one
    // taken at least three of the game's frames before (a loaded machine
    // draws a fade or a new list a frame or more late), or the last after
    // seconds.
    Shot SteadyShot(const Geometry& g, double seconds = 20) const
    {
        Shot last(g);
        long since = SeenFrames();
        WaitFor(seconds, [&] {
            const long frames = SeenFrames();
            if (frames < since + 3) return false;
            Shot now(g);
            const bool still = now.ok() && last.ok() && ShotsDiffer(now, last, 0, 0, g.w, g.h, 3) == 0;
            last = std::move(now);
            since = frames;
            return still;
        });
        return last;
    }
    // A click the game sees: the pointer moved there, the button down and up
    // again, each step waited for until the game reports it (a loaded
    // machine draws few frames, and a press that begins and ends between two
    // frames is never seen), at most a few seconds each; the pointer then
    // rests at (restX, restY).
    void SeenClick(Game& game, const std::string& id, int x, int y, int restX, int restY, int holdMs = 150)
    {
        const auto mouse = [this](int& mx, int& my, int& down) { return SeenMouse(mx, my, down); };
        const auto running = [&game] { return game.running(); };
        SeenPress(id, x, y, holdMs, mouse, running);
        Xdo("mousemove --window " + id + " " + std::to_string(restX) + " " + std::to_string(restY));
        WaitFor(8, [&] {
            int mx = 0, my = 0, down = 0;
            return !game.running() || (SeenMouse(mx, my, down) && mx == restX && my == restY);
        });
    }
    // One SeenClick, then the wait of up to seconds until arrived() holds
    // (or the game ended). The game has seen the click, so it is not made
    // again: a second one would act twice.
    bool SeenClickUntil(Game& game, const std::string& id, int x, int y, int restX, int restY,
                        const std::function<bool()>& arrived, double seconds = 20)
    {
        SeenClick(game, id, x, y, restX, restY);
        return WaitFor(seconds, [&] { return arrived() || !game.running(); }) && game.running();
    }

    // SeenClickUntil with the pointer resting away from the buttons (the
    // child writes mouse.txt: statefile::WriteMouseEveryFrame).
    bool ClickUntil(Game& game, const std::string& id, int x, int y, const std::function<bool()>& arrived,
                    double seconds = 10)
    {
        return SeenClickUntil(game, id, x, y, 780, 130, arrived, seconds);
    }

    testsupport::TempDir install_, home_;
    std::string exe_;
};

// A game window test that follows the game through its state file: States
// are the parsed lines (Read turns the home folder's file into them).
template <class State, std::vector<State> (*Read)(const std::string& home)>
class StateWindowTest : public GameWindowTest {
protected:
    std::vector<State> States() const { return Read(home_.str()); }
    State Last() const { return States().back(); }
    bool Reached(const std::function<bool(const State&)>& test) const
    {
        const auto states = States();
        return !states.empty() && test(states.back());
    }
    // Waits for the state; false when the time is up or the game ended.
    bool WaitState(Game& game, double seconds, const std::function<bool(const State&)>& test)
    {
        return WaitFor(seconds, [&] { return Reached(test) || !game.running(); }) && game.running();
    }
    bool ClickUntil(Game& game, const std::string& id, int x, int y, const std::function<bool(const State&)>& test,
                    double seconds = 10)
    {
        return GameWindowTest::ClickUntil(game, id, x, y, [&] { return Reached(test); }, seconds);
    }
};

// --- The game in the test's own process: the main loop turned by hand ---------------

// One turn of the main loop.
inline void LoopFrame()
{
    PollSystem();
    DoDisplay(1);
    CheckInput(nullptr);
}
// Turns the loop until done() holds (false after maxFrames turns).
template <class F>
bool FramesUntil(F done, int maxFrames = 300)
{
    for (int i = 0; i < maxFrames; ++i) {
        LoopFrame();
        if (done()) return true;
        Delay(10);
    }
    return false;
}
// The pointer moved to window pixels (x, y), once the program has seen it.
inline void PointerTo(const std::string& window, int x, int y)
{
    Xdo("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
    ASSERT_TRUE(FramesUntil([&] { return MouseX() == x && MouseY() == y; })) << "pointer did not arrive";
}
// A real click there: the button goes down and, some frames later, up.
inline void LoopClick(const std::string& window, int x, int y)
{
    PointerTo(window, x, y);
    Xdo("mousedown 1");
    ASSERT_TRUE(FramesUntil([] { return MouseDown(1); }));
    LoopFrame();
    Xdo("mouseup 1");
    ASSERT_TRUE(FramesUntil([] { return !MouseDown(1); }));
    LoopFrame();
}

} // namespace gamewindow
