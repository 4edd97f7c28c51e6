/*
 * Encodes float sample buffers to a finished Ogg Vorbis file through libvorbis and libogg. Both
 * writeOgg overloads only gather channel pointers and hand them to encode, which writes the header
 * pages, then moves samples from analysis buffer to blocks, packets and pages. A failed write is
 * remembered in a flag and thrown at the end, after the codec state has been released.
 */
#include "tools/assetgen/ogg_writer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace assetgen {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { if (f) std::fclose(f); }
};

// The mask drops the sign bit so the int is not negative; an empty title gives 2166136261 -
// 2147483648 = 18652613.
int serialFor(const std::string& title)
{
    unsigned h = 2166136261u;   // FNV-1a
    for (unsigned char c : title) h = (h ^ c) * 16777619u;
    return int(h & 0x7fffffff);
}

void encode(const std::string& path, const float* const* channels, int count, size_t frames,
            double quality, const std::string& title)
{
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path);

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, count, kRate, float(quality)) != 0) {
        // The codec structs have no destructors, so vi must be released by hand before the throw.
        vorbis_info_clear(&vi);
        throw std::runtime_error("Vorbis encoder refused the settings for " + path);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_comment_add_tag(&vc, "ARTIST", "Torvalo");

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serialFor(title));

    bool ok = true;
    // After the first failed write, ok short-circuits the later ones; encoding still runs on so
    // that the clear calls below are reached.
    auto writePage = [&](const ogg_page& og) {
        ok = ok && std::fwrite(og.header, 1, og.header_len, file.get()) == size_t(og.header_len);
        ok = ok && std::fwrite(og.body, 1, og.body_len, file.get()) == size_t(og.body_len);
    };

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComment, &headerCode);
    // The three header packets must go in first and in this order; the flush then ends their page,
    // so audio starts on a new one.
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComment);
    ogg_stream_packetin(&os, &headerCode);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) writePage(og);

    const size_t chunk = 4096;
    size_t done = 0;
    bool eos = false;
    // 10000 frames pass as 4096, 4096, 1808 and then 0; the empty pass marks the end of the
    // stream. Empty input goes straight to that pass.
    while (!eos) {
        size_t n = std::min(chunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            for (int c = 0; c < count; ++c)
                for (size_t i = 0; i < n; ++i) buf[c][i] = channels[c][done + i];
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Nothing more to analyse: flush what the stream still holds.
            while (ogg_stream_flush(&os, &og) != 0) writePage(og);
            eos = true;
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Flushing here brings out late disk errors, since FileCloser drops the result of fclose.
    if (!ok || std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeOgg(const std::string& path, const Mono& mono, double quality, const std::string& title)
{
    const float* ch[1] = {mono.data()};
    encode(path, ch, 1, mono.size(), quality, title);
}

void writeOgg(const std::string& path, const Stereo& stereo, double quality, const std::string& title)
{
    const float* ch[2] = {stereo.left.data(), stereo.right.data()};
    encode(path, ch, 2, stereo.size(), quality, title);
}

} // namespace assetgen
