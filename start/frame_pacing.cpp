/*
 * Sleeps away what a frame left of its 16 ms: 5 spent, 11 slept.
 */
#include "start/frame_pacing.h"

#include "platform/system.h"

void TFramePacer::Wait()
{
    const int now = MilliSecs();
    if (last_ >= 0) {
        const int spent = now - last_;
        if (spent >= 0 && spent < kFrameMillis) Delay(kFrameMillis - spent);
    }
    last_ = MilliSecs();
}
