/*
 * Finds, loads, caches and prepares textures as RGBA pixmaps, leaving the upload to the renderer,
 * which is told by upload_pending. Plain loading is animated loading with one frame, and flag 128
 * sends either kind to the cube path. Both loaders use FindAndRead, which settles name, flags and
 * file stamp before asking the cache, and then cut the picture into images. tex_list holds a
 * reference to each texture it lists, so these stay alive until FreeTexture takes them off.
 */
#include "engine3d/scene/texture.h"

#include "app/applog.h"
#include "app/missing_lookups.h"
#include "app/volumes.h"
#include "engine3d/scene/brush.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace e3d {

std::list<TexturePtr> TTexture::tex_list;
std::list<TTextureFilter> TTexture::filter_list;

namespace {

// Null until the renderer sets it, so textures can be made and freed without one.
TTexture::NameRelease g_release = nullptr;

bool IsUrl(const std::string& name)
{
    // A single colon is enough, so stream names such as those starting with incbin:: count too.
    return name.find(':') != std::string::npos;
}

// Where a found name is opened: absolute names and stream URLs as they are,
// others below the data folder.
std::string OpenPath(const std::string& name)
{
    if (name.empty() || name[0] == '/' || IsUrl(name)) return name;
    // Joined without a separator, so gAppLoc has to end in one.
    return gAppLoc + name;
}

bool Exists(const std::string& path)
{
    if (path.rfind("incbin::", 0) == 0) return true;   // the stream layer decides
    return FileType(path) != FILETYPE_NONE;
}

void Stamp(const std::string& path, int64_t& size, int64_t& mtime_ns)
{
    // These values stay for anything that is not a regular file, so streams are told apart in the
    // cache by name and settings alone.
    size = -1;
    mtime_ns = 0;
    std::error_code ec;
    const std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, ec)) return;
    size = static_cast<int64_t>(std::filesystem::file_size(p, ec));
    const auto t = std::filesystem::last_write_time(p, ec);
    if (!ec)
        mtime_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

void ReleaseNames(const std::vector<unsigned>& names)
{
    // All zero means nothing was uploaded, so there is nothing to delete and no reason to log a
    // missing renderer.
    if (std::none_of(names.begin(), names.end(), [](unsigned n) { return n != 0; })) return;
    if (g_release) g_release(names);
    else AppLog("TTexture: no renderer installed to delete texture names", LOG_ERROR);
}

PixmapPtr Blank(int w, int h)
{
    // Sizes below 1 are raised to 1, and zeroed RGBA pixels are fully transparent.
    PixmapPtr p = CreatePixmap(std::max(1, w), std::max(1, h), PF_RGBA8888, 4);
    ClearPixels(p, 0);
    return p;
}

// Steps shared by 2D and cube loading: find the file, name the texture,
// apply the rules, consult the cache, read and prepare the picture. Gives
// the texture to fill (pix set) or a cached one (pix empty), or nothing.
TexturePtr FindAndRead(const std::string& file, int flags, TexturePtr tex, const std::string& model_dir,
                       PixmapPtr& pix)
{
    // An empty pix next to a returned texture tells the caller that it came from the cache and
    // needs no more work, so an old value must not remain here.
    pix.reset();
    std::string found = file;
    if (!TTexture::FileFind(found, model_dir)) return nullptr;
    if (!tex) tex = std::make_shared<TTexture>();
    tex->file = found;
    tex->file_abs = TTexture::FileAbs(found);
    tex->flags = flags;
    // The rules look at the file name set above and change the flags, which are part of the cache
    // key, so this has to come before TexInList.
    tex->FilterFlags();
    const std::string path = OpenPath(found);
    // Size and time are part of the key, so a file changed on disk is loaded anew.
    Stamp(path, tex->file_size, tex->file_mtime_ns);

    const TexturePtr cached = tex->TexInList();
    // A match with tex itself is no reason to stop: the caller asked for this object to be filled
    // again, and it is already in the list.
    if (cached && cached != tex) return cached;
    const bool appended = !cached;
    if (appended) TTexture::tex_list.push_back(tex);

    pix = LoadPixmap(path);
    if (!pix) {
        AppLog("ERROR: Cannot read texture: " + path);
        // Taken back only if it was added here, so that a later load does not find a texture
        // without a picture.
        if (appended) TTexture::tex_list.remove(tex);
        return nullptr;
    }
    // Must be asked before the conversion, because afterwards every picture has an alpha channel.
    const bool own_alpha = FormatHasAlpha(pix->Format());
    if (pix->Format() != PF_RGBA8888) pix = ConvertPixmap(pix, PF_RGBA8888);
    // Flag 2 asks for alpha; a picture without its own gets it from its brightness.
    if ((tex->flags & 2) && !own_alpha) pix = TTexture::ApplyAlpha(pix);
    // Pure black is the mask colour.
    if (tex->flags & 4) pix = MaskPixmap(pix, 0, 0, 0);
    return tex;
}

} // namespace

