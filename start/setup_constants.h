#pragma once
// The program's constants and set-up after the settings window: tuning
// values, shared fonts, pictures and sounds, the game window, currencies,
// GUI colours, music and credits.
#include <string>

// Engine.ini of the data folder.
std::string EngineIniPath();

// Reads the tuning values of Engine.ini into their globals (the data folder
// must be known).
void ReadEngineValues();
// Reads the window, depth, refresh rate, detail and size of Settings.ini
// into OpWindow, OpBitDepth, OpHertz, gDetail, screenW and screenH, and the
// layout offsets.
void ReadScreenSettings();
// The whole set-up, in order; opens the game window.
void SetUpConstants();
