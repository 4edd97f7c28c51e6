// The message box and a picker in the real game, end to end: the game's own
// start-up in a private X server, a career made by the game's creation code
// on the small test world, the home screen, and real clicks: Quit shows the
// question over the dimmed home screen, Escape keeps the career, Quit and
// Yes reach the start screen; a squad-number picker is answered by clicks on
// its list and OK. The test runs a copy of this program as the game.
#include "app/globals.h"
#include "app/sqliter.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "game/career/career_database.h"
#include "game/ports.h"
#include "game/model/message_tip.h"
#include "game/screens/modal_frame.h"
#include "game/screens/modal_ui.h"
#include "game/shell/navigation.h"
#include "gui/toolkit.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "career_child_support.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_MESSAGEBOX_GAME_CHILD";

// --- The game side (the child process) ------------------------------------------------

// A line whenever what the test waits for changes: the screen, whether a box
// is up, whether the career is open, the squad number chosen (0 before), the
// picker's list, its picked item (-1 without the picker) and whether its
// drop-down list is open.
int gChosenSquadNo = 0;

void WriteStateOnChange()
{
    std::string items;
    int picked = -1;
    if (auto* list = vek_GetGadgetAs<vek_TComboBox>("pan_squadnofore/cmb_num"); list && bMessageBoxIsUp) {
        for (int i = 0; i < list->CountItems() && i < 8; ++i) items += (i ? "," : "") + list->GetText(i);
        picked = list->SelectedItem();
    }
    std::ostringstream now;
    now << vek_ScreenName() << " " << bMessageBoxIsUp << " " << (db.IsOpen() ? 1 : 0) << " " << gChosenSquadNo
        << " " << (items.empty() ? "-" : items) << " " << picked << " " << statefile::DropDownOpen();
    // For a failure's message: who holds the mouse, the list's and its rows' states.
    if (auto* list = vek_GetGadgetAs<vek_TComboBox>("pan_squadnofore/cmb_num"); list && list->gMenu)
        now << " active=" << (vek_GUI::gActiveGadget ? vek_GUI::gActiveGadget->gName : "-")
            << " menu=" << list->gMenu->gState << "," << list->gMenu->gX << "," << list->gMenu->gY << ","
            << list->gMenu->gH << " rows=" << list->gMenu->gTable->gState;
    statefile::WriteOnChange(now.str());
}

