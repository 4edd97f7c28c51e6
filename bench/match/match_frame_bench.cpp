// Frames a second of the match as the player gets them: the real game (a
// copy of this program started as the game, settings window, start-up, main
// loop) in an 800 x 600 window of the X server it is run under (Xvfb, where
// OpenGL is Mesa's software renderer, llvmpipe, whose drawing threads count
// with the game's own). The game opens the start screen's quick match from a
// fixed seed, passes the kit screen and the line-up, rests on the match
// screen, plays, pauses (as Esc does), rests paused and quits. So a frame is
// the window match's own: the steps its time asks for, the 3D world with the
// stadium, crowd, hoardings, sky and weather, the footballers' overlays, the
// heads-up display, the sound mixing, the flip and the frame pacing.
//
// Each row prints the frames a second and the longest frame of play by this
// program's clock, the same period's line of the game's debug log (the two
// must agree), and the cores (all threads together) used on the match
// screen before the kick-off and paused. Rows: detail 1 (the main row),
// detail 0, snow of 2,000 flakes (an Engine.ini of its own beside the data
// folder's). Arguments: the seconds of play (30) and the rows to run (a
// part of their names; all).
#include "app/globals.h"
#include "app/random.h"
#include "game/match/core/match_engine.h"
#include "game/match/rules/weather.h"
#include "game/match/window/window_match.h"
#include "game/screens/kit_screen.h"
#include "game/screens/quick_match.h"
#include "gui/toolkit.h"
#include "platform/system.h"
#include "support/test_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace gamewindow;
using Clock = std::chrono::steady_clock;

constexpr const char* kChildVariable = "TVL_MATCH_FRAME_BENCH_CHILD";
constexpr const char* kPlayVariable = "TVL_MATCH_FRAME_BENCH_PLAY";
// The seed of the quick match: its clubs, its weather, its play.
constexpr std::uint64_t kSeed = 3;
// Seconds on the match screen before and after play: one to settle, then
// the processor time measured.
constexpr double kSettle = 1.0, kRest = 5.0;

// --- The game side -------------------------------------------------------------------------

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// User and system time of all the process's threads, in seconds.
double CpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// The cores used and frames drawn while the game rests on a screen: the
// first second is let pass, the next kRest seconds measured.
struct TRestSample {
    Clock::time_point first{};
    double cpu = -1, cores = 0, fps = 0;
    long frames = 0;
    bool started = false;
    // One frame of the screen; true once the sample is complete.
    bool Frame()
    {
        const auto now = Clock::now();
        if (!started) {
            started = true;
            first = now;
        }
        const double since = Seconds(first, now);
        if (since < kSettle) return false;
        if (cpu < 0) {
            cpu = CpuSeconds();
            frames = 0;
            return false;
        }
        ++frames;
        if (since < kSettle + kRest) return false;
        cores = (CpuSeconds() - cpu) / (since - kSettle);
        fps = double(frames) / (since - kSettle);
        return true;
    }
};

struct TChild {
    double playSeconds = 30;
    bool started = false, playing = false, timing = false, paused = false;
    TRestSample menu, rest;
    Clock::time_point playStart{}, lastFrame{};
    // Processor seconds of all threads over the frames of play.
    double playCpu = 0;
    long long frames = 0;
    double longest = 0;
    std::string longestAt = "-", weather;
};
TChild gChild;

void WriteResults()
{
    const TChild& c = gChild;
    const double played = Seconds(c.playStart, c.lastFrame);
    std::ofstream(std::string(std::getenv("HOME")) + "/bench.txt")
        << "frames " << c.frames << "\nseconds " << played << "\ncpu_ms " << (c.frames > 0 ? c.playCpu * 1000 / double(c.frames) : 0) << "\nfps " << (played > 0 ? double(c.frames) / played : 0)
        << "\nlongest " << c.longest * 1000 << "\nlongest_at " << c.longestAt << "\nmenu_cores " << c.menu.cores << "\nmenu_fps " << c.menu.fps
        << "\npaused_cores " << c.rest.cores << "\npaused_fps " << c.rest.fps << "\nweather " << c.weather << "\n";
}

