// The kit screen in the real game: a career of the small test world whose
// user's first match is the next day to play, a real click on Play, the two
// footballers turning in front of the match camera, the change-kits button
// and Play again, which leaves the screen with the match decided and the
// kit pictures gone from the engine. The test runs a copy of this program as
// the game, beside a data folder whose world is the small test world.
#include "app/datetime.h"
#include "app/globals.h"
#include "engine3d/scene/texture.h"
#include "game/model/kit.h"
#include "game/model/kit_colours.h"
#include "game/ports.h"
#include "game/match/actors/joy_device.h"
#include "game/screens/controller_settings.h"
#include "game/screens/kit_screen.h"
#include "game/screens/start_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shell_hooks.h"
#include "game/world/core/db_helpers.h"
#include "gui/toolkit.h"
#include "career_child_support.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_KIT_SCREEN_CHILD";

// --- The game side (the child process) ------------------------------------------------

std::string Day(const TDateTime& d) { return TDateTime::Get_String(d, "YYYY-MM-DD"); }

// " shirt<team>_<kit>=style:r,g,b:r,g,b": the style and the two shirt
// colours of each kit of the match's two clubs as the career's database
// holds them.
std::string ShirtColours()
{
    static int home = -1, away = -1;
    static std::string text;
    if (gKitMatch.homeTeam == home && gKitMatch.awayTeam == away) return text;
    home = gKitMatch.homeTeam, away = gKitMatch.awayTeam;
    text.clear();
    auto colour = [](int code) {
        int r = 0, g = 0, b = 0;
        GetKitDrawingColour(code, r, g, b);
        return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    };
    for (int team = 1; team <= 2; ++team)
        for (int k = 0; k < 3; ++k) {
            const TKit kit = TKit::CreateById(team == 1 ? home : away, k);
            text += " shirt" + std::to_string(team) + "_" + std::to_string(k) + "=" + std::to_string(kit.m_Style) + ":" +
                    colour(kit.m_ShirtCol1) + ":" + colour(kit.m_ShirtCol2);
        }
    return text;
}

// The gadgets' words, then the kit pair, the engine's kit textures, the
// date and the user's next fixture.
std::string KitState()
{
    int kitTextures = 0;
    for (const auto& tex : e3d::TTexture::tex_list)
        if (tex && e3d::TextureName(tex).find("tempkit") != std::string::npos) ++kitTextures;
    std::ostringstream out;
    out << gadgetstate::FrameWords() << gadgetstate::GadgetWords(gadgetstate::WatchList()) << " kit=" << kitchoices
        << " kit1=" << gKitMatch.Kit1 << " kit2=" << gKitMatch.Kit2 << " kittex=" << kitTextures
        << " caption1=" << gadgetstate::Encode(btn_Controls1 && btn_Controls1->gLabel ? btn_Controls1->gLabel->GetText() : "")
        << " caption2=" << gadgetstate::Encode(btn_Controls2 && btn_Controls2->gLabel ? btn_Controls2->gLabel->GetText() : "")
        << " device=" << ControllerSettings().DeviceType()
        << " joydevice=" << (globaljoydevice1 ? globaljoydevice1->DeviceType : -1);
    if (db.IsOpen()) out << " joytype=" << GetDatabaseInt("joytype", "matchoptions", 1);
    if (db.IsOpen() && PlayerClubId > 0) {
        if (gKitMatch.homeTeam > 0 && gKitMatch.awayTeam > 0) out << ShirtColours();
        const auto next = World().GetClubsNextFixtureDate(PlayerClubId);
        out << " date=" << Day(dateGame) << " nextfix=" << (next ? Day(*next) : std::string("-"));
    }
    return out.str();
}

TEST(KitScreenChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    StartHooks().setUpScreenStartGame = [] {
        static bool made = false;
        const bool quick = std::string(std::getenv(kChildVariable)) == "quick";
        if (made) {
            if (quick) return SetUpScreen_StartGame();
            vek_SetScreen("startscreen", 1);
            return 0;
        }
        made = true;
        // The person at the window plays the kit screen.
        MakeDefaultCareerOrExit(false);
        if (quick) {
            // The start screen without a career, for a quick match.
            db.Close();
            dbGame = "TVL4.db";
            PlayerId = PlayerClubId = 0;
            SetUpScreen_StartGame();
            return 0;
        }
        PlayToUsersMatchDay();
        return 0;
    };
    statefile::RunGameWritingState(KitState);
}