TEST(MessageBoxGameChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    const bool squadNo = std::string(std::getenv(kChildVariable)) == "squadno";
    // The career is made without a person at the boxes; the home screen
    // then asks for real.
    MakeCareerOnFirstStart(
        [] {
            TMessageTip::TipsOff();
            InstallModalCareerUi();
            ButtonHome();
            WriteStateOnChange();
        },
        WriteStateOnChange);
    auto checkInput = StartHooks().checkInput;
    StartHooks().checkInput = [checkInput, squadNo](TFixture* fixture) {
        const int result = checkInput(fixture);
        WriteStateOnChange();
        static bool asked = false;
        if (squadNo && !asked && vek_ScreenName() == "homescreen") {
            asked = true;
            gChosenSquadNo = Screens().DoSquadNo(PlayerClubId);
            WriteStateOnChange();
        }
        return result;
    };
    auto pass = ModalFramePass();
    ModalFramePass() = [pass] {
        pass();
        WriteStateOnChange();
    };
    statefile::WriteMouseEveryFrame();
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// --- The test side ------------------------------------------------------------------------

struct State {
    std::string screen;
    int box = 0, career = 0, squadNo = 0;
    std::vector<std::string> items;
    int picked = -1, open = 0;
};

// The state file of the game's home folder.
std::vector<State> ReadStates(const std::string& home)
{
    std::vector<State> states;
    std::istringstream in(readFile(home + "state.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        State s;
        std::string items;
        std::istringstream(line) >> s.screen >> s.box >> s.career >> s.squadNo >> items >> s.picked >> s.open;
        std::istringstream list(items);
        for (std::string item; items != "-" && std::getline(list, item, ',');) s.items.push_back(item);
        states.push_back(s);
    }
    return states;
}

// The 800 x 600 layout stands centred in a larger window.
struct Layout {
    int w, h;
    int dx() const { return (w - 800) / 2; }
    int dy() const { return (h - 600) / 2; }
};
constexpr int kQuitX = 10 + 738 + 16, kQuitY = 5 + 10 + 16;
// The message box: 400 x 180, Yes at (10, 140) 120 x 28.
constexpr int kBoxW = 400, kBoxH = 180;

int Channel(uint32_t p, int shift) { return int(p >> shift & 255); }

class MessageBoxWindow : public StateWindowTest<State, ReadStates> {
protected:
    void SetUp() override
    {
        StateWindowTest::SetUp();
        if (IsSkipped()) return;
        testsupport::MakeTestWorldDataFolder(install_.path() / "Data");
    }
    // Starts the game and waits for the career's home screen.
    void StartToHome(Game& game, std::string& id, int w, int h)
    {
        ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
        ASSERT_TRUE(WaitFor(300, [&] {
            return Reached([](const State& s) { return s.screen == "homescreen" && s.box == 0; }) || !game.running();
        })) << game.Output();
        ASSERT_TRUE(game.running()) << game.Output();
        ASSERT_TRUE(WaitFor(10, [&] {
            const Geometry g = WindowGeometry(id);
            return g.w == w && g.h == h;
        }));
        // The splash in front of the home screen fades: then the red quit
        // button of the title bar shows.
        const Layout l{w, h};
        Xdo("mousemove --window " + id + " 5 300");
        ASSERT_TRUE(WaitFor(30, [&] {
            const Rgb c = RgbOf(Shot(WindowGeometry(id)).at(l.dx() + kQuitX - 12, l.dy() + kQuitY));
            return c.r > c.g + 40 && c.r > c.b + 40;
        })) << "no title bar";
        Sleep(500);
    }
    // A click the game sees, the pointer then away from the buttons.
    void ClickAway(Game& game, const std::string& id, int x, int y, int holdMs = 150)
    {
        SeenClick(game, id, x, y, 5, 300, holdMs);
    }
    // Clicks until the state holds (a few tries, seconds each).
    bool ClickAwayUntil(Game& game, const std::string& id, int x, int y, const std::function<bool(const State&)>& test,
                        double seconds = 20)
    {
        return SeenClickUntil(game, id, x, y, 5, 300, [&] { return Reached(test); }, seconds);
    }
    // Quit shows the question: outside the box the home screen dimmed by
    // half, the box centred.
    void CheckQuitBox(Game& game, const std::string& id, const Layout& l)
    {
        const Geometry g = WindowGeometry(id);
        Xdo("mousemove --window " + id + " 5 300");
        const Shot home = SteadyShot(g);
        KeepShot(home, "home_" + std::to_string(l.w) + ".png");

        ASSERT_TRUE(ClickAwayUntil(game, id, l.dx() + kQuitX, l.dy() + kQuitY, [](const State& s) { return s.box == 1; }))
            << readFile(home_.str() + "state.txt") << game.Output();
        // The box and the dimming drawn in full.
        const Shot asked = SteadyShot(g);
        KeepShot(asked, "quit_" + std::to_string(l.w) + ".png");

        // Outside the box the home screen shows through at half strength: the
        // dimming layer's own colour, 2 x shown - before, is the same
        // everywhere, whatever the home screen has there.
        const int bx = l.w / 2 - kBoxW / 2, by = l.h / 2 - kBoxH / 2;
        std::vector<std::array<int, 3>> layer;
        int varied = 0;
        for (int y = 8; y < l.h - 8; y += 23)
            for (int x = 8; x < l.w - 8; x += 23) {
                if (x > bx - 8 && x < bx + kBoxW + 8 && y > by - 8 && y < by + kBoxH + 8) continue;
                const uint32_t a = home.at(x, y), b = asked.at(x, y);
                std::array<int, 3> c{};
                for (int k = 0; k < 3; ++k) c[k] = 2 * Channel(b, 16 - 8 * k) - Channel(a, 16 - 8 * k);
                layer.push_back(c);
                varied += std::abs(Channel(a, 8) - Channel(home.at(8, 8), 8)) > 30;
            }
        ASSERT_GT(layer.size(), 100u);
        EXPECT_GT(varied, 20) << "the home screen is too plain to see the dimming";
        std::array<int, 3> median{};
        for (int k = 0; k < 3; ++k) {
            std::vector<int> v;
            for (const auto& c : layer) v.push_back(c[k]);
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            median[k] = v[v.size() / 2];
        }
        int near = 0;
        for (const auto& c : layer)
            near += std::abs(c[0] - median[0]) <= 14 && std::abs(c[1] - median[1]) <= 14 && std::abs(c[2] - median[2]) <= 14;
        EXPECT_GT(double(near) / layer.size(), 0.85) << "layer colour " << median[0] << "," << median[1] << "," << median[2];

        // The box stands centred: just inside its corners the opaque panel,
        // the same left and right, and just outside them the dimmed screen.
        const int in = 14, out = 6;
        for (int y : {by + in, by + 110}) // above the buttons
            EXPECT_EQ(asked.at(bx + in, y), asked.at(bx + kBoxW - in, y)) << y;
        for (auto [x, y] : {std::pair{bx - out, by + in}, {bx + kBoxW + out, by + in}, {bx + in, by - out},
                            {bx + in, by + kBoxH + out}}) {
            const uint32_t before = home.at(x, y), now = asked.at(x, y);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(2 * Channel(now, 16 - 8 * k) - Channel(before, 16 - 8 * k), median[k], 16) << x << "," << y;
        }
    }
};

TEST_F(MessageBoxWindow, QuitAsksOverTheDimmedHomeScreen)
{
    // The private X server's one screen mode offers the settings window no
    // other size, so the game runs at 800 x 600 (the unit tests centre the
    // box in larger windows).
    {
        const Layout l{800, 600};
        Game game(exe_, home_.path(), {"--gtest_filter=MessageBoxGameChild.*"}, {{kChildVariable, "quit"}});
        std::string id;
        ASSERT_NO_FATAL_FAILURE(StartToHome(game, id, l.w, l.h));
        ASSERT_NO_FATAL_FAILURE(CheckQuitBox(game, id, l));

        // Escape: the career stays open on the home screen.
        Xdo("key Escape");
        ASSERT_TRUE(WaitFor(20, [&] { return Reached([](const State& s) { return s.box == 0; }); }));
        Sleep(300);
        const State kept = States().back();
        EXPECT_EQ(kept.screen, "homescreen");
        EXPECT_EQ(kept.career, 1);
        EXPECT_TRUE(game.running());

        // Quit again, then Yes: the start screen.
        ASSERT_TRUE(ClickAwayUntil(game, id, l.dx() + kQuitX, l.dy() + kQuitY, [](const State& s) { return s.box == 1; }))
            << game.Output();
        SteadyShot(WindowGeometry(id));
        const int bx = l.w / 2 - kBoxW / 2, by = l.h / 2 - kBoxH / 2;
        ASSERT_TRUE(ClickAwayUntil(game, id, bx + 10 + 60, by + 140 + 14,
                                   [](const State& s) { return s.screen == "startscreen" && s.box == 0; }, 60))
            << game.Output();
        EXPECT_EQ(States().back().career, 0);
        EXPECT_TRUE(fs::exists(SaveLoc() + "Save/TestCareer.bak"));
    }
}

TEST_F(MessageBoxWindow, ASquadNumberByClicks)
{
    Game game(exe_, home_.path(), {"--gtest_filter=MessageBoxGameChild.*"}, {{kChildVariable, "squadno"}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_TRUE(WaitFor(300, [&] {
        return Reached([](const State& s) { return s.box == 1 && !s.items.empty(); }) || !game.running();
    })) << game.Output();
    SteadyShot(WindowGeometry(id));
    const std::vector<std::string> items = States().back().items;
    ASSERT_GE(items.size(), 3u);
    // The picker: 300 x 150 centred; its list box at (50, 62) 200 x 24, OK
    // at (100, 108) 100 x 28. The list opens 2 pixels below the box, rows
    // every 22 pixels from 5 pixels in.
    const int px = 400 - 150, py = 300 - 75;
    const int listX = px + 50 + 100, listY = py + 62 + 12;
    const int rowX = px + 50 + 60, firstRowY = py + 62 + 24 + 2 + 5 + 10;
    // Each click once the game shows what the one before did (a loaded
    // machine draws the list some frames after the click that opens it).
    ASSERT_TRUE(ClickAwayUntil(game, id, listX, listY, [](const State& s) { return s.open == 1; })) << game.Output();
    ASSERT_TRUE(ClickAwayUntil(game, id, rowX, firstRowY + 2 * 22,
                               [](const State& s) { return s.open == 0 && s.picked == 2; }))
        << readFile(home_.str() + "state.txt") << game.Output();
    ASSERT_TRUE(ClickAwayUntil(game, id, px + 150, py + 108 + 14, [](const State& s) { return s.squadNo != 0; }))
        << game.Output();
    EXPECT_EQ(std::to_string(States().back().squadNo), items[2]);
    EXPECT_EQ(States().back().box, 0);
}

} // namespace
