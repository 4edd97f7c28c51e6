// How a quick match looks in the real game's window: the sides in shirt
// colours nothing else uses (magenta at home, cyan away). Before the
// kick-off the big score panel stands over the picture and goes once play
// is on; in play the radar tints its corner green inside a white outline,
// the score bar is its green blend, the clock moves, the stands wear the
// home colour darkened and the shirts show on the pitch; with the names on
// ("All") a frame of play held against its own picture before the texts
// shows white at half above the footballers' heads. At detail 0 the
// stands are gone; with
// the horizontal camera the radar lies on its side. No kit or crowd
// picture is ever written to the temporary folder. Two nations wave their
// flags at the kick-off, and the score panel shows each nation's flag in its
// shield's frame. Straight above the kick-off the centre circle measures 10
// yards against the penalty areas' fronts; at a throw-in on the side of the
// horizontal camera the stands make little of the picture and the ball is
// in it. The test runs a copy of
// this program as the game, beside a data folder whose world is the small
// test world.
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/sqliter.h"
#include "engine3d/engine_api.h"
#include "game/match/play/player.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/match/pitch/pitch_markings.h"
#include "game/match/view/hud.h"
#include "game/match/view/match_looks.h"
#include "game/match/window/window_match.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/screens/kit_screen.h"
#include "game/screens/start_screen.h"
#include "game/shell/frame_display.h"
#include "game/shell/shell_hooks.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "state_file_support.h"
#include "support/career_db.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"
#include "kit_screen_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_MATCH_LOOKS_CHILD";
// Kit colour codes of the sides: magenta and cyan.
constexpr int kHomeCode = 6, kAwayCode = 3;
constexpr Rgb kHome{255, 0, 255}, kAway{0, 255, 255};

// --- The game side (the child process) ------------------------------------------------

// Whether the temporary folder ever held a kit or crowd picture.
bool gTempSeen = false;

// A frame of play held for the test: when the test's file "$HOME/hold" is
// there, one frame in play is drawn as the match draws it, its picture
// taken before the footballers' texts go on ("$HOME/under.png"), then
// shown with them and held on the screen (held=1, the named footballers'
// places in the state) until "hold" is gone (held=2). Both pictures are of
// one frame: they differ only by the texts, whatever the weather does.
int gHeld = 0;

void CheckTempFolder()
{
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(gSaveLoc + "Images/Temp", ec)) {
        const std::string name = e.path().filename().string();
        if ((name.rfind("tempkitP", 0) == 0 && e.path().extension() == ".jpg") || name == "tempFans.png") gTempSeen = true;
    }
}

// The match's options the test asks for and the clubs' kits in the test's
// colours (every home kit magenta, every other kit cyan: on the kit screen
// the away side is put in its away kit), written to the quick match's database before
// the match reads them.
void Prepare()
{
    static bool done = false;
    if (done || !db.IsOpen() || dbGame != "QuickMatch") return;
    done = true;
    UpdateDatabaseInt("matchoptions", "camposition", std::atoi(std::getenv("TVL_CAMERA")), 1);
    UpdateDatabaseInt("matchoptions", "playernames", 2, 1);
    UpdateDatabaseInt("matchoptions", "radarsize", 1, 1);
    // Straight down from 500 units when asked (the options' angle 9 and height 5).
    if (std::getenv("TVL_LOOK_DOWN")) {
        UpdateDatabaseInt("matchoptions", "camangle", 9, 1);
        UpdateDatabaseInt("matchoptions", "camheight", 5, 1);
    }
    db.Execute("UPDATE club SET homekittype = 0, homekitshirtcol1 = ?, homekitshirtcol2 = ?, awaykittype = 0, "
               "awaykitshirtcol1 = ?, awaykitshirtcol2 = ?, thirdkittype = 0, thirdkitshirtcol1 = ?, thirdkitshirtcol2 = ?",
               kHomeCode, kHomeCode, kAwayCode, kAwayCode, kAwayCode, kAwayCode);
}

// The pictures of the measured kick-off and of the near-side throw-in, each
// asked for by a file in $HOME and held on the screen until it is gone:
// 0 not yet, 1 held, 2 done. What the test measures them by.
struct TStop {
    int measured = 0, thrown = 0;
    long long placedAt = -1;
    std::string words;
};
TStop gStop;

