#pragma once
// A small footballer model: the ten bones the match reads, a 50 x 30 x 180
// box body lying along +z as the real model does, and one animation of
// frames 0..1046 with a few keys in every sequence's range. Tests and the
// bench write it with the kqf writer; the match falls back to it as the
// stand-in body when the real model cannot be loaded.
#include "engine3d/engine_api.h"
#include "kqf/kqf_writer.h"

#include <array>
#include <string>

namespace playerskeleton {

// The bone names, in the order of the footballer's bone fields.
constexpr std::array<const char*, 10> kBones = {"Head1",    "Hips",     "Neck",         "Spine",
                                                "RightHand1", "LeftHand", "RightLeg",   "LeftLeg1",
                                                "RightToeBase", "LeftToeBase1"};

kqf::Model Model();
// Writes Model() to path; false (and a log line) when it cannot.
bool Write(const std::string& path);
// The model loaded through a temporary file; nothing when that fails.
e3d::EntityPtr LoadStandIn();

} // namespace playerskeleton
