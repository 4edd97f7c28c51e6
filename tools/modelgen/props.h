#pragma once
// The ball and the pitch props as kqf models.
#include "kqf/kqf_writer.h"

namespace modelgen {

class MeshBuilder;

// A model of one mesh, and a plain brush (tex: its texture's index, or none).
kqf::Model OneMesh(const std::string& name, const MeshBuilder& b);
kqf::Brush Plain(const std::string& name, double r, double g, double b, int tex = -1);
// A model of one mesh in one textured brush, with frames of animation at 30
// a second (its bones are added by the caller).
kqf::Model AnimatedMesh(const std::string& name, const std::string& texture, const std::string& brush,
                        const MeshBuilder& b, int frames);

// World units (10 a metre) for the unscaled models.
constexpr double kBallRadius = 4;
constexpr double kConeHeight = 3.0, kConeRadius = 0.9, kConeFoot = 0.15, kConeFootHalf = 1.1;
constexpr double kDomeRadius = 1.6, kDomeHeight = 0.6;
// Metres for the scaled ones.
constexpr double kGoalWidth = 7.32, kGoalHeight = 2.44, kPostThickness = 0.12;
constexpr double kNetTopDepth = 1.0, kNetDepth = 2.0;
constexpr double kFlagHeight = 1.5, kFlagClothW = 0.45, kFlagClothH = 0.35;

kqf::Model Ball();        // Media/Ball/ball.kqf
kqf::Model GoalPosts();   // Media/Pitch/GoalSquarePosts.kqf
kqf::Model GoalNet();     // Media/Pitch/GoalNet.kqf
kqf::Model NetStands();   // Media/Pitch/NetStands.kqf
kqf::Model Cone();        // Media/Pitch/Cone.kqf
kqf::Model Dome();        // Media/Pitch/Dome.kqf
kqf::Model Flag();        // Media/Pitch/Flag.kqf

} // namespace modelgen
