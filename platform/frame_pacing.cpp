/*
 * Measures the time since the previous frame and sleeps for the rest of the current one, longer
 * when there has been no input for a while.
 */
#include "platform/frame_pacing.h"

#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>

int TFramePacer::RestMillis(int spent, bool idle, int idleFrameMillis)
{
    // A clock that ran backwards gives no rest.
    if (spent < 0) return 0;
    const int frame = idle ? std::max(kFrameMillis, idleFrameMillis) : kFrameMillis;
    // An idle frame of 60 ms rests min(120, 250) = 120 ms; one of 10 ms rests only the remaining
    // 6.
    const int slow = idle && spent >= kFrameMillis ? std::min(spent * kIdleRestPerFrame, kMaxRestMillis) : 0;
    return std::max(frame - spent, slow);
}

void TFramePacer::Wait(bool mayRest, int idleFrameMillis)
{
    const int now = MilliSecs();
    const long inputs = InputEventCount();
    if (inputs != inputs_) {
        inputs_ = inputs;
        inputAt_ = now;
    }
    if (last_ >= 0) {
        const int rest = RestMillis(now - last_, mayRest && now - inputAt_ >= kIdleAfterMillis, idleFrameMillis);
        // A long rest ends at the user's first input: an idle screen drawing
        // few frames still answers at once.
        if (rest <= kFrameMillis) {
            Delay(rest);
        } else {
            for (int left = rest; left > 0; left -= kWakeMillis) {
                Delay(std::min(left, kWakeMillis));
                PollSystem();
                if (InputEventCount() != inputs_) break;
            }
        }
    }
    // Read after the rest, so the next call measures the frame's work without the sleep.
    last_ = MilliSecs();
}
