/*
 * Writes an Image to disk as PNG through libpng or as JPEG through libjpeg. Both writers open the
 * file, take 8-bit pixels from toRgba8, feed the library rows and flush before returning. A
 * library error jumps back to the setjmp point, where the library's structures are destroyed
 * before an exception is thrown. Opening empties an existing file, so a later failure can leave an
 * incomplete one behind.
 */
#include "tools/assetgen/image_io.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace assetgen {

namespace {

// Lets unique_ptr own a C stream, so the file is closed on a normal return and on a throw alike.
struct FileCloser {
    void operator()(FILE* f) const { if (f) std::fclose(f); }
};

std::unique_ptr<FILE, FileCloser> openForWriting(const std::string& path)
{
    // Binary mode keeps the bytes unaltered. fopen does not create folders, so the target's folder
    // must already exist.
    std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
    if (!f) throw std::runtime_error("cannot write " + path);
    return f;
}

} // namespace

void writePng(const std::string& path, const Image& img)
{
    auto file = openForWriting(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // libpng accepts null pointers here, so one call covers a failure of either creation step.
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed to start for " + path);
    }
    // Both vectors are built before setjmp and left alone after it, so they are intact when an
    // error jumps back and the exception destroys them. rows points into pixels, which must
    // therefore outlive the write.
    std::vector<unsigned char> pixels = img.toRgba8();
    std::vector<png_bytep> rows(img.height());
    for (int y = 0; y < img.height(); ++y)
        rows[y] = pixels.data() + size_t(y) * img.width() * 4;
    // Returns 0 on the direct call and nonzero when libpng's default error handler jumps back
    // here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, img.width(), img.height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only reach the disk now, and the closer ignores fclose's result, so a
    // full disk has to be noticed here.
    if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

namespace {

// libjpeg reports errors through a callback that must not return.
struct JpegError {
    // Must stay the first member: jpegFail receives a pointer to it and casts that back to the
    // whole JpegError.
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFail(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    // The message is formatted before the jump because the handler in writeJpeg reads it before
    // throwing.
    longjmp(err->jump, 1);
}

} // namespace

void writeJpeg(const std::string& path, const Image& img, int quality)
{
    auto file = openForWriting(path);
    std::vector<unsigned char> rgba = img.toRgba8();
    std::vector<unsigned char> rgb(size_t(img.width()) * img.height() * 3);
    // Multiplying by alpha composites over black, and adding 127 rounds to nearest: 201 at alpha
    // 128 gives (25728 + 127) / 255 = 101, where plain division would give 100.
    for (size_t i = 0; i < size_t(img.width()) * img.height(); ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = static_cast<unsigned char>((rgba[i * 4 + c] * rgba[i * 4 + 3] + 127) / 255);

    jpeg_compress_struct cinfo {};
    JpegError err {};
    // Attached before jpeg_create_compress, which can itself report an error. jpeg_std_error fills
    // in all the callbacks, so error_exit has to be replaced after it.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        throw std::runtime_error("libjpeg failed writing " + path + ": " + err.message);
    }
    {
        jpeg_create_compress(&cinfo);
        jpeg_stdio_dest(&cinfo, file.get());
        cinfo.image_width = img.width();
        cinfo.image_height = img.height();
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        // Reads in_color_space, so that must be set first; it also resets the tables and options,
        // so quality and the settings below must follow.
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        cinfo.optimize_coding = TRUE;
        cinfo.dct_method = JDCT_ISLOW;
        jpeg_start_compress(&cinfo, TRUE);
        // jpeg_write_scanlines advances next_scanline, which moves the loop on.
        while (cinfo.next_scanline < cinfo.image_height) {
            JSAMPROW row = rgb.data() + size_t(cinfo.next_scanline) * img.width() * 3;
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
    }
    if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

} // namespace assetgen