std::string LooksState()
{
    Prepare();
    CheckTempFolder();
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList())
        << " steps=" << WindowMatchCounts().steps << " playframes=" << WindowMatchCounts().playFrames << " temp=" << (gTempSeen ? 1 : 0) << " user=" << PlayerClubId
        << " kits=" << gKitMatch.Kit1 << "," << gKitMatch.Kit2 << " held=" << gHeld << " measured=" << gStop.measured
        << " thrown=" << gStop.thrown << gStop.words;
    // The quick match panel's sides: 1 when a side is a nation (its club list dimmed).
    for (int side = 1; side <= 2; ++side)
        if (vek_TGadget* g = vek_FindGadget("quickmatchpanel/cmb_club" + std::to_string(side)))
            out << " intl" << side << "=" << (g->gAlpha < 0.75f ? 1 : 0);
    if (const TMatchEngine* e = matchengine) {
        out << " panel=" << int(ScorePanelAlpha() * 100 + 0.5f) << " ps=" << e->m_PlayStatus
            << " clock=" << ClockText(e->matchmin, e->matchsec) << " cam=" << e->camdirection
            << " names=" << e->playernames << " radar=" << e->radarsize << " detail=" << gDetail
            << " stadium=" << (looks::LooksScene().stadium ? 1 : 0);
        // The radar's rectangle as the display lays it out.
        const float scale = e->radarsize == 2 ? 10.0f : 20.0f;
        const bool turned = e->camdirection == 1;
        const int w = int((turned ? e->PitchLength : e->PitchWidth) / scale);
        const int h = int((turned ? e->PitchWidth : e->PitchLength) / scale);
        // The sides' flags (nations) and where they stand in the window.
        int flags = 0;
        std::string at;
        for (int side = 1; side <= 2; ++side)
            if (const looks::TFlag* f = looks::MatchFlag(side); f && f->mesh && camera_match) {
                ++flags;
                e3d::CameraProject(camera_match, e3d::EntityX(f->mesh, 1), e3d::EntityY(f->mesh, 1), e3d::EntityZ(f->mesh, 1));
                at += (at.empty() ? "" : ",") + std::to_string(int(e3d::ProjectedX())) + "," +
                      std::to_string(int(e3d::ProjectedY()));
            }
        out << " level=" << (e->fixture ? e->fixture->m_Level : -1) << " flags=" << flags << " flagat=" << (at.empty() ? "-" : at);
        // The nations' ids (0 for a club) and the shields' half sizes as the panel draws them.
        for (int side = 1; side <= 2; ++side) {
            const TClub* c = side == 1 ? e->Club1 : e->Club2;
            const ImagePtr& shield = side == 1 ? e->imgShield1 : e->imgShield2;
            out << " nation" << side << "=" << (c && c->m_NationalTeam ? c->m_Id : 0) << " shield" << side << "="
                << ImageWidth(shield) / 2 << "," << ImageHeight(shield) / 2;
        }
        out << " radarbox=10," << int(std::trunc(float(screenH) - float(h) - 10)) << "," << w << "," << h;
    }
    return out.str();
}


// Where each named footballer's name stands: the point above his head that
// the names are centred on, for those within the window.
std::string NamePlaces()
{
    std::string out;
    const TMatchEngine* e = matchengine;
    if (!e || !camera_match) return "-";
    const int cam = MatchView().GetCamDirection(*e);
    const float dx = cam == 1 ? -20.0f : 0.0f, dz = cam == 0 ? 20.0f : 0.0f;
    for (TGameObject* o : TGameObject::List()) {
        const auto* pl = dynamic_cast<const TPlayer*>(o);
        if (!pl || !pl->m_Person || pl->GetX() < float(e->SideLineL) - Yards(5)) continue;
        e3d::CameraProject(camera_match, pl->GetX() + dx, pl->GetY() + 60, pl->GetZ() + dz);
        const int x = int(e3d::ProjectedX()), y = int(e3d::ProjectedY());
        if (x < 0 || y < 0 || x >= screenW || y >= screenH) continue;
        out += (out.empty() ? "" : ";") + std::to_string(x) + "," + std::to_string(y);
    }
    return out.empty() ? "-" : out;
}

// Holds the game (bounded: a test that died leaves no game held for ever)
// while $HOME/<file> is there.
void HoldWhile(const std::string& file)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + file;
    for (int i = 0; i < 6000 && std::filesystem::exists(path); ++i) Delay(20);
}

bool Asked(const std::string& file) { return std::filesystem::exists(std::string(std::getenv("HOME")) + "/" + file); }

// The 3D picture of this frame, before the display's layer, without the
// rain's overlay (drawn anew each time, it would tell two pictures apart).
PixmapPtr Scene()
{
    const auto weather = ShellHooks().doWeather;
    ShellHooks().doWeather = nullptr;
    TGameObject::DrawAll();
    DoDisplay(0);
    ShellHooks().doWeather = weather;
    return GrabPixmap(0, 0, screenW, screenH);
}

// The rest of the frame over the scene, shown.
void FinishFrame(TMatchEngine& e)
{
    e.RenderMatch();
    TGameObject::DoTextAll();
    Flip(cFlipGlobal);
}

