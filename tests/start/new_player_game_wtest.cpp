// The new-player wizard in the real game, end to end: the game's own
// start-up in a private X server with the default world; a real click on
// the start screen's New game button enters the wizard, which is walked by
// real clicks and typing (xdotool): Forward with both names empty turns the
// first-name label red; a name and a nationality lead on to screens 2 and
// 3; dragging the height slider to its right end shortens the acceleration
// cap and lengthens the strength cap; Forward shows screen 7; Back four
// times returns to the start screen with the new career's file closed.
// The test runs a copy of this program as the game, beside the built data
// folder.
#include "app/globals.h"
#include "app/sqliter.h"
#include "game/screens/modal_frame.h"
#include "game/screens/new_player_attributes.h"
#include "game/screens/new_player_clubs.h"
#include "game/screens/new_player_details.h"
#include "game/screens/new_player_wizard.h"
#include "game/screens/menu_globe.h"
#include "game/screens/save_game_panel.h"
#include "game/shell/actor_models.h"
#include "gui/toolkit.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "state_file_support.h"
#include "support/test_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "wizard_walk.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_NEW_PLAYER_GAME_CHILD";

// --- The game side (the child process) ------------------------------------------------

// The first visible row's offset of the open list of a wizard box (0 when
// none is open), so that the test finds an item after typing ahead.
int OpenListOffset()
{
    for (vek_TComboBox* box : {cmb_NewPlayer_FirstNat, cmb_NewPlayer_DOBDay, cmb_NewPlayer_DOBMonth, cmb_NewPlayer_Age,
                               cmb_NewPlayer_Position, cmb_NewPlayer_SkinCol, cmb_NewPlayer_SkillPreset,
                               cmb_NewPlayer_Ego, cmb_NewPlayer_Intelligence, cmb_NewPlayer4_ClubTeam,
                               cmb_NewPlayer4_FavClubTeam})
        if (box && box->gMenu && box->gMenu->gHidden == 0) return box->gMenu->gTable->gOY;
    return 0;
}

// The preview as "pv=yaw,footX,footY,topX,topY": its yaw in 5-degree steps
// and the window points of its feet and of the top of its head, where the
// player camera projects them ("pv=-" while there is none).
std::string PreviewWords()
{
    if (!gNewPlayerModel || !globeMain || !globeMain->camera_player || !playermesh) return " pv=-";
    const float x = e3d::EntityX(gNewPlayerModel, 1), y = e3d::EntityY(gNewPlayerModel, 1),
                z = e3d::EntityZ(gNewPlayerModel, 1);
    // The model stands along its depth (the build scale's height axis).
    const float tall = e3d::MeshDepth(playermesh) * e3d::EntityScaleY(gNewPlayerModel, 1);
    std::ostringstream out;
    out << " pv=" << 5 * std::lround(e3d::EntityYaw(gNewPlayerModel, 1) / 5);
    for (const float at : {y, y + tall}) {
        e3d::CameraProject(globeMain->camera_player, x, at, z);
        out << "," << std::lround(e3d::ProjectedX()) << "," << std::lround(e3d::ProjectedY());
    }
    return out.str();
}

