/*
 * Checks pixmaps from single pixels up to images: byte layout and windows, round trips through PNG
 * and JPEG files, a BMP built in memory, masking, and cutting cells out of a sheet. Colours pass
 * through ReadPixel and WritePixel as 0xAARRGGBB whatever the pixmap's format, so one expected
 * value serves several formats. The mask colour is shared by later image loads, so the test that
 * sets it also resets it.
 */
#include "platform/image.h"
#include "platform/pixmap.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Red grows by 20 per column and green by 30 per row, so pixels differ from one another and a
// swapped axis or shifted row shows up. At the sizes used here neither channel passes 255.
PixmapPtr Pattern(int w, int h, int format)
{
    auto p = CreatePixmap(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->WritePixel(x, y, 0xFF000000u | (uint32_t(x * 20) << 16) | (uint32_t(y * 30) << 8) | 0x40u);
    return p;
}

// Gives the largest difference in a single channel, alpha included. The bytes become int before
// the subtraction, so 10 against 12 gives 2 and not a huge unsigned number.
int Diff(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int s = 0; s < 32; s += 8) d = std::max(d, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
    return d;
}

} // namespace

TEST(Pixmap, PixelsFormatsAndWindows)
{
    auto p = CreatePixmap(3, 2, PF_RGB888);
    EXPECT_EQ(p->Pitch(), 12);   // 9 bytes padded to 4
    p->WritePixel(1, 1, 0x80112233u);
    EXPECT_EQ(p->ReadPixel(1, 1), 0xFF112233u);   // no alpha: reads as 255
    const uint8_t* px = p->PixelPtr(1, 1);
    EXPECT_EQ(px[0], 0x11);   // bytes red, green, blue
    EXPECT_EQ(px[2], 0x33);
    // A read outside the pixmap gives 0 instead of touching memory beyond it.
    EXPECT_EQ(p->ReadPixel(5, 5), 0u);

    // The conversion changes the order of the bytes, blue now first, but not the colour that
    // ReadPixel reports.
    auto bgra = ConvertPixmap(p, PF_BGRA8888);
    EXPECT_EQ(bgra->PixelPtr(1, 1)[0], 0x33);
    EXPECT_EQ(bgra->ReadPixel(1, 1), 0xFF112233u);

    // From column 1 of a 3 x 2 pixmap two columns and two rows are left. The window's (1, 0) is
    // therefore the parent's (2, 0).
    auto win = p->Window(1, 0, 5, 5);   // clipped to 2 x 2
    EXPECT_EQ(win->Width(), 2);
    EXPECT_EQ(win->Height(), 2);
    EXPECT_TRUE(win->IsWindow());
    win->WritePixel(1, 0, 0xFFABCDEFu);   // shares the parent's pixels
    EXPECT_EQ(p->ReadPixel(2, 0), 0xFFABCDEFu);

    auto big = ResizePixmap(Pattern(4, 4, PF_RGBA8888), 8, 8);
    EXPECT_EQ(big->Width(), 8);
    EXPECT_EQ(big->ReadPixel(0, 0), 0xFF000040u);
}

TEST(Pixmap, PngRoundTripKeepsEveryPixel)
{
    testsupport::TempDir dir;
    for (int format : {PF_RGBA8888, PF_RGB888}) {
        auto p = Pattern(7, 5, format);
        // A half-transparent pixel has to keep its exact colour too, which would fail if colours
        // were multiplied by alpha on the way.
        if (format == PF_RGBA8888) p->WritePixel(3, 2, 0x7F102030u);
        std::string path = dir.str() + "p" + std::to_string(format) + ".png";
        ASSERT_TRUE(SavePixmapPNG(p, path, 9));
        auto back = LoadPixmap(path);
        ASSERT_TRUE(back);
        // The file has to carry whether there was an alpha channel, since the loader gets only the
        // path.
        EXPECT_EQ(back->Format(), format);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) ASSERT_EQ(back->ReadPixel(x, y), p->ReadPixel(x, y)) << x << "," << y;
    }
    EXPECT_FALSE(LoadPixmapPNG(dir.str() + "none.png"));
}

TEST(Pixmap, JpegRoundTripIsCloseAndQualityMatters)
{
    testsupport::TempDir dir;
    // Two flat halves meet at x = 16, a multiple of JPEG's 8-pixel blocks. The pixels compared lie
    // well inside each half, away from the blur at the edge.
    auto p = CreatePixmap(32, 32, PF_RGB888);
    p->ClearPixels(0xFF3080C0u);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x) p->WritePixel(x, y, 0xFFF0F020u);
    ASSERT_TRUE(SavePixmapJPeg(p, dir.str() + "hi.jpg", 95));
    ASSERT_TRUE(SavePixmapJPeg(p, dir.str() + "lo.jpg", 10));
    auto back = LoadPixmap(dir.str() + "hi.jpg");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 32);
    EXPECT_EQ(back->Format(), PF_RGB888);
    EXPECT_LE(Diff(back->ReadPixel(4, 4), 0xFF3080C0u), 6);
    EXPECT_LE(Diff(back->ReadPixel(28, 28), 0xFFF0F020u), 6);
    // The smaller file shows that the quality value reaches the encoder.
    EXPECT_LT(testsupport::readFile(dir.path() / "lo.jpg").size(), testsupport::readFile(dir.path() / "hi.jpg").size());
    EXPECT_FALSE(LoadPixmapJPeg(dir.str() + "hi.jpg.none"));
}

