#pragma once
// The Engine.ini values a career's days depend on (squad sizes, daily drains,
// progression, cards, time spent, wages, leagues), read by the game's start-up
// and by the headless simulator alike.
#include <string>

// Reads those keys of `engine` (an Engine.ini path) into their globals,
// each held to its bounds.
void ReadCareerTuning(const std::string& engine);