// A line whenever what the test waits for changes, as "key=value" words:
// whether a database is open, the first-name and date labels' colours, box
// items, the cap bars, the points left, the leagues and the typed names
// (spaces as "_"); then the screen, the open list, message boxes and the
// gadgets the test watches (gadget_state_support.h).
std::string WizardState()
{
    auto item = [](vek_TComboBox* box) { return box ? box->SelectedItem() : -2; };
    auto text = [](vek_TTextField* field) {
        std::string t = field ? field->GetText() : std::string();
        for (char& c : t)
            if (c == ' ') c = '_';
        return t.empty() ? std::string("-") : t;
    };
    std::ostringstream now;
    now << "db=" << (db.IsOpen() ? 1 : 0)
        << " namered=" << (lbl_NewPlayer_FName ? lbl_NewPlayer_FName->gTextColour[0] : -1)
        << " dobblue=" << (lbl_NewPlayer_DOB && lbl_NewPlayer_DOB->gTextColour[2] == 255 &&
                           lbl_NewPlayer_DOB->gTextColour[0] == 0 ? 1 : 0)
        << " nation=" << item(cmb_NewPlayer_FirstNat) << " day=" << item(cmb_NewPlayer_DOBDay)
        << " month=" << item(cmb_NewPlayer_DOBMonth) << " age=" << item(cmb_NewPlayer_Age)
        << " position=" << item(cmb_NewPlayer_Position) << " skin=" << item(cmb_NewPlayer_SkinCol)
        << " preset=" << item(cmb_NewPlayer_SkillPreset) << " ego=" << item(cmb_NewPlayer_Ego)
        << " intelligence=" << item(cmb_NewPlayer_Intelligence) << " club=" << item(cmb_NewPlayer4_ClubTeam)
        << " fav=" << item(cmb_NewPlayer4_FavClubTeam)
        << " accel=" << (prg_MaxAcceleration ? prg_MaxAcceleration->GetValue() : -1)
        << " strength=" << (prg_MaxStrength ? prg_MaxStrength->GetValue() : -1)
        << " fitleft=" << totalpointsFitTacTec - GetFitnessSliderTotal()
        << " tacleft=" << totalpointsFitTacTec - GetTacTecSliderTotal()
        << " skillleft=" << totalpointsSkill - GetSkillSliderTotal()
        << " pace=" << (sld_NewPlayer_Fitness1 ? sld_NewPlayer_Fitness1->GetValue() : -1)
        << " height=" << (sld_NewPlayer_Height ? sld_NewPlayer_Height->GetValue() : -1)
        << " included=" << includelist.size() << " menuoy=" << OpenListOffset()
        << " first=" << text(txt_NewPlayer_FName) << " last=" << text(txt_NewPlayer_LName)
        << " save=" << text(txt_Options_SaveName) << PreviewWords() << " " << gadgetstate::FrameWords()
        << gadgetstate::GadgetWords(gadgetstate::WatchList());
    return now.str();
}

TEST(NewPlayerGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    statefile::RunGameWritingState(WizardState);
}

// --- The test side ------------------------------------------------------------------------

using gadgetstate::State;

// Points of the 800 x 600 layout (window pixels). The wizard's panels stand
// at (395, 62); the Back / Forward bar at (10, 538).
constexpr int kPanelX = 395, kPanelY = 62;
// The start screen's New game button: panel (40, 170), button (20, 20) 180 x 36.
constexpr int kNewGameX = 40 + 20 + 90, kNewGameY = 170 + 20 + 18;
constexpr int kBackX = 10 + 12 + 65, kForwardX = 10 + 638 + 65, kBarButtonsY = 538 + 12 + 14;
constexpr int kFieldX = kPanelX + 170 + 100;
constexpr int kFirstNameY = kPanelY + 20 + 12;
// The first-name label's text.
constexpr int kNameLabelX = kPanelX + 15, kNameLabelY = kPanelY + 20, kNameLabelW = 150, kNameLabelH = 24;
// Screen 3: the height slider's track and the cap bars' middle rows.
constexpr int kSliderX = kPanelX + 170, kSliderY = kPanelY + 150 + 7, kSliderLength = 205;
constexpr int kBarX = kPanelX + 170, kBarW = 205, kAccelY = kPanelY + 298 + 11, kStrengthY = kPanelY + 328 + 11;

bool Red(const Rgb& c) { return c.r > 140 && c.g < 70 && c.b < 70; }

int RedPixels(const Shot& shot, int x, int y, int w, int h)
{
    int n = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += Red(RgbOf(shot.at(xx, yy)));
    return n;
}

// The filled part of a bar: its red pixels along its middle row.
int Filled(const Shot& shot, int x, int y, int w)
{
    int n = 0;
    for (int xx = x; xx < x + w; ++xx) {
        const Rgb c = RgbOf(shot.at(xx, y));
        n += c.r > 180 && c.g < 60 && c.b < 60;
    }
    return n;
}

