#pragma once
// What a runner does in one fixed step of a race. The race on the course
// and the odds both run it, so the odds are reckoned on the rules that run
// the race.
#include "app/random.h"

#include <algorithm>

namespace horserace {

inline constexpr float kMinSpeed = 10.5f, kMaxSpeed = 15.0f;
// Half the horse's length when there is no model: its nose is this far ahead.
inline constexpr float kNoseOffset = 100.0f;
// The staggered start: each runner's position is drawn from this range.
inline constexpr int kStartFirst = 2000, kStartLast = 2100;

// The course a race is run on.
struct TCourse {
    int finishpost = 10000;
    float speedFactor = 1; // the per-step speed factor of the fixed step
    float nose = kNoseOffset;
};

// One fixed step of a runner at position z: while it has energy its speed
// wanders by its strength and the step spends energy; without, it may only
// slow; the speed is held within kMinSpeed..kMaxSpeed. Answers whether its
// nose was past the line when the step began (before it moves on). Inline:
// the odds run it some million times a race.
inline bool Stride(TRandom& random, const TCourse& course, float strength, float& energy, float& speed, float& z)
{
    const float s = strength;
    if (energy > 0) {
        switch (random.Rand(1, 150)) {
        case 1: speed += s / 150; break;
        case 2: speed += s / 200; break;
        case 3: speed += s / 250; break;
        case 4: speed -= s / 200; break;
        case 5: speed -= s / 250; break;
        default: break;
        }
        energy = std::max(energy - 0.05f, 0.0f);
    } else if (random.Rand(1, 150) == 1) {
        speed -= s / 150;
    }
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    const bool over = z + course.nose > static_cast<float>(course.finishpost);
    z += speed * 1.5f * course.speedFactor;
    return over;
}

} // namespace horserace
