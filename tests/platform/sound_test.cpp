/*
 * Checks that sounds load with the right channels, rate, length and samples, from a file and from
 * memory. The inputs are made here: a tone is encoded with libvorbis and packed into Ogg pages,
 * and a small WAV is put together byte by byte. Vorbis is lossy, so the tone is judged by its
 * length, sign changes and peak within tolerances, while the WAV must match exactly. Damaged input
 * has to give no sound.
 */
#include "platform/audio.h"
#include "platform/stream.h"

#include "support/test_support.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Encodes one second of a 440 Hz mono tone at 22050 Hz as Ogg Vorbis.
std::string EncodeTone(int rate, int seconds, float freq)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    EXPECT_EQ(vorbis_encode_init_vbr(&vi, 1, rate, 0.4f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::string out;
    // Without force only pages that are full come out; with force the packets still waiting are
    // written as a short page. The bytes are copied at once because the page points into the
    // stream's own buffers.
    auto flushPages = [&](bool force) {
        ogg_page og;
        while (force ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
            out.append(reinterpret_cast<char*>(og.header), size_t(og.header_len));
            out.append(reinterpret_cast<char*>(og.body), size_t(og.body_len));
        }
    };
    ogg_packet hdr, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &comm, &code);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    // The three header packets have to come first, and Vorbis wants the audio to begin on a new
    // page, so the page is forced out here.
    flushPages(true);
    const int total = rate * seconds;
    int done = 0;
    // The loop runs once more when done equals total. For 22050 samples that is 21 blocks of 1024,
    // one of 546, and a last pass with n = 0.
    while (done <= total) {
        int n = std::min(1024, total - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                buf[0][i] = 0.5f * std::sin(2.0f * 3.14159265f * freq * float(done + i) / float(rate));
            vorbis_analysis_wrote(&vd, n);
        } else {
            // Zero samples tell the encoder that the stream ends, so it hands out its last blocks.
            vorbis_analysis_wrote(&vd, 0);
        }
        // Adding 1 on the last pass takes done beyond total and ends the loop.
        done += n > 0 ? n : 1;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                flushPages(false);
            }
        }
    }
    flushPages(true);
    // The vorbis_info goes last, since the encoder state set up from it still refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

void Put16(std::string& s, int v) { s.push_back(char(v & 255)); s.push_back(char((v >> 8) & 255)); }
void Put32(std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 255)); }

std::string Wav(int channels, int rate, const std::vector<int16_t>& samples)
{
    std::string s = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44 bytes of headers count as 36.
    Put32(s, uint32_t(36 + samples.size() * 2));
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, channels);
    Put32(s, uint32_t(rate));
    Put32(s, uint32_t(rate * channels * 2));
    Put16(s, channels * 2);
    Put16(s, 16);
    s += "data";
    Put32(s, uint32_t(samples.size() * 2));
    for (int16_t v : samples) Put16(s, v);
    return s;
}

} // namespace

TEST(SoundLoading, OggToneDecodesToItsLengthRateAndPitch)
{
    const int rate = 22050;
    std::string ogg = EncodeTone(rate, 1, 440.0f);
    testsupport::TempDir dir;
    testsupport::writeFile(dir.path() / "tone.ogg", ogg);

    auto snd = LoadSound((dir.path() / "tone.ogg").string(), SOUND_LOOP);
    ASSERT_TRUE(snd);
    EXPECT_EQ(snd->Channels(), 1);
    EXPECT_EQ(snd->Rate(), rate);
    EXPECT_TRUE(snd->Loops());
    EXPECT_NEAR(double(snd->Frames()), rate, rate * 0.01);
    // 440 Hz: about 880 sign changes per second; loudness about half scale.
    int crossings = 0, peak = 0;
    const auto& s = snd->Samples();
    for (size_t i = 1; i < s.size(); ++i) {
        // Zero counts as positive, so a wave that touches it while crossing is counted once.
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        peak = std::max(peak, std::abs(int(s[i])));
    }
    EXPECT_NEAR(crossings, 880, 20);
    EXPECT_NEAR(peak, 16384, 3000);
}

TEST(SoundLoading, WavAndBadInput)
{
    // Four interleaved samples in two channels make two frames, and Samples()[3] is the right side
    // of the second.
    std::string wav = Wav(2, 11025, {1, -1, 300, -300});
    auto snd = LoadSoundFromMemory(wav.data(), wav.size());
    ASSERT_TRUE(snd);
    EXPECT_EQ(snd->Channels(), 2);
    EXPECT_EQ(snd->Rate(), 11025);
    EXPECT_EQ(snd->Frames(), 2u);
    EXPECT_EQ(snd->Samples()[3], -300);

    EXPECT_FALSE(LoadSound("no/such/file.ogg"));
    std::string junk = "OggS but not really an ogg file at all";
    EXPECT_FALSE(LoadSoundFromMemory(junk.data(), junk.size()));
    // 20 bytes end just after the length of the "fmt " chunk, before the channels and rate.
    std::string cut = wav.substr(0, 20);
    EXPECT_FALSE(LoadSoundFromMemory(cut.data(), cut.size()));
}

TEST(SoundLoading, OpenALProbeReportsWithoutKeepingAnything)
{
    std::string detail;
    ProbeOpenAL(&detail);   // present or not, it only reports
    EXPECT_FALSE(detail.empty());
}
