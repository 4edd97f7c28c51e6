// The newspaper and the help window in a real window, as a person uses
// them: a career of the small test world is played on through the day loop
// until the home screen offers the newspaper after the user's match (the
// match decided in text mode; the report and its picture written as the 3D
// match writes them). Real clicks (xdotool) open the page, whose masthead
// and headline are read back from the X server's screen; the page's play
// button returns home. The help button opens the help window over the
// dimmed screen; Next turns the page and Escape closes it.
#include "app/applog.h"
#include "app/globals.h"
#include "app/locale.h"
#include "app/sqliter.h"
#include "app/volumes.h"
#include "game/model/fixture.h"
#include "game/model/match_report.h"
#include "game/model/message_tip.h"
#include "game/ports.h"
#include "game/screens/help_pages.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
#include "game/screens/newspaper.h"
#include "game/season/day_loop.h"
#include "game/season/match_day.h"
#include "game/shell/dispatcher.h"
#include "game/shell/frame_display.h"
#include "game/shell/home_screen.h"
#include "game/shell/navigation.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_gadgets.h"
#include "game/shell/shell_install.h"
#include "gui/window_test_support.h"
#include "support/career_db.h"
#include "game/shell/shell_career_ui.h"
#include "support/game_start.h"
#include "game/screens/tournaments_window_support.h"
// Last: X11's macros (None, Success) would clash with names above.
#include "game_window_support.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

using namespace gamewindow;

const char* const kTitle = "Torvalo newspaper and help test";

// The text-mode match of the day loop, plus what the 3D match leaves behind
// for the newspaper: the report file and the match picture.
class TReportingMatchDay : public TDayLoopMatchDay {
public:
    void MatchLoop(TFixture& fixture) override
    {
        TDayLoopMatchDay::MatchLoop(fixture);
        auto report = TMatchReport::CreateMatchReport(fixture.m_HomeTeam, fixture.m_AwayTeam);
        TMatchStats stats;
        stats.clubId1 = fixture.m_HomeTeam;
        stats.clubId2 = fixture.m_AwayTeam;
        stats.score1 = fixture.m_Score1;
        stats.score2 = fixture.m_Score2;
        stats.shots1 = stats.shots2 = 6;
        stats.passes1 = stats.passes2 = 40;
        report->AddEvent(kEventGoal, 100000, 1, 0, PlayerId, 0, 3, 1, 80, 20);
        TMatchFigures me;
        me.appearance = 1;
        me.rating = 7;
        report->FinalizeReport(&me, stats);
        PixmapPtr pix = CreatePixmap(120, 80, PF_RGB888);
        pix->ClearPixels(0xFF3080C0);
        SavePixmapPNG(pix, TMatchReport::MatchPicturePath());
        ++played;
    }
    int played = 0;
};

class NewspaperHelpWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        career_ = std::make_unique<testsupport::TestCareer>(11);
        ASSERT_NO_FATAL_FAILURE(OpenGameWindow(kTitle));
        testsupport::StartGameInWindow();
        // Nobody answers the day loop's questions: the shell's UI takes them as Enter.
        InstallShellCareerUi();
        SetMatchDaySeams(&matchDay_);
    }
    void TearDown() override
    {
        SetMatchDaySeams(nullptr);
        ClearDispatchTable();
        gMatchReport.reset();
        imgNewspaper = nullptr;
        vek_GUI::Reset();
        EndGraphics();
        career_.reset();
    }

    static void frame() { gamewindow::LoopFrame(); }
    template <class F>
    static bool framesUntil(F done, int maxFrames = 300)
    {
        return gamewindow::FramesUntil(done, maxFrames);
    }
    void click(int x, int y) { gamewindow::LoopClick(window_, x, y); }
    static std::pair<int, int> middle(vek_TGadget* g)
    {
        return {g->GetPanel()->gX + g->AbsoluteX() + static_cast<int>(g->gW) / 2,
                g->GetPanel()->gY + g->AbsoluteY() + static_cast<int>(g->gH) / 2};
    }

    std::unique_ptr<testsupport::TestCareer> career_;
    TReportingMatchDay matchDay_;
    std::string window_;
};

