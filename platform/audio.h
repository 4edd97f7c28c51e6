#pragma once
// Sounds and channels, played by our own software mixer. The mixer runs on
// the audio device's thread (SDL audio callback); every function here may be
// called from the main thread at any time and takes the mixer's lock itself.
// Without an audio device (null backend, no sound card) everything works but
// nothing is heard; MixAudio can then be called directly.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Sound flags.
enum : int {
    SOUND_LOOP = 1,
    SOUND_HARDWARE = 2,   // accepted and ignored
};

class TSound;
class TChannel;
using SoundPtr = std::shared_ptr<TSound>;
using ChannelPtr = std::shared_ptr<TChannel>;

// Decoded sample data: 16-bit signed, interleaved when stereo.
class TSound {
public:
    TSound(std::vector<int16_t> samples, int channels, int rate, int flags);
    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    int Flags() const { return flags_; }
    bool Loops() const { return (flags_ & SOUND_LOOP) != 0; }
    size_t Frames() const { return channels_ ? samples_.size() / channels_ : 0; }
    const std::vector<int16_t>& Samples() const { return samples_; }
    // The file it was loaded from ("" when made in memory), for logs.
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::vector<int16_t> samples_;
    std::string name_;
    int channels_, rate_, flags_;
};

// A voice of the mixer. A channel plays one sound at a time; playing another
// sound on it replaces the first. Volume, pan and rate stay with the channel.
class TChannel {
public:
    struct State;
    explicit TChannel(std::shared_ptr<State> s) : s_(std::move(s)) {}
    const std::shared_ptr<State>& state() const { return s_; }

private:
    std::shared_ptr<State> s_;
};

// Ogg Vorbis or WAV (PCM 8/16-bit, mono or stereo), told apart by content.
// nullptr when the file is missing or unreadable.
SoundPtr LoadSound(const std::string& url, int flags = 0);
SoundPtr LoadSoundFromMemory(const void* data, size_t size, int flags = 0);
SoundPtr CreateSound(std::vector<int16_t> samples, int channels, int rate, int flags = 0);

ChannelPtr AllocChannel();
// Plays the sound on the channel (a new channel when none is given) and
// returns the channel. nullptr sound: nothing happens, nullptr returned.
ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);
// Like PlaySound but paused: ResumeChannel starts it.
ChannelPtr CueSound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);
void StopChannel(const ChannelPtr& channel);
void PauseChannel(const ChannelPtr& channel);
void ResumeChannel(const ChannelPtr& channel);
// 0..1 (values above 1 amplify).
void SetChannelVolume(const ChannelPtr& channel, float volume);
// -1 left .. 0 centre .. 1 right.
void SetChannelPan(const ChannelPtr& channel, float pan);
// Playback speed factor (1 normal; pitch changes with it).
void SetChannelRate(const ChannelPtr& channel, float rate);
// True while a sound is on the channel and has not ended or been stopped
// (also while paused).
bool ChannelPlaying(const ChannelPtr& channel);
float ChannelVolume(const ChannelPtr& channel);

// --- Mixer and device ---------------------------------------------------------------

// Output format of the mixer: stereo 16-bit at this rate.
constexpr int MIXER_RATE = 44100;
// Mixes the next frames of every playing channel into out (2 * frames
// samples, interleaved left/right), advancing the channels. The device
// callback calls it; tests may call it directly.
void MixAudio(int16_t* out, int frames);
// Stops every channel.
void StopAllChannels();

// Opens the system's audio device and starts the mixer on it. False when
// there is none (sound then stays silent; nothing else changes).
bool OpenAudio();
void CloseAudio();
bool AudioOpen();
// The name of the driver in use ("Software mixer (pulseaudio)", ...).
std::string AudioDriverName();

// Looks for the system's OpenAL library (libopenal.so.1) and whether it can
// open a device; reports what it found in detail. Nothing is kept loaded:
// the game's sound always goes through the mixer above.
bool ProbeOpenAL(std::string* detail = nullptr);
