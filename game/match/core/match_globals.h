#pragma once
// The program-wide values of the 3D match made at start-up: the match
// camera (hidden until a match or race draws through it) and the effect and
// texture flags the scene's meshes and textures are given.
#include "engine3d/engine_api.h"

extern e3d::CameraPtr camera_match;
// Full-bright and flat shading for pitch, stadium, fans, footballers, horses.
extern int gEntityFX;
// Texture flags of the ordinary textures, and of the pitch marking spots.
extern int gLoadMyTexture;
extern int gLoadMyAlphaTexture;

// The start-up unit "MatchEngine": makes camera_match (once) and hides it.
void SetUpMatchEngineGlobals();
