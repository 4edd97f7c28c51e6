/*
 * Moves one music level toward OpVolumeMusic by GetGameSpeed() per call, or down to 0 while the
 * match engine status is 2, then gives the channels their volumes as fractions of 1. The first
 * call, and the next one after a reset, starts at the option itself.
 */
#include "game/screens/options_volumes.h"

#include "app/program_constants.h"
#include "game/shell/frame_display.h"
#include "game/shell/shared_media.h"
#include "game/shell/shell_hooks.h"
#include "platform/audio.h"

namespace {

bool gLevelSet = false;
float gLevel = 0.0f;

void SetVolume(const ChannelPtr& channel, float volume)
{
    if (channel) SetChannelVolume(channel, volume);
}

} // namespace

int UpdateVolumes()
{
    if (!gLevelSet) {
        gLevel = static_cast<float>(OpVolumeMusic);
        gLevelSet = true;
    }
    const float step = GetGameSpeed();
    if (GetMatchEngineStatus() == 2) {
        // A step past silence is silence.
        if (gLevel > 0) gLevel = gLevel > step ? gLevel - step : 0.0f;
    } else if (gLevel <= static_cast<float>(OpVolumeMusic)) {
        gLevel += step;
    } else {
        gLevel -= step;
    }
    const float music = gLevel < 0 ? 0.0f : gLevel / 100.0f;
    SetVolume(chn_music, music);
    const float fx = static_cast<float>(OpVolumeFX) / 100.0f;
    for (const ChannelPtr* channel : {&chn_fx, &chn_CasinoAmbience, &chn_Casino}) SetVolume(*channel, fx);
    return 0;
}

float MusicVolumeLevel()
{
    return gLevel;
}

void ResetMusicVolumeLevel()
{
    // Only the flag falls; MusicVolumeLevel still returns the old level until UpdateVolumes runs.
    gLevelSet = false;
}
