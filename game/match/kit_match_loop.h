#pragma once
// The match loop until the 3D match exists: for the user's fixture it
// makes the match engine, writes both teams' kit pictures, shows the kit
// screen until its play button is pressed, frees it and then decides the
// match without play, as the text match day does, before it frees the
// engine.
#include "game/season/day_loop.h"

class TKitScreenMatchDay : public TDayLoopMatchDay {
public:
    void MatchLoop(TFixture& fixture) override;
    // The start screen's quick match: the kit screen in team mode (the user
    // may take either team, or neither), then the quick result as before.
    void PlayQuickMatch(TFixture& fixture) override;

private:
    // Shows the kit screen for the fixture until play or a close request.
    void ShowKitScreen(TFixture& fixture, int teamMode);
};

// Fills the kit screen's match data from the fixture and writes the kit
// pictures of both teams (tempkit1_0..2 and tempkit2_0..2). Returns how
// many pictures were written.
int PrepareKitScreenMatch(const TFixture& fixture);

// Installs the program's one TKitScreenMatchDay as the match day.
void InstallKitScreenMatchLoop();
// The game's 3D match: the match day above and the real match audio.
void InstallMatch();
