// Textures from PNG and JPEG files the tests write: cache, filters, alpha and
// mask, power-of-two sizes, mipmap chains, frames and cube maps.
#include "engine_fixture.h"
#include "support/folder_swap.h"

#include "app/applog.h"
#include "app/volumes.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/pivot.h"
#include "engine3d/scene/texture.h"
#include "platform/filesystem.h"
#include "support/test_support.h"

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace e3d;

namespace {

using Paint = std::function<uint32_t(int x, int y)>;

// Paints each pixel from an ARGB value and saves the result; the format decides whether the file
// carries alpha. A failed ASSERT here only leaves this helper, so the calling test runs on and
// fails later at its load.
void WritePicture(const std::string& path, int w, int h, int format, const Paint& paint, bool jpeg = false)
{
    PixmapPtr p = CreatePixmap(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) WritePixel(p, x, y, paint(x, y));
    ASSERT_TRUE(jpeg ? SavePixmapJPeg(p, path, 95) : SavePixmapPNG(p, path));
}

uint32_t Solid(uint32_t argb)
{
    return argb;
}

// Colour i of a strip: distinct, fully opaque, never black.
uint32_t Column(int i)
{
    // Red climbs by 40 and blue falls by 30 per step: colour 0 has red 40 and blue 200, colour 5
    // has red 240 and blue 50. Keep i within 0 to 5, since 6 would give red 280, more than a byte
    // holds.
    return 0xFF000000u | (uint32_t(40 * (i + 1)) << 16) | uint32_t(200 - 30 * i);
}

// Reads the full-size level of one frame or cube face. The at() calls throw on a missing image or
// level, so a short list fails the test instead of reading past its end.
uint32_t Base(const TexturePtr& t, int image, int x = 0, int y = 0)
{
    return ReadPixel(t->images.at(size_t(image)).levels.at(0), x, y);
}

// Gives each test its own temporary data folder and a record of log lines. Filters, the
// name-release hook and the log callback outlive a single test, so they are reset here rather than
// left to the next one.
class TextureTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The application folder now points at the temporary one, which lets the tests check how
        // relative names are resolved.
        folders_.App(dir_.str());
        TTexture::ClearTextureFilters();
        AppLogMode(1, [this](const std::string& line) {
            if (line.find("Logging") != 0) log_.push_back(line);
        });
    }
    void TearDown() override
    {
        // Logging stops first because the callback writes to log_ through this, which is destroyed
        // after TearDown.
        AppLogMode(0);
        TTexture::ClearTextureFilters();
        TTexture::SetNameRelease(nullptr);
        folders_.Restore();
        EngineTest::TearDown();
    }
    // Joined without adding a separator, so the folder string has to end in one.
    std::string Path(const std::string& name) const { return dir_.str() + name; }
    int LogCount(const std::string& part) const
    {
        return int(std::count_if(log_.begin(), log_.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    // Members are destroyed in reverse order, so the folder is still there when folders_ and log_
    // go.
    testsupport::TempDir dir_;
    testsupport::FolderSwap folders_;
    std::vector<std::string> log_;
};

} // namespace

TEST_F(TextureTest, CacheFiltersAndSizes)
{
    WritePicture(Path("grass.png"), 256, 256, PF_RGB888, [](int x, int y) { return Solid(0xFF20A020); });
    TexturePtr a = TTexture::LoadTexture(Path("grass.png"), 1);
    ASSERT_NE(a, nullptr);
    // Same path, same flags, untouched texture: the cache returns the same object.
    EXPECT_EQ(TTexture::LoadTexture(Path("grass.png"), 1), a);
    // Changing the blend takes this texture out of sharing. The next load makes a new one with the
    // default blend of 2, so one user's edit does not reach another.
    a->TextureBlend(3);
    TexturePtr c = TTexture::LoadTexture(Path("grass.png"), 1);
    EXPECT_NE(c, a);
    EXPECT_EQ(c->blend, 2);
    EXPECT_EQ(TTexture::tex_list.size(), 2u);
    EXPECT_NE(TTexture::LoadTexture(Path("grass.png"), 3), c);   // other flags

    // Without rules there are no mipmaps; the default rule adds 1 and 8.
    EXPECT_EQ(a->no_mipmaps, 0);
    EXPECT_EQ(a->images.at(0).levels.size(), 1u);
    TTexture::TextureFilter("", 9);
    TexturePtr m = TTexture::LoadTexture(Path("grass.png"), 0);
    // The flags asked for were 0; the rule alone supplies 9, which is 1 | 8.
    EXPECT_EQ(m->flags, 9);
    // 256 halves eight times to reach 1. CountMipmaps leaves out the full-size level, so there are
    // nine levels in the list.
    EXPECT_EQ(m->CountMipmaps(), 8);
    const auto& levels = m->images.at(0).levels;
    ASSERT_EQ(levels.size(), 9u);
    EXPECT_EQ(PixmapWidth(levels[1]), 128);
    EXPECT_EQ(PixmapWidth(levels[8]), 1);
    EXPECT_EQ(PixmapHeight(levels[8]), 1);
    EXPECT_EQ(m->MipmapWidth(0), 256);
    EXPECT_EQ(m->MipmapWidth(1), 128);
    // This accessor divides the base size by the level plus one, in whole numbers: level 3 gives
    // 256 / 4 = 64 and level 8 gives 256 / 9 = 28. The pixmaps in levels are halved instead.
    // Levels outside the list give 0.
    EXPECT_EQ(m->MipmapWidth(3), 64);
    EXPECT_EQ(m->MipmapHeight(8), 256 / 9);
    EXPECT_EQ(m->MipmapWidth(9), 0);
    EXPECT_EQ(m->MipmapWidth(-1), 0);
    // Loading fills only the pixmaps and leaves the upload pending.
    EXPECT_TRUE(m->upload_pending);
    EXPECT_EQ(m->images.at(0).target, unsigned(TEX_TARGET_2D));
    // A rule adds its flags only to names that contain its text.
    TTexture::TextureFilter("grass", 16);
    TTexture::TextureFilter("stone", 32);
    // Rules add up: 9 from the general rule and 16 from "grass", while "stone" does not match and
    // its 32 stays out.
    EXPECT_EQ(TTexture::LoadTexture(Path("grass.png"), 0)->flags, 9 | 16);

    WritePicture(Path("odd.png"), 100, 60, PF_RGB888, [](int x, int y) { return Solid(0xFFFFFFFF); });
    TTexture::ClearTextureFilters();
    TexturePtr odd = TTexture::LoadTexture(Path("odd.png"), 1);
    // Each side is rounded up on its own, 100 to 128 and 60 to 64, and the stored picture is
    // resized to match.
    EXPECT_EQ(odd->TextureWidth(), 128);
    EXPECT_EQ(odd->TextureHeight(), 64);
    EXPECT_EQ(PixmapWidth(odd->images.at(0).levels.at(0)), 128);

    struct Pow {
        int n, p;
    } pows[] = {{-3, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 4}, {100, 128}, {128, 128}, {129, 256}};
    // Exact powers stay as they are, anything between goes up to the next one, and values below 1
    // give 1.
    for (const Pow& k : pows) EXPECT_EQ(TTexture::Pow2Size(k.n), k.p) << k.n;

    // The scale is stored as its reciprocal and the position negated, so 2 becomes 0.5 and 0.25
    // becomes -0.25.
    a->ScaleTexture(2, 2);
    EXPECT_FLOAT_EQ(a->u_scale, 0.5f);
    EXPECT_FLOAT_EQ(a->v_scale, 0.5f);
    a->PositionTexture(0.25f, 0);
    EXPECT_FLOAT_EQ(a->u_pos, -0.25f);
    EXPECT_EQ(a->v_pos, 0.0f);
}

TEST_F(TextureTest, FindingFiles)
{
    WritePicture(Path("kit.png"), 4, 4, PF_RGB888, [](int, int) { return Solid(0xFF0000FF); });
    // A backslash path that does not exist is found by its bare name in the data folder.
    TexturePtr t = TTexture::LoadTexture("Media\\Kits\\kit.png", 1);
    ASSERT_NE(t, nullptr);
    // The file field keeps the name as it was found, while TextureName gives the full path.
    EXPECT_EQ(t->file, "kit.png");
    EXPECT_EQ(t->TextureName(), dir_.str() + "kit.png");
    // A relative name is relative to the data folder, never to the current directory.
    ASSERT_TRUE(CreateDir(Path("Media/Kits"), true));
    WritePicture(Path("Media/Kits/home.png"), 4, 4, PF_RGB888, [](int, int) { return Solid(0xFF00FF00); });
    std::string name = "Media\\Kits\\home.png";
    // FileFind rewrites its argument to the name it found, here with forward slashes; FileAbs then
    // puts the data folder in front.
    EXPECT_EQ(TTexture::FileFind(name), 1);
    EXPECT_EQ(name, "Media/Kits/home.png");
    EXPECT_EQ(TTexture::FileAbs(name), dir_.str() + "Media/Kits/home.png");
    // A name with the incbin prefix is no path on disk and passes through unchanged.
    EXPECT_EQ(TTexture::FileAbs("incbin::Inc/x.png"), "incbin::Inc/x.png");
    // The model's own folder comes before the data folder.
    ASSERT_TRUE(CreateDir(Path("Model")));
    WritePicture(Path("Model/kit.png"), 4, 4, PF_RGB888, [](int, int) { return Solid(0xFFFF0000); });
    // Two files are called kit.png by now, blue in the data folder and red in Model, so the colour
    // read below tells which was chosen.
    TexturePtr fromModel = TTexture::LoadTexture("C:\\art\\kit.png", 1, nullptr, Path("Model"));
    ASSERT_NE(fromModel, nullptr);
    EXPECT_EQ(fromModel->file, Path("Model/kit.png"));
    EXPECT_EQ(Base(fromModel, 0) & 0xFFFFFF, 0xFF0000u);

    EXPECT_EQ(TTexture::LoadTexture("Media\\nothing.png", 1), nullptr);
    // The message carries the bare name, without the folder that was asked for.
    EXPECT_EQ(LogCount("ERROR: Cannot find texture: nothing.png"), 1);
}

TEST_F(TextureTest, AlphaAndMask)
{
    // Left half white, right half black; the bottom row grey.
    const Paint bw = [](int x, int y) {
        if (y == 3) return 0xFF606060u;
        return x < 2 ? 0xFFFFFFFFu : 0xFF000000u;
    };
    // The same picture is loaded with flags 2, 1 and 4 below, so differences in alpha come from
    // the flags alone.
    WritePicture(Path("rgb.png"), 4, 4, PF_RGB888, bw);
    WritePicture(Path("rgb.jpg"), 16, 16, PF_RGB888, [](int x, int) { return x < 8 ? 0xFFFFFFFFu : 0xFF000000u; },
                 true);
    WritePicture(Path("rgba.png"), 4, 4, PF_RGBA8888, [](int, int) { return 0x4DFFFFFFu; });

    TexturePtr t = TTexture::LoadTexture(Path("rgb.png"), 2);
    EXPECT_EQ(Base(t, 0, 0, 0) >> 24, 255u);   // white opaque
    EXPECT_EQ(Base(t, 0, 3, 0) >> 24, 0u);     // black transparent
    EXPECT_EQ(Base(t, 0, 0, 3) >> 24, 0x60u);  // grey: its brightness
    // JPEG is lossy, so the samples lie well inside each half and the limits leave a margin of 5
    // instead of asking for exact values.
    TexturePtr j = TTexture::LoadTexture(Path("rgb.jpg"), 2);
    ASSERT_NE(j, nullptr);
    EXPECT_GE(Base(j, 0, 1, 8) >> 24, 250u);
    EXPECT_LE(Base(j, 0, 14, 8) >> 24, 5u);
    TexturePtr own = TTexture::LoadTexture(Path("rgba.png"), 2);
    EXPECT_EQ(Base(own, 0) >> 24, 0x4Du);      // keeps its own alpha
    TexturePtr plain = TTexture::LoadTexture(Path("rgb.png"), 1);
    EXPECT_EQ(Base(plain, 0, 3, 0), 0xFF000000u);   // every image becomes RGBA, opaque

    // Flag 4 makes only black transparent. The grey row, which flag 2 turned into alpha 0x60,
    // stays fully opaque here.
    TexturePtr masked = TTexture::LoadTexture(Path("rgb.png"), 4);
    EXPECT_EQ(Base(masked, 0, 3, 0) >> 24, 0u);
    EXPECT_EQ(Base(masked, 0, 0, 0) >> 24, 255u);
    EXPECT_EQ(Base(masked, 0, 0, 3) >> 24, 255u);
    // Unlike flag 2, the mask ignores the alpha in the file: 0x4D is replaced by 255 because the
    // pixel is not black.
    TexturePtr maskedOwn = TTexture::LoadTexture(Path("rgba.png"), 4);
    EXPECT_EQ(Base(maskedOwn, 0) >> 24, 255u);
}

TEST_F(TextureTest, FramesAndCubeFaces)
{
    WritePicture(Path("strip.png"), 256, 64, PF_RGB888, [](int x, int) { return Column(x / 64); });
    // The strip holds four 64-pixel frames. Starting at 1 and taking 3 skips the first, so frame i
    // shows colour i + 1.
    TexturePtr s = TTexture::LoadAnimTexture(Path("strip.png"), 1, 64, 64, 1, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->no_frames, 3);
    EXPECT_EQ(s->gltex.size(), 3u);
    ASSERT_EQ(s->images.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Base(s, i, 10, 10), Column(i + 1)) << "frame " << i;
    EXPECT_EQ(s->TextureWidth(), 64);

    // Two rows of two: frame 1 onward wraps to the start of the next row.
    WritePicture(Path("grid.png"), 64, 64, PF_RGB888, [](int x, int y) { return Column((y / 32) * 2 + x / 32); });
    // Frame 0 is the right cell of the top row; frames 1 and 2 are the two cells of the bottom
    // row.
    TexturePtr g = TTexture::LoadAnimTexture(Path("grid.png"), 1, 32, 32, 1, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Base(g, i, 5, 5), Column(i + 1)) << "frame " << i;

    // Five frames asked of a two-frame strip: the rest are transparent.
    WritePicture(Path("two.png"), 64, 32, PF_RGB888, [](int x, int) { return Column(x / 32); });
    TexturePtr five = TTexture::LoadAnimTexture(Path("two.png"), 1, 32, 32, 0, 5);
    ASSERT_NE(five, nullptr);
    ASSERT_EQ(five->images.size(), 5u);
    EXPECT_EQ(Base(five, 1, 3, 3), Column(1));
    // The strip ends after frames 0 and 1. The missing ones still get images, filled with zero, so
    // the frame count stays at the five asked for.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(Base(five, i, 3, 3), 0u) << "frame " << i;
    EXPECT_EQ(LogCount("3 of 5 frames lie outside the image"), 1);
    // A frame larger than the picture.
    TexturePtr big = TTexture::LoadAnimTexture(Path("two.png"), 2, 128, 128, 0, 2);
    ASSERT_NE(big, nullptr);
    // Not even the first frame fits in the 64 x 32 picture, yet a texture comes back, with a
    // transparent image.
    EXPECT_EQ(Base(big, 0), 0u);

    // Frames are clamped when a brush or an entity takes the texture.
    EntityPtr e = TPivot::CreatePivot();
    TexturePtr three = TTexture::LoadAnimTexture(Path("strip.png"), 1, 64, 64, 0, 3);
    // With three frames the valid range is 0 to 2, so 7 becomes 2 and -4 becomes 0.
    e->EntityTexture(three, 7, 0);
    EXPECT_EQ(e->brush->tex_frame, 2);
    e->EntityTexture(three, -4, 0);
    EXPECT_EQ(e->brush->tex_frame, 0);
    BrushPtr b = TBrush::CreateBrush();
    b->BrushTexture(three, 5, 2);
    EXPECT_EQ(b->no_texs, 3);
    EXPECT_EQ(b->tex_frame, 2);
    EXPECT_EQ(TTexture::GetBrushTexture(b, 2), three);
    // Only layer 2 was set; an empty layer below it gives null, so loops up to no_texs have to
    // expect that.
    EXPECT_EQ(TTexture::GetBrushTexture(b, 0), nullptr);
    BrushPtr b2 = b->Copy();
    b2->tex_frame = 0;
    EXPECT_EQ(TBrush::CompareBrushes(b, b2), 1);   // frames do not take part
    b2->tex[2] = TTexture::LoadAnimTexture(Path("strip.png"), 1, 64, 64, 0, 3, nullptr);
    EXPECT_EQ(b2->tex[2], three);                  // cached: the same object
    // Size, flags and frame count match the old texture, but brushes compare textures by identity,
    // not by content.
    b2->tex[2] = TTexture::CreateTexture(64, 64, 1, 3);
    EXPECT_EQ(TBrush::CompareBrushes(b, b2), 0);   // another texture object

    // Six faces side by side land on their targets.
    WritePicture(Path("sky.png"), 6 * 16, 16, PF_RGB888, [](int x, int) { return Column(x / 16); });
    TexturePtr cube = TTexture::LoadTexture(Path("sky.png"), 128);
    ASSERT_NE(cube, nullptr);
    // The six faces are images of one texture: they share a single GL name and count as one frame,
    // so images.size() is not the frame count here.
    EXPECT_EQ(cube->no_frames, 1);
    EXPECT_EQ(cube->gltex.size(), 1u);
    EXPECT_EQ(cube->no_mipmaps, 0);
    ASSERT_EQ(cube->images.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The position in the strip picks the target through the table. The strip begins with
        // negative x and has positive z second, which is not GL's own numbering order.
        EXPECT_EQ(cube->images[size_t(i)].target, kCubeFaceTargets[size_t(i)]);
        EXPECT_EQ(cube->images[size_t(i)].levels.size(), 1u);
        EXPECT_EQ(Base(cube, i, 8, 8), Column(i)) << "face " << i;
    }
    EXPECT_EQ(kCubeFaceTargets[0], unsigned(TEX_CUBE_NEGATIVE_X));
    EXPECT_EQ(kCubeFaceTargets[1], unsigned(TEX_CUBE_POSITIVE_Z));
    EXPECT_EQ(kCubeFaceTargets[5], unsigned(TEX_CUBE_NEGATIVE_Y));
    TexturePtr blankCube = TTexture::CreateTexture(32, 32, 128 | 8, 1);
    EXPECT_EQ(blankCube->images.size(), 6u);
    // Flag 8 is set, but a cube map gets no mipmaps.
    EXPECT_EQ(blankCube->no_mipmaps, 0);
    EXPECT_EQ(blankCube->TextureWidth(), 32);
    TexturePtr blank = TTexture::CreateTexture(100, 50, 9, 2);
    EXPECT_EQ(blank->images.size(), 2u);
    EXPECT_EQ(blank->TextureWidth(), 128);
    // 100 x 50 becomes 128 x 64, and 128 halves seven times to reach 1.
    EXPECT_EQ(blank->no_mipmaps, 7);
}

TEST_F(TextureTest, RewrittenBrokenAndFreedFiles)
{
    const std::string kit = Path("tempkit1_0.png");
    WritePicture(kit, 8, 8, PF_RGB888, [](int, int) { return 0xFFFF0000u; });
    TexturePtr first = TTexture::LoadTexture(kit, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TTexture::LoadTexture(kit, 1), first);
    // The pause gives the rewritten file a later time than the first, as its path, flags and
    // picture size are all the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    WritePicture(kit, 8, 8, PF_RGB888, [](int, int) { return 0xFF0000FFu; });
    TexturePtr second = TTexture::LoadTexture(kit, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Base(second, 0), 0xFF0000FFu);
    // The earlier texture keeps its old pixels, so whoever holds it is not affected by the
    // rewrite; new loads get the second one.
    EXPECT_EQ(Base(first, 0), 0xFFFF0000u);
    EXPECT_EQ(TTexture::LoadTexture(kit, 1), second);

    // A truncated PNG and a text file named .png give nothing, one log line each.
    const std::string whole = testsupport::readFile(kit);
    testsupport::writeFile(Path("cut.png"), whole.substr(0, whole.size() / 2));
    testsupport::writeFile(Path("note.png"), "not a picture\n");
    // Taken before the failed loads, to show that neither leaves an entry in the cache.
    const size_t before = TTexture::tex_list.size();
    log_.clear();
    EXPECT_EQ(TTexture::LoadTexture(Path("cut.png"), 1), nullptr);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(TTexture::LoadTexture(Path("note.png"), 1), nullptr);
    EXPECT_EQ(log_.size(), 2u);
    EXPECT_EQ(LogCount("Cannot read texture"), 2);
    EXPECT_EQ(TTexture::tex_list.size(), before);
    // The brush is still made when its picture cannot be read, and the layer is counted all the
    // same, so no_texs is no proof of a texture.
    EXPECT_EQ(TBrush::LoadBrush(Path("note.png"))->no_texs, 1);

    // Freeing leaves the cache and hands the GL names to the renderer.
    static std::vector<unsigned> released;
    released.clear();
    TTexture::SetNameRelease([](const std::vector<unsigned>& names) { released = names; });
    // A made-up name stands for an upload, so the hand-over can be checked without a GL context.
    second->gltex = {7};
    second->FreeTexture();
    EXPECT_EQ(released, std::vector<unsigned>{7});
    // The test still holds the freed texture, but its pixmaps are gone, and the next load of the
    // same file has to make a new object.
    EXPECT_TRUE(second->images.empty());
    EXPECT_EQ(std::count(TTexture::tex_list.begin(), TTexture::tex_list.end(), second), 0);
    TexturePtr third = TTexture::LoadTexture(kit, 1);
    EXPECT_NE(third, second);
    released.clear();
    first->FreeTexture();   // never uploaded: nothing to delete
    EXPECT_TRUE(released.empty());

    // Clearing the textures empties the cache and frees each one's images, even for a texture
    // still held elsewhere, as third is here.
    TGlobal::ClearWorld(0, 0, 1);
    EXPECT_TRUE(TTexture::tex_list.empty());
    EXPECT_TRUE(third->images.empty());
}
