#pragma once
// Where the advertising boards stand around the pitch. The boards and the
// stadium's stands are built by TMatchEngine::SetUpStands.

// Where hoarding i stands: t the end rows' tilt (0 or 12), w the board's
// width, d the distance behind the lines; positions truncated to whole units.
struct THoardingPlace {
    int x = 0, z = 0;
    float yaw = 0;
};
THoardingPlace HoardingPlace(int i, int t, int w, int d, int sideL, int sideR, int goal1, int goal2);

// The end rows' tilt of a match: 12 or 0 by the game generator's next draw,
// taken from a copy so that no result moves. The same for a seed headless
// and in the window, where the tilt decides what the ball meets.
int HoardingTilt();
