// The main loop's rest after each frame: a fast frame fills its 16 ms; a
// slow frame while somebody is at the controls rests not at all; a slow
// frame of an idle screen rests twice its time, at most a quarter second.
#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

TEST(FramePacing, RestAfterAFrameByItsTimeAndWhetherTheScreenIsIdle)
{
    struct Case {
        int spent;
        bool idle;
        int rest;
    };
    const Case cases[] = {
        {-5, false, 0},  {-5, true, 0},   {0, false, 16},   {10, true, 6},   {15, false, 1},
        {16, false, 0},  {16, true, 32},  {60, false, 0},   {60, true, 120}, {125, true, 250},
        {400, true, 250}, {400, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFramePacer::RestMillis(c.spent, c.idle), c.rest) << c.spent << (c.idle ? " idle" : " active");
    // A screen whose picture stands still asks for 50 ms frames when idle:
    // a fast frame fills them, a slow one still rests twice its time, and
    // somebody at the controls gets every frame as before.
    const Case still[] = {
        {5, true, 45}, {16, true, 34}, {30, true, 60}, {10, false, 6}, {30, false, 0},
    };
    for (const Case& c : still)
        EXPECT_EQ(TFramePacer::RestMillis(c.spent, c.idle, 50), c.rest) << c.spent << (c.idle ? " idle" : " active");
}
