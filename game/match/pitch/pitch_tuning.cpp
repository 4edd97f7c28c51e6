/*
 * Reads the pitch's half width and half length through a key table, then replaces a value too
 * small to play on.
 */
#include "game/match/pitch/pitch_tuning.h"

#include "app/applog.h"

#include <array>

namespace {
constexpr float kShippedWidth = 34, kShippedLength = 52, kSmallest = 10;
// The ranges start at 0, below the usable 10, so ReadPitchTuning checks again after reading: a
// width of 9 becomes 34, while 10 stays.
const std::array<TTuningKey<TPitchTuning>, 2> kKeys = {{
    FloatKey<TPitchTuning>("PitchWidth", 0, 10000, &TPitchTuning::PitchWidth),
    FloatKey<TPitchTuning>("PitchLength", 0, 10000, &TPitchTuning::PitchLength),
}};
} // namespace

TPitchTuning ReadPitchTuning(const TEngineIni& ini)
{
    TPitchTuning t;
    ReadTuning<TPitchTuning>(ini, kKeys, t, "pitch");
    if (t.PitchWidth < kSmallest) {
        AppLog("Pitch: PitchWidth " + std::to_string(t.PitchWidth) + " gives no pitch; 34 is used");
        t.PitchWidth = kShippedWidth;
    }
    if (t.PitchLength < kSmallest) {
        AppLog("Pitch: PitchLength " + std::to_string(t.PitchLength) + " gives no pitch; 52 is used");
        t.PitchLength = kShippedLength;
    }
    return t;
}