void TTexture::SetNameRelease(NameRelease release)
{
    g_release = release;
}

// ---- files ----------------------------------------------------------------------

int TTexture::FileFind(std::string& file, const std::string& model_dir)
{
    // The name is tried as given, then its last part in the model's folder, then that part in the
    // data folder: for a/b/t.png these are a/b/t.png, the model folder's t.png and t.png. The
    // caller's string is changed only on success.
    const std::string name = FixPath(file);
    if (!name.empty() && Exists(OpenPath(name))) {
        file = name;
        return 1;
    }
    const size_t slash = name.rfind('/');
    const std::string bare = slash == std::string::npos ? name : name.substr(slash + 1);
    if (!bare.empty()) {
        if (!model_dir.empty()) {
            std::string dir = FixPath(model_dir);
            if (dir.back() != '/') dir += '/';
            if (Exists(OpenPath(dir + bare))) {
                file = dir + bare;
                return 1;
            }
        }
        if (Exists(gAppLoc + bare)) {
            file = bare;
            return 1;
        }
    }
    AppLog("ERROR: Cannot find texture: " + bare);
    ReportMissingLookup(TMissingKind::File, name);
    return 0;
}

std::string TTexture::FileAbs(const std::string& file)
{
    // The empty name yields the data folder itself, where OpenPath would return it empty.
    const std::string name = FixPath(file);
    if (IsUrl(name) || (!name.empty() && name[0] == '/')) return name;
    return gAppLoc + name;
}

// ---- filters ----------------------------------------------------------------------

int TTexture::ClearTextureFilters()
{
    filter_list.clear();
    return 0;
}

int TTexture::TextureFilter(const std::string& text, int f)
{
    filter_list.push_back({text, f});
    return 0;
}

int TTexture::FilterFlags()
{
    // Every rule whose text occurs anywhere in the name applies. Rules can add bits but not remove
    // them: flags 1 with a rule of 8 become 9.
    for (const TTextureFilter& rule : filter_list)
        if (file.find(rule.text) != std::string::npos) flags |= rule.flags;
    return 0;
}

// ---- pixmaps --------------------------------------------------------------------------

int TTexture::Pow2Size(int n)
{
    // Rounds up, so no detail is lost: 100 gives 128, 64 stays 64, and anything up to 1 gives 1.
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

PixmapPtr TTexture::AdjustPixmap(const PixmapPtr& pix)
{
    const int w = Pow2Size(pix->Width()), h = Pow2Size(pix->Height());
    // Handing back the same object is something PrepareFrame and PrepareCube rely on to see
    // whether they still need a copy.
    if (w == pix->Width() && h == pix->Height()) return pix;
    return ResizePixmap(pix, w, h);
}

// The new alpha is the mean of the three colours: pure red (255, 0, 0) gets 85, white 255 and
// black 0. The source keeps its pixels, since the result is a new pixmap.
PixmapPtr TTexture::ApplyAlpha(const PixmapPtr& pix)
{
    const PixmapPtr src = pix->Format() == PF_RGBA8888 ? pix : ConvertPixmap(pix, PF_RGBA8888);
    PixmapPtr out = CreatePixmap(src->Width(), src->Height(), PF_RGBA8888, 4);
    for (int y = 0; y < src->Height(); ++y) {
        // Row starts are fetched anew for each line, as a window into a larger picture has gaps
        // between its rows.
        const uint8_t* s = src->PixelPtr(0, y);
        uint8_t* d = out->PixelPtr(0, y);
        for (int x = 0; x < src->Width(); ++x, s += 4, d += 4) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = static_cast<uint8_t>((s[0] + s[1] + s[2]) / 3);
        }
    }
    return out;
}

// ---- preparing what the renderer uploads ------------------------------------------------

