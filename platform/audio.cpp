// Sounds, channels and our software mixer.
#include "platform/audio.h"

#include "platform/internal.h"
#include "platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <mutex>
#include <vector>

// The part of a channel shared with the audio thread. Read or change its fields only while holding
// g_mix.
struct TChannel::State {
    SoundPtr sound;
    double pos = 0;        // in frames of the sound
    float volume = 1, pan = 0, rate = 1;
    bool playing = false, paused = false;
    bool active = false;   // in the mixer's list
};

namespace {

// Guards both lists below and the fields of every State. It is not recursive, so a function that
// holds it must not call one that locks it.
std::mutex g_mix;
std::vector<std::shared_ptr<TChannel::State>> g_active;
// Channels the mixer let go of; freed on the main thread, never in the callback.
std::vector<std::shared_ptr<TChannel::State>> g_released;
SDL_AudioDeviceID g_device = 0;
bool g_audioStarted = false;

// The swap is all that happens under the lock. The states are destroyed when dead goes out of
// scope, after the lock is released, so freeing large sounds doesn't hold up the callback.
void CollectReleased()
{
    std::vector<std::shared_ptr<TChannel::State>> dead;
    {
        std::lock_guard<std::mutex> lock(g_mix);
        dead.swap(g_released);
    }
}

// The caller must hold g_mix. The active flag keeps a state from being listed twice, which would
// mix it twice and advance it at double speed.
void Activate(const std::shared_ptr<TChannel::State>& s)
{
    if (!s->active) {
        s->active = true;
        g_active.push_back(s);
    }
}

// Shared by PlaySound and CueSound. It restarts from frame 0 even if the same sound is already
// playing, and leaves volume, pan and rate as they were.
ChannelPtr Start(const SoundPtr& sound, const ChannelPtr& channel, bool paused)
{
    if (!sound) return nullptr;
    CollectReleased();
    ChannelPtr ch = channel ? channel : AllocChannel();
    SoundPtr old;
    {
        std::lock_guard<std::mutex> lock(g_mix);
        auto& s = ch->state();
        // The replaced sound is moved out so that, if this was its last reference, it is freed
        // after the lock is gone.
        old = std::move(s->sound);
        s->sound = sound;
        s->pos = 0;
        s->playing = true;
        s->paused = paused;
        Activate(s);
    }
    return ch;
}

// len is in bytes and a stereo 16-bit frame takes 4, so a buffer of 4096 bytes asks for 1024
// frames.
void Callback(void*, Uint8* stream, int len) { MixAudio(reinterpret_cast<int16_t*>(stream), len / 4); }

} // namespace

TSound::TSound(std::vector<int16_t> samples, int channels, int rate, int flags)
    : samples_(std::move(samples)), channels_(std::clamp(channels, 1, 2)), rate_(std::max(1, rate)), flags_(flags)
{
}

SoundPtr CreateSound(std::vector<int16_t> samples, int channels, int rate, int flags)
{
    // Refuses values that the constructor would otherwise clamp into range.
    if (channels < 1 || channels > 2 || rate <= 0) return nullptr;
    return std::make_shared<TSound>(std::move(samples), channels, rate, flags);
}

ChannelPtr AllocChannel()
{
    CollectReleased();
    return std::make_shared<TChannel>(std::make_shared<TChannel::State>());
}

ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel) { return Start(sound, channel, false); }

ChannelPtr CueSound(const SoundPtr& sound, const ChannelPtr& channel) { return Start(sound, channel, true); }

// The state stays in g_active with playing off; the next MixAudio takes it out of the list.
void StopChannel(const ChannelPtr& channel)
{
    if (!channel) return;
    SoundPtr old;
    {
        std::lock_guard<std::mutex> lock(g_mix);
        auto& s = channel->state();
        s->playing = false;
        old = std::move(s->sound);
    }
}

void PauseChannel(const ChannelPtr& channel)
{
    if (!channel) return;
    std::lock_guard<std::mutex> lock(g_mix);
    // Only the flag changes. The mixer skips the channel and keeps its position, so resuming goes
    // on from the same frame.
    channel->state()->paused = true;
}

void ResumeChannel(const ChannelPtr& channel)
{
    if (!channel) return;
    std::lock_guard<std::mutex> lock(g_mix);
    channel->state()->paused = false;
}

void SetChannelVolume(const ChannelPtr& channel, float volume)
{
    if (!channel) return;
    std::lock_guard<std::mutex> lock(g_mix);
    channel->state()->volume = std::max(0.0f, volume);
}

void SetChannelPan(const ChannelPtr& channel, float pan)
{
    if (!channel) return;
    std::lock_guard<std::mutex> lock(g_mix);
    channel->state()->pan = std::clamp(pan, -1.0f, 1.0f);
}

void SetChannelRate(const ChannelPtr& channel, float rate)
{
    if (!channel) return;
    std::lock_guard<std::mutex> lock(g_mix);
    // A rate of 0 freezes the position, so the channel counts as playing without ever reaching its
    // end.
    channel->state()->rate = std::max(0.0f, rate);
}

bool ChannelPlaying(const ChannelPtr& channel)
{
    if (!channel) return false;
    std::lock_guard<std::mutex> lock(g_mix);
    return channel->state()->playing;
}

float ChannelVolume(const ChannelPtr& channel)
{
    if (!channel) return 0;
    std::lock_guard<std::mutex> lock(g_mix);
    return channel->state()->volume;
}

void StopAllChannels()
{
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the sounds
    // are let go after the mutex is released.
    std::vector<SoundPtr> old;
    std::lock_guard<std::mutex> lock(g_mix);
    for (auto& s : g_active) {
        s->playing = false;
        old.push_back(std::move(s->sound));
    }
}

