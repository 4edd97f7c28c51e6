#pragma once
// A person at the game's window: real clicks and keys (xdotool) at the places
// the game's state file reports for the gadgets, each click made once and
// seen by the game (its state reports the pointer and the button), and
// message boxes answered as they come. Include after the game's
// own headers (the X11 headers come last).
#include "gadget_state_support.h"
#include "game_window_support.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace gamewindow {

using gadgetstate::Rect;
using gadgetstate::State;

// The first column of the first row of a query on a career file ("" when
// there is none), the file opened read-only.
inline std::string CareerText(const std::string& file, const std::string& sql)
{
    sqlite3* career = nullptr;
    std::string out;
    if (sqlite3_open_v2(file.c_str(), &career, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(career, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(st, 0)) out = reinterpret_cast<const char*>(t);
        sqlite3_finalize(st);
    }
    sqlite3_close(career);
    return out;
}

// Words joined with spaces (a watch list for TVL_WATCH).
inline std::string Joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

class WindowDriver {
public:
    WindowDriver(Game& game, std::string window, std::string stateFile)
        : game_(game), window_(std::move(window)), stateFile_(std::move(stateFile))
    {
    }

    std::vector<State> States() const { return gadgetstate::ReadStates(stateFile_); }
    // The last state line (empty before the first).
    State Now() const { return gadgetstate::LastState(stateFile_); }
    bool Running() { return game_.running(); }

    // Message boxes that come up while waiting are answered with Enter (Yes
    // or Ok) when this is on; their texts are kept in Answered().
    void AnswerMessages(bool on) { answer_ = on; }
    const std::vector<std::string>& Answered() const { return answered_; }
    // Each of the user's matches is passed (PassKitScreen) while waiting,
    // when this is on (the default).
    void PassKitScreens(bool on) { passKit_ = on; }
    // What the driver did, for a failure's message.
    // A game that is gone says how it ended (a signal: its stack is in its
    // output).
    std::string Trace() const
    {
        const std::string ended = game_.Ended();
        return ended.empty() ? trace_ : trace_ + "the game ended: " + ended + "\n";
    }

    // Waits for the state; false when the time is up or the game ended.
    bool Await(const std::function<bool(const State&)>& test, double seconds = 60)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        auto modalSince = std::chrono::steady_clock::time_point::max();
        while (std::chrono::steady_clock::now() < end) {
            if (!game_.running()) return false;
            const State now = Now();
            if (!now.v.empty() && test(now)) return true;
            if (passKit_ && PassKitScreen(now)) continue;
            if (answer_ && now.modal()) {
                const auto t = std::chrono::steady_clock::now();
                if (modalSince == std::chrono::steady_clock::time_point::max()) modalSince = t;
                // The box stands a moment before the key, so that its frame has run.
                if (t - modalSince > std::chrono::milliseconds(600)) {
                    const std::string text = now.labelText(kMessageText);
                    answered_.push_back(text);
                    Note("answered: " + text);
                    Xdo("key Return");
                    // Until the box is gone, or a next one stands.
                    WaitFor(10, [&] {
                        const State s = Now();
                        return !s.modal() || s.labelText(kMessageText) != text || !game_.running();
                    });
                    modalSince = std::chrono::steady_clock::time_point::max();
                }
            } else {
                modalSince = std::chrono::steady_clock::time_point::max();
            }
            Sleep(100);
        }
        const State now = Now();
        return !now.v.empty() && test(now);
    }
    bool AwaitScreen(const std::string& screen, double seconds = 60)
    {
        return Await([&](const State& s) { return s.screen() == screen && !s.modal(); }, seconds);
    }

    // The pointer to window pixels (x, y).
    void MoveTo(int x, int y) { Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y)); }
    // Out of the way of buttons and tool tips.
    void MoveAway() { MoveTo(795, 300); }
    // One real click: the pointer moved there, the button down and up again,
    // each step waited for until the game has seen it (a loaded machine
    // draws few frames, and a press that begins and ends between two frames
    // is never seen), at most a few seconds each.
    void Press(int x, int y, int holdMs = 150)
    {
        SeenPress(
            window_, x, y, holdMs, [this](int& mx, int& my, int& down) { return Now().mouse(mx, my, down); },
            [this] { return game_.running(); });
    }
    // One click at (x, y), then the wait until done holds. Press waits for
    // the game to see each part of the click, so a click is never lost and
    // never repeated (a second one could act on the next screen).
    bool ClickUntil(int x, int y, const std::function<bool(const State&)>& done, double seconds = 15)
    {
        Press(x, y);
        if (Await(done, seconds)) return true;
        Note("the click at " + std::to_string(x) + "," + std::to_string(y) + " did not take");
        return false;
    }
    // The middle of a shown gadget; false when the state does not show it.
    bool Middle(const std::string& path, int& x, int& y, double seconds = 30)
    {
        if (!Await([&](const State& s) { return s.rect(path).shown; }, seconds)) {
            Note(path + " is not shown: " + Now()[path + "@"]);
            return false;
        }
        const Rect r = Now().rect(path);
        x = r.midX();
        y = r.midY();
        return true;
    }
    bool ClickGadget(const std::string& path, const std::function<bool(const State&)>& done, double seconds = 15)
    {
        int x = 0, y = 0;
        if (!Middle(path, x, y)) return false;
        Note("click " + path);
        const bool ok = ClickUntil(x, y, done, seconds);
        MoveAway();
        return ok;
    }

    // Play on the navigation bar until the kit screen shows: the day's
    // fixtures may show first, then Play plays the day.
    bool PlayToKitScreen()
    {
        for (int click = 0; click < 4 && Now().screen() != "kitscreen"; ++click) {
            const std::string screen = Now().screen();
            if (!ClickGadget("navpanel/btn_Play", [&](const State& s) { return s.screen() != screen; }, 120))
                return false;
        }
        return AwaitScreen("kitscreen", 60);
    }

    // Types text into a field as a person does: a click into it, the old
    // text taken away with End and Backspace, the keys, then Enter. The
    // field's text is read back from the state before the Enter.
    bool Type(const std::string& path, const std::string& text)
    {
        BindKeysFor(text);
        const std::string name = path.substr(path.rfind('/') + 1);
        for (int attempt = 0; attempt < 3; ++attempt) {
            int x = 0, y = 0;
            if (!Middle(path, x, y)) return false;
            // Near the right end: the cursor goes after the text.
            const Rect r = Now().rect(path);
            x = r.x + r.w - 8;
            if (!ClickUntil(x, y, [&](const State& s) { return s.text("active") == name; }, 10)) continue;
            const int old = CodePoints(Now().text(path));
            if (old > 0) {
                Xdo("key End");
                Xdo("key --delay 60 --repeat " + std::to_string(old + 2) + " BackSpace");
                if (!Await([&](const State& s) { return s.text(path).empty(); }, 20)) continue;
            }
            Note("type " + text + " into " + path);
            Xdo("type --delay 120 " + ShellQuoted(text));
            if (!Await([&](const State& s) { return s.text(path) == text; }, 20)) {
                Note("the field reads " + Now().text(path));
                continue;
            }
            Xdo("key Return");
            if (Await([&](const State& s) { return s.text("active") != name; }, 10)) return true;
        }
        return false;
    }

    // Drags with the button held from (fromX, y) to (toX, y) in small steps,
    // as a slider's bar is dragged, until moved holds. The pointer at the
    // start, the button down and the button up again are each waited for
    // until the game has seen them, as a click's are: moved may hold while
    // the bar is still held, and a pointer sent on before the game has seen
    // the release (the caller's rest place) would carry the bar with it. A
    // drag made again is printed, so that a run shows it.
    bool Drag(int fromX, int y, int toX, const std::function<bool(const State&)>& moved)
    {
        const auto seen = [&](const std::function<bool(int, int, int)>& test) {
            WaitFor(8, [&] {
                int mx = 0, my = 0, down = 0;
                return !game_.running() || (Now().mouse(mx, my, down) && test(mx, my, down));
            });
        };
        bool done = false;
        for (int attempt = 0; attempt < 3 && !done; ++attempt) {
            if (attempt > 0) Again("drag " + std::to_string(fromX) + "," + std::to_string(y));
            MoveTo(fromX, y);
            seen([&](int mx, int my, int) { return mx == fromX && my == y; });
            Xdo("mousedown 1");
            seen([](int, int, int down) { return down == 1; });
            const int step = toX >= fromX ? 10 : -10;
            for (int x = fromX; step > 0 ? x <= toX : x >= toX; x += step) {
                MoveTo(x, y);
                Sleep(80);
            }
            Sleep(300);
            Xdo("mouseup 1");
            seen([](int, int, int down) { return down == 0; });
            done = Await(moved, 10);
            Note("drag " + std::to_string(fromX) + "," + std::to_string(y) + " to " + std::to_string(toX) +
                 (done ? ": moved" : ": not moved"));
        }
        MoveAway();
        return done;
    }

    // Chooses an item of a drop-down box by real clicks: the box opened, the
    // list rolled with the wheel until the item's row shows, the row clicked.
    // Each press is seen by the game (Press), so how long it is held does not
    // matter: the holds that grew with each try date from clicks that could
    // fall between two frames. A try made again (the list not open, or the
    // row not taken, within ten seconds) is printed, so that a run shows it.
    bool Choose(const std::string& path, int item)
    {
        return Choose(path, item, [&](const State& s) { return s.num(path) == item && s["menu"] == "-"; });
    }
    // The same until done holds (a box that acts on the pick and shows no
    // choice afterwards).
    bool Choose(const std::string& path, int item, const std::function<bool(const State&)>& done)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (done(Now())) return true;
            if (attempt > 0) Again("choose item " + std::to_string(item) + " of " + path);
            State::Menu menu;
            if (!Now().menu(menu)) {
                int x = 0, y = 0;
                if (!Middle(path, x, y)) return false;
                Note("open " + path);
                Press(x, y);
                if (!Await([&](const State& s) { return s.menu(menu); }, 10)) continue;
            }
            int rowX = 0, rowY = 0;
            for (int roll = 0; roll < 60 && Now().menu(menu) && !menu.RowOf(item, rowX, rowY); ++roll) {
                MoveTo(menu.x + std::min(30, std::max(2, (menu.width - 15) / 2)), menu.y + 10);
                const int before = menu.offset;
                Xdo(std::string("click ") + (item * menu.pitch < menu.offset ? "4" : "5"));
                Await([&](const State& s) {
                    State::Menu m;
                    return !s.menu(m) || m.offset != before;
                }, 3);
            }
            if (!Now().menu(menu) || !menu.RowOf(item, rowX, rowY)) continue;
            Note("choose item " + std::to_string(item) + " of " + path + " at " + std::to_string(rowX) + "," +
                 std::to_string(rowY) + " menu=" + Now()["menu"]);
            Press(rowX, rowY);
            Note("after: menu=" + Now()["menu"] + " mouse=" + Now()["mouse"] + " value=" + Now()[path] +
                 " active=" + Now()["active"]);
            MoveAway();
            if (Await(done, 10)) return true;
        }
        return false;
    }
    // The same by the item's text (the first item with it); "" when the
    // box has no such item.
    bool Choose(const std::string& path, const std::string& text)
    {
        // The list opened once: its items name the index.
        const std::vector<std::string> items = OpenItems(path);
        const auto it = std::find(items.begin(), items.end(), text);
        if (it == items.end()) {
            Note("no item " + text + " in " + path);
            return false;
        }
        return Choose(path, static_cast<int>(it - items.begin()));
    }
    // The texts of a box's items, its list left open for Choose.
    std::vector<std::string> OpenItems(const std::string& path)
    {
        State::Menu menu;
        for (int attempt = 0; attempt < 4 && !Now().menu(menu); ++attempt) {
            int x = 0, y = 0;
            if (!Middle(path, x, y)) return {};
            if (attempt > 0) Again("open " + path);
            Press(x, y);
            Await([&](const State& s) { return s.menu(menu); }, 10);
        }
        return Now().menu(menu) ? menu.items : std::vector<std::string>();
    }
    void Note(const std::string& line) { trace_ += line + "\n"; }
    // A step made again: in the trace and in the test's output.
    void Again(const std::string& what)
    {
        Note("again: " + what);
        std::printf("[ DRIVER ] again: %s\n", what.c_str());
        std::fflush(stdout);
    }

    // Through the user's match as a person passes it without playing:
    // Play on the kit screen, Play on the line-up, Skip on the match screen
    // (the question is answered Yes by Await), Play after full time. One
    // step a call, then the wait until it took; false when no match screen
    // stands. Its gadgets are where the state shows them, else where their
    // layout puts them.
    bool PassKitScreen(const State& now)
    {
        if (now.modal()) return false;
        const std::string screen = now.screen();
        const int match = now.num("match");
        const auto press = [&](const char* path, int x, int y, const std::string& what) {
            const Rect r = now.rect(path);
            Note(what);
            Press(r.shown ? r.midX() : x, r.shown ? r.midY() : y);
            MoveAway();
        };
        const auto left = [&] {
            const State s = Now();
            return !game_.running() || s.modal() || s.screen() != screen || s["match"] != now["match"] ||
                   s.rect(kMatchQuit).shown != now.rect(kMatchQuit).shown;
        };
        if (screen == "kitscreen") {
            press(kKitScreenPlay, kKitPlayX, kKitPlayY, "kit screen: play");
        } else if (match == 1 && screen == "clubscreen") {
            press(kNavPlay, kNavPlayX, kNavPlayY, "line-up: play");
        } else if (match == 3 && screen == "matchscreen" && now.rect(kMatchQuit).shown) {
            press(kMatchQuit, kMatchQuitX, kMatchQuitY, "match screen: skip");
        } else if (match == 3 && screen == "matchscreen" && now.rect(kKitScreenPlay).shown) {
            press(kKitScreenPlay, kKitPlayX, kKitPlayY, "match screen: play");
        } else {
            return false;
        }
        WaitFor(30, left);
        return true;
    }

    // The day's incidents of his life answered as a person answers them:
    // the first answer, then Play. An answer that puts him in the paper opens
    // its story, left by the page's own button. True once neither screen
    // stands; false when a step did not take. Watch the kIncident and
    // kNewsBack gadgets to use it.
    bool AnswerIncidents()
    {
        for (int turn = 0; turn < 10; ++turn) {
            if (!Await([](const State& s) { return !s.modal(); }, 60)) return false;
            const State now = Now();
            if (now.screen() == "newspaperscreen") {
                Note("an incident's newspaper");
                if (!ClickGadget(kNewsBack, [](const State& s) { return s.screen() != "newspaperscreen"; }, 30))
                    return false;
            } else if (now.screen() == "incidentscreen") {
                Note("incident: " + now.labelText(kIncidentText));
                if (now.rect(kIncidentOption).shown)
                    ClickGadget(kIncidentOption, [](const State& s) {
                        return s.rect(kIncidentPlay).shown || s.screen() != "incidentscreen";
                    }, 20);
                if (Now().screen() == "incidentscreen" &&
                    !ClickGadget(kIncidentPlay, [](const State& s) { return s.screen() != "incidentscreen"; }, 30))
                    return false;
            } else {
                return true;
            }
        }
        return false;
    }

    // After a day's Play: the day may stop on an incident of his life (or a
    // sponsor's offer), answered as a person does, then the home screen with
    // its newspaper button. True once the button stands; WhereTheDayStopped()
    // tells a failure. Watch navpanel/btn_News, navpanel/btn_Home and the
    // incident gadgets to use it.
    bool HomeWithTheNewspaper()
    {
        if (!Await([](const State& s) {
                return !s.modal() && (s.rect("navpanel/btn_News").shown || s.screen() == "incidentscreen" ||
                                      s.screen() == "newspaperscreen");
            }, 120))
            return false;
        if (!AnswerIncidents()) return false;
        if (Now().screen() != "homescreen" &&
            !ClickGadget("navpanel/btn_Home", [](const State& s) { return s.screen() == "homescreen"; }, 60))
            return false;
        return Await([](const State& s) { return s.rect("navpanel/btn_News").shown && !s.modal(); }, 120);
    }
    std::string WhereTheDayStopped() const
    {
        const State now = Now();
        return Trace() + "where the day stopped: screen=" + now.screen() + " modal=" + now["modal"] +
               " news=" + now["navpanel/btn_News@"] + " date=" + now["date"];
    }

    // The message box's text (watch it to read it).
    static constexpr const char* kMessageText = "pan_messageboxfore/lbl_description";
    // The kit screen's play button (watch it to click its reported place),
    // and its middle in the 800 x 600 layout.
    static constexpr const char* kKitScreenPlay = "navpanelmatch/btn_MatchPlay";
    static constexpr int kKitPlayX = 415 + 186 + 32, kKitPlayY = 538 + 10 + 16;
    // The match screen's skip (or quit) button and the navigation's play
    // button, and their middles in the layout.
    static constexpr const char* kMatchQuit = "navpanelmatch/btn_MatchQuit";
    static constexpr int kMatchQuitX = 415 + 10 + 16, kMatchQuitY = 538 + 10 + 16;
    static constexpr const char* kNavPlay = "navpanel/btn_Play";
    static constexpr int kNavPlayX = 10 + 596 + 32, kNavPlayY = 538 + 10 + 16;
    // The incident screen's first answer, its play button and its text; the
    // newspaper's button back.
    static constexpr const char* kIncidentOption = "pan_incident/btn_option1";
    static constexpr const char* kIncidentPlay = "navpanelincident/btn_IncidentPlay";
    static constexpr const char* kIncidentText = "pan_incident/lbl_description";
    static constexpr const char* kNewsBack = "newspapernavpanel/btn_Play";

private:
    static int CodePoints(const std::string& s)
    {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    }

    Game& game_;
    std::string window_, stateFile_;
    bool answer_ = true;
    bool passKit_ = true;
    std::vector<std::string> answered_;
    std::string trace_;
};

} // namespace gamewindow
