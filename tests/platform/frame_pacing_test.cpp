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
}
