#pragma once
// The pitch's size from Engine.ini: the configured half width and half
// length in tens of world units (x 10, then doubled). A missing, zero or
// tiny value (below 10) would give a pitch of nothing: it is logged and
// the shipped 34 and 52 are used.
#include "game/match/core/tuning.h"

struct TPitchTuning {
    float PitchWidth = 0, PitchLength = 0;
};

TPitchTuning ReadPitchTuning(const TEngineIni& ini);
