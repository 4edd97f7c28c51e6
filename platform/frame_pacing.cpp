#include "platform/frame_pacing.h"

#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>

int TFramePacer::RestMillis(int spent, bool idle)
{
    if (spent < 0) return 0;
    if (spent < kFrameMillis) return kFrameMillis - spent;
    return idle ? std::min(spent * kIdleRestPerFrame, kMaxRestMillis) : 0;
}

void TFramePacer::Wait(bool mayRest)
{
    const int now = MilliSecs();
    const long inputs = InputEventCount();
    if (inputs != inputs_) {
        inputs_ = inputs;
        inputAt_ = now;
    }
    if (last_ >= 0) {
        const int rest = RestMillis(now - last_, mayRest && now - inputAt_ >= kIdleAfterMillis);
        if (rest > 0) Delay(rest);
    }
    last_ = MilliSecs();
}