// The scene drawn without some entities, saved as $HOME/<name>.
void SaveSceneWithout(const std::vector<e3d::EntityPtr>& hidden, const std::string& name)
{
    for (const e3d::EntityPtr& x : hidden)
        if (x) e3d::HideEntity(x);
    SavePixmapPNG(Scene(), std::string(std::getenv("HOME")) + "/" + name, 1);
    for (const e3d::EntityPtr& x : hidden)
        if (x) e3d::ShowEntity(x);
}

// The frame finished and shown, the stage 1 in the state while $HOME/<file>
// is there, then 2.
bool HoldStage(TMatchEngine& e, int& stage, const std::string& file)
{
    stage = 1;
    FinishFrame(e);
    statefile::WriteOnChange(LooksState());
    HoldWhile(file);
    stage = 2;
    return true;
}

std::string Projected(float x, float y, float z)
{
    e3d::CameraProject(camera_match, x, y, z);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f", e3d::ProjectedX(), e3d::ProjectedY());
    return text;
}

// The kick-off seen straight down once the camera has settled over the
// centre spot (the taker at the ball: before, the camera turns to him): the
// scene with the markings and without ("$HOME/marked.png", "bare.png"), and
// where the centre spot and the penalty areas' fronts stand in it.
bool StopForTheMeasure()
{
    TMatchEngine* e = matchengine;
    const TBall* ball = TBall::SelectActiveBall();
    if (gStop.measured != 0 || !e || !ball || !camera_match || e->m_PlayStatus != 7 || !Asked("measure")) return false;
    const TPlayer* taker = TPlayer::SelectPlayerById(ball->m_iSetPieceTaker);
    if ((taker && taker->m_DistanceToBall > 10) || std::fabs(std::fabs(e3d::EntityPitch(camera_match, 1)) - 90) > 0.5f)
        return false;
    SaveSceneWithout({}, "marked.png");
    SaveSceneWithout(TPitch::List(), "bare.png");
    gStop.words = " centre=" + Projected(0, 0, 0) + " front1=" + Projected(0, 0, float(e->PenBoxD1)) +
                  " front2=" + Projected(0, 0, float(e->PenBoxD2)) +
                  " between=" + std::to_string((e->PenBoxD1 - e->PenBoxD2) / e->pitchscale);
    return HoldStage(*e, gStop.measured, "measure");
}

// A throw-in on the horizontal camera's side: asked for in play, the ball
// is put over the right touch line (the referee gives the throw-in at the
// next step) and the camera set to the horizontal one at the options'
// first height and angle. Once the ball has lain on its spot for 0.6 s the
// scene is taken as drawn ("$HOME/throwin.png"), without the stands and
// crowd ("nostands.png") and without the ball ("noball.png").
bool StopAtTheThrowIn()
{
    TMatchEngine* e = matchengine;
    TBall* ball = TBall::SelectActiveBall();
    if (!e || !ball || !camera_match || gStop.thrown == 2) return false;
    if (gStop.thrown == 0) {
        if (e->m_PlayStatus != 1 || !Asked("throwin")) return false;
        e->camdirection = 1;
        e->camy = 600;
        e->camr = 50;
        ball->m_iControlledBy = 0;
        ball->vecVelocity.SetXYZ(0, 0, 0);
        e3d::PositionEntity(ball->mesh, float(e->SideLineR) + Yards(1), ball->radius, -Yards(20));
        e3d::ResetEntity(ball->mesh);
        gStop.thrown = -1;
        return false;
    }
    const bool placed = e->m_PlayStatus == 2 && std::abs(ball->GetX() - float(ball->m_iSetPieceX)) < 1 &&
                        std::abs(ball->GetZ() - float(ball->m_iSetPieceZ)) < 1;
    if (!placed || ball->m_iSetPieceX != e->SideLineR) {
        gStop.placedAt = -1;
        return false;
    }
    if (gStop.placedAt < 0) gStop.placedAt = WindowMatchCounts().steps;
    if (WindowMatchCounts().steps < gStop.placedAt + 60) return false;
    const looks::TLooksScene& scenery = looks::LooksScene();
    SaveSceneWithout({}, "throwin.png");
    SaveSceneWithout({scenery.stadium, scenery.fans}, "nostands.png");
    SaveSceneWithout({ball->mesh}, "noball.png");
    gStop.words = " ballat=" + Projected(ball->GetX(), ball->GetY(), ball->GetZ());
    return HoldStage(*e, gStop.thrown, "throwin");
}

// True when the frame was drawn here (held), false when play draws it.
bool HoldAFrameForNames()
{
    namespace fs = std::filesystem;
    const std::string home = std::getenv("HOME");
    TMatchEngine* e = matchengine;
    if (gHeld != 0 || !e || e->m_PlayStatus != 1 || !fs::exists(home + "/hold")) return false;
    // The match's own frame of play, the picture taken before the texts.
    TGameObject::DrawAll();
    DoDisplay(0);
    e->RenderMatch();
    const PixmapPtr under = GrabPixmap(0, 0, screenW, screenH);
    if (!under || !SavePixmapPNG(under, home + "/under.png", 1)) return false;
    TGameObject::DoTextAll();
    Flip(cFlipGlobal);
    gHeld = 1;
    statefile::WriteOnChange(LooksState() + " nameat=" + NamePlaces());
    HoldWhile("hold");
    gHeld = 2;
    return true;
}

