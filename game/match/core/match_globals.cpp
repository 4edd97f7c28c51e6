/*
 * Creates the match camera on the first call and hides it on each.
 */
#include "game/match/core/match_globals.h"

e3d::CameraPtr camera_match;
int gEntityFX = 5;
int gLoadMyTexture = 9;
int gLoadMyAlphaTexture = 10;

void SetUpMatchEngineGlobals()
{
    if (!camera_match) camera_match = e3d::CreateCamera();
    e3d::HideEntity(camera_match);
}