// --- The test side ------------------------------------------------------------------------

class KitScreenWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
};

// Points of the 800 x 600 layout: the footballers stand left and right of
// the middle in the upper part of the window, above the kit panel.
constexpr int kLeftX = 150, kRightX = 410, kAreaY = 70, kAreaW = 240, kAreaH = 400;

bool PitchGreen(const Rgb& c) { return std::abs(c.r - 34) < 12 && std::abs(c.g - 96) < 12 && std::abs(c.b - 44) < 12; }

// The share of grid points of a rectangle that are not the camera's pitch green.
double Figure(const Shot& shot, int x0, int y0, int w, int h)
{
    int figure = 0, total = 0;
    for (int y = y0; y < y0 + h; y += 4)
        for (int x = x0; x < x0 + w; x += 4) {
            figure += !PitchGreen(RgbOf(shot.at(x, y)));
            ++total;
        }
    return double(figure) / total;
}

// A kit of a state word "style:r,g,b:r,g,b": its style and shirt colours.
struct ShirtWord {
    int style = -1;
    Rgb first{-1, -1, -1}, second{-1, -1, -1};
};
ShirtWord ParseShirt(const std::string& word)
{
    ShirtWord w;
    std::sscanf(word.c_str(), "%d:%d,%d,%d:%d,%d,%d", &w.style, &w.first.r, &w.first.g, &w.first.b, &w.second.r,
                &w.second.g, &w.second.b);
    return w;
}
bool Same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
int IndexOf(const std::vector<Rgb>& colours, const Rgb& c)
{
    for (size_t i = 0; i < colours.size(); ++i)
        if (Same(colours[i], c)) return int(i);
    return -1;
}

// How far a pixel lies from a colour under any light, as a share of the
// pixel's brightness: the colour is first scaled to the pixel (shading
// darkens or brightens it evenly). Black takes the dark pixels; white and
// greys only grey pixels, so that skin never counts as a white shirt.
double ShadedDistance(const Rgb& p, const Rgb& c)
{
    const int pMax = std::max({p.r, p.g, p.b}), pMin = std::min({p.r, p.g, p.b});
    const int cMax = std::max({c.r, c.g, c.b}), cMin = std::min({c.r, c.g, c.b});
    if (cMax < 50) return pMax / 160.0;
    if (cMax - cMin < 30 && pMax - pMin > pMax * 0.15 + 8) return 1;
    const double cc = double(c.r) * c.r + double(c.g) * c.g + double(c.b) * c.b;
    const double s = std::clamp((double(p.r) * c.r + double(p.g) * c.g + double(p.b) * c.b) / cc, 0.3, 1.6);
    return std::hypot(p.r - s * c.r, p.g - s * c.g, p.b - s * c.b) / std::max(40.0, std::hypot(p.r, p.g, p.b));
}

// The votes of a footballer's torso for the candidate colours: his figure
// is the box of the pixels in the rectangle that are not pitch green; each
// pixel of its torso band (below the sleeves, above the shorts) votes for
// the candidate nearest to it, when one is near. `band` is the band's
// figure pixels; `votes` tells the counts for a failure's message.
std::vector<int> TorsoVotes(const Shot& shot, int x0, int y0, int w, int h, const std::vector<Rgb>& candidates, int& band,
                            std::string& votes)
{
    std::vector<int> count(candidates.size(), 0);
    band = 0;
    int top = y0 + h, bottom = y0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; x += 2)
            if (!PitchGreen(RgbOf(shot.at(x, y)))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom - top < 40) {
        votes = "no figure";
        return count;
    }
    const int bandTop = top + (bottom - top) * 27 / 100, bandBottom = top + (bottom - top) * 40 / 100;
    for (int y = bandTop; y < bandBottom; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Rgb p = RgbOf(shot.at(x, y));
            if (PitchGreen(p)) continue;
            ++band;
            int best = -1;
            double bestDistance = 0.25;
            for (size_t i = 0; i < candidates.size(); ++i)
                if (const double d = ShadedDistance(p, candidates[i]); d < bestDistance) best = int(i), bestDistance = d;
            if (best >= 0) ++count[best];
        }
    votes = "band y " + std::to_string(bandTop) + ".." + std::to_string(bandBottom) + ", " + std::to_string(band) + " pixels:";
    for (size_t i = 0; i < candidates.size(); ++i) votes += " " + RgbText(candidates[i]) + "=" + std::to_string(count[i]);
    return count;
}

