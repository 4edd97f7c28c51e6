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
#include "game/screens/save_game_panel.h"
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
        << " included=" << includelist.size() << " menuoy=" << OpenListOffset()
        << " first=" << text(txt_NewPlayer_FName) << " last=" << text(txt_NewPlayer_LName)
        << " save=" << text(txt_Options_SaveName) << " " << gadgetstate::FrameWords()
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
constexpr int kNationBoxY = kPanelY + 134 + 12;
// The nationality list opens 2 pixels below its box; rows every 22 pixels
// from 5 pixels in.
constexpr int kFirstNationY = kPanelY + 134 + 24 + 2 + 5 + 10;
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
    // Screen 3's height slider dragged from its middle to its right end.
    void DragHeightToItsEnd()
    {
        const int barX = kSliderX + (kSliderLength - 14) * 49 / 99 + 7;
        Xdo("mousemove --window " + id_ + " " + std::to_string(barX) + " " + std::to_string(kSliderY));
        Sleep(300);
        Xdo("mousedown 1");
        Sleep(200);
        for (int x = barX; x <= kSliderX + kSliderLength + 20; x += 20) {
            Xdo("mousemove --window " + id_ + " " + std::to_string(x) + " " + std::to_string(kSliderY));
            Sleep(60);
        }
        Sleep(200);
        Xdo("mouseup 1");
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
    Game game(exe_, home_.path(), {"--gtest_filter=NewPlayerGameChild.*"}, {{kChildVariable, "1"}});
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id_));
    ASSERT_TRUE(WaitFor(60, [&] { return Reached([](const State& s) { return s.screen() == "startscreen"; }); }))
        << game.Output();
    Sleep(1500); // the splash in front fades
    Click(id_, kNewGameX, kNewGameY);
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
    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.num("namered") == 200; }); }))
        << game.Output();
    MoveAway();
    {
        const Shot shot(g);
        KeepShot(shot, "newplayer1_red.png");
        EXPECT_GT(RedPixels(shot, kNameLabelX, kNameLabelY, kNameLabelW, kNameLabelH), 20);
    }

    // A name typed and a nationality chosen.
    Click(id_, kFieldX, kFirstNameY);
    Xdo("type --delay 80 Zoe");
    Xdo("key Return");
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s["first"] == "Zoe"; }); }))
        << game.Output();
    for (int attempt = 0; attempt < 4 && !Reached([](const State& s) { return s.num("nation") >= 0; }); ++attempt) {
        Click(id_, kFieldX, kNationBoxY);
        Sleep(300 + attempt * 700);
        Click(id_, kFieldX - 60, kFirstNationY);
        WaitFor(10, [&] { return Reached([](const State& s) { return s.num("nation") >= 0; }); });
    }
    ASSERT_TRUE(Reached([](const State& s) { return s.num("nation") >= 0; })) << game.Output();

    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(OnScreen("newplayerscreen2")) << game.Output();
    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(OnScreen("newplayerscreen3")) << game.Output();
    MoveAway();
    const State before = States().back();
    const Shot shot3(g);
    KeepShot(shot3, "newplayer3.png");

    DragHeightToItsEnd();
    ASSERT_TRUE(WaitFor(20, [&] { return Reached([&](const State& s) { return s.num("accel") < before.num("accel"); }); }))
        << game.Output();
    const State after = States().back();
    EXPECT_GT(after.num("strength"), before.num("strength"));
    MoveAway();
    const Shot dragged(g);
    KeepShot(dragged, "newplayer3_dragged.png");
    EXPECT_LT(Filled(dragged, kBarX, kAccelY, kBarW), Filled(shot3, kBarX, kAccelY, kBarW));
    EXPECT_GT(Filled(dragged, kBarX, kStrengthY, kBarW), Filled(shot3, kBarX, kStrengthY, kBarW));

    // Forward shows screen 7 (its tip answered).
    Click(id_, kForwardX, kBarButtonsY);
    ASSERT_TRUE(OnScreen("newplayerscreen7")) << game.Output();
    MoveAway();
    const Shot shot7(g);
    KeepShot(shot7, "newplayer7.png");
    // Screen 3's cap bars are gone from where they stood.
    EXPECT_NE(Filled(shot7, kBarX, kStrengthY, kBarW), Filled(dragged, kBarX, kStrengthY, kBarW));

    // Back four times: screens 3, 2, 1, then the start screen.
    for (const char* screen : {"newplayerscreen3", "newplayerscreen2", "newplayerscreen1", "startscreen"}) {
        Click(id_, kBackX, kBarButtonsY);
        ASSERT_TRUE(WaitFor(20, [&] { return Reached([&](const State& s) { return s.screen() == screen; }); }))
            << screen << "\n" << game.Output();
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

} // namespace
