#pragma once
// The life screens' window tests: a career of the default world made in a
// real 800 x 600 window with the game's texts, skin and layouts and the
// game's own start-up (every screen's globals and dispatcher rows), and
// helpers that act as a person does: real pointer moves, presses and
// releases through xdotool, also while a modal box runs.
#include "game/ports.h"
#include "game/screens/finance_screen.h"
#include "game/screens/message_box.h"
#include "game/screens/modal_frame.h"
// Last: it brings X11's macros (None, Success), which would clash with
// names above.
#include "career_window_support.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class LifeWindowTest : public CareerWindowTest {
protected:
    explicit LifeWindowTest(const char* title) : CareerWindowTest(title) {}

    void SetUp() override
    {
        CareerWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        savedPass_ = ModalFramePass();
    }
    void TearDown() override
    {
        ModalFramePass() = savedPass_;
        CareerWindowTest::TearDown();
    }

    // A footballer at the first club of England's second division, on his
    // home screen.
    void startCareer(const char* saveName) { ASSERT_NO_FATAL_FAILURE(StartEnglishCareerAtHome(saveName, 5)); }

    void moveTo(int x, int y) { gamewindow::PointerTo(window_, x, y); }
    // A drag with the button held from one point to another.
    void drag(std::pair<int, int> from, std::pair<int, int> to)
    {
        moveTo(from.first, from.second);
        gamewindow::Xdo("mousedown 1");
        ASSERT_TRUE(framesUntil([] { return MouseDown(1); }));
        frame();
        moveTo(to.first, to.second);
        frame();
        gamewindow::Xdo("mouseup 1");
        ASSERT_TRUE(framesUntil([] { return !MouseDown(1); }));
        frame();
    }
    // While modal boxes run, the user clicks the gadget in each (the
    // pointer moves there, the button goes down, then up, a step per frame).
    void clickInModalBoxes(std::function<vek_TGadget*()> target)
    {
        auto step = std::make_shared<int>(0);
        auto wait = std::make_shared<int>(0);
        auto pass = savedPass_;
        const std::string window = window_;
        ModalFramePass() = [pass, step, wait, target, window] {
            pass();
            vek_TGadget* g = target();
            if (!g || g->gHidden) return;
            const auto [x, y] = middle(g);
            if (*step == 2) {
                if (MouseDown(1)) {
                    gamewindow::Xdo("mouseup 1");
                    *step = 3;
                }
            } else if (*step == 3) {
                if (!MouseDown(1)) *step = 0;
            } else if (MouseX() == x && MouseY() == y) {
                gamewindow::Xdo("mousedown 1");
                *step = 2;
            } else if ((*wait)++ % 5 == 0) {
                gamewindow::Xdo("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
            }
        };
    }
    void stopModalClicks() { ModalFramePass() = savedPass_; }
    // Counts the dark pixels (text) in a box of a screenshot.
    static int darkPixels(const gamewindow::Shot& shot, int x0, int y0, int w, int h)
    {
        int dark = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const gamewindow::Rgb c = gamewindow::RgbOf(shot.at(x, y));
                dark += c.r + c.g + c.b < 200;
            }
        return dark;
    }
    gamewindow::Shot screenshot(const char* keepAs)
    {
        gamewindow::Shot shot(gamewindow::WindowGeometry(window_));
        if (shot.ok()) shot.SavePng(testsupport::binDir() + "/../tests/" + keepAs + ".png");
        return shot;
    }

    std::function<void()> savedPass_;
};