// After every frame of a waiting screen: the start screen opens the quick
// match; in the match the kit screen and the line-up are passed, the match
// screen rests, then play; paused, it rests again and the game quits.
void AfterWaitingFrame()
{
    TChild& c = gChild;
    TMatchEngine* e = matchengine;
    if (!e) {
        if (c.started || vek_ScreenName() != "startscreen") return;
        c.started = true;
        // The same clubs, weather and play every run.
        GameRandom().Seed(kSeed);
        FxRandom().Seed(kSeed);
        ButtonQuickMatch();
        ButtonQuickMatchPlay();
        return;
    }
    switch (e->matchstatus) {
    case TMatchEngine::kKitScreen: vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay); break;
    case TMatchEngine::kLineUp: vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay); break;
    case TMatchEngine::kMenu:
        if (vek_ScreenName() != "matchscreen" || AppTerminate()) break;
        if (!c.playing) {
            if (!c.menu.Frame()) break;
            if (e->weather) c.weather = std::to_string(e->weather->weatherType);
            c.playing = true;
            vek_CreateEvent(vek_EventGadgetSelect, btn_MatchPlay);
        } else if (c.paused && c.rest.Frame()) {
            WriteResults();
            SetAppTerminate(true);
        }
        break;
    default: break;
    }
}

// After every frame of play: its time; the pause once the seconds are played.
// The clock starts at the end of the first frame: the press of Play before it
// waits in debug mode (the log's clock starts after that wait).
void AfterPlayFrame()
{
    TChild& c = gChild;
    const auto now = Clock::now();
    if (!c.timing) {
        c.timing = true;
        c.playStart = c.lastFrame = now;
        c.playCpu = CpuSeconds();
        return;
    }
    ++c.frames;
    if (const double took = Seconds(c.lastFrame, now); took > c.longest && matchengine) {
        // When in the match it came: a set piece, a goal, a substitution.
        c.longest = took;
        c.longestAt = std::to_string(matchengine->matchmin) + ":" + std::to_string(matchengine->matchsec) +
                      ",status" + std::to_string(matchengine->m_PlayStatus);
    }
    c.lastFrame = now;
    if (!c.paused && Seconds(c.playStart, now) >= c.playSeconds && matchengine) {
        c.paused = true;
        c.playCpu = CpuSeconds() - c.playCpu;
        matchengine->PauseGame();
    }
}

[[noreturn]] void RunChild()
{
    if (const char* play = std::getenv(kPlayVariable)) gChild.playSeconds = std::atof(play);
    statefile::AfterEveryFrame(AfterWaitingFrame);
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play] {
        play();
        AfterPlayFrame();
    };
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
    std::exit(0);
}

// --- The measuring side --------------------------------------------------------------------

struct TRow {
    const char* name;
    int detail;
    bool snow;
};

// A data folder of links to the built one whose Engine.ini forces snow of
// 2,000 flakes (the engine reads its tuning from the data folder).
void MakeSnowDataFolder(const fs::path& out)
{
    const fs::path data = TVL_DATA_FOLDER;
    fs::create_directories(out / "Settings");
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename() != "Settings") fs::create_directory_symlink(entry.path(), out / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(data / "Settings"))
        if (entry.path().filename() != "Engine.ini")
            fs::create_symlink(entry.path(), out / "Settings" / entry.path().filename());
    std::ifstream in(data / "Settings" / "Engine.ini");
    std::ofstream ini(out / "Settings" / "Engine.ini");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("cForceSnow=", 0) == 0) line = "cForceSnow=1";
        if (line.rfind("cSnowFlakes=", 0) == 0) line = "cSnowFlakes=2000";
        ini << line << '\n';
    }
}

