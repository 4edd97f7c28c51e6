#pragma once
// Window tests that run the game as a child process and follow it through a
// state file ("$HOME/state.txt", one line whenever what the test waits for
// changes): the child side's writer and runner, and the test side's lines.
#include "app/volumes.h"
#include "game/screens/modal_frame.h"
#include "gui/combo_box.h"
#include "gui/gui_manager.h"
#include "platform/input.h"
#include "platform/system.h"
#include "start/start_hooks.h"
#include "start/start_up.h"
#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace statefile {

// Appends the line when it differs from the last one written.
inline void WriteOnChange(const std::string& line)
{
    static std::string last;
    if (line == last) return;
    last = line;
    std::ofstream(std::string(std::getenv("HOME")) + "/state.txt", std::ios::app) << line << "\n";
}

// The pointer and left button as the game has seen them and the number of
// frames so far, as "x y down frames" in "$HOME/mouse.txt", rewritten each
// frame: the test side presses a button only once the game has seen the
// pointer there (GameWindowTest::SeenClick), and takes a screenshot once the
// picture held still over a few frames (GameWindowTest::SteadyShot).
inline void WriteMouseEachFrame()
{
    static long frames = 0;
    std::ostringstream now;
    // MouseHeld: the watcher takes no quick click's one read from the game.
    now << MouseX() << " " << MouseY() << " " << (MouseHeld(1) ? 1 : 0) << " " << ++frames;
    const std::string home = std::getenv("HOME");
    std::ofstream(home + "/mouse.tmp") << now.str() << "\n";
    std::rename((home + "/mouse.tmp").c_str(), (home + "/mouse.txt").c_str());
}

// Runs after() after every dispatch of the main loop and every frame of a
// modal box.
inline void AfterEveryFrame(std::function<void()> after)
{
    auto checkInput = StartHooks().checkInput;
    StartHooks().checkInput = [checkInput, after](TFixture* fixture) {
        const int result = checkInput(fixture);
        after();
        return result;
    };
    auto pass = ModalFramePass();
    ModalFramePass() = [pass, after] {
        pass();
        after();
    };
}

// 1 while a drop-down list is open (a click on one of its rows waits for it).
inline int DropDownOpen()
{
    for (vek_TGadget* extra : vek_GUI::gExtras)
        if (auto* m = dynamic_cast<vek_TComboMenu*>(extra); m && !m->gHidden) return 1;
    return 0;
}

// Installs WriteMouseEachFrame after every dispatch of the main loop and
// every frame of a modal box.
inline void WriteMouseEveryFrame() { AfterEveryFrame(WriteMouseEachFrame); }

// Runs the program as the game, writing state() after every dispatch of the
// main loop and every frame of a modal box.
inline void RunGameWritingState(std::function<std::string()> state)
{
    AfterEveryFrame([state] { WriteOnChange(state()); });
    // The window system's requests to end leave a word in the output: a
    // game gone at its start is then told apart from one left by Escape.
    AddSystemHook([](SystemEvent e) {
        if (e == SystemEvent::Quit) std::fputs("*** the window system asked the game to quit\n", stderr);
        if (e == SystemEvent::WindowClose) std::fputs("*** the window system closed the game's window\n", stderr);
    });
    static std::string self = GetExecutablePath();
    char* argv[] = {self.data(), nullptr};
    RunProgram(1, argv);
}

// The state file's non-empty lines.
inline std::vector<std::string> Lines(const std::string& home)
{
    std::vector<std::string> lines;
    std::istringstream in(testsupport::readFile(home + "state.txt"));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace statefile