void TTexture::PrepareFrame(const PixmapPtr& frame)
{
    // Called once per frame, in frame order, since each call appends one entry to images. Width
    // and height are those of the adjusted frame, not of the source file.
    PixmapPtr base = AdjustPixmap(frame);
    if (base == frame) base = CopyPixmap(frame);   // its own pixels, rows packed
    width = base->Width();
    height = base->Height();
    TTextureImage img;
    img.target = TEX_TARGET_2D;
    img.levels.push_back(base);
    int level = 0;
    if (flags & 8) {
        int w = width, h = height;
        PixmapPtr cur = base;
        // Each side is halved until both are 1: an 8 by 2 frame adds 4 by 1, 2 by 1 and 1 by 1, so
        // no_mipmaps becomes 3, the base not counted.
        while (w > 1 || h > 1) {
            if (w > 1) w /= 2;
            if (h > 1) h /= 2;
            cur = ResizePixmap(cur, w, h);
            img.levels.push_back(cur);
            ++level;
        }
    }
    no_mipmaps = level;
    images.push_back(std::move(img));
    upload_pending = true;
}

// The six faces lie side by side in the strip, in the order of kCubeFaceTargets. Cube maps get
// just their base level, whatever the flags say.
void TTexture::PrepareCube(const PixmapPtr& strip, int face_w)
{
    no_frames = 1;
    gltex.assign(1, 0);
    images.clear();
    const int h = strip->Height();
    for (int i = 0; i < 6; ++i) {
        // A strip narrower than six pixels has a face width of 0 and gets blank faces, so six
        // images exist in any case.
        PixmapPtr face = face_w > 0 ? PixmapWindow(strip, i * face_w, 0, face_w, h) : Blank(1, h);
        PixmapPtr base = AdjustPixmap(face);
        if (base == face) base = CopyPixmap(face);
        width = base->Width();
        height = base->Height();
        images.push_back({kCubeFaceTargets[size_t(i)], {base}});
    }
    no_mipmaps = 0;
    upload_pending = true;
}

// ---- making ---------------------------------------------------------------------------------

TexturePtr TTexture::CreateTexture(int w, int h, int f, int frames, TexturePtr tex)
{
    if (f & 128) return CreateCubeMapTexture(w, h, f, tex);
    // Only a texture made here is added to the list; one passed in is filled again where it is.
    if (!tex) {
        tex = std::make_shared<TTexture>();
        tex_list.push_back(tex);
    }
    w = std::max(1, w);
    h = std::max(1, h);
    frames = std::max(1, frames);
    // All frames share one wide pixmap: three frames of 64 make it 192 wide, and frame 1 starts at
    // column 64.
    tex->pixmap = Blank(w * frames, h);
    tex->flags = f;
    tex->no_frames = frames;
    tex->gltex.assign(size_t(frames), 0);
    tex->images.clear();
    for (int i = 0; i < frames; ++i) tex->PrepareFrame(PixmapWindow(tex->pixmap, i * w, 0, w, h));
    return tex;
}

TexturePtr TTexture::FromPixmap(const PixmapPtr& source, int f)
{
    // Cube maps are refused here, as is an empty picture.
    if (!source || source->Width() <= 0 || source->Height() <= 0 || (f & 128)) return nullptr;
    const bool own_alpha = FormatHasAlpha(source->Format());
    // Either way the texture gets pixels of its own, so later changes to the source do not reach
    // it.
    PixmapPtr pix = source->Format() == PF_RGBA8888 ? CopyPixmap(source) : ConvertPixmap(source, PF_RGBA8888);
    if ((f & 2) && !own_alpha) pix = ApplyAlpha(pix);
    if (f & 4) pix = MaskPixmap(pix, 0, 0, 0);
    auto tex = std::make_shared<TTexture>();
    tex_list.push_back(tex);
    tex->flags = f;
    tex->pixmap = pix;
    tex->no_frames = 1;
    tex->gltex.assign(1, 0);
    tex->images.clear();
    tex->PrepareFrame(pix);
    return tex;
}

TexturePtr TTexture::LoadTexture(const std::string& file, int f, TexturePtr tex, const std::string& model_dir)
{
    // A frame size of 0 stands for the whole picture.
    return LoadAnimTexture(file, f, 0, 0, 0, 1, std::move(tex), model_dir);
}

