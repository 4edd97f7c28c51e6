#pragma once
// The program-wide 3D models of the match actors, loaded hidden once at
// start-up: the training cone and dome with the cone colours (the ball's
// start-up unit) and the footballer with the controlled player's arrow (the
// footballer's). Everything that shows a footballer or a cone copies these.
#include "engine3d/engine_api.h"

extern e3d::EntityPtr domemesh;
extern e3d::EntityPtr conemesh;
extern e3d::TexturePtr texConeRed, texConeBlue, texConeGreen;
extern e3d::SpritePtr playercursor;
extern e3d::EntityPtr playermesh;

// Start-up unit "TBall": the cone and dome models and the cone colours.
void SetUpBallGlobals();
// Start-up unit "TPlayer": the player arrow and the footballer model.
void SetUpPlayerGlobals();
