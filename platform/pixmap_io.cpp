// Reading and writing pictures: PNG (libpng), JPEG (libjpeg) and BMP.
#include "platform/pixmap.h"
#include "app/missing_lookups.h"
#include "platform/stream.h"
#include "platform/system.h"

#include <png.h>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace {

// The length is tested first because png_sig_cmp reads eight bytes; it returns 0 on a match.
bool IsPng(const uint8_t* d, size_t n) { return n >= 8 && png_sig_cmp(d, 0, 8) == 0; }
bool IsJpeg(const uint8_t* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }
bool IsBmp(const uint8_t* d, size_t n) { return n >= 26 && d[0] == 'B' && d[1] == 'M'; }

// --- PNG ------------------------------------------------------------------------

PixmapPtr DecodePng(const uint8_t* data, size_t size)
{
    png_image img;
    std::memset(&img, 0, sizeof img);
    // libpng's simplified reader checks this field, so it has to be set before the first call.
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, size)) return nullptr;
    int format;
    // Setting img.format asks libpng to convert while reading, so palette and 16-bit files arrive
    // as plain 8-bit channels. Alpha is tested before colour, so a grey picture with alpha loads
    // as RGBA and keeps its transparency.
    if (img.format & PNG_FORMAT_FLAG_ALPHA) {
        img.format = PNG_FORMAT_RGBA;
        format = PF_RGBA8888;
    } else if (img.format & PNG_FORMAT_FLAG_COLOR) {
        img.format = PNG_FORMAT_RGB;
        format = PF_RGB888;
    } else {
        img.format = PNG_FORMAT_GRAY;
        format = PF_I8;
    }
    // With align 1 the rows have no padding. The same pitch is passed on as the row stride, so the
    // two agree.
    auto pix = CreatePixmap(int(img.width), int(img.height), format, 1);
    if (!png_image_finish_read(&img, nullptr, pix->PixelPtr(), pix->Pitch(), nullptr)) {
        png_image_free(&img);
        return nullptr;
    }
    return pix;
}

struct PngWriteState {
    std::vector<uint8_t> out;
};

void PngWrite(png_structp png, png_bytep data, png_size_t len)
{
    auto* st = static_cast<PngWriteState*>(png_get_io_ptr(png));
    st->out.insert(st->out.end(), data, data + len);
}

// Memory needs no flushing, but passing null instead would make libpng use its default, which
// treats the io pointer as a FILE.
void PngFlush(png_structp) {}