class NewPlayerGameWindow : public GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (IsSkipped()) return;
        fs::create_directory_symlink(fs::path(testsupport::dataDir()), install_.path() / "Data");
    }
    std::vector<State> States() const { return gadgetstate::ReadStates(home_.str() + "state.txt"); }
    bool Reached(const std::function<bool(const State&)>& test) const
    {
        const auto states = States();
        return !states.empty() && test(states.back());
    }
    // Waits for the state; a tip box in the way is answered with Return.
    bool AwaitAnsweringTips(const std::function<bool(const State&)>& test, double seconds = 60)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (std::chrono::steady_clock::now() < end) {
            if (WaitFor(2, [&] { return Reached(test); })) return true;
            Xdo("key Return");
        }
        return Reached(test);
    }
    bool OnScreen(const std::string& screen)
    {
        // The screen stands once its tip box is answered.
        return AwaitAnsweringTips([screen](const State& s) { return s.screen() == screen && !s.modal(); });
    }
    void MoveAway()
    {
        Xdo("mousemove --window " + id_ + " 200 20");
        Sleep(600);
    }
    std::string id_;
};

TEST_F(NewPlayerGameWindow, WalksThroughTheFirstScreensAndBackToTheStart)
{
    Game game(exe_, home_.path(), {"--gtest_filter=NewPlayerGameChild.*"},
              {{kChildVariable, "1"}, {"TVL_WATCH", Joined(WizardWatchList())}});
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id_));
    // Clicks the game has seen, each repeated until its step shows.
    WindowDriver d(game, id_, home_.str() + "state.txt");
    auto on = [](const std::string& screen) { return [screen](const State& s) { return s.screen() == screen; }; };
    ASSERT_TRUE(WaitFor(60, [&] { return Reached([](const State& s) { return s.screen() == "startscreen"; }); }))
        << game.Output();
    Sleep(1500); // the splash in front fades
    ASSERT_TRUE(d.ClickUntil(kNewGameX, kNewGameY, on("newplayerscreen1"), 30)) << game.Output();
    ASSERT_TRUE(OnScreen("newplayerscreen1")) << game.Output();
    ASSERT_TRUE(Reached([](const State& s) { return s.num("db") == 1; }));
    const Geometry g = WindowGeometry(id_);
    ASSERT_EQ(g.w, 800);
    Sleep(1500); // the splash in front fades
    MoveAway();
    {
        // Screen 1's panel stands: its first-name label is drawn, not red.
        const Shot shot(g);
        ASSERT_TRUE(shot.ok());
        KeepShot(shot, "newplayer1.png");
        EXPECT_LT(RedPixels(shot, kNameLabelX, kNameLabelY, kNameLabelW, kNameLabelH), 5);
    }

    // Forward with both names empty: the first-name label turns red.
    ASSERT_TRUE(d.ClickUntil(kForwardX, kBarButtonsY, [](const State& s) { return s.num("namered") == 200; }, 20))
        << game.Output();
    MoveAway();
    {
        Shot shot(g);
        // Drawn red a frame or more after the state says so.
        WaitFor(20, [&] {
            shot = Shot(g);
            return RedPixels(shot, kNameLabelX, kNameLabelY, kNameLabelW, kNameLabelH) > 20;
        });
        KeepShot(shot, "newplayer1_red.png");
        EXPECT_GT(RedPixels(shot, kNameLabelX, kNameLabelY, kNameLabelW, kNameLabelH), 20);
    }

    // A name typed and a nationality chosen.
    const auto editing = [](const State& s) { return !s["active"].empty() && s["active"] != "-"; };
    ASSERT_TRUE(d.ClickUntil(kFieldX, kFirstNameY, editing, 10)) << game.Output();
    Xdo("type --delay 80 Zoe");
    Xdo("key Return");
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s["first"] == "Zoe"; }); }))
        << game.Output();
    // The first nationality, by the list's place as the game reports it.
    ASSERT_TRUE(d.Choose("newplayerpanel1/cmb_firstnat", 0)) << d.Trace() << game.Output();
    ASSERT_TRUE(Reached([](const State& s) { return s.num("nation") >= 0; })) << game.Output();

    ASSERT_TRUE(d.ClickUntil(kForwardX, kBarButtonsY, on("newplayerscreen2"), 20)) << game.Output();
    ASSERT_TRUE(OnScreen("newplayerscreen2")) << game.Output();
    ASSERT_TRUE(d.ClickUntil(kForwardX, kBarButtonsY, on("newplayerscreen3"), 20)) << game.Output();
    ASSERT_TRUE(OnScreen("newplayerscreen3")) << game.Output();
    MoveAway();
    const State before = States().back();
    const Shot shot3(g);
    KeepShot(shot3, "newplayer3.png");

    // Screen 3's height slider dragged from its middle to its right end.
    const int barX = kSliderX + (kSliderLength - 14) * 49 / 99 + 7;
    ASSERT_TRUE(d.Drag(barX, kSliderY, kSliderX + kSliderLength + 20,
                       [&](const State& s) { return s.num("accel") < before.num("accel"); }))
        << game.Output();
    const State after = States().back();
    EXPECT_GT(after.num("strength"), before.num("strength"));
    MoveAway();
    const Shot dragged(g);
    KeepShot(dragged, "newplayer3_dragged.png");
    // For a failure: the height slider, the pointer and the active gadget as
    // the game saw them, each change from the drag on.
    const auto since = [&] {
        std::string out, last;
        const std::vector<State> states = States();
        for (auto it = states.begin(); it != states.end(); ++it) {
            if (it->num("accel") == before.num("accel") && out.empty()) continue;
            const std::string now = "height=" + (*it)["height"] + " mouse=" + (*it)["mouse"] +
                                    " active=" + (*it)["active"];
            if (now != last) out += now + "\n";
            last = now;
        }
        return out + d.Trace();
    };
    EXPECT_LT(Filled(dragged, kBarX, kAccelY, kBarW), Filled(shot3, kBarX, kAccelY, kBarW)) << since();
    EXPECT_GT(Filled(dragged, kBarX, kStrengthY, kBarW), Filled(shot3, kBarX, kStrengthY, kBarW)) << since();

    // Forward shows screen 7 (its tip answered).
    ASSERT_TRUE(d.ClickUntil(kForwardX, kBarButtonsY, on("newplayerscreen7"), 20)) << game.Output();
    ASSERT_TRUE(OnScreen("newplayerscreen7")) << game.Output();
    MoveAway();
    const Shot shot7(g);
    KeepShot(shot7, "newplayer7.png");
    // Screen 3's cap bars are gone from where they stood.
    EXPECT_NE(Filled(shot7, kBarX, kStrengthY, kBarW), Filled(dragged, kBarX, kStrengthY, kBarW));

    // Back four times: screens 3, 2, 1, then the start screen.
    for (const char* screen : {"newplayerscreen3", "newplayerscreen2", "newplayerscreen1", "startscreen"}) {
        ASSERT_TRUE(d.ClickUntil(kBackX, kBarButtonsY, on(screen), 20)) << screen << "\n" << game.Output();
    }
    EXPECT_EQ(States().back().num("db"), 0);
    EXPECT_TRUE(fs::remove(SaveLoc() + "Save/NewSaveFile.db"));
    EXPECT_FALSE(fs::exists(SaveLoc() + "Save/NewSaveFile.db-wal"));
}


