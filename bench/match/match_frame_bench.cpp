// Frames per second of a whole match scene at 800 x 600 in a real window
// (run under Xvfb for Mesa's software GL): the test world's fixture 5 v 1
// played by the computer from seed 1 with the window's view and looks, so
// the stadium, crowd, hoardings, sky, 22 skinned footballers in their kit
// textures, their overlays and the heads-up display are drawn as in the
// game. Each frame runs a 30 fps frame's worth of steps, then draws. Rows:
// detail 1 (the main row), detail 0, a rain spell, and snow of 2,000 flakes
// (an Engine.ini of its own beside the data folder's). A last pass of
// frames, each part finished before the next, tells where a frame goes.
#include "app/globals.h"
#include "app/locale.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "bench/game_window.h"
#include "bench/real_backend.h"
#include "engine3d/engine_api.h"
#include "engine3d/scene/global.h"
#include "game/career/composition_root.h"
#include "game/match/actors/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_runner.h"
#include "game/match/core/step_driver.h"
#include "game/match/core/weather.h"
#include "game/match/view/match_looks.h"
#include "game/match/view/match_window_view.h"
#include "game/match/view/weather_view.h"
#include "game/model/fixture.h"
#include "game/worldcore/pitch_geometry.h"
#include "game/shell/shared_media.h"
#include "platform/platform.h"
#include "tools/match/match_run.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class TRow { Detail1, Detail0, Rain, Snow };

// The window, with the fonts and texts the heads-up display writes with.
bool OpenWindow()
{
    static const bool open = [] {
        if (!OpenGameWindow()) return false;
        LoadSharedFonts();
        LoadLocaleFile(std::string(TVL_DATA_DIR) + "Languages/TVL4.blf");
        return true;
    }();
    return open;
}

// A data folder of links to the built one whose Engine.ini forces snow of
// 2,000 flakes (the engine reads its tuning from the data folder).
std::string SnowDataFolder(const fs::path& root)
{
    const fs::path data = TVL_DATA_DIR;
    const fs::path out = root / "data";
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
    return out.string() + "/";
}

// Where the frames of the last timed pass went, in milliseconds a frame.
struct TFrameSplit {
    long long frames = 0;
    double step = 0, world = 0, overlays = 0, hud = 0, flip = 0;
};