TEST(Pixmap, BmpAndBrokenFiles)
{
    // A 2 x 2, 24-bit bottom-up BMP: blue, green / red, white.
    std::string bmp = "BM";
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bmp.push_back(char((v >> (8 * i)) & 255)); };
    auto put16 = [&](int v) { bmp.push_back(char(v & 255)); bmp.push_back(char(v >> 8)); };
    // The file header gives the size, 54 bytes of headers plus two rows of 8 bytes, and then the
    // offset of the pixels, 54.
    put32(70); put32(0); put32(54);
    put32(40); put32(2); put32(2); put16(1); put16(24); put32(0); put32(16); put32(0); put32(0); put32(0); put32(0);
    // The length is passed because the bytes contain zeros, which would end a plain C string.
    // Pixels are stored blue, green, red, and 6 bytes of pixels are padded to 8.
    bmp += std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 8);   // bottom row: red, white, padding
    bmp += std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00", 8);   // top row: blue, green, padding
    auto p = LoadPixmapFromMemory(bmp.data(), bmp.size());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ReadPixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(p->ReadPixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(p->ReadPixel(0, 1), 0xFFFF0000u);
    EXPECT_EQ(p->ReadPixel(1, 1), 0xFFFFFFFFu);

    // Both headers are whole, but only 6 of the 16 pixel bytes remain.
    std::string cut = bmp.substr(0, 60);
    EXPECT_FALSE(LoadPixmapFromMemory(cut.data(), cut.size()));
    // The PNG signature is right, so this gets past a check of the first bytes and has to fail in
    // the decoding.
    std::string junk = "\x89PNG\r\n\x1a\n garbage";
    EXPECT_FALSE(LoadPixmapFromMemory(junk.data(), junk.size()));
}

TEST(Pixmap, MaskColourMakesPixelsTransparent)
{
    auto p = CreatePixmap(3, 1, PF_RGB888);
    p->WritePixel(0, 0, 0xFFFF0020u);   // the game's mask colour 255, 0, 32
    p->WritePixel(1, 0, 0xFF102030u);
    p->WritePixel(2, 0, 0xFFFF0021u);   // one off: stays
    // The result is a separate pixmap: p keeps its opaque pixel, which the image loads below rely
    // on.
    auto m = MaskPixmap(p, 255, 0, 32);
    EXPECT_EQ(m->ReadPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(m->ReadPixel(0, 0) & 0xFFFFFFu, 0x102030u);   // takes its neighbour's colour
    EXPECT_EQ(m->ReadPixel(1, 0), 0xFF102030u);
    EXPECT_EQ(m->ReadPixel(2, 0), 0xFFFF0021u);

    // Images: masked when loaded with MASKEDIMAGE and no alpha of their own.
    SetMaskColor(255, 0, 32);
    auto img = LoadImage(p, MASKEDIMAGE);
    ASSERT_TRUE(img);
    EXPECT_EQ(LockImage(img)->ReadPixel(0, 0) >> 24, 0u);
    auto plain = LoadImage(p, FILTEREDIMAGE);
    EXPECT_EQ(LockImage(plain)->ReadPixel(0, 0), 0xFFFF0020u);
    // The colour matches the mask here as well, but a pixmap with its own alpha channel is left as
    // it is.
    auto withAlpha = ConvertPixmap(p, PF_RGBA8888);
    EXPECT_EQ(LockImage(LoadImage(withAlpha, MASKEDIMAGE))->ReadPixel(0, 0), 0xFFFF0020u);
    SetMaskColor(0, 0, 0);
}

TEST(Pixmap, AnimImagesCutCellsInReadingOrder)
{
    auto p = CreatePixmap(30, 20, PF_RGBA8888);
    for (int cell = 0; cell < 6; ++cell)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) p->WritePixel((cell % 3) * 10 + x, (cell / 3) * 10 + y, 0xFF000000u | uint32_t(cell));
    // The sheet has 3 x 2 cells with their number in blue. Starting at cell 2, the frames are
    // cells 2, 3 and 4, so the second frame already comes from the next row.
    auto img = LoadAnimImage(p, 10, 10, 2, 3);
    ASSERT_TRUE(img);
    EXPECT_EQ(ImageFrames(img), 3);
    EXPECT_EQ(ImageWidth(img), 10);
    EXPECT_EQ(LockImage(img, 0)->ReadPixel(5, 5) & 255u, 2u);
    EXPECT_EQ(LockImage(img, 1)->ReadPixel(5, 5) & 255u, 3u);
    EXPECT_EQ(LockImage(img, 2)->ReadPixel(5, 5) & 255u, 4u);
    EXPECT_FALSE(LoadAnimImage(p, 10, 10, 4, 3));   // only 6 cells
    MidHandleImage(img);
    EXPECT_EQ(img->HandleX(), 5.0f);
    EXPECT_FALSE(LoadImage(std::string("no/such.png")));
}