// --- The whole wizard into a career -------------------------------------------------------------

int CareerInt(const std::string& file, const std::string& sql) { return std::atoi(CareerText(file, sql).c_str()); }

// Every page of the wizard by real clicks and typing, as the game's own
// start-up runs it: accented names typed through the keyboard, a date past
// the month's end, a goalkeeper with a preset and a slider moved, a club, a
// favourite club and a second nation; Forward on the last page makes the
// career and ends on the home screen. After quitting, the career file holds
// what was entered, and the next start leaves no new-career file behind.
TEST_F(NewPlayerGameWindow, TheWholeWizardByRealClicksMakesTheCareer)
{
    Game game(exe_, home_.path(), {"--gtest_filter=NewPlayerGameChild.*"},
              {{kChildVariable, "1"}, {"TVL_WATCH", Joined(WizardWatchList())}});
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id_));
    WindowDriver d(game, id_, home_.str() + "state.txt");
    auto why = [&] { return d.Trace() + "\n" + game.Output(); };
    auto on = [](const std::string& screen) { return [screen](const State& s) { return s.screen() == screen; }; };
    WizardResult out;
    ASSERT_NO_FATAL_FAILURE(WalkWizard(d, {"Zoë", "O'Connor-Ñúñez", "", "My Career!"}, out, why));
    const auto& nationalities = out.nationalities;
    const int nationality = out.nationality;
    const int* bars = out.bars;
    const auto& clubs = out.clubs;
    const auto& favourites = out.favourites;
    const Geometry g = WindowGeometry(id_);
    auto red = [](uint32_t p) { return int(p >> 16 & 255) > int(p >> 8 & 255) + 40 && int(p >> 16 & 255) > int(p & 255) + 40; };
    const Rect quit = d.Now().rect("titlepanel/btn_quit");
    ASSERT_TRUE(quit.shown) << why();
    EXPECT_TRUE(WaitFor(30, [&] { return red(Shot(g).at(quit.midX() - 12, quit.midY())); })) << "no title bar";
    KeepShot(Shot(g), "wizard_home.png");
    const std::vector<std::string>& notices = out.notices;

    // Quitting the career leads to the start screen; a held Esc ends the game.
    ASSERT_TRUE(d.ClickGadget("titlepanel/btn_quit", on("startscreen"), 60)) << why();
    ASSERT_TRUE(d.AwaitScreen("startscreen")) << why();
    Xdo("keydown Escape");
    const int code = game.WaitExit(60);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << game.Output();

    const std::string file = SaveLoc() + "Save/MyCareer.db";
    ASSERT_TRUE(fs::exists(file)) << why();
    const std::string player = CareerText(file, "SELECT playerid FROM gamedata");
    const std::string where = " FROM person WHERE id = " + player;
    EXPECT_EQ(CareerText(file, "SELECT firstname" + where), "Zoë");
    EXPECT_EQ(CareerText(file, "SELECT lastname" + where), "O'Connor-Ñúñez");
    EXPECT_EQ(CareerText(file, "SELECT nation.nationality FROM person JOIN nation ON nation.id = person.nationality "
                               "WHERE person.id = " + player),
              nationalities[static_cast<size_t>(nationality)]);
    EXPECT_EQ(CareerInt(file, "SELECT dobday" + where), 29);
    EXPECT_EQ(CareerInt(file, "SELECT dobmonth" + where), 2);
    EXPECT_EQ(CareerInt(file, "SELECT position" + where), 1);
    // The bars' values; the four fitness abilities have since lost the
    // daily drain of the first days played.
    for (int i = 0; i < 16; ++i) {
        const double value = std::atof(CareerText(file, std::string("SELECT ") + kAbilityBars[i].second + where).c_str());
        if (i < 4) {
            EXPECT_LE(value, bars[i]) << kAbilityBars[i].second;
            EXPECT_GT(value, bars[i] - 2) << kAbilityBars[i].second;
        } else {
            EXPECT_EQ(value, bars[i]) << kAbilityBars[i].second;
        }
    }
    EXPECT_EQ(CareerInt(file, "SELECT ego" + where), 25);
    EXPECT_EQ(CareerInt(file, "SELECT intelligence" + where), 25);
    EXPECT_EQ(CareerInt(file, "SELECT flamboyance" + where), 50);
    const std::string club = CareerText(file, "SELECT club" + where);
    EXPECT_EQ(CareerText(file, "SELECT shortname FROM club WHERE id = " + club), clubs[3]);
    EXPECT_EQ(CareerText(file, "SELECT shortname FROM club WHERE id = (SELECT favouriteclub" + where + ")"),
              favourites[2]);
    EXPECT_EQ(CareerInt(file, "SELECT count(*) FROM personcontract WHERE id = " + player), 1);
    // Boss, team and fans at 50; family and friends began there too and have
    // since had the first week's spending rule (nothing spent).
    EXPECT_EQ(CareerText(file, "SELECT group_concat(id) FROM (SELECT id FROM relations WHERE relationship = 50 "
                               "ORDER BY id)"),
              "1,2,3") << CareerText(file, "SELECT group_concat(id || ':' || relationship) FROM relations");
    for (const char* id : {"5", "6"}) {
        const double value = std::atof(CareerText(file, std::string("SELECT relationship FROM relations WHERE id = ") + id).c_str());
        EXPECT_GT(value, 30) << id;
        EXPECT_LE(value, 50) << id;
    }
    // The club's nation and the one included are simulated.
    EXPECT_EQ(CareerInt(file, "SELECT count(*) FROM nation WHERE simulate = 1"), 2);
    EXPECT_EQ(CareerInt(file, "SELECT simulate FROM nation WHERE id = (SELECT nation FROM club WHERE id = " + club + ")"), 1);
    // The youth contract's notice names the club.
    const std::string clubName = CareerText(file, "SELECT name FROM club WHERE id = " + club);
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(),
                            [&](const std::string& n) { return n.find(clubName) != std::string::npos; }))
        << clubName << "\n" << why();
    EXPECT_EQ(CareerText(file, "PRAGMA integrity_check"), "ok");

    // The next start leaves no new-career file.
    fs::remove(home_.path() / "state.txt");
    Game again(exe_, home_.path(), {"--gtest_filter=NewPlayerGameChild.*"},
               {{kChildVariable, "1"}, {"TVL_WATCH", Joined(WizardWatchList())}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(again, id));
    WindowDriver second(again, id, home_.str() + "state.txt");
    ASSERT_TRUE(second.AwaitScreen("startscreen", 120)) << again.Output();
    EXPECT_FALSE(fs::exists(SaveLoc() + "Save/NewSaveFile.db"));
    Xdo("keydown Escape");
    EXPECT_EQ(again.WaitExit(60), 0) << again.Output();
    Xdo("keyup Escape");
}


