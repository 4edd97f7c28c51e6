#pragma once
// The match loop until the 3D match exists: for the user's fixture it
// writes both teams' kit pictures, shows the kit screen until its play
// button is pressed, frees it and then decides the match without play, as
// the text match day does.
#include "game/season/day_loop.h"

class TKitScreenMatchDay : public TDayLoopMatchDay {
public:
    void MatchLoop(TFixture& fixture) override;
};

// Fills the kit screen's match data from the fixture and writes the kit
// pictures of both teams (tempkit1_0..2 and tempkit2_0..2). Returns how
// many pictures were written.
int PrepareKitScreenMatch(const TFixture& fixture);

// Installs the program's one TKitScreenMatchDay as the match day.
void InstallKitScreenMatchLoop();