void MixAudio(int16_t* out, int frames)
{
    if (!out || frames <= 0) return;
    // Keeps its memory between calls, so the callback rarely allocates. Each thread has its own,
    // which lets the last loop read it without the lock.
    thread_local std::vector<float> acc;
    acc.assign(size_t(frames) * 2, 0.0f);
    {
        std::lock_guard<std::mutex> lock(g_mix);
        for (auto& s : g_active) {
            if (!s->playing || s->paused || !s->sound) continue;
            const TSound& snd = *s->sound;
            const int16_t* data = snd.Samples().data();
            const double total = double(snd.Frames());
            const int ch = snd.Channels();
            // A sound without frames ends at once; going on would read missing samples and divide
            // by zero in fmod.
            if (total <= 0) {
                s->playing = false;
                continue;
            }
            // Sound frames to advance per output frame: a 22050 Hz sound at rate 1 moves 0.5, so
            // each of its frames lasts two output frames.
            const double step = double(snd.Rate()) / MIXER_RATE * s->rate;
            // Panning lowers the far side and never raises the near one. At pan 0.5 the left gets
            // half the volume and the right all of it.
            const float lv = s->volume * std::min(1.0f, 1.0f - s->pan);
            const float rv = s->volume * std::min(1.0f, 1.0f + s->pan);
            double pos = s->pos;
            for (int i = 0; i < frames; ++i) {
                if (pos >= total) {
                    if (!snd.Loops()) {
                        s->playing = false;
                        break;
                    }
                    // Keeps the overshoot so loops stay in time: position 100.5 in a sound of 100
                    // frames becomes 0.5. It also copes with steps longer than the sound.
                    pos = std::fmod(pos, total);
                }
                size_t i0 = size_t(pos);
                size_t i1 = i0 + 1;
                // The last frame has no successor, so a loop blends into its first frame and other
                // sounds repeat the last.
                if (i1 >= size_t(total)) i1 = snd.Loops() ? 0 : i0;
                float t = float(pos - double(i0));
                float l0 = data[i0 * ch], l1 = data[i1 * ch];
                // ch - 1 picks the second sample in stereo and the same one again in mono, so mono
                // reaches both sides.
                float r0 = data[i0 * ch + ch - 1], r1 = data[i1 * ch + ch - 1];
                acc[i * 2] += (l0 + (l1 - l0) * t) * lv;
                acc[i * 2 + 1] += (r0 + (r1 - r0) * t) * rv;
                pos += step;
            }
            s->pos = pos;
        }
        // Channels that ended leave the list; what they hold is freed later
        // on the main thread.
        for (auto it = g_active.begin(); it != g_active.end();) {
            // Covers channels stopped from outside as well as those that ran out. Clearing active
            // lets a later Start list the state again.
            if (!(*it)->playing) {
                (*it)->active = false;
                g_released.push_back(std::move(*it));
                it = g_active.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Clipping waits until all channels are summed: two at 30000 make 60000, which is cut to 32767
    // instead of wrapping to a negative value.
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(acc[i]), -32768L, 32767L));
}

// --- Device -----------------------------------------------------------------------------

namespace platform_internal {

bool StartSdlAudio()
{
    // Later calls return here, so SDL's audio subsystem is initialised once and stays up when the
    // device is closed.
    if (g_audioStarted) return true;
    if (NullBackend()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        PlatformLog(std::string("No audio: ") + SDL_GetError());
        return false;
    }
    g_audioStarted = true;
    return true;
}

} // namespace platform_internal

bool OpenAudio()
{
    if (g_device) return true;
    if (!platform_internal::StartSdlAudio()) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = MIXER_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    // With no allowed changes, SDL converts to the device's own format, so the mixer can count on
    // the format asked for without looking at have.
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        PlatformLog(std::string("Could not open the audio device: ") + SDL_GetError());
        return false;
    }
    // SDL opens devices paused; the callback runs only from here on.
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void CloseAudio()
{
    if (g_device) SDL_CloseAudioDevice(g_device);
    g_device = 0;
}

bool AudioOpen() { return g_device != 0; }

std::string AudioDriverName()
{
    const char* d = g_audioStarted ? SDL_GetCurrentAudioDriver() : nullptr;
    return std::string("Software mixer") + (d ? std::string(" (") + d + ")" : std::string());
}

bool ProbeOpenAL(std::string* detail)
{
    auto report = [&](const std::string& s) {
        PlatformLog(s);
        if (detail) *detail = s;
    };
    void* lib = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        // dlerror may return null, and building a std::string from null is undefined, hence the
        // substitute text.
        const char* e = dlerror();
        report(std::string("OpenAL not found: ") + (e ? e : "libopenal.so.1"));
        return false;
    }
    using OpenFn = void* (*)(const char*);
    using CloseFn = char (*)(void*);
    // The library is looked up at run time, so the program starts without it. Both functions are
    // needed, as a device that opens must also be closed.
    auto open = reinterpret_cast<OpenFn>(dlsym(lib, "alcOpenDevice"));
    auto close = reinterpret_cast<CloseFn>(dlsym(lib, "alcCloseDevice"));
    bool ok = false;
    if (!open || !close) {
        report("OpenAL library without alcOpenDevice");
    } else if (void* dev = open(nullptr)) {
        close(dev);
        ok = true;
        report("OpenAL found (libopenal.so.1), a device opens");
    } else {
        report("OpenAL found (libopenal.so.1), but no device opens");
    }
    dlclose(lib);
    return ok;
}