TEST(MatchLooksChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The start screen: no career.
    StartHooks().setUpScreenStartGame = [] {
        db.Close();
        dbGame = "TVL4.db";
        PlayerId = PlayerClubId = 0;
        return SetUpScreen_StartGame();
    };
    // The frames of play write the state too.
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play] {
        if (!HoldAFrameForNames() && !StopForTheMeasure() && !StopAtTheThrowIn()) play();
        statefile::WriteOnChange(LooksState());
    };
    statefile::RunGameWritingState(LooksState);
}

// --- The test side ------------------------------------------------------------------------

// The match's words of the state (for a failure's message).
std::string MatchWords(const State& s)
{
    std::string out;
    for (const char* k : {"match", "steps", "ps", "panel", "clock", "cam", "names", "radar", "detail", "stadium", "user"})
        out += std::string(" ") + k + "=" + s[k];
    return out;
}

// Play status of the kick-off and of the ball in play.
constexpr int kKickOffStatus = 7, kInPlayStatus = 1;

bool Hue(const Rgb& p, const Rgb& c) { return ShadedDistance(p, c) < 0.2; }
// The seats: the home colour × 0.6.
bool Seat(const Rgb& c) { return std::abs(c.r - 153) < 30 && c.g < 30 && std::abs(c.b - 153) < 30; }

// The share of grid points of a rectangle that hold.
double Share(const Shot& s, int x0, int y0, int w, int h, const std::function<bool(const Rgb&)>& holds, int step = 3)
{
    int n = 0, total = 0;
    for (int y = y0; y < y0 + h; y += step)
        for (int x = x0; x < x0 + w; x += step) {
            n += holds(RgbOf(s.at(x, y)));
            ++total;
        }
    return total ? double(n) / total : 0;
}

// The pixels of a rectangle that hold.
int Count(const Shot& s, int x0, int y0, int w, int h, const std::function<bool(const Rgb&)>& holds)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += holds(RgbOf(s.at(x, y)));
    return n;
}

// The radar's rectangle from the state's "radarbox=x,y,w,h".
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};
Box RadarBox(const State& s)
{
    Box b;
    std::sscanf(s["radarbox"].c_str(), "%d,%d,%d,%d", &b.x, &b.y, &b.w, &b.h);
    return b;
}

// The radar over the scene: green tints its inside, its outline is a
// white line brighter than the tinted pixels beside it.
void ExpectRadar(const Shot& s, const Box& b)
{
    ASSERT_GT(b.w, 10);
    ASSERT_GT(b.h, 10);
    const auto green = [](const Rgb& c) { return c.g > c.r && c.g > c.b; };
    // The 22 markers (plus-shaped, 4 x 4) and the ball cover up to a quarter
    // of a small radar when the sides stand close, as at the kick-off: the
    // rest is the tint.
    EXPECT_GT(Share(s, b.x + 3, b.y + 3, b.w - 6, b.h - 6, green, 2), 0.7) << "the radar is not green";
    int brighter = 0, total = 0;
    const auto sum = [&](int x, int y) {
        const Rgb c = RgbOf(s.at(x, y));
        return c.r + c.g + c.b;
    };
    for (int y = b.y + 3; y < b.y + b.h - 3; y += 2, ++total) brighter += sum(b.x, y) > sum(b.x + 2, y) + 30;
    for (int x = b.x + 3; x < b.x + b.w - 3; x += 2, ++total) brighter += sum(x, b.y) > sum(x, b.y + 2) + 30;
    EXPECT_GT(brighter, total * 8 / 10) << "no white outline round the radar";
}

// The share of the score bar's pixels (above its texts) that are its
// colour (100, 250, 90) blended half over some scene: each channel lies
// between the colour's half and the colour's half plus 128.
double ScoreBarShare(const Shot& s)
{
    return Share(s, 2, 7, 796, 2, [](const Rgb& c) {
        return c.r >= 48 && c.r <= 180 && c.g >= 123 && c.g <= 255 && c.b >= 43 && c.b <= 175;
    }, 2);
}

// The colours of a picture that cover a tenth of it or more.
std::vector<Rgb> MainColours(const PixmapPtr& pic)
{
    std::map<uint32_t, int> counts;
    for (int y = 0; y < pic->Height(); ++y)
        for (int x = 0; x < pic->Width(); ++x) ++counts[pic->ReadPixel(x, y) & 0xFFFFFF];
    std::vector<Rgb> out;
    for (const auto& [colour, n] : counts)
        if (n * 10 >= pic->Width() * pic->Height()) out.push_back(RgbOf(colour));
    return out;
}

