// The update and web buttons in the real game: the version address points
// at a local server that serves "9.99", and a stand-in xdg-open first in
// PATH writes what it was asked to open to a file. Real clicks on the
// bottom bar's buttons: the update question, No and the "up to date"
// notice, back to the start screen; then the home-page button opens exactly
// the site's address. The test runs a copy of this program as the game.
#include "app/globals.h"
#include "app/locale.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
#include "gui/toolkit.h"
#include "platform/system.h"
#include "support/career_db.h"
#include "support/test_support.h"
#include "support/tiny_http_server.h"
#include "state_file_support.h"
// Last: the X11 headers define macros that clash with names of the game.
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace gamewindow;

constexpr const char* kChildVariable = "TVL_WEB_LINKS_CHILD";

// --- The game side (the child process) ------------------------------------------------

// "<screen> <box up> <box text>".
std::string StateLine()
{
    return vek_ScreenName() + " " + std::to_string(bMessageBoxIsUp) + " " +
           (bMessageBoxIsUp && lbl_MessageBox_Description ? lbl_MessageBox_Description->GetText() : std::string("-"));
}

TEST(WebLinksChild, RunsTheGame)
{
    if (!std::getenv(kChildVariable)) GTEST_SKIP() << "runs only as the test's game";
    // The clicks wait for the game to see the pointer and the button.
    statefile::WriteMouseEveryFrame();
    statefile::RunGameWritingState(StateLine);
}

// --- The test side ------------------------------------------------------------------------

struct State {
    std::string screen;
    int box = -1;
    std::string text;
};

std::vector<State> ReadStates(const std::string& home)
{
    std::vector<State> states;
    for (const std::string& line : statefile::Lines(home)) {
        State s;
        std::istringstream row(line);
        row >> s.screen >> s.box;
        std::getline(row >> std::ws, s.text);
        states.push_back(s);
    }
    return states;
}

// The bottom bar (10, 562), 742 wide: the update button 23 pixels from its
// right edge, the home-page button 92; the message box's No button.
constexpr int kBarY = 562 + 7 + 8;
constexpr int kUpdateX = 10 + 742 - 23 + 8, kHomeX = 10 + 742 - 92 + 8;
constexpr int kNoX = 200 + 270 + 60, kNoY = 210 + 140 + 14;
constexpr int kBoxX = 400, kBoxY = 250;

class WebLinksWindow : public StateWindowTest<State, ReadStates> {
protected:
    void SetUp() override
    {
        StateWindowTest::SetUp();
        if (IsSkipped()) return;
        server_ = std::make_unique<testsupport::TinyHttpServer>(
            [](testsupport::TinyHttpServer& s, int socket, const std::string& line) {
                s.Send(socket, testsupport::TinyHttpServer::Answer(
                                   200, line.find("/version") != std::string::npos ? "9.99" : "<html>site</html>"));
            });
        const fs::path data = install_.path() / "Data";
        testsupport::MakeTestWorldDataFolder(data);
        // The addresses: the local server (the later line of a key wins).
        std::ofstream(data / "Settings" / "Engine.ini", std::ios::app)
            << "\r\ncVersionURL=" << server_->url("/version.dat") << "\r\ncSiteURL=" << server_->url("/site/")
            << "\r\ncNetTimeOut=5\r\n";
        // The browser's stand-in.
        fs::create_directories(bin_.path());
        const std::string script = (bin_.path() / "xdg-open").string();
        writeFile(script, "#!/bin/sh\nprintf '%s' \"$*\" > \"$HOME/opened.txt\"\n");
        chmod(script.c_str(), 0755);
    }
    std::unique_ptr<testsupport::TinyHttpServer> server_;
    testsupport::TempDir bin_;
};

TEST_F(WebLinksWindow, UpdateQuestionThenUpToDateThenTheSite)
{
    const std::string path = bin_.str() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    Game game(exe_, home_.path(), {"--gtest_filter=WebLinksChild.*"}, {{kChildVariable, "1"}, {"PATH", path}});
    std::string id;
    ASSERT_NO_FATAL_FAILURE(ConfirmSettingsWindow(game, id));
    ASSERT_TRUE(WaitState(game, 120, [](const State& s) { return s.screen == "startscreen"; })) << game.Output();
    const Geometry g = WindowGeometry(id);
    ASSERT_EQ(g.w, 800);
    Xdo("mousemove --window " + id + " 780 130");
    Sleep(4000); // the splash in front of the start screen fades
    const Shot before(g);

    // The update button: the server says 9.99, the game asks.
    ASSERT_TRUE(ClickUntil(game, id, kUpdateX, kBarY, [](const State& s) { return s.box == 1; })) << game.Output();
    Sleep(800);
    const Shot asked(g);
    KeepShot(asked, "update-question.png");
    const auto differs = [&](int x, int y) {
        const uint32_t a = before.at(x, y), b = asked.at(x, y);
        int d = 0;
        for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(int(a >> s & 255) - int(b >> s & 255)));
        return d;
    };
    EXPECT_GT(differs(kBoxX, kBoxY), 20) << "no box";
    EXPECT_GT(differs(kNoX, kNoY), 20) << "no No button";
    EXPECT_NE(States().back().text.find("9.99"), std::string::npos) << States().back().text;

    // No: the notice that the game is up to date; Enter closes it.
    ASSERT_TRUE(ClickUntil(game, id, kNoX, kNoY, [](const State& s) {
        return s.box == 1 && s.text.find("newest version") != std::string::npos;
    })) << States().back().text;
    Sleep(500);
    Xdo("key Return");
    ASSERT_TRUE(WaitState(game, 20, [](const State& s) { return s.box == 0 && s.screen == "startscreen"; }));
    EXPECT_FALSE(fs::exists(home_.str() + "opened.txt")) << "nothing opened on No";

    // The home-page button opens exactly the site's address.
    ASSERT_TRUE(GameWindowTest::ClickUntil(game, id, kHomeX, kBarY,
                                           [&] { return fs::exists(home_.str() + "opened.txt"); }))
        << game.Output();
    Sleep(300);
    EXPECT_EQ(readFile(home_.str() + "opened.txt"), server_->url("/site/"));
    EXPECT_TRUE(game.running());

    Xdo("mousemove --window " + id + " 780 130");
    Xdo("keydown Escape");
    const int code = game.WaitExit(40);
    Xdo("keyup Escape");
    EXPECT_EQ(code, 0) << game.Output();
}

} // namespace
