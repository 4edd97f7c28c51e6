#pragma once
// Textures from image files or blank, with frames, mipmaps and cube maps.
//
// Everything here is GL-free: a texture prepares the RGBA pixmaps it will
// upload (per frame or cube face, with its mipmap levels) and the renderer
// uploads them at the first bind, filling `gltex`. Loaded textures are
// shared through a cache keyed by file name and settings; a cache entry also
// remembers the file's size and modification time, so a picture rewritten
// under the same name loads afresh.
#include "engine3d/scene/handles.h"
#include "platform/pixmap.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace e3d {

// OpenGL target numbers, kept here as plain values so that the scene stays
// free of GL headers.
enum : unsigned {
    TEX_TARGET_2D = 0x0DE1,
    TEX_CUBE_POSITIVE_X = 0x8515,
    TEX_CUBE_NEGATIVE_X = 0x8516,
    TEX_CUBE_POSITIVE_Y = 0x8517,
    TEX_CUBE_NEGATIVE_Y = 0x8518,
    TEX_CUBE_POSITIVE_Z = 0x8519,
    TEX_CUBE_NEGATIVE_Z = 0x851A,
};

// Cube face i of an image of six faces side by side goes to this target.
inline constexpr std::array<unsigned, 6> kCubeFaceTargets = {
    TEX_CUBE_NEGATIVE_X, TEX_CUBE_POSITIVE_Z, TEX_CUBE_POSITIVE_X,
    TEX_CUBE_NEGATIVE_Z, TEX_CUBE_POSITIVE_Y, TEX_CUBE_NEGATIVE_Y,
};

// One image the renderer uploads: its target and its mipmap levels (level 0
// first), each a power-of-two RGBA pixmap of its own.
struct TTextureImage {
    unsigned target = TEX_TARGET_2D;
    std::vector<PixmapPtr> levels;
};

struct TTextureFilter {
    std::string text;
    int flags = 0;
};

class TTexture {
public:
    std::string file;
    int flags = 0;
    int blend = 2;
    int coords = 0;
    float u_scale = 1.0f, v_scale = 1.0f;
    float u_pos = 0.0f, v_pos = 0.0f;
    float angle = 0.0f;
    std::string file_abs;
    int width = 0, height = 0;
    PixmapPtr pixmap;                      // all frames, or all six faces side by side
    std::vector<unsigned> gltex{0};        // GL names, filled by the renderer
    std::array<PixmapPtr, 7> cube_pixmap{};
    int no_frames = 1;
    int no_mipmaps = 0;
    int cube_face = 0;
    int cube_mode = 1;

    // Prepared for upload: 2D frame i goes to gltex[i]; the six faces of a
    // cube map all go to gltex[0].
    std::vector<TTextureImage> images;
    bool upload_pending = false;
    // The file as it was when loaded (size -1 when it is no plain file).
    int64_t file_size = -1;
    int64_t file_mtime_ns = 0;

    static std::list<TexturePtr> tex_list;
    static std::list<TTextureFilter> filter_list;

    // ---- making ---------------------------------------------------------------
    static TexturePtr CreateTexture(int width, int height, int flags = 9, int frames = 1, TexturePtr tex = nullptr);
    static TexturePtr LoadTexture(const std::string& file, int flags = 1, TexturePtr tex = nullptr,
                                  const std::string& model_dir = "");
    // Frames of frame_w x frame_h cut from the image row by row, starting at
    // first_frame. Frames beyond the image are transparent.
    static TexturePtr LoadAnimTexture(const std::string& file, int flags, int frame_w, int frame_h,
                                      int first_frame, int frame_count, TexturePtr tex = nullptr,
                                      const std::string& model_dir = "");
    // A texture of a picture made in memory (one frame; flags as LoadTexture's).
    static TexturePtr FromPixmap(const PixmapPtr& pix, int flags = 9);
    static TexturePtr CreateCubeMapTexture(int width, int height, int flags, TexturePtr tex = nullptr);
    static TexturePtr LoadCubeMapTexture(const std::string& file, int flags, TexturePtr tex = nullptr,
                                         const std::string& model_dir = "");
    static TexturePtr GetBrushTexture(const BrushPtr& brush, int index = 0);

    // ---- filters ----------------------------------------------------------------
    static int ClearTextureFilters();
    static int TextureFilter(const std::string& text, int flags);
    int FilterFlags();

    // ---- files ------------------------------------------------------------------
    // Finds a texture file: the name itself (relative names are relative to
    // the data folder), else its bare name in model_dir, else in the data
    // folder. On success the name becomes the one it was found under.
    static int FileFind(std::string& file, const std::string& model_dir = "");
    // Backslashes become "/"; a relative name is joined to the data folder.
    static std::string FileAbs(const std::string& file);

    // ---- pixmaps ----------------------------------------------------------------
    static int Pow2Size(int n);
    static PixmapPtr AdjustPixmap(const PixmapPtr& pix);
    static PixmapPtr ApplyAlpha(const PixmapPtr& pix);

    // ---- settings -----------------------------------------------------------------
    int FreeTexture();
    int TextureBlend(int b) { blend = b; return 0; }
    int TextureCoords(int c) { coords = c; return 0; }
    int ScaleTexture(float u, float v);
    int PositionTexture(float u, float v);
    int RotateTexture(float a) { angle = a; return 0; }
    int TextureWidth() const { return width; }
    int TextureHeight() const { return height; }
    std::string TextureName() const { return file_abs; }
    int SetCubeFace(int face) { cube_face = face; return 0; }
    int SetCubeMode(int mode) { cube_mode = mode; return 0; }
    int CountMipmaps() const { return no_mipmaps; }
    int MipmapWidth(int level) const;
    int MipmapHeight(int level) const;
    // The cached texture with this one's file and settings, or nothing.
    TexturePtr TexInList();

    // The renderer installs the function that deletes GL texture names.
    using NameRelease = void (*)(const std::vector<unsigned>& names);
    static void SetNameRelease(NameRelease release);

private:
    void PrepareFrame(const PixmapPtr& frame);
    void PrepareCube(const PixmapPtr& strip, int face_w);
};

} // namespace e3d