// A pixel of a frame drawn with the names over the same pixel without
// them: white at half moves each channel the same share (about a half at
// a glyph's full stroke) of the way to 255. Pixels at white already tell
// nothing.
bool HalfWayToWhite(const Rgb& on, const Rgb& off)
{
    const int room = 765 - off.r - off.g - off.b;
    const int rise = on.r - off.r + on.g - off.g + on.b - off.b;
    if (room < 24 || rise <= 0) return false;
    const double k = double(rise) / room;
    if (k < 0.3 || k > 0.56) return false;
    const auto near = [k](int a, int b) { return std::abs(a - b - k * (255 - b)) <= 4; };
    return near(on.r, off.r) && near(on.g, off.g) && near(on.b, off.b);
}

// The places names are centred on, from the state's "nameat=x,y;x,y".
std::vector<std::pair<int, int>> NamePlacesOf(const std::string& text)
{
    std::vector<std::pair<int, int>> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ';');) {
        int x = 0, y = 0;
        if (std::sscanf(item.c_str(), "%d,%d", &x, &y) == 2) out.emplace_back(x, y);
    }
    return out;
}

class MatchLooks : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // From the start screen to play: the kit screen (two nations when
    // asked), the computer given both sides, the match screen, Play.
    void StartPlay(Game& game, WindowDriver& d, bool nations = false)
    {
        if (nations) {
            ASSERT_NO_FATAL_FAILURE(OpenQuickMatchPanel(game, d));
            for (const char* side : {"1", "2"})
                ASSERT_TRUE(d.ClickGadget(std::string("quickmatchpanel/btn_intclub") + side,
                                          [&](const State& s) { return s["intl" + std::string(side)] == "1"; }, 30))
                    << d.Trace();
        }
        ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
        // The user takes neither side (a click on his side's icon).
        ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_JoyControl1", [](const State& s) { return s["user"] == "0"; }, 30))
            << d.Trace();
        // The away side in its away kit (both home kits are the same).
        ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_changekits", [](const State& s) { return s["kits"] == "0,1"; }, 30))
            << d.Trace();
        d.PassKitScreens(true);
        ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 90))
            << d.Trace();
        d.PassKitScreens(false);
        ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s["match"] == "2"; }, 30))
            << d.Trace();
    }
    Game Start(const std::string& camera, int detail, bool lookDown = false)
    {
        std::string settings = kDefaultSettings;
        if (detail == 0) settings.replace(settings.find("detail=1"), 8, "detail=0");
        writeFile(SaveLoc() + "Settings/Settings.ini", settings);
        std::map<std::string, std::string> env = {
            {kChildVariable, "1"},
            {"TVL_CAMERA", camera},
            {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                  "kitselectpanel/btn_JoyControl1", "kitselectpanel/btn_changekits",
                                  "quickmatchpanel/btn_intclub1", "quickmatchpanel/btn_intclub2"})}};
        if (lookDown) env["TVL_LOOK_DOWN"] = "1";
        return Game(exe_, home_.path(), {"--gtest_filter=MatchLooksChild.*"}, env);
    }
};