double Millis(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

const char* RowName(TRow row)
{
    switch (row) {
    case TRow::Detail1: return "detail 1";
    case TRow::Detail0: return "detail 0";
    case TRow::Rain: return "rain";
    case TRow::Snow: return "snow, 2000 flakes";
    }
    return "";
}

// The match of one row, set up in the window, played past the kick-off.
class TBenchMatch {
public:
    explicit TBenchMatch(TRow row) : row_(row)
    {
        root_ = fs::temp_directory_path() / ("tvl-bench-frame-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Save");
        fs::create_directories(root_ / "Images" / "Temp");
        gSaveLoc = root_.string() + "/";
        gAppLoc = row == TRow::Snow ? SnowDataFolder(root_) : std::string(TVL_DATA_DIR);
        gDetail = row == TRow::Detail0 ? 0 : 1;
        // A fresh world: the camera and the model of the last row went with the old.
        e3d::ClearWorld(1, 1, 1);
        camera_match.reset();
        ResetPlayerModel();
        SetUpMatchEngineGlobals();
        PlayerId = PlayerClubId = PlayerClass = 0;
        InstallLogicServices();
        InstallMatchLooks();
        InstallMatchWeather();
        problem_ = OpenWorldForMatch(TVL_TEST_WORLD);
        if (!problem_.empty()) return;
        fixture_.m_HomeTeam = 5;
        fixture_.m_AwayTeam = 1;
        fixture_.m_MatchType = 3;
        fixture_.m_Leg = 1;
        match_ = std::make_unique<TComputerMatch>(fixture_, 1, 1, nullptr, &view_);
        // The window poses every footballer's bones at every update.
        e3d::PoseBonesWhenRead(false);
        TMatchEngine& e = match_->Engine();
        if (camera_match) {
            e3d::CameraViewport(camera_match, 0, 0, screenW, screenH);
            e3d::CameraClsMode(camera_match, 1, 1);
            e3d::CameraRange(camera_match, 1, Yards(1000));
            e3d::ShowEntity(camera_match);
        }
        if (e.weather) {
            // The main rows stay dry; the rain row rains from the start.
            const bool rain = row == TRow::Rain;
            e.weather->rainMatchStartTime = 0;
            e.weather->rainMatchFinishTime = rain ? 9999 : 0;
        }
        e.UnPauseMatch();
        // Two minutes into play, undrawn: the sides spread over the pitch.
        for (int i = 0; i < 20000 && e.matchmin < 2; ++i) Step();
        std::printf("\n%s: frames from %02d:%02d, play status %d\n", RowName(row), e.matchmin, e.matchsec,
                    e.m_PlayStatus);
    }
    ~TBenchMatch()
    {
        if (match_) match_->End();
        match_.reset();
        db.Close();
        gDetail = 1;
        gAppLoc = TVL_DATA_DIR;
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const std::string& Problem() const { return problem_; }
    TMatchEngine& Engine() { return match_->Engine(); }

    // A 30 fps frame's worth of steps; the menu at half time is left and
    // a finished match is held at its last picture.
    void Step()
    {
        TMatchEngine& e = Engine();
        if (e.matchstatus == TMatchEngine::kMenu && e.half != 0) e.UnPauseMatch();
        if (e.matchstatus != TMatchEngine::kPlaying) return;
        if (e.m_PlayStatus == 9) e.SkipToTunnel();
        driver_.Frame(e, 33);
    }

    // One frame as the window draws it in play; with finish, each part is
    // finished before the next starts and its time added to split.
    void Frame(TFrameSplit* split)
    {
        TMatchEngine& e = Engine();
        auto t0 = Clock::now();
        Step();
        auto t1 = Clock::now();
        TGameObject::DrawAll();
        e3d::End2D();
        e3d::RenderWorld();
        e3d::Begin2D();
        if (split) glFinish();
        auto t2 = Clock::now();
        DoWeatherFrame(e, 3.3f);
        TGameObject::DoTextAll();
        if (split) glFinish();
        auto t3 = Clock::now();
        e.RenderMatch();
        if (split) glFinish();
        auto t4 = Clock::now();
        Flip(0);
        if (split) glFinish();
        auto t5 = Clock::now();
        if (!split) return;
        ++split->frames;
        split->step += Millis(t0, t1);
        split->world += Millis(t1, t2);
        split->overlays += Millis(t2, t3);
        split->hud += Millis(t3, t4);
        split->flip += Millis(t4, t5);
    }

private:
    TRow row_;
    fs::path root_;
    std::string problem_;
    TFixture fixture_;
    TMatchWindowView view_;
    std::unique_ptr<TComputerMatch> match_;
    TStepDriver driver_;
};

void Frames(benchmark::State& state, TRow row)
{
    if (SkipOnNullBackend(state)) return;
    if (!OpenWindow()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    TBenchMatch match(row);
    if (!match.Problem().empty()) {
        state.SkipWithError(match.Problem().c_str());
        return;
    }
    for (auto _ : state) {
        match.Frame(nullptr);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    TFrameSplit split;
    for (int i = 0; i < 60; ++i) match.Frame(&split);
    const double n = double(split.frames);
    std::printf("\n%s: ms a frame: steps %.2f, 3D %.2f, weather and overlays %.2f, HUD %.2f, flip %.2f\n",
                RowName(row), split.step / n, split.world / n, split.overlays / n, split.hud / n, split.flip / n);
    std::fflush(stdout);
    if (const char* shot = std::getenv("TVL_FRAME_BENCH_SHOT"))
        SavePixmapPNG(GrabPixmap(0, 0, 800, 600), std::string(shot) + "-" + std::to_string(int(row)) + ".png");
}

void BM_MatchFrameDetail1(benchmark::State& state) { Frames(state, TRow::Detail1); }
void BM_MatchFrameDetail0(benchmark::State& state) { Frames(state, TRow::Detail0); }
void BM_MatchFrameRain(benchmark::State& state) { Frames(state, TRow::Rain); }
void BM_MatchFrameSnow2000(benchmark::State& state) { Frames(state, TRow::Snow); }

// Each row sets its match up once: a fixed count of frames.
constexpr int kFrames = 300;

} // namespace

BENCHMARK(BM_MatchFrameDetail1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames);
BENCHMARK(BM_MatchFrameDetail0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames);
BENCHMARK(BM_MatchFrameRain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames);
BENCHMARK(BM_MatchFrameSnow2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames);
BENCHMARK_MAIN();
