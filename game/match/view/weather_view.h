#pragma once
// What the match's weather looks and sounds like: the ground and mowing
// textures, the camera's clear colour and the sky box by the weather type,
// the rain drawn over the screen with its looping sound, and the snow
// flakes around the camera, drawn as one mesh. Random draws come from the
// effects generator, so nothing here changes a result.
#include "platform/image.h"

class TMatchEngine;

// The weather's looks after its type was chosen (TMatchEngine::SetUpWeather).
void SetUpWeatherLooks(TMatchEngine& engine);
// One drawn frame (or, without a window, one step): the rain's fade, sound
// and overlay, or the snow; `steps` is the time since the last call in
// update steps. Returns 0.
int DoWeatherFrame(TMatchEngine& engine, float steps);
void FreeWeatherLooks(TMatchEngine& engine);

// The rain picture's size: eight frames of 64 x 64.
constexpr int kRainCell = 64, kRainFrames = 8;
// The camera's clear colour of a weather type (indoor training apart).
void WeatherClearColour(int weatherType, bool indoor, int& r, int& g, int& b);
// The ground picture of a weather type.
const char* WeatherGroundPath(int weatherType, bool indoor);
// The snow's batch: its vertex count (tests).
int SnowBatchVertices();

// Installs the frame's weather as the shell's doWeather.
void InstallMatchWeather();