TEST_F(MatchLooks, TheDisplayAndTheLooksOfAQuickMatch)
{
    Game game = Start("0", 1);
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(StartPlay(game, d));
    const Geometry g = WindowGeometry(id);

    // The kick-off: the score panel stands grey over the picture either
    // side of the middle, a third of the way down.
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("panel") == 100 && s.num("ps") == kKickOffStatus; }, 120))
        << d.Trace() << MatchWords(d.Now());
    const Shot kickOff(g);
    KeepShot(kickOff, "looks_kickoff.png");
    const auto grey = [](const Rgb& c) { return std::min({c.r, c.g, c.b}) >= 95; };
    const int third = 600 / 3;
    // Beyond the sides' names (the shields stand beside the middle).
    EXPECT_GT(Share(kickOff, 4, third - 3, 76, 16, grey), 0.9) << "no score panel left of the middle";
    EXPECT_GT(Share(kickOff, 720, third - 3, 76, 16, grey), 0.9) << "no score panel right of the middle";

    // In play: the panel gone.
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("panel") == 0 && s.num("ps") == kInPlayStatus; }, 120))
        << d.Trace() << MatchWords(d.Now());
    const Shot play(g);
    KeepShot(play, "looks_play.png");
    EXPECT_LT(std::min(Share(play, 4, third - 3, 76, 16, grey), Share(play, 720, third - 3, 76, 16, grey)), 0.5)
        << "the score panel stays in play";

    // The radar in the bottom-left corner (taller than wide), the score
    // bar across the top.
    const Box radar = RadarBox(d.Now());
    EXPECT_GT(radar.h, radar.w) << "the radar of the vertical camera stands upright";
    ExpectRadar(play, radar);
    EXPECT_GT(ScoreBarShare(play), 0.95) << "no score bar";

    // The stands in the home colour × 0.6, (153, 0, 153) (thousands of
    // pixels: a shirt is a few); the away shirts on the pitch (the radar's
    // marks left out).
    const auto pitch = [&](const std::function<bool(const Rgb&)>& holds) {
        return Count(play, 0, 40, 800, 560, holds) - Count(play, radar.x, radar.y, radar.w + 1, radar.h + 1, holds);
    };
    const int homeHue = pitch([](const Rgb& c) { return Hue(c, kHome); });
    const int seats = pitch(Seat);
    const int awayHue = pitch([](const Rgb& c) { return Hue(c, kAway); });
    EXPECT_GT(seats, 2000) << "no stands in the home colour darkened";
    EXPECT_GT(homeHue, seats) << "the home colour";
    EXPECT_GT(awayHue, 30) << "no away shirts";

    // The clock: a shot, then the state's clock read (the state is written
    // after the frame is shown, so the shot shows that time or an earlier
    // one); once the state shows a later time, a second shot shows it.
    const Shot before(g);
    const std::string clock = d.Now()["clock"];
    ASSERT_TRUE(d.Await([&](const State& s) { return s["clock"] != clock; }, 60)) << d.Trace();
    const Shot after(g);
    EXPECT_GT(ShotsDiffer(before, after, 700, 6, 100, 24, 1), 0) << "the clock stands still";

    // Names on ("All"): a frame of play held on the screen beside its
    // picture before the footballers' texts. The names' white at half lifts
    // pixels half way to white above the footballers' heads, and nowhere
    // else (the other texts are bars, flags and icons).
    ASSERT_EQ(d.Now()["names"], "2");
    writeFile(home_.str() + "hold", "");
    ASSERT_TRUE(d.Await([](const State& s) { return s["held"] == "1"; }, 60)) << d.Trace() << MatchWords(d.Now());
    const auto places = NamePlacesOf(d.Now()["nameat"]);
    const Shot named(g);
    std::filesystem::remove(home_.path() / "hold");
    ASSERT_TRUE(d.Await([](const State& s) { return s["held"] == "2"; }, 60)) << d.Trace();
    KeepShot(named, "looks_names.png");
    const PixmapPtr under = LoadPixmapPNG(home_.str() + "under.png");
    ASSERT_NE(under, nullptr);
    ASSERT_EQ(under->Width(), 800);
    ASSERT_EQ(under->Height(), 600);
    ASSERT_GE(places.size(), 3u) << "few footballers in the picture";
    int nearWhite = 0, nearArea = 0, farWhite = 0, farArea = 0;
    for (int y = 40; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // A name is centred on its place, its line from 10 above it.
            const bool near = std::any_of(places.begin(), places.end(), [&](const std::pair<int, int>& p) {
                return std::abs(x - p.first) <= 50 && y >= p.second - 12 && y <= p.second + 8;
            });
            const bool white = HalfWayToWhite(RgbOf(named.at(x, y)), RgbOf(under->ReadPixel(x, y)));
            (near ? nearWhite : farWhite) += white;
            (near ? nearArea : farArea) += 1;
        }
    EXPECT_GT(nearWhite, 30 * int(places.size()) / 3) << "no white names over the footballers";
    EXPECT_GT(double(nearWhite) / nearArea, 20.0 * farWhite / farArea)
        << nearWhite << " white in " << nearArea << " beside the footballers, " << farWhite << " in " << farArea
        << " elsewhere";

    EXPECT_EQ(d.Now()["temp"], "0") << "a kit or crowd picture was written to Images/Temp";
    EXPECT_TRUE(game.running());
}

TEST_F(MatchLooks, AtDetailZeroWithTheHorizontalCameraNoStandsAndTheRadarOnItsSide)
{
    Game game = Start("1", 0);
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(StartPlay(game, d));
    const Geometry g = WindowGeometry(id);
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("panel") == 0 && s.num("ps") == kInPlayStatus; }, 120))
        << d.Trace() << MatchWords(d.Now());
    EXPECT_EQ(d.Now()["cam"], "1");
    EXPECT_EQ(d.Now()["stadium"], "0");
    const Shot play(g);
    KeepShot(play, "looks_detail0.png");
    const Box radar = RadarBox(d.Now());
    EXPECT_GT(radar.w, radar.h) << "the radar of the horizontal camera lies on its side";
    ExpectRadar(play, radar);
    // No stands: no seat colour, the home colour only on the home shirts.
    const auto pitch = [&](const std::function<bool(const Rgb&)>& holds) {
        return Count(play, 0, 40, 800, 560, holds) - Count(play, radar.x, radar.y, radar.w + 1, radar.h + 1, holds);
    };
    EXPECT_LT(pitch(Seat), 30) << "the seat colour at detail 0";
    EXPECT_GT(pitch([](const Rgb& c) { return Hue(c, kHome); }), 30) << "no home shirts";
    EXPECT_EQ(d.Now()["temp"], "0");
    EXPECT_TRUE(game.running());
}