TEST_F(NewspaperHelpWindow, MatchReportOnThePageAndHelpOverTheDimmedScreen)
{
    ASSERT_TRUE(career_->CreateAndStart());
    TMessageTip::TipsOff();
    window_ = testsupport::RunText("xdotool search --name '^" + std::string(kTitle) + "$' | head -n 1");
    ASSERT_FALSE(window_.empty());

    // Play on until the day loop offers the paper after the user's match.
    for (int turn = 0; turn < 200 && (!btn_Newspaper || btn_Newspaper->gHidden); ++turn) PlayTime(0);
    ASSERT_GT(matchDay_.played, 0);
    ASSERT_FALSE(btn_Newspaper->gHidden) << "the newspaper button did not come";
    ButtonHome();
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    ASSERT_FALSE(btn_Newspaper->gHidden);

    const auto [px, py] = middle(btn_Newspaper);
    click(px, py);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "newspaperscreen"; }));
    for (int i = 0; i < 5; ++i) frame();
    const Geometry g = WindowGeometry(window_);
    {
        const Shot page(g);
        ASSERT_TRUE(page.ok());
        page.SavePng(testsupport::binDir() + "/../tests/newspaper_help_wtest_page.png");
        // The masthead in the sports paper's green (the media do not know
        // him yet): most of its pixels, the title's white letters aside.
        const int left = static_cast<int>(pan_NewsPaper->gX), top = static_cast<int>(pan_NewsPaper->gY);
        const int w = static_cast<int>(pan_NewsPaper->gW) - 30;
        int green = 0, samples = 0;
        for (int y = top + 22; y < top + 118; y += 4)
            for (int x = left + 22; x < left + 18 + w; x += 6) {
                const Rgb c = RgbOf(page.at(x, y));
                ++samples;
                green += c.g > 100 && c.g < 160 && c.r < 40 && c.b < 40;
            }
        EXPECT_GT(green, samples / 4) << "masthead " << RgbText(RgbOf(page.at(left + 22, top + 22)));
        // The headline stretched across the page: dark pixels in its left,
        // middle and right thirds.
        int dark[3] = {0, 0, 0};
        for (int y = top + 140; y < top + 185; ++y)
            for (int x = left + 20; x < left + 20 + w; ++x) {
                const Rgb c = RgbOf(page.at(x, y));
                if (c.r + c.g + c.b < 150) ++dark[std::min(2, (x - left - 20) * 3 / w)];
            }
        for (int third = 0; third < 3; ++third) EXPECT_GT(dark[third], 30) << "headline third " << third;
        EXPECT_TRUE(imgNewspaper) << "the match picture";
    }

    // The page's play button goes back home.
    const auto [bx, by] = middle(btn_PlayNewsPaper);
    click(bx, by);
    ASSERT_TRUE(framesUntil([] { return vek_ScreenName() == "homescreen"; }));
    EXPECT_FALSE(gMatchReport);
    for (int i = 0; i < 5; ++i) frame();
    Xdo("mousemove --window " + window_ + " 400 300");
    for (int i = 0; i < 5; ++i) frame();
    const Shot home(g);

    // Help: the window is run from inside the help loop's frames.
    int step = 0;
    std::string firstCounter, nextCounter;
    std::unique_ptr<Shot> helpShot;
    auto saved = ModalFramePass();
    ModalFramePass() = [&] {
        saved();
        static int wait = 0;
        ++wait;
        if (step == 0 && wait > 5) {
            helpShot = std::make_unique<Shot>(g);
            firstCounter = lbl_Help_PageNo->GetText();
            const auto [nx, ny] = middle(btn_Help_Next);
            Xdo("mousemove --window " + window_ + " " + std::to_string(nx) + " " + std::to_string(ny));
            step = 1;
        } else if (step == 1 && MouseX() == middle(btn_Help_Next).first) {
            Xdo("mousedown 1");
            step = 2;
        } else if (step == 2 && MouseDown(1)) {
            Xdo("mouseup 1");
            step = 3;
        } else if (step == 3 && lbl_Help_PageNo->GetText() != firstCounter) {
            nextCounter = lbl_Help_PageNo->GetText();
            Xdo("key --window " + window_ + " Escape");
            step = 4;
        } else if (wait > 400) {
            ADD_FAILURE() << "help still open at step " << step;
            SetAppTerminate(true);
        }
    };
    // Plain ints: the lambda below captures them (clang 14 cannot capture
    // structured bindings).
    const std::pair<int, int> help = middle(btn_Help);
    const int hx = help.first, hy = help.second;
    Xdo("mousemove --window " + window_ + " " + std::to_string(hx) + " " + std::to_string(hy));
    ASSERT_TRUE(framesUntil([&] { return MouseX() == hx && MouseY() == hy; }));
    Xdo("mousedown 1");
    ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
    frame();
    Xdo("mouseup 1");
    // The release reaches the dispatcher, which runs the help window until
    // Escape closes it.
    ASSERT_TRUE(framesUntil([&] { return step == 4 && bMessageBoxIsUp == 0; }));
    ModalFramePass() = saved;
    SetAppTerminate(false);

    EXPECT_EQ(firstCounter.rfind("Page 1/", 0), 0u) << firstCounter;
    EXPECT_EQ(nextCounter.rfind("Page 2/", 0), 0u) << nextCounter;
    EXPECT_EQ(vek_ScreenName(), "homescreen");
    ASSERT_TRUE(helpShot && helpShot->ok());
    helpShot->SavePng(testsupport::binDir() + "/../tests/newspaper_help_wtest_help.png");
    // Outside the help window the screen shows through at a quarter: the
    // layer's own colour, (shown - 0.25 before) / 0.75, is the same over the
    // title bar's varied pixels.
    std::vector<std::array<int, 3>> layer;
    for (int y : {4, 12, 20, 28, 36, 570, 580, 592})
        for (int x = 8; x < 792; x += 9) {
            const uint32_t a = home.at(x, y), b = helpShot->at(x, y);
            std::array<int, 3> c{};
            for (int k = 0; k < 3; ++k) {
                const int s = 16 - 8 * k;
                c[k] = static_cast<int>(((b >> s & 255) - 0.25 * (a >> s & 255)) / 0.75);
            }
            layer.push_back(c);
        }
    std::array<int, 3> median{};
    for (int k = 0; k < 3; ++k) {
        std::vector<int> v;
        for (const auto& c : layer) v.push_back(c[k]);
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        median[k] = v[v.size() / 2];
    }
    int near = 0;
    for (const auto& c : layer)
        near += std::abs(c[0] - median[0]) <= 16 && std::abs(c[1] - median[1]) <= 16 &&
                std::abs(c[2] - median[2]) <= 16;
    EXPECT_GT(double(near) / layer.size(), 0.8);
    int changed = 0;
    for (int x = 8; x < 792; x += 9) changed += home.at(x, 20) != helpShot->at(x, 20);
    EXPECT_GT(changed, 40) << "the screen was not dimmed";
}

} // namespace