// --- The preview's face -----------------------------------------------------------------------

// Where the state says the preview stands: its yaw and the window points of
// its feet and the top of its head.
struct PreviewPlace {
    int yaw = 0, footX = 0, footY = 0, topX = 0, topY = 0;
};

bool PreviewOf(const State& s, PreviewPlace& p)
{
    return std::sscanf(s["pv"].c_str(), "%d,%d,%d,%d,%d", &p.yaw, &p.footX, &p.footY, &p.topX, &p.topY) == 5 &&
           p.footY - p.topY > 10;
}

// The model is made facing away from the player camera: turned half round,
// its face is seen.
bool Facing(const PreviewPlace& p)
{
    const int off = ((p.yaw - 180) % 360 + 360) % 360;
    return off <= 20 || off >= 340;
}

// The mean colour of the face: a small box in the middle of the head's
// width, below the hair line (from a twentieth to a ninth of the figure's
// height down from its top).
Rgb FaceColour(const Shot& shot, const PreviewPlace& p)
{
    const double tall = p.footY - p.topY;
    const int x0 = p.topX - int(std::lround(tall * 0.03)), x1 = p.topX + int(std::lround(tall * 0.03));
    const int y0 = p.topY + int(std::lround(tall * 0.05)), y1 = p.topY + int(std::lround(tall * 0.11));
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgb c = RgbOf(shot.at(x, y));
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    return {int(r / n), int(g / n), int(b / n)};
}