// Where two pictures of one frame differ: some channel by more than by.
bool Differs(uint32_t a, uint32_t b, int by = 24)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > by) return true;
    return false;
}

std::pair<float, float> PointOf(const std::string& text)
{
    float x = -1, y = -1;
    std::sscanf(text.c_str(), "%f,%f", &x, &y);
    return {x, y};
}

// Straight above the kick-off (the options' angle and height of the
// vertical camera at 9 and 5) the markings are told from the grass, the
// footballers and the ball's cursor by the same frame drawn without them:
// the centre circle's radius in pixels along eight rays from the centre
// spot (off the halfway line and the cursor's notches) against the
// distance between the penalty areas' fronts as the camera projects them.
// Then a throw-in on the right touch line seen by the horizontal camera:
// the stands (what the frame loses without them) cover less than a quarter
// of the picture, and the ball is in it.
TEST_F(MatchLooks, TheCircleAtItsSizeAndTheNearSideThrowInInClearView)
{
    Game game = Start("0", 1, true);
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    writeFile(home_.str() + "measure", "");
    ASSERT_NO_FATAL_FAILURE(StartPlay(game, d));
    ASSERT_TRUE(d.Await([](const State& s) { return s["measured"] == "1"; }, 180)) << d.Trace() << MatchWords(d.Now());
    const State at = d.Now();
    std::filesystem::remove(home_.path() / "measure");
    const PixmapPtr marked = LoadPixmapPNG(home_.str() + "marked.png"), bare = LoadPixmapPNG(home_.str() + "bare.png");
    ASSERT_TRUE(marked && bare);
    KeepShot(marked, "looks_measured.png");
    const auto [cx, cy] = PointOf(at["centre"]);
    const float front1 = PointOf(at["front1"]).second, front2 = PointOf(at["front2"]).second;
    ASSERT_TRUE(cx > 200 && cx < 600 && cy > 150 && cy < 450) << at["centre"];
    std::vector<double> radii;
    for (int k = 0; k < 8; ++k) {
        const double a = (22.5 + 45.0 * k) * 3.14159265358979 / 180.0;
        for (int r = 10; r < 250; ++r) {
            const int x = int(std::lround(cx + r * std::cos(a))), y = int(std::lround(cy + r * std::sin(a)));
            if (x < 0 || y < 0 || x >= marked->Width() || y >= marked->Height()) break;
            // The two pictures are one frame drawn with and without the
            // markings; on a snow-covered pitch the white lines stand only
            // 15-20 above the snow.
            if (Differs(marked->ReadPixel(x, y), bare->ReadPixel(x, y), 8)) {
                radii.push_back(r);
                break;
            }
        }
    }
    ASSERT_GE(radii.size(), 6u) << "the circle is missing along some rays";
    std::sort(radii.begin(), radii.end());
    const double diameter = 2 * radii[radii.size() / 2], between = std::fabs(front2 - front1);
    const double ratio = diameter / between;
    // Twenty yards over the yards between the fronts (a pitch 100 yards
    // wide); the circle of 200 units made it 0.5.
    const double want = 20.0 / std::atof(at["between"].c_str());
    std::cout << "centre circle " << diameter << " px, penalty areas' fronts " << between << " px apart: " << ratio
              << " (10 yards: " << want << ")" << std::endl;
    EXPECT_NEAR(ratio, want, 0.03);

    // The throw-in, asked for in play.
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("ps") == kInPlayStatus && s["measured"] == "2"; }, 120))
        << d.Trace() << MatchWords(d.Now());
    writeFile(home_.str() + "throwin", "");
    ASSERT_TRUE(d.Await([](const State& s) { return s["thrown"] == "1"; }, 120)) << d.Trace() << MatchWords(d.Now());
    const State thrown = d.Now();
    std::filesystem::remove(home_.path() / "throwin");
    EXPECT_EQ(thrown["cam"], "1");
    EXPECT_EQ(thrown["stadium"], "1");
    const PixmapPtr scene = LoadPixmapPNG(home_.str() + "throwin.png"), noStands = LoadPixmapPNG(home_.str() + "nostands.png"),
                    noBall = LoadPixmapPNG(home_.str() + "noball.png");
    ASSERT_TRUE(scene && noStands && noBall);
    KeepShot(scene, "looks_throwin.png");
    int stands = 0;
    for (int y = 0; y < scene->Height(); ++y)
        for (int x = 0; x < scene->Width(); ++x) stands += Differs(scene->ReadPixel(x, y), noStands->ReadPixel(x, y));
    const double share = double(stands) / (scene->Width() * scene->Height());
    EXPECT_LT(share, 0.25) << "the stands cover " << share << " of the picture";
    const auto [bx, by] = PointOf(thrown["ballat"]);
    ASSERT_TRUE(bx >= 0 && by >= 0 && bx < scene->Width() && by < scene->Height()) << "the ball is out of the picture";
    int ball = 0;
    for (int y = std::max(0, int(by) - 20); y < std::min(scene->Height(), int(by) + 20); ++y)
        for (int x = std::max(0, int(bx) - 20); x < std::min(scene->Width(), int(bx) + 20); ++x)
            ball += Differs(scene->ReadPixel(x, y), noBall->ReadPixel(x, y));
    EXPECT_GT(ball, 5) << "the ball is hidden";
    EXPECT_TRUE(game.running());
}