std::string Figure(const std::string& text, const std::string& key)
{
    std::istringstream in(text);
    for (std::string k, v; in >> k >> v;)
        if (k == key) return v;
    return "-";
}

// The debug log's line of the first period of play, from "half".
std::string LogLine(const fs::path& home)
{
    for (const auto& e : fs::recursive_directory_iterator(home)) {
        if (e.path().extension() != ".log") continue;
        std::istringstream in(readFile(e.path().string()));
        for (std::string line; std::getline(in, line);)
            if (const size_t at = line.find("MatchLoop: half "); at != std::string::npos) return line.substr(at + 11);
    }
    return "(no line in the game's log)";
}

std::string LoadAverage()
{
    std::istringstream in(readFile("/proc/loadavg"));
    std::string one;
    in >> one;
    return one;
}

void Measure(const TRow& row, double playSeconds)
{
    testsupport::TempDir install, home;
    const std::string exe = (install.path() / "torvalo").string();
    fs::copy_file(GetExecutablePath(), exe);
    if (row.snow) MakeSnowDataFolder(install.path() / "Data");
    else fs::create_directory_symlink(fs::path(TVL_DATA_FOLDER), install.path() / "Data");
    std::string settings = kDefaultSettings;
    settings.replace(settings.find("debug=0"), 7, "debug=1");
    settings.replace(settings.find("detail=1"), 8, "detail=" + std::to_string(row.detail));
    writeFile(home.str() + "Documents/Torvalo 4/Settings/Settings.ini", settings);
    const std::string load = LoadAverage();
    Game game(exe, home.path(), {},
              {{kChildVariable, "1"}, {kPlayVariable, std::to_string(playSeconds)}, {"LIBGL_ALWAYS_SOFTWARE", "1"},
               {"SDL_AUDIODRIVER", "dummy"}});
    if (FindWindow(60).empty()) {
        std::printf("%-18s no window (run under Xvfb)\n", row.name);
        return;
    }
    Sleep(1500);
    Xdo("key Return");
    const int code = game.WaitExit(playSeconds + 300);
    const std::string figures = readFile(home.str() + "bench.txt");
    if (code != 0 || figures.empty()) {
        std::printf("%-18s the game did not finish (%s):\n%s\n", row.name, code < 0 ? "still running" : game.Ended().c_str(),
                    game.Output().c_str());
        std::fflush(stdout);
        return;
    }
    std::printf("%-18s play: %s frames a second, longest frame %.0f ms (at %s; %.1f ms of processor time a frame, "
                "all threads; %s frames in %.1f s, weather %s); match screen: %s cores, %s frames a second; paused: %s "
                "cores, %s frames a second; load %s\n"
                "%-18s the game's log: %s\n",
                row.name, Figure(figures, "fps").substr(0, 5).c_str(), std::atof(Figure(figures, "longest").c_str()),
                Figure(figures, "longest_at").c_str(), std::atof(Figure(figures, "cpu_ms").c_str()),
                Figure(figures, "frames").c_str(), std::atof(Figure(figures, "seconds").c_str()),
                Figure(figures, "weather").c_str(), Figure(figures, "menu_cores").substr(0, 4).c_str(),
                Figure(figures, "menu_fps").substr(0, 4).c_str(), Figure(figures, "paused_cores").substr(0, 4).c_str(),
                Figure(figures, "paused_fps").substr(0, 4).c_str(), load.c_str(), "", LogLine(home.path()).c_str());
    // Before the next game is forked, which would write the buffer again.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv(kChildVariable)) RunChild();
    const double playSeconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    const std::string only = argc > 2 ? argv[2] : "";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) {
        std::printf("xdotool is not installed\n");
        return 0;
    }
    const TRow rows[] = {{"detail 1", 1, false}, {"detail 0", 0, false}, {"snow, 2000 flakes", 1, true}};
    for (const TRow& row : rows)
        if (std::string(row.name).find(only) != std::string::npos) Measure(row, playSeconds);
    return 0;
}
