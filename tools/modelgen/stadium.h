#pragma once
// The stadium around the pitch, its advertising board and its crowd, as kqf
// models (the game loads the stadium and crowd at 0.6, the board as it is).
#include "kqf/kqf_writer.h"

namespace modelgen {

// World units (10 a metre) of the shipped pitch: half its width and length.
constexpr double kHalfPitchW = 340, kHalfPitchL = 520;

kqf::Model Stadium();   // Media/Stadiums/Stadium.kqf: seats (surface 1) and the concrete
kqf::Model Hoarding();  // Media/Stadiums/MyHoardings/hoarding.kqf: a 6 x 1 m board, both faces
kqf::Model Fans();      // Media/Stadiums/Small/Fans.kqf: crowd planes over the seats

} // namespace modelgen
