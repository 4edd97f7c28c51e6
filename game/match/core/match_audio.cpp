#include "game/match/core/match_audio.h"

namespace {
TMatchAudio gNullAudio;
TMatchAudio* gAudio = &gNullAudio;
size_t Index(TMatchChannel c) { return static_cast<size_t>(c); }
} // namespace

TMatchAudio& MatchAudio() { return *gAudio; }
void SetMatchAudio(TMatchAudio* audio) { gAudio = audio ? audio : &gNullAudio; }

ChannelPtr& TPlatformMatchAudio::channel(TMatchChannel c)
{
    ChannelPtr& ch = channels_[Index(c)];
    if (!ch) ch = AllocChannel();
    return ch;
}

void TPlatformMatchAudio::Play(TMatchChannel c, const SoundPtr& sound)
{
    if (!sound) return;
    // The channel keeps its volume from one sound to the next.
    PlaySound(sound, channel(c));
}

void TPlatformMatchAudio::Stop(TMatchChannel c)
{
    if (channels_[Index(c)]) StopChannel(channels_[Index(c)]);
}

void TPlatformMatchAudio::SetVolume(TMatchChannel c, float volume)
{
    SetChannelVolume(channel(c), volume);
}

void TPlatformMatchAudio::Pause(TMatchChannel c, bool paused)
{
    if (!channels_[Index(c)]) return;
    if (paused) PauseChannel(channels_[Index(c)]);
    else ResumeChannel(channels_[Index(c)]);
}

bool TPlatformMatchAudio::Playing(TMatchChannel c) const
{
    return channels_[Index(c)] && ChannelPlaying(channels_[Index(c)]);
}