int Distance(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Two shots of the face seen from the front within one turn (the state read
// before and after each, so that the model stood facing while it was taken).
// The first waits for a state of a later frame than the one standing at the
// call: a frame's state is written before it is drawn, so a shot on that
// state may show the frame before it (once, the skin box still open on the
// old skin). The shots are kept as <name>_1.png and <name>_2.png
// (KeepShot); beside the faces, the background's colour above the head.
bool FaceShots(WindowDriver& d, const Geometry& g, const std::string& name, std::vector<Rgb>& faces,
               Rgb& background, PreviewPlace& place, double seconds)
{
    faces.clear();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    PreviewPlace entry;
    int lastYaw = PreviewOf(d.Now(), entry) ? entry.yaw : 1000;
    while (faces.size() < 2 && std::chrono::steady_clock::now() < end && d.Running()) {
        PreviewPlace before, after;
        if (!d.Await([&](const State& s) { return PreviewOf(s, before) && Facing(before) && before.yaw != lastYaw; },
                     2))
            continue;
        const Shot shot(g);
        if (!shot.ok() || !PreviewOf(d.Now(), after) || !Facing(after)) continue;
        faces.push_back(FaceColour(shot, before));
        KeepShot(shot, name + "_" + std::to_string(faces.size()) + ".png");
        background = RgbOf(shot.at(before.topX, before.topY - 10));
        place = before;
        lastYaw = after.yaw;
    }
    return faces.size() == 2;
}

// Screen 3 of the wizard reached by real clicks; a new skin chosen in its
// box redresses the turning preview at once: the face, where the game
// projects the model's head, takes another colour, far beyond what the turn
// alone changes between two shots.
TEST_F(NewPlayerGameWindow, ANewSkinChangesThePreviewsFace)
{
    const std::string skin = "newplayerpanel3/cmb_skin";
    std::vector<std::string> watch = WizardWatchList();
    watch.push_back(skin);
    Game game(exe_, home_.path(), {"--gtest_filter=NewPlayerGameChild.*"},
              {{kChildVariable, "1"}, {"TVL_WATCH", Joined(watch)}});
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id_));
    WindowDriver d(game, id_, home_.str() + "state.txt");
    auto why = [&] { return d.Trace() + "\n" + game.Output(); };
    WizardResult out;
    ASSERT_NO_FATAL_FAILURE(WalkWizardToLooks(d, {"Zoe", "Face", "", ""}, out, why));
    ASSERT_EQ(d.Now().num(skin), 0) << why();
    d.MoveAway();
    const Geometry g = WindowGeometry(id_);

    std::vector<Rgb> first, second;
    Rgb background{};
    PreviewPlace place;
    ASSERT_TRUE(FaceShots(d, g, "preview_face", first, background, place, 120)) << d.Now()["pv"] << "\n" << why();
    // The figure stands left of the panels, whole and filling most of the
    // free area's height; the box is on it, not on the scene's clear colour.
    EXPECT_GT(place.footY - place.topY, 250) << d.Now()["pv"];
    EXPECT_LT(place.topX, 395);
    EXPECT_GT(place.topY, 62);
    EXPECT_LT(place.footY, 538);
    EXPECT_GT(Distance(first[0], background), 100) << RgbText(first[0]) << " on " << RgbText(background);

    ASSERT_TRUE(d.Choose(skin, 4)) << why();
    d.MoveAway();
    ASSERT_TRUE(FaceShots(d, g, "preview_face_skin5", second, background, place, 120)) << d.Now()["pv"] << "\n" << why();

    const int turn = std::max(Distance(first[0], first[1]), Distance(second[0], second[1]));
    const int change = std::min(Distance(first[0], second[0]), Distance(first[1], second[1]));
    EXPECT_GT(change, 100) << RgbText(first[0]) << " -> " << RgbText(second[0]);
    EXPECT_GT(change, 2 * turn) << RgbText(first[0]) << " " << RgbText(first[1]) << " -> " << RgbText(second[0]) << " "
                                << RgbText(second[1]);
}

} // namespace
