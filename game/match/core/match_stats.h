#pragma once
// The match's event table (what the match screen lists as its events: a time
// and a text per line) and what the clock, the goals and full time ask of
// the match screen and of the training exercises. The screen's null version
// shows nothing (headless runs have no screen); the exercise hook logs its
// name once while unset.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

class TMatchEngine;
class TPerson;

// One line of the event table.
struct TMatchInfoLine {
    std::string time, text;
    bool operator==(const TMatchInfoLine&) const = default;
};

class TMatchScreen {
public:
    virtual ~TMatchScreen() = default;
    // Shows or hides a button of the match screen by its name ("btn_MatchQuit").
    virtual void SetButtonVisible(const std::string& button, bool visible) {}
    // The clock panel after the minute changed.
    virtual void UpdatePanelMatchTime(TMatchEngine& engine) {}
    // The players' match figures at full time.
    virtual void DisplayPlayerStats(TMatchEngine& engine) {}
    // Refills the person abilities panel with the person and shows it.
    virtual void ShowPersonAbilities(TPerson& person) {}
    // The options screen's buttons after the engine loaded its options.
    virtual void MatchOptionsLoaded(TMatchEngine& engine) {}
};

TMatchScreen& MatchScreen();
// nullptr puts the null version back. The caller keeps screen alive.
void SetMatchScreen(TMatchScreen* screen);

// The challenge's score when its countdown ends. Unset: logged once, no score.
// The training free kick for a side (the referee's debug key F while the ball
// is in play). Unset: logged, nothing done.
struct TClockHooks {
    std::function<int(TMatchEngine&)> doChallengeScore;
    std::function<int(TMatchEngine&, int side)> trainingFreeKick;
};
TClockHooks& ClockHooks();

// Replaces each mark of the text by its value in one pass from the left: a
// value is never searched for marks again.
std::string ReplaceMarksOnce(const std::string& text,
                             const std::initializer_list<std::pair<std::string_view, std::string_view>>& marks);