// True when the footballer in the half at x0 wears the kit `key` of the
// state ("shirt<team>_<kit>") in a shot taken now: its first shirt colour
// shows on a tenth of his torso band at least, and no shirt colour of the
// two clubs' kits that this kit does not show (a plain kit shows only its
// first) gets more of the band. A pattern may put the second colour on
// the torso, so the first need not lead. why tells the votes.
bool Wears(const Geometry& g, int x0, const std::string& key, const State& state, std::string& why)
{
    std::vector<Rgb> candidates;
    auto add = [&](const Rgb& c) {
        if (c.r >= 0 && IndexOf(candidates, c) < 0) candidates.push_back(c);
    };
    for (int team = 1; team <= 2; ++team)
        for (int k = 0; k < 3; ++k) {
            const ShirtWord w = ParseShirt(state["shirt" + std::to_string(team) + "_" + std::to_string(k)]);
            add(w.first);
            add(w.second);
        }
    const ShirtWord wanted = ParseShirt(state[key]);
    const Shot shot(g);
    int band = 0;
    const std::vector<int> votes = TorsoVotes(shot, x0, kAreaY, kAreaW, kAreaH, candidates, band, why);
    why = "wanted " + key + "=" + state[key] + "; " + why;
    const int first = IndexOf(candidates, wanted.first);
    KeepShot(shot, "kitscreen_" + key + ".png");
    if (wanted.style < 0 || first < 0 || band == 0) return false;
    const int firstVotes = votes[size_t(first)];
    for (size_t i = 0; i < candidates.size(); ++i) {
        const bool shown = int(i) == first || (wanted.style != 0 && Same(candidates[i], wanted.second));
        if (!shown && votes[i] > firstVotes) return false;
    }
    return firstVotes * 10 >= band;
}

TEST_F(KitScreenWindow, TwoFootballersTurnInTheChosenKitsUntilPlay)
{
    Game game(exe_, home_.path(), {"--gtest_filter=KitScreenChild.*"},
              {{kChildVariable, "1"},
               {"TVL_WATCH", Joined({"navpanel/btn_Play", WindowDriver::kKitScreenPlay, "kitselectpanel/btn_changekits"})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    d.PassKitScreens(false);
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << game.Output();
    const State home = d.Now();
    ASSERT_EQ(home["nextfix"], home["date"]) << "the user's match is not the next day to play";

    ASSERT_TRUE(d.PlayToKitScreen()) << d.Trace() << game.Output();
    EXPECT_EQ(d.Now()["kit"], "0");
    EXPECT_EQ(d.Now()["kittex"], "6");

    // Two footballers, one each side, turning: two shots a moment apart differ there.
    const Geometry g = WindowGeometry(id);
    d.MoveAway();
    Sleep(1500);
    const Shot first(g);
    Sleep(800);
    const Shot later(g);
    KeepShot(first, "kitscreen.png");
    EXPECT_GT(Figure(first, kLeftX, kAreaY, kAreaW, kAreaH), 0.03) << "no footballer on the left";
    EXPECT_GT(Figure(first, kRightX, kAreaY, kAreaW, kAreaH), 0.03) << "no footballer on the right";
    EXPECT_GT(ShotsDiffer(first, later, kLeftX, kAreaY, kAreaW, kAreaH), 0.01) << "the left footballer stands still";
    EXPECT_GT(ShotsDiffer(first, later, kRightX, kAreaY, kAreaW, kAreaH), 0.01) << "the right footballer stands still";

    // Each wears his club's first kit: its shirt colours on the torso.
    const State shown = d.Now();
    ASSERT_FALSE(shown["shirt1_0"].empty()) << d.Trace();
    std::string why;
    EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kLeftX, "shirt1_0", shown, why); }))
        << "the left footballer does not wear team 1's first kit: " << why;
    EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kRightX, "shirt2_0", shown, why); }))
        << "the right footballer does not wear team 2's first kit: " << why;

    // Change kits: team 2 wears its second kit, and the right footballer its shirt colour.
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_changekits", [](const State& s) { return s["kit"] == "1"; }, 30))
        << d.Trace();
    EXPECT_EQ(d.Now()["kit1"], "0");
    EXPECT_EQ(d.Now()["kit2"], "1");
    EXPECT_TRUE(WaitFor(20, [&] { return Wears(g, kRightX, "shirt2_1", d.Now(), why); }))
        << "the right footballer does not wear team 2's second kit: " << why;

    // Play leaves the screen: the match is decided, the kit pictures are
    // gone from the engine, and the career goes on.
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() != "kitscreen"; }, 60))
        << d.Trace();
    ASSERT_TRUE(d.Await([&](const State& s) { return s.rect("navpanel/btn_Play").shown && !s.modal(); }, 120))
        << d.Trace();
    EXPECT_EQ(d.Now()["kittex"], "0");
    EXPECT_GT(d.Now()["nextfix"], home["date"]);
    EXPECT_TRUE(game.running());
}

