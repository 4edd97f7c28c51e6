#pragma once
// What the match asks of sound: its channels played, stopped, given volumes
// and asked whether they still play. Logic never decides by Playing(): it
// serves looks and sounds only. The real version plays through the
// platform's mixer; the null version is silent and answers "not playing".
// The match reaches the installed one through MatchAudio().
#include "platform/audio.h"

#include <array>

// The match's channels.
enum class TMatchChannel {
    Whistle, Crowd1, Crowd2, Crowd3, Crowd4, Ball, Training, Calling, Bird1, Bird2, Weather,
    Count
};

class TMatchAudio {
public:
    virtual ~TMatchAudio() = default;
    // Plays sound on the channel (replacing what it played). Null: silent.
    virtual void Play(TMatchChannel channel, const SoundPtr& sound) {}
    virtual void Stop(TMatchChannel channel) {}
    // Volume 0..1 (and above, as the mixer allows).
    virtual void SetVolume(TMatchChannel channel, float volume) {}
    virtual void Pause(TMatchChannel channel, bool paused) {}
    // For looks and sounds only. Null: false.
    virtual bool Playing(TMatchChannel channel) const { return false; }
};

// The real version: one platform channel per match channel. In debug mode
// it logs each sound it starts (its file and channel) and each change of a
// channel's volume.
class TPlatformMatchAudio : public TMatchAudio {
public:
    void Play(TMatchChannel channel, const SoundPtr& sound) override;
    void Stop(TMatchChannel channel) override;
    void SetVolume(TMatchChannel channel, float volume) override;
    void Pause(TMatchChannel channel, bool paused) override;
    bool Playing(TMatchChannel channel) const override;

private:
    ChannelPtr& channel(TMatchChannel c);
    std::array<ChannelPtr, static_cast<size_t>(TMatchChannel::Count)> channels_{};
    std::array<int, static_cast<size_t>(TMatchChannel::Count)> loggedVolume_ = [] {
        std::array<int, static_cast<size_t>(TMatchChannel::Count)> a{};
        a.fill(-1); // nothing logged yet
        return a;
    }();
};

// The channel's name in the debug log ("Crowd1", "Weather").
const char* MatchChannelName(TMatchChannel channel);

TMatchAudio& MatchAudio();
// nullptr puts the null version back. The caller keeps audio alive.
void SetMatchAudio(TMatchAudio* audio);