TexturePtr TTexture::LoadAnimTexture(const std::string& file, int f, int frame_w, int frame_h, int first_frame,
                                     int frame_count, TexturePtr tex, const std::string& model_dir)
{
    if (f & 128) return LoadCubeMapTexture(file, f, std::move(tex), model_dir);
    PixmapPtr pix;
    TexturePtr t = FindAndRead(file, f, std::move(tex), model_dir, pix);
    // A cached texture is returned as it is, with the frames it was made with.
    if (!t || !pix) return t;

    t->pixmap = pix;
    const int pw = pix->Width(), ph = pix->Height();
    const int fw = frame_w > 0 ? frame_w : pw;
    const int fh = frame_h > 0 ? frame_h : ph;
    const int count = std::max(1, frame_count);
    const int first = std::max(0, first_frame);
    t->no_frames = count;
    t->gltex.assign(size_t(count), 0);
    t->images.clear();

    const int across = pw / fw, down = ph / fh;
    int col = 0, row = 0;
    if (across > 0 && down > 0) {
        // Frames are counted row by row: with four across, first frame 6 starts at column 2 of row
        // 1. The row wraps at the bottom, so the start lies inside the picture.
        col = first % across;
        row = (first / across) % down;
    }
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        PixmapPtr frame;
        if (across > 0 && down > 0 && row < down) {
            frame = PixmapWindow(pix, col * fw, row * fh, fw, fh);
        } else {
            // Frames past the last row are still created, so the texture has as many frames as
            // were asked for and frame numbers stay valid. A picture smaller than one frame ends
            // up here for all of them.
            frame = Blank(fw, fh);
            ++missing;
        }
        if (++col >= across) {
            col = 0;
            ++row;
        }
        t->PrepareFrame(frame);
    }
    if (missing)
        AppLog("Texture " + t->file + ": " + std::to_string(missing) + " of " + std::to_string(count) +
               " frames lie outside the image and stay transparent");
    return t;
}

TexturePtr TTexture::CreateCubeMapTexture(int w, int h, int f, TexturePtr tex)
{
    if (!tex) {
        tex = std::make_shared<TTexture>();
        tex_list.push_back(tex);
    }
    // Raised before the multiplication, so that each face is at least one pixel wide.
    w = std::max(1, w);
    tex->flags = f;
    tex->pixmap = Blank(w * 6, h);
    tex->PrepareCube(tex->pixmap, w);
    return tex;
}

TexturePtr TTexture::LoadCubeMapTexture(const std::string& file, int f, TexturePtr tex, const std::string& model_dir)
{
    PixmapPtr pix;
    TexturePtr t = FindAndRead(file, f, std::move(tex), model_dir, pix);
    if (!t || !pix) return t;
    t->pixmap = pix;
    // The division drops the remainder: a strip 387 wide gives faces of 64 and leaves three
    // columns unused.
    t->PrepareCube(pix, pix->Width() / 6);
    return t;
}

TexturePtr TTexture::GetBrushTexture(const BrushPtr& brush, int index)
{
    if (!brush || index < 0 || index > 7) return nullptr;
    return brush->tex[size_t(index)];
}

// ---- settings and life ----------------------------------------------------------------------

int TTexture::FreeTexture()
{
    // Takes away the list's reference only; a brush that still holds the texture keeps an object
    // without images or names.
    tex_list.remove_if([this](const TexturePtr& t) { return t.get() == this; });
    pixmap.reset();
    cube_pixmap.fill(nullptr);
    images.clear();
    upload_pending = false;
    ReleaseNames(gltex);
    // With the names gone, a second call has nothing to release.
    gltex.clear();
    return 0;
}

int TTexture::ScaleTexture(float u, float v)
{
    // The reciprocal is stored, because a texture drawn twice as large needs its coordinates
    // halved: 2 becomes 0.5. Neither value may be 0.
    u_scale = 1.0f / u;
    v_scale = 1.0f / v;
    return 0;
}

int TTexture::PositionTexture(float u, float v)
{
    // Shifting the picture one way means moving the coordinates the other way, hence the sign.
    u_pos = -u;
    v_pos = -v;
    return 0;
}

int TTexture::MipmapWidth(int level) const
{
    return (level >= 0 && level <= no_mipmaps) ? width / (level + 1) : 0;
}

int TTexture::MipmapHeight(int level) const
{
    return (level >= 0 && level <= no_mipmaps) ? height / (level + 1) : 0;
}

TexturePtr TTexture::TexInList()
{
    // Placement and blending count as well as the file, so a texture scaled after loading no
    // longer matches a fresh one and is not shared with it. The result can be this texture itself.
    for (const TexturePtr& t : tex_list) {
        if (t->file == file && t->flags == flags && t->blend == blend && t->u_scale == u_scale &&
            t->v_scale == v_scale && t->u_pos == u_pos && t->v_pos == v_pos && t->angle == angle &&
            t->file_size == file_size && t->file_mtime_ns == file_mtime_ns)
            return t;
    }
    return nullptr;
}

} // namespace e3d
