/*
 * Sends the match's sound calls to one replaceable object, which starts as the silent version, so
 * MatchAudio() has something to return before any is installed. The platform version allocates a
 * mixer channel on its first Play with a sound or its first SetVolume. Stop and Pause do nothing
 * for a channel not yet allocated, and Playing answers false.
 */
#include "game/match/core/match_audio.h"

#include "app/applog.h"

#include <cmath>

namespace {
TMatchAudio gNullAudio;
TMatchAudio* gAudio = &gNullAudio;
size_t Index(TMatchChannel c) { return static_cast<size_t>(c); }
} // namespace

const char* MatchChannelName(TMatchChannel c)
{
    // Indexed by the enum's value, so the order must follow TMatchChannel. Count, or a channel
    // added at the end without a name, gives "?".
    static const char* const names[] = {"Whistle", "Crowd1", "Crowd2", "Crowd3", "Crowd4", "Ball",
                                        "Training", "Calling", "Bird1", "Bird2", "Weather"};
    return Index(c) < std::size(names) ? names[Index(c)] : "?";
}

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
    if (gDebugMode == 1)
        AppLog(std::string("Sound started: ") + (sound->Name().empty() ? "(made in memory)" : sound->Name()) +
               " on channel " + MatchChannelName(c));
}

void TPlatformMatchAudio::Stop(TMatchChannel c)
{
    if (channels_[Index(c)]) StopChannel(channels_[Index(c)]);
}

void TPlatformMatchAudio::SetVolume(TMatchChannel c, float volume)
{
    SetChannelVolume(channel(c), volume);
    // In hundredths, so a fade logs a line per step of the slider, not per frame.
    const int hundredths = static_cast<int>(std::lround(volume * 100));
    // Volumes of 0.501 and 0.504 both round to 50 and log one line; 0.506 rounds to 51 and logs
    // another.
    int& logged = loggedVolume_[Index(c)];
    if (gDebugMode == 1 && hundredths != logged)
        AppLog("Sound volume: channel " + std::string(MatchChannelName(c)) + " " + std::to_string(hundredths) +
               "/100");
    // Stored outside debug mode too, so switching it on later logs only volumes that change from
    // then on.
    logged = hundredths;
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
