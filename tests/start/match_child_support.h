#pragma once
// The game side of the window tests that play a match in the real program:
// the state written from the frames of play and of the replay viewer as well
// as from the main loop and the modal boxes. The career they start with:
// MakeCareerForMatch (career_child_support.h).
#include "game/match/window/replay_window.h"
#include "game/match/window/window_match.h"
#include "career_child_support.h"
#include "state_file_support.h"

#include "app/volumes.h"

#include <filesystem>
#include <functional>
#include <string>

// The replay files in the save folder's Replays.
inline int ReplayFiles()
{
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(gSaveLoc + "Replays", ec))
        n += e.path().extension() == ".rep";
    return n;
}

// Runs the program as the game, writing state() after every dispatch of the
// main loop, every frame of a modal box, every frame of play and every frame
// of the replay viewer.
inline void RunMatchGameWritingState(const std::function<std::string()>& state)
{
    auto play = MatchPlayFramePass();
    MatchPlayFramePass() = [play, state] {
        play();
        statefile::WriteOnChange(state());
    };
    auto replay = ReplayFramePass();
    ReplayFramePass() = [replay, state](long long now) {
        replay(now);
        statefile::WriteOnChange(state());
    };
    statefile::RunGameWritingState(state);
}
