// Ogg Vorbis (vorbisfile) and WAV files into sounds.
#include "platform/audio.h"
#include "app/missing_lookups.h"
#include "platform/stream.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace {

// A read cursor over bytes it does not own. pos stays between 0 and size, because MemSeek rejects
// targets outside that range and MemRead stops at the end, so size - pos cannot wrap.
struct MemFile {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// Follows fread: it moves whole items and returns their count. With 10 bytes left and items of 4,
// it copies 8 bytes and returns 2.
size_t MemRead(void* ptr, size_t size, size_t n, void* src)
{
    auto* m = static_cast<MemFile*>(src);
    size_t want = size * n, have = m->size - m->pos;
    if (want > have) want = have - have % (size ? size : 1);
    std::memcpy(ptr, m->data + m->pos, want);
    m->pos += want;
    return size ? want / size : 0;
}

int MemSeek(void* src, ogg_int64_t offset, int whence)
{
    auto* m = static_cast<MemFile*>(src);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos) : ogg_int64_t(m->size);
    ogg_int64_t p = base + offset;
    // Seeking to exactly size is accepted, and the next read then gives 0. A rejected seek leaves
    // pos where it was.
    if (p < 0 || p > ogg_int64_t(m->size)) return -1;
    m->pos = size_t(p);
    return 0;
}

long MemTell(void* src) { return long(static_cast<MemFile*>(src)->pos); }

SoundPtr DecodeOgg(const uint8_t* data, size_t size, int flags)
{
    MemFile mf{data, size, 0};
    OggVorbis_File vf;
    // The close callback is null because the bytes belong to the caller, so ov_clear has nothing
    // to close.
    ov_callbacks cb{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&mf, &vf, nullptr, 0, cb) != 0) return nullptr;
    vorbis_info* info = ov_info(&vf, -1);
    int channels = info ? info->channels : 0;
    long rate = info ? info->rate : 0;
    if (channels < 1 || rate <= 0) {
        ov_clear(&vf);
        return nullptr;
    }
    // Mono stays mono; with more than two channels, the first two are kept and the rest dropped.
    int outChannels = channels >= 2 ? 2 : 1;
    std::vector<int16_t> samples;
    // The total is just a hint for reserving memory and may be negative on error. The loop below
    // decides the real length.
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) samples.reserve(size_t(total) * outChannels);
    std::vector<char> buf(16384);
    int section = 0;
    for (;;) {
        long got = ov_read(&vf, buf.data(), int(buf.size()), 0, 2, 1, &section);
        // A hole is a gap in the data that decoding can continue past. Other negative results end
        // the loop, and the samples decoded so far are kept.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        const int16_t* in = reinterpret_cast<const int16_t*>(buf.data());
        // got counts bytes: 4096 bytes of 16-bit stereo are 1024 frames.
        long frames = got / 2 / channels;
        for (long f = 0; f < frames; ++f) {
            samples.push_back(in[f * channels]);
            if (outChannels == 2) samples.push_back(in[f * channels + 1]);
        }
    }
    ov_clear(&vf);
    if (samples.empty()) return nullptr;
    return CreateSound(std::move(samples), outChannels, int(rate), flags);
}

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

SoundPtr DecodeWav(const uint8_t* d, size_t n, int flags)
{
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return nullptr;
    int channels = 0, rate = 0, bits = 0, format = 0;
    const uint8_t* pcm = nullptr;
    size_t pcmSize = 0;
    size_t pos = 12;
    while (pos + 8 <= n) {
        uint32_t len = U32(d + pos + 4);
        const uint8_t* body = d + pos + 8;
        size_t avail = n - pos - 8;
        if (std::memcmp(d + pos, "fmt ", 4) == 0 && len >= 16 && avail >= 16) {
            format = U16(body);
            channels = U16(body + 2);
            rate = int(U32(body + 4));
            bits = U16(body + 14);
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            pcm = body;
            pcmSize = std::min<size_t>(len, avail);
        }
        // Chunks are padded to an even length that len does not include: a chunk of 5 bytes
        // advances pos by 8 + 5 + 1 = 14.
        pos += 8 + size_t(len) + (len & 1);
    }
    if (format != 1 || !pcm || channels < 1 || channels > 2 || rate <= 0 || (bits != 8 && bits != 16))
        return nullptr;
    std::vector<int16_t> samples;
    if (bits == 16) {
        samples.resize(pcmSize / 2);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(U16(pcm + i * 2));
    } else {
        samples.resize(pcmSize);
        // 8-bit WAV samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and
        // 255 becomes 32512.
        for (size_t i = 0; i < pcmSize; ++i) samples[i] = int16_t((int(pcm[i]) - 128) << 8);
    }
    // Drops an incomplete last frame, so 7 stereo samples become 6. The check above guarantees
    // that channels is not zero here.
    samples.resize(samples.size() - samples.size() % channels);
    return CreateSound(std::move(samples), channels, rate, flags);
}

} // namespace

SoundPtr LoadSoundFromMemory(const void* data, size_t size, int flags)
{
    auto* d = static_cast<const uint8_t*>(data);
    if (!d || size < 12) return nullptr;
    if (std::memcmp(d, "OggS", 4) == 0) return DecodeOgg(d, size, flags);
    if (std::memcmp(d, "RIFF", 4) == 0) return DecodeWav(d, size, flags);
    return nullptr;
}

SoundPtr LoadSound(const std::string& url, int flags)
{
    std::vector<uint8_t> bytes;
    if (!LoadBytes(url, bytes)) {
        ReportMissingLookup(TMissingKind::File, url);
        return nullptr;
    }
    SoundPtr sound = LoadSoundFromMemory(bytes.data(), bytes.size(), flags);
    if (sound) sound->SetName(url);
    return sound;
}
