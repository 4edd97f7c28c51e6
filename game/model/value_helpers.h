#pragma once
// Small number and text helpers of the game that the data model needs and
// the screens use as well. The shared ones live in the world core, below
// the model; this header gathers them for the model's files.
#include "game/worldcore/code_strings.h"
#include "game/worldcore/game_calendar.h"
#include "game/worldcore/number_adjust.h"
#include "game/worldcore/number_text.h"

// Keeps the eye colours that exist (2, 3, 7, 9, 10, 11, 12, 14, 15, 16);
// any other becomes 11.
void CheckEyeColour(int& eyeColour);