bool EncodePng(const PixmapPtr& src, int level, std::vector<uint8_t>& out)
{
    bool alpha = FormatHasAlpha(src->Format()) && src->Format() != PF_A8;
    // PNG stores red first, so BGR layouts are reordered here. Grey pictures are written as RGB.
    PixmapPtr pix = ConvertPixmap(src, alpha ? PF_RGBA8888 : PF_RGB888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngWriteState st;
    // With no error handler given, libpng reports a failure by jumping back here. pix and st are
    // built before this point, so their destructors still run when the function returns false.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &st, PngWrite, PngFlush);
    png_set_compression_level(png, std::max(0, std::min(9, level)));
    png_set_IHDR(png, info, png_uint_32(pix->Width()), png_uint_32(pix->Height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pix->Height(); ++y) png_write_row(png, pix->PixelPtr(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // out is filled only after the whole picture is encoded, so a failed call leaves it as it was.
    out = std::move(st.out);
    return true;
}

// --- JPEG -----------------------------------------------------------------------

struct JpegError {
    // Has to stay the first member: JpegFail gets a pointer to mgr and casts it to the whole
    // struct.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// libjpeg's default handler ends the process. This one must not return either, so it jumps to the
// setjmp of the running decode or encode.
void JpegFail(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// Replaces the hook for warnings and traces. Damage that libjpeg only warns about therefore still
// yields a picture.
void JpegQuiet(j_common_ptr, int) {}

// The picture goes into out, which lives outside the setjmp frame, so an
// error jump leaves nothing half-destroyed.
bool DecodeJpegInto(const uint8_t* data, size_t size, PixmapPtr& out)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    // The error manager has to be in place before the create call, since creation can fail too.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // Set between reading the header, which picks a default, and starting the decompressor, which
    // acts on it. Grey files stay at one byte per pixel.
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // The output size is known only once decompression has started.
    out = CreatePixmap(int(cinfo.output_width), int(cinfo.output_height), grey ? PF_I8 : PF_RGB888, 1);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and selects the
    // target row.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->PixelPtr(0, int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

PixmapPtr DecodeJpeg(const uint8_t* data, size_t size)
{
    // If decoding fails halfway, pix already holds a partly filled picture; returning nullptr
    // drops it.
    PixmapPtr pix;
    if (!DecodeJpegInto(data, size, pix)) return nullptr;
    return pix;
}

bool EncodeJpeg(const PixmapPtr& src, int quality, std::vector<uint8_t>& out)
{
    PixmapPtr pix = ConvertPixmap(src, PF_RGB888);
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegQuiet;
    // Starting from null makes libjpeg allocate the buffer. It belongs to this function, so both
    // exits free it.
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(mem);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = JDIMENSION(pix->Width());
    cinfo.image_height = JDIMENSION(pix->Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality comes after,
    // because this call resets it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::max(1, std::min(100, quality)), TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = pix->PixelPtr(0, int(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // mem and memSize hold their final values only after jpeg_finish_compress.
    out.assign(mem, mem + memSize);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return true;
}

// --- BMP ------------------------------------------------------------------------

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
// BMP numbers are little-endian. Building them from bytes works on any host and at unaligned
// addresses.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Uncompressed 1/4/8 (palette), 24 and 32-bit pictures; bottom-up or top-down.
PixmapPtr DecodeBmp(const uint8_t* d, size_t n)
{
    // 54 bytes are the 14-byte file header plus the smallest info header accepted here, 40 bytes.
    if (n < 54) return nullptr;
    uint32_t dataOffset = U32(d + 10);
    uint32_t headerSize = U32(d + 14);
    if (headerSize < 40 || 14 + headerSize > n) return nullptr;
    int32_t w = int32_t(U32(d + 18));
    int32_t h = int32_t(U32(d + 22));
    uint16_t bpp = U16(d + 28);
    uint32_t compression = U32(d + 30);
    uint32_t colours = U32(d + 46);
    // A negative height marks a top-down picture. The limits also keep the negation below from
    // overflowing.
    if (w <= 0 || h == 0 || w > 32768 || h > 32768 || h < -32768) return nullptr;
    if (compression != 0 && !(compression == 3 && bpp == 32)) return nullptr;
    bool topDown = h < 0;
    if (topDown) h = -h;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return nullptr;
    // BMP rows are padded to four bytes. Three 24-bit pixels are 72 bits, and (72 + 31) / 32 * 4
    // gives 12 bytes.
    size_t rowBytes = ((size_t(w) * bpp + 31) / 32) * 4;
    // The offset is checked first so that n - dataOffset can't wrap below zero.
    if (dataOffset > n || rowBytes * size_t(h) > n - dataOffset) return nullptr;
    const uint8_t* palette = d + 14 + headerSize;
    if (bpp <= 8) {
        // A count of 0 means a full palette, for example 16 entries at 4 bits.
        if (colours == 0) colours = 1u << bpp;
        if (palette + colours * 4 > d + n) return nullptr;
    }
    auto pix = CreatePixmap(w, h, bpp == 32 ? PF_RGBA8888 : PF_RGB888, 1);
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        // Bottom-up files store the last row first, so with h = 3 output row 0 comes from stored
        // row 2.
        const uint8_t* row = d + dataOffset + rowBytes * size_t(topDown ? y : h - 1 - y);
        uint8_t* out = pix->PixelPtr(0, y);
        for (int x = 0; x < w; ++x) {
            uint8_t r, g, b, a = 255;
            if (bpp == 24) {
                b = row[x * 3]; g = row[x * 3 + 1]; r = row[x * 3 + 2];
            } else if (bpp == 32) {
                b = row[x * 4]; g = row[x * 4 + 1]; r = row[x * 4 + 2]; a = row[x * 4 + 3];
                anyAlpha = anyAlpha || a != 0;
            } else {
                int idx;
                // Smaller indices are packed from the high bits down. At 4 bits the byte 0x5C
                // gives index 5 for the even pixel and 12 for the odd one.
                if (bpp == 8) idx = row[x];
                else if (bpp == 4) idx = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 15;
                else idx = (row[x / 8] >> (7 - (x & 7))) & 1;
                // A short palette may not cover the index, so entry 0 is used instead of reading
                // past the palette.
                if (uint32_t(idx) >= colours) idx = 0;
                b = palette[idx * 4]; g = palette[idx * 4 + 1]; r = palette[idx * 4 + 2];
            }
            if (bpp == 32) {
                out[x * 4] = r; out[x * 4 + 1] = g; out[x * 4 + 2] = b; out[x * 4 + 3] = a;
            } else {
                out[x * 3] = r; out[x * 3 + 1] = g; out[x * 3 + 2] = b;
            }
        }
    }
    // Many 32-bit BMPs leave the fourth byte 0: then it is no alpha.
    if (bpp == 32 && !anyAlpha) return ConvertPixmap(pix, PF_RGB888);
    return pix;
}

PixmapPtr Load(const std::string& url, PixmapPtr (*decode)(const uint8_t*, size_t))
{
    std::vector<uint8_t> bytes;
    // A file that can't be read is reported as missing; one that is empty or can't be decoded
    // gives nullptr without a report from here.
    if (!LoadBytes(url, bytes)) {
        ReportMissingLookup(TMissingKind::File, url);
        return nullptr;
    }
    if (bytes.empty()) return nullptr;
    return decode(bytes.data(), bytes.size());
}

bool Save(const std::string& url, const std::vector<uint8_t>& bytes)
{
    if (!SaveBytes(url, bytes.data(), bytes.size())) {
        PlatformLog("Could not write picture: " + url);
        return false;
    }
    return true;
}

} // namespace

PixmapPtr LoadPixmapFromMemory(const void* data, size_t size)
{
    auto* d = static_cast<const uint8_t*>(data);
    if (!d || size == 0) return nullptr;
    // The contents decide, so a wrong file extension does no harm. The three signatures exclude
    // each other, so the order of the tests is free.
    if (IsPng(d, size)) return DecodePng(d, size);
    if (IsJpeg(d, size)) return DecodeJpeg(d, size);
    if (IsBmp(d, size)) return DecodeBmp(d, size);
    return nullptr;
}

PixmapPtr LoadPixmap(const std::string& url)
{
    // A lambda without captures converts to the plain function pointer Load takes.
    return Load(url, [](const uint8_t* d, size_t n) { return LoadPixmapFromMemory(d, n); });
}

PixmapPtr LoadPixmapPNG(const std::string& url)
{
    // Unlike LoadPixmap, the loaders for one format reject the others: a JPEG given here yields
    // nullptr.
    return Load(url, [](const uint8_t* d, size_t n) { return IsPng(d, n) ? DecodePng(d, n) : nullptr; });
}

PixmapPtr LoadPixmapJPeg(const std::string& url)
{
    return Load(url, [](const uint8_t* d, size_t n) { return IsJpeg(d, n) ? DecodeJpeg(d, n) : nullptr; });
}

PixmapPtr LoadPixmapBMP(const std::string& url)
{
    return Load(url, [](const uint8_t* d, size_t n) { return IsBmp(d, n) ? DecodeBmp(d, n) : nullptr; });
}

bool SavePixmapPNG(const PixmapPtr& pix, const std::string& url, int level)
{
    std::vector<uint8_t> bytes;
    // Encoding finishes in memory before Save is called, so a picture that is null, empty or fails
    // to encode never touches the target file.
    if (!pix || pix->Width() <= 0 || pix->Height() <= 0 || !EncodePng(pix, level, bytes)) return false;
    return Save(url, bytes);
}

bool SavePixmapJPeg(const PixmapPtr& pix, const std::string& url, int quality)
{
    std::vector<uint8_t> bytes;
    // The same order as for PNG: check, encode, and only then write.
    if (!pix || pix->Width() <= 0 || pix->Height() <= 0 || !EncodeJpeg(pix, quality, bytes)) return false;
    return Save(url, bytes);
}
