#pragma once
// The match loop until the 3D match exists: for the user's fixture it
// makes the match engine, sets up both sides (squads and kit pictures),
// shows the kit screen until its play button is pressed, frees the engine
// and then decides the match without play, as the text match day does.
#include "game/season/day_loop.h"

class TMatchEngine;

class TKitScreenMatchDay : public TDayLoopMatchDay {
public:
    void MatchLoop(TFixture& fixture) override;
    // The start screen's quick match: the sides set up, the kit screen in
    // team mode (the user may take either team, or neither), then the quick
    // result as before.
    void PlayQuickMatch(TFixture& fixture) override;

private:
    // The engine set up with both sides, the kit screen shown, the engine
    // freed (quick: a quick match in team mode).
    void ShowKitScreen(TFixture& fixture, int quick, TMatchEngine& engine);
    // Shows the kit screen for the fixture until play or a close request.
    void ShowKitScreenUntilPlay(TFixture& fixture, int teamMode, const TMatchEngine& engine);
};

// Fills the kit screen's match data from the fixture and the sides the
// engine set up (names, first shirt colour of kits 0..2).
void FillKitScreenMatch(const TFixture& fixture, const TMatchEngine& engine);

// Installs the program's one TKitScreenMatchDay as the match day.
void InstallKitScreenMatchLoop();
// The game's 3D match: the match day above and the real match audio.
void InstallMatch();