// From the start screen through Quick Match to the kit screen.
void QuickMatchKitScreen(Game& game, WindowDriver& d)
{
    d.PassKitScreens(false);
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect("startpanel/btn_quickmatch").shown; }, 300))
        << game.Output();
    // The splash goes at a click; then the quick match panel.
    for (int attempt = 0; attempt < 20 && !d.Now().rect("quickmatchpanel/btn_quickmatchplay").shown; ++attempt) {
        int x = 0, y = 0;
        ASSERT_TRUE(d.Middle("startpanel/btn_quickmatch", x, y));
        d.Press(x, y);
        d.Await([](const State& s) { return s.rect("quickmatchpanel/btn_quickmatchplay").shown; }, 5);
    }
    ASSERT_TRUE(d.ClickGadget("quickmatchpanel/btn_quickmatchplay", [](const State& s) { return s.screen() == "kitscreen"; }, 60))
        << d.Trace() << game.Output();
    ASSERT_TRUE(d.AwaitScreen("kitscreen", 60));
}

// The start screen's quick match shows the kit screen in team mode: the
// user may take either team, and a click on team 2's icon makes him its
// player. Play decides the quick match and the start screen returns.
TEST_F(KitScreenWindow, AQuickMatchLetsTheUserTakeTeamTwo)
{
    Game game(exe_, home_.path(), {"--gtest_filter=KitScreenChild.*"},
              {{kChildVariable, "quick"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "kitselectpanel/btn_JoyControl2", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    EXPECT_EQ(d.Now()["caption1"], "Human");
    EXPECT_EQ(d.Now()["caption2"], "Computer");
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_JoyControl2", [](const State& s) { return s["caption2"] == "Human"; }, 30))
        << d.Trace();
    EXPECT_EQ(d.Now()["caption1"], "Computer");
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "startscreen"; }, 60))
        << d.Trace();
    EXPECT_EQ(d.Now()["kittex"], "0");
    EXPECT_TRUE(game.running());
}

// The kit screen's controls button steps the match's controller: with no
// joystick attached keyboard, mouse, keyboard and mouse, keyboard; the quick
// match's stored options follow each step.
TEST_F(KitScreenWindow, TheControlsButtonStepsTheMatchsController)
{
    Game game(exe_, home_.path(), {"--gtest_filter=KitScreenChild.*"},
              {{kChildVariable, "quick"},
               {"TVL_WATCH", Joined({"startpanel/btn_quickmatch", "quickmatchpanel/btn_quickmatchplay",
                                     "kitselectpanel/btn_controls1", WindowDriver::kKitScreenPlay})}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    WindowDriver d(game, id, home_.str() + "state.txt");
    ASSERT_NO_FATAL_FAILURE(QuickMatchKitScreen(game, d));
    ASSERT_EQ(d.Now()["joydevice"], "0") << d.Trace();
    EXPECT_EQ(d.Now()["joytype"], "0");
    for (const char* next : {"2", "3", "0"}) {
        ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_controls1", [next](const State& s) { return s["joydevice"] == next; }, 30))
            << "expected device " << next << ": " << d.Trace();
        EXPECT_EQ(d.Now()["device"], next);
        EXPECT_EQ(d.Now()["joytype"], next);
    }
    ASSERT_TRUE(d.ClickGadget(WindowDriver::kKitScreenPlay, [](const State& s) { return s.screen() == "startscreen"; }, 60))
        << d.Trace();
    EXPECT_TRUE(game.running());
}

} // namespace
