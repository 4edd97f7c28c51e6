/*
 * Decodes a PNG, JPEG or Ogg Vorbis file completely into memory. Each reader starts with ok false
 * and sets it as its last step, so a file that is missing or fails to decode is reported through
 * ok and callers must check that before touching pixels or samples.
 */
#include "asset_readers.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

namespace assettest {

Png readPng(const std::string& path)
{
    Png out;
    png_image img {};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
    // Set before the size is computed: libpng converts whatever the file holds to this format,
    // which gives Png::at its four bytes per pixel.
    img.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr)) {
        png_image_free(&img);
        return out;
    }
    out.width = int(img.width);
    out.height = int(img.height);
    out.ok = true;
    return out;
}

namespace {
struct JpegErr {
    // Must stay the first member: jpegFail casts libjpeg's pointer to mgr back to the whole
    // JpegErr.
    jpeg_error_mgr mgr;
    jmp_buf jump;
};
// libjpeg's own error_exit ends the process, and a replacement must not return, so this jumps back
// into readJpeg.
[[noreturn]] void jpegFail(j_common_ptr c) { longjmp(reinterpret_cast<JpegErr*>(c->err)->jump, 1); }
}

Jpeg readJpeg(const std::string& path)
{
    Jpeg out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    jpeg_decompress_struct cinfo {};
    JpegErr err {};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::fclose(f);
        return Jpeg {};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.components = cinfo.output_components;
    out.pixels.resize(size_t(out.width) * out.height * out.components);
    while (cinfo.output_scanline < cinfo.output_height) {
        // libjpeg advances output_scanline with each row read, which moves this pointer down the
        // buffer.
        JSAMPROW row = out.pixels.data() + size_t(cinfo.output_scanline) * out.width * out.components;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    out.ok = true;
    return out;
}

Audio readOgg(const std::string& path)
{
    Audio out;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return out;
    vorbis_info* vi = ov_info(&vf, -1);
    out.channels = vi->channels;
    out.rate = vi->rate;
    out.samples.resize(out.channels);
    float** pcm = nullptr;
    int section = 0;
    for (;;) {
        // n is the number of samples per channel, at most 4096. The buffers belong to vorbisfile,
        // so they are copied out before the next call.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return Audio {};
        }
        if (n == 0) break;
        for (int c = 0; c < out.channels; ++c) out.samples[c].insert(out.samples[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    out.ok = true;
    return out;
}

} // namespace assettest
