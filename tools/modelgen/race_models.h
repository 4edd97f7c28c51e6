#pragma once
// The race course's models: the horse with its jockey (a gallop cycle on
// frames 14..55, nose at -z, exactly 200 units from nose to tail) and the
// course's rail.
#include "kqf/kqf_writer.h"

namespace modelgen {

// Nose to tail; the race takes half of it as the nose's lead on the horse's position.
constexpr double kHorseDepth = 200;
constexpr int kGallopFirst = 14, kGallopLast = 55, kHorseFrames = 61;
constexpr double kRailLength = 200, kRailHeight = 50;

kqf::Model Horse();    // Media/Horse/Horse.kqf (texture HorseTex2.png)
kqf::Model Railing();  // Media/Horse/Railing.kqf

} // namespace modelgen
