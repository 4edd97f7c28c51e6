// The processor time the game takes while nobody touches it: the start
// screen and the home screen of a new career, each left idle, in the real
// game started as the player starts it (settings window, start-up, main
// loop) in a window of the X server it is run under. Run it under Xvfb
// (scripts/with-xvfb), where OpenGL is Mesa's software renderer (llvmpipe),
// whose drawing threads count with the game's own. Prints the cores used
// (all threads together) and the frames drawn per second, left idle and
// with the pointer kept moving over an empty part of the window (a player
// at the controls: every frame is drawn at once, as before idle screens
// rested).
#include "app/globals.h"
#include "game/model/message_tip.h"
#include "game/screens/modal_ui.h"
#include "game/shell/navigation.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_IDLE_BENCH_CHILD";

// --- The game side -------------------------------------------------------------------------

// The screen and the frames so far in "$HOME/idle.txt", every frame.
void WriteScreenAndFrames()
{
    static long frames = 0;
    const std::string home = std::getenv("HOME");
    std::ofstream(home + "/idle.tmp") << vek_ScreenName() << " " << ++frames << "\n";
    std::rename((home + "/idle.tmp").c_str(), (home + "/idle.txt").c_str());
}

[[noreturn]] void RunChild(const std::string& mode)
{
    if (mode == "home")
        MakeCareerOnFirstStart([] {
            TMessageTip::TipsOff();
            InstallModalCareerUi();
            ButtonHome();
        });
    statefile::AfterEveryFrame(WriteScreenAndFrames);
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The measuring side --------------------------------------------------------------------

// User and system time of a process and all its threads, in clock ticks.
long CpuTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; rest >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) {
            stime = std::atol(field.c_str());
            break;
        }
    }
    return utime + stime;
}

bool ReadIdle(const std::string& home, std::string& screen, long& frames)
{
    std::istringstream in(readFile(home + "idle.txt"));
    return static_cast<bool>(in >> screen >> frames);
}

struct TFigures {
    double cores = 0, fps = 0;
};

// The game's processor use and frame rate over seconds; with moving set the
// pointer moves to and fro meanwhile.
TFigures Sample(Game& game, const std::string& home, const std::string& id, double seconds, bool moving)
{
    std::string now;
    long framesBefore = 0, framesAfter = 0;
    ReadIdle(home, now, framesBefore);
    const long before = CpuTicks(game.Pid());
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    for (int step = 0; std::chrono::steady_clock::now() < end; ++step) {
        if (moving)
            Xdo("mousemove --window " + id + " " + std::to_string(600 + step % 2 * 20) + " 120");
        Sleep(100);
    }
    const long after = CpuTicks(game.Pid());
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReadIdle(home, now, framesAfter);
    return {static_cast<double>(after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / spent,
            static_cast<double>(framesAfter - framesBefore) / spent};
}

// Runs the game to the screen, leaves it idle for a while, then measures it
// idle and with the pointer moving.
void Measure(const std::string& mode, const std::string& screen, double seconds)
{
    testsupport::TempDir install, home;
    const std::string exe = (install.path() / "torvalo").string();
    fs::copy_file(GetExecutablePath(), exe);
    fs::create_directory_symlink(fs::path(TVL_DATA_FOLDER), install.path() / "Data");
    writeFile(home.str() + "Documents/Torvalo 4/Settings/Settings.ini", kDefaultSettings);
    Game game(exe, home.path(), {}, {{kChildVariable, mode}, {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"SDL_AUDIODRIVER", "dummy"}});
    const std::string id = FindWindow(60);
    if (id.empty()) {
        std::printf("%-12s no window (run under Xvfb)\n", screen.c_str());
        std::fflush(stdout);
        return;
    }
    Sleep(1500);
    Xdo("key Return");
    std::string now;
    long frames = 0;
    if (!WaitFor(600, [&] { return ReadIdle(home.str(), now, frames) && now == screen; })) {
        std::printf("%-12s not reached\n%s\n", screen.c_str(), game.Output().c_str());
        std::fflush(stdout);
        return;
    }
    // The pointer out of the window: nobody is at the controls.
    Xdo("mousemove 2000 2000");
    Sleep(5000);
    const TFigures idle = Sample(game, home.str(), id, seconds, false);
    const TFigures moving = Sample(game, home.str(), id, seconds, true);
    std::printf("%-12s idle: %.2f cores (all threads), %.1f frames a second; pointer moving: %.2f cores, %.1f "
                "frames a second; idle / moving: %.2f\n",
                screen.c_str(), idle.cores, idle.fps, moving.cores, moving.fps,
                moving.cores > 0 ? idle.cores / moving.cores : 0.0);
    // Before the next game is forked, which would write the buffer again.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* mode = std::getenv(kChildVariable)) RunChild(mode);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) {
        std::printf("xdotool is not installed\n");
        return 0;
    }
    Measure("start", "startscreen", seconds);
    Measure("home", "homescreen", seconds);
    return 0;
}