// Two nations: both flags wave beside the score panel at the kick-off.
TEST_F(MatchLooks, TwoNationsWaveTheirFlagsAtTheKickOff)
{
    Game game = Start("0", 1);
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(StartPlay(game, d, true));
    const Geometry g = WindowGeometry(id);
    ASSERT_TRUE(d.Await([](const State& s) { return s.num("panel") == 100 && s.num("ps") == kKickOffStatus; }, 120))
        << d.Trace() << MatchWords(d.Now());
    EXPECT_EQ(d.Now()["level"], "1");
    ASSERT_EQ(d.Now()["flags"], "2");
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(d.Now()["flagat"].c_str(), "%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4) << d.Now()["flagat"];
    const Shot first(g);
    // A later frame of the kick-off (the state shows more frames drawn).
    const int frames = d.Now().num("playframes");
    ASSERT_TRUE(d.Await([&](const State& s) { return s.num("playframes") > frames + 5 && s.num("panel") == 100; }, 60))
        << d.Trace() << MatchWords(d.Now());
    const Shot later(g);
    KeepShot(first, "looks_flags.png");
    // Each flag's cloth moves in the window (the camera holds it in place).
    for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        SCOPED_TRACE("flag at " + std::to_string(x) + "," + std::to_string(y));
        ASSERT_TRUE(x > 40 && x < 760 && y > 40 && y < 560);
        EXPECT_GT(ShotsDiffer(first, later, x - 40, y - 25, 80, 50, 1), 0.05) << "the flag does not wave";
    }

    // Each nation's flag stands in its shield's frame beside the middle of
    // the panel (half size, centred on the names' line a third of the way
    // down): its colours fill the frame's place, where the panel further
    // out shows them little (the grey panel lies over the scene there).
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE("side " + std::to_string(side));
        const std::string nation = d.Now()["nation" + std::to_string(side)];
        ASSERT_NE(nation, "0");
        int sw = 0, sh = 0;
        ASSERT_EQ(std::sscanf(d.Now()["shield" + std::to_string(side)].c_str(), "%d,%d", &sw, &sh), 2);
        ASSERT_GT(sw, 10) << "no shield picture";
        ASSERT_GT(sh, 5);
        const PixmapPtr flag = LoadPixmapPNG((install_.path() / "Data" / "Media" / "Nations" / ("NationIm_" + nation + ".png")).string());
        ASSERT_NE(flag, nullptr);
        const std::vector<Rgb> colours = MainColours(flag);
        ASSERT_FALSE(colours.empty());
        const auto near = [](const std::vector<Rgb>& of) {
            return [&of](const Rgb& c) {
                return std::any_of(of.begin(), of.end(), [&](const Rgb& f) {
                    return std::abs(c.r - f.r) + std::abs(c.g - f.g) + std::abs(c.b - f.b) < 30;
                });
            };
        };
        // The half-grey panel leaves no strong colour beneath it, but a
        // white stand seen through it passes for a flag's white: the frame
        // and the panel further out are told apart by the flag's strong
        // colours (all of them for a flag with none).
        std::vector<Rgb> strong;
        for (const Rgb& c : colours)
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) >= 60) strong.push_back(c);
        if (strong.empty()) strong = colours;
        // Rows about the names' line, a third of the way down.
        const int x = side == 1 ? 400 - sw - 50 : 400 + 50, y = 600 / 3 - 20, rows = 50;
        const int outward = side == 1 ? 40 : 800 - 40 - sw;
        EXPECT_GT(Count(first, x, y, sw, rows, near(colours)), sw * sh / 2)
            << "the flag's colours are missing from the shield's frame";
        const int inFrame = Count(first, x, y, sw, rows, near(strong));
        const int beyond = Count(first, outward, y, sw, rows, near(strong));
        EXPECT_GT(inFrame, 3 * beyond) << "in the frame " << inFrame << ", further out " << beyond;
    }
}

} // namespace
