#pragma once
// The match day of the game: the user's fixture and the start screen's
// quick match are played in the window (game/match/window/), from the kit
// screen to full time, inside the day that is being played.
#include "game/season/day_loop.h"

class TMatchEngine;

class TWindowMatchDay : public TDayLoopMatchDay {
public:
    // The user's career fixture: team mode off, a career match.
    void MatchLoop(TFixture& fixture) override;
    // The start screen's quick match: team mode (either side, or neither),
    // not a career match.
    void PlayQuickMatch(TFixture& fixture) override;
    // A replay file of the save folder, in an engine of its own.
    int PlayReplay(const std::string& file) override;
    // A training match (type 6 or 7) or a skill challenge (type 8): not a
    // career match, the user's side alone. Returns 1 (played).
    int PlayTrainingMatch(TFixture& fixture, int challengeType) override;
};

// Fills the kit screen's match data from the fixture and the sides the
// engine set up (names, first shirt colour of kits 0..2).
void FillKitScreenMatch(const TFixture& fixture, const TMatchEngine& engine);

// Installs the program's one TWindowMatchDay as the match day, with the
// window match's status and buttons.
void InstallWindowMatchDay();
// The game's 3D match: the match day above, the real match audio, the
// window's view and the match's looks.
void InstallMatch();
