// The 2D drawing layer on OpenGL 1.x (fixed function, immediate mode).
#include "platform/draw2d.h"

#include "platform/font_internal.h"
#include "platform/graphics.h"
#include "platform/image_internal.h"
#include "platform/internal.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace {

using platform_internal::HaveGL;

TDrawState g_s;
// Setters leave OpenGL alone while this is true, because ApplyAll will apply their values before
// the next drawing call.
bool g_dirty = true;      // OpenGL state must be set up again before drawing
int g_appliedW = -1, g_appliedH = -1;   // drawable size the state was set up for
int g_pushDepth = 0;

// The transform of the current state.
struct Transform {
    // A local point (x, y) maps to (x * ix + y * iy, x * jx + y * jy).
    float ix = 1, iy = 0, jx = 0, jy = 1;
    bool plain = true;    // no rotation, unit scale
};
Transform g_t;

// Derives g_t from the rotation and scale in g_s, so it must run after either changes. Scale is
// applied before rotation: at 90 degrees with scale (2, 1) the point (1, 0) lands on (0, 2), which
// is clockwise on screen because y grows downwards.
void UpdateTransform()
{
    float rad = g_s.rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    g_t.ix = c * g_s.scaleX;
    g_t.iy = -s * g_s.scaleY;
    g_t.jx = s * g_s.scaleX;
    g_t.jy = c * g_s.scaleY;
    g_t.plain = g_s.rotation == 0 && g_s.scaleX == 1 && g_s.scaleY == 1;
}

// Rotates and scales around the local origin and moves the result to (tx, ty) afterwards. The
// offset itself is therefore not scaled.
inline void Vertex(float px, float py, float tx, float ty)
{
    glVertex2f(px * g_t.ix + py * g_t.iy + tx, px * g_t.jx + py * g_t.jy + ty);
}

void ApplyScissor()
{
    auto lb = platform_internal::CurrentLetterbox();
    float x0 = lb.offsetX + g_s.vx * lb.scale, y0 = lb.offsetY + g_s.vy * lb.scale;
    int x = int(std::lround(x0)), y = int(std::lround(y0));
    int w = std::max(0, int(std::lround(g_s.vw * lb.scale)));
    int h = std::max(0, int(std::lround(g_s.vh * lb.scale)));
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom. In a drawable 1200 high, at scale 2 with no offset, a
    // viewport at y 10 and height 100 becomes y 20 and height 200, so its lower edge is at 1200 -
    // 20 - 200 = 980.
    glScissor(x, lb.drawableH - y - h, w, h);
}

// Sets every piece of OpenGL state the 2D calls rely on, not just what differs, since other
// renderers may have left anything behind. Blending, alpha test and colour are left to Begin.
void ApplyAll()
{
    auto lb = platform_internal::CurrentLetterbox();
    g_appliedW = lb.drawableW;
    g_appliedH = lb.drawableH;
    int w = GraphicsWidth(), h = GraphicsHeight();
    glViewport(int(lb.offsetX), int(lb.drawableH - lb.offsetY - h * lb.scale), int(std::lround(w * lb.scale)),
               int(std::lround(h * lb.scale)));
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Puts (0, 0) at the top left with y growing downwards, in units of the logical screen size.
    // The viewport above does the scaling to drawable pixels.
    glOrtho(0, w, h, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (GLEW_VERSION_1_3) {
        // Texture layers the 3D renderer may have left switched on.
        GLint units = 1;
        glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
        // Counts down to unit 1 and leaves unit 0 active below, because all texture calls in the
        // 2D code act on the active unit.
        for (GLint u = std::min<GLint>(units, 8) - 1; u >= 1; --u) {
            glActiveTexture(GL_TEXTURE0 + u);
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_TEXTURE_CUBE_MAP);
        }
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
        glDisable(GL_TEXTURE_CUBE_MAP);
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    if (GLEW_VERSION_1_5) glBindBuffer(GL_ARRAY_BUFFER, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Rows are packed without padding. The default alignment of 4 would skew one-byte glyph pages
    // whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glLineWidth(g_s.lineWidth);
    ApplyScissor();
    g_dirty = false;
}

// Sets up blending and colour for one drawing call; false without a window.
// Sets up the OpenGL state when it is stale (also after the drawable
// changed size behind our back, e.g. a late full-screen switch).
void Prepare()
{
    // The size comparison is needed only while the state still looks current; a dirty state is
    // rebuilt anyway.
    if (!g_dirty) {
        auto lb = platform_internal::CurrentLetterbox();
        g_dirty = lb.drawableW != g_appliedW || lb.drawableH != g_appliedH;
    }
    if (g_dirty) ApplyAll();
}

// Every drawing call starts here and draws nothing when it returns false. Blend mode and colour
// are sent each time, so a caller may change them for its own use without restoring them.
bool Begin(int blend)
{
    if (!HaveGL() || GraphicsWidth() <= 0) return false;
    Prepare();
    switch (blend) {
    case MASKBLEND:
        // No blending: pixels with at least half alpha are written in full and the rest are
        // dropped.
        glDisable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, 0.5f);
        break;
    case SOLIDBLEND:
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
        break;
    case LIGHTBLEND:
        glEnable(GL_BLEND);
        // Adds the source, weighted by its alpha, to what is there, so it can only brighten.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDisable(GL_ALPHA_TEST);
        break;
    case SHADEBLEND:
        glEnable(GL_BLEND);
        // Multiplies the screen by the source colour: 0.5 over 0.8 gives 0.4. Source alpha has no
        // effect on the colour.
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        glDisable(GL_ALPHA_TEST);
        break;
    default:   // ALPHABLEND
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_ALPHA_TEST);
        break;
    }
    // SetColor stores any integer, so the clamp must come before the narrowing; otherwise 300
    // would wrap to 44. An alpha of 0.5 becomes 128.
    glColor4ub(GLubyte(std::clamp(g_s.r, 0, 255)), GLubyte(std::clamp(g_s.g, 0, 255)),
               GLubyte(std::clamp(g_s.b, 0, 255)), GLubyte(std::lround(std::clamp(g_s.alpha, 0.f, 1.f) * 255)));
    return true;
}

// Acts on the texture bound at the moment, so bind first. Clamping to the edge keeps smooth
// filtering from mixing in colours of the opposite border.
void SetFilter(bool smooth, bool mipmapped)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? (smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                              : (smooth ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Upload(const PixmapPtr& pix, GLenum format, bool mipmapped)
{
    int bpp = BytesPerPixel(pix->Format());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The row length is counted in pixels, not bytes: a pitch of 408 with 4 bytes per pixel gives
    // 102. This lets pixmaps with padded rows upload without a copy.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pix->Pitch() / bpp);
    // Must be set before glTexImage2D, since the mipmaps are generated when the base level is
    // loaded.
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_ALPHA ? GL_ALPHA8 : GL_RGBA8, pix->Width(), pix->Height(), 0, format,
                 GL_UNSIGNED_BYTE, pix->PixelPtr());
    // Back to the default, or the next upload that relies on it would read its rows at the wrong
    // distance.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Binds the frame's texture, uploading it first when needed.
bool BindFrame(const ImagePtr& img, int frame)
{
    if (frame < 0 || frame >= img->Frames()) return false;
    auto* gpu = img->gpu();
    int gen = platform_internal::ContextGeneration();
    if (gpu->generation != gen) {
        // Textures of an earlier context are gone with it.
        std::fill(gpu->textures.begin(), gpu->textures.end(), 0u);
        std::fill(gpu->dirty.begin(), gpu->dirty.end(), true);
        gpu->generation = gen;
    }
    GLuint& tex = gpu->textures[frame];
    bool mip = (img->Flags() & MIPMAPPEDIMAGE) != 0;
    if (!tex) glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    if (gpu->dirty[frame]) {
        // Filtering is stored in the texture object, so it is set along with the pixels and not at
        // each bind.
        SetFilter((img->Flags() & FILTEREDIMAGE) != 0, mip);
        Upload(img->Pixmap(frame), GL_RGBA, mip);
        gpu->dirty[frame] = false;
    }
    glEnable(GL_TEXTURE_2D);
    return true;
}

// Draws the image quad whose local corners are (x0, y0) and (x1, y1) with
// texture coordinates (u0, v0)..(u1, v1), placed at (tx, ty).
void TexturedQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, float tx,
                  float ty)
{
    // The corners go round the quad from (x0, y0). Rotation and scale act on these local corners,
    // so the point that stays fixed is wherever the caller put (0, 0), normally the handle.
    glBegin(GL_QUADS);
    glTexCoord2f(u0, v0);
    Vertex(x0, y0, tx, ty);
    glTexCoord2f(u1, v0);
    Vertex(x1, y0, tx, ty);
    glTexCoord2f(u1, v1);
    Vertex(x1, y1, tx, ty);
    glTexCoord2f(u0, v1);
    Vertex(x0, y1, tx, ty);
    glEnd();
}

void Untextured() { glDisable(GL_TEXTURE_2D); }

FontPtr CurrentFont() { return g_s.font ? g_s.font : DefaultImageFont(); }

bool BindGlyphPage(TGlyphPage& page)
{
    // Texture names die with their context. A page from an earlier one gets a new name and a full
    // upload, as image frames do.
    int gen = platform_internal::ContextGeneration();
    if (page.generation != gen) {
        page.texture = 0;
        page.dirty = true;
        page.generation = gen;
    }
    if (!page.texture) glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    if (page.dirty) {
        SetFilter(true, false);
        // An alpha-only texture carries no colour of its own; with GL_MODULATE the text takes the
        // current drawing colour and the page supplies the coverage.
        Upload(page.pix, GL_ALPHA, false);
        page.dirty = false;
    }
    glEnable(GL_TEXTURE_2D);
    return true;
}

} // namespace

namespace platform_internal {

void ReleaseTextures(const std::vector<unsigned>& textures, int generation)
{
    // Names from an earlier context are already gone, and the same numbers may now belong to new
    // textures, so deleting them would hit the wrong ones.
    if (!HaveGL() || generation != ContextGeneration()) return;
    for (unsigned t : textures)
        if (t) glDeleteTextures(1, &t);
}

// Resets the viewport to the new full size and forces a full setup at the next draw. Colour, font,
// transform and the rest of the state are kept.
void GraphicsChanged()
{
    g_s.vx = 0;
    g_s.vy = 0;
    g_s.vw = GraphicsWidth();
    g_s.vh = GraphicsHeight();
    g_dirty = true;
}

} // namespace platform_internal

// --- State ---------------------------------------------------------------------------

void SetColor(int r, int g, int b)
{
    g_s.r = r;
    g_s.g = g;
    g_s.b = b;
}

void GetColor(int& r, int& g, int& b)
{
    r = g_s.r;
    g = g_s.g;
    b = g_s.b;
}

void SetAlpha(float alpha) { g_s.alpha = alpha; }
float GetAlpha() { return g_s.alpha; }
void SetBlend(int blend) { g_s.blend = blend; }
int GetBlend() { return g_s.blend; }

void SetClsColor(int r, int g, int b)
{
    g_s.clsR = r;
    g_s.clsG = g;
    g_s.clsB = b;
}

void GetClsColor(int& r, int& g, int& b)
{
    r = g_s.clsR;
    g = g_s.clsG;
    b = g_s.clsB;
}

void SetViewport(int x, int y, int w, int h)
{
    g_s.vx = x;
    g_s.vy = y;
    g_s.vw = std::max(0, w);
    g_s.vh = std::max(0, h);
    // When the state is dirty, the new rectangle is simply stored and ApplyAll sets it later. The
    // viewport only clips; it does not move the origin.
    if (HaveGL() && !g_dirty) ApplyScissor();
}

void GetViewport(int& x, int& y, int& w, int& h)
{
    x = g_s.vx;
    y = g_s.vy;
    w = g_s.vw;
    h = g_s.vh;
}

void SetOrigin(float x, float y)
{
    g_s.originX = x;
    g_s.originY = y;
}

void GetOrigin(float& x, float& y)
{
    x = g_s.originX;
    y = g_s.originY;
}

void SetHandle(float x, float y)
{
    g_s.handleX = x;
    g_s.handleY = y;
}

void GetHandle(float& x, float& y)
{
    x = g_s.handleX;
    y = g_s.handleY;
}

void SetRotation(float degrees)
{
    g_s.rotation = degrees;
    UpdateTransform();
}

float GetRotation() { return g_s.rotation; }

void SetScale(float sx, float sy)
{
    g_s.scaleX = sx;
    g_s.scaleY = sy;
    UpdateTransform();
}

void GetScale(float& sx, float& sy)
{
    sx = g_s.scaleX;
    sy = g_s.scaleY;
}

// Changes all three values with one recomputation of the transform.
void SetTransform(float degrees, float sx, float sy)
{
    g_s.rotation = degrees;
    g_s.scaleX = sx;
    g_s.scaleY = sy;
    UpdateTransform();
}

void SetLineWidth(float width)
{
    g_s.lineWidth = width;
    if (HaveGL() && !g_dirty) glLineWidth(width);
}

float GetLineWidth() { return g_s.lineWidth; }
void SetImageFont(const FontPtr& font) { g_s.font = font; }
FontPtr GetImageFont() { return g_s.font; }

TDrawState GetDrawState() { return g_s; }

void SetDrawState(const TDrawState& s)
{
    g_s = s;
    // g_t is not part of TDrawState, so it must be derived again from the restored values.
    UpdateTransform();
    if (HaveGL() && !g_dirty) {
        ApplyScissor();
        glLineWidth(g_s.lineWidth);
    }
}

void ResetDrawState()
{
    TDrawState s;
    // A fresh TDrawState does not know the screen size, so the viewport is filled in before it is
    // applied.
    s.vw = GraphicsWidth();
    s.vh = GraphicsHeight();
    SetDrawState(s);
}

// --- Drawing -----------------------------------------------------------------------------

void Cls()
{
    if (!HaveGL() || GraphicsWidth() <= 0) return;
    Prepare();
    // glClear obeys the scissor, so it is turned off to clear the whole drawable, including any
    // borders around the picture, and the viewport's clipping is set again afterwards.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(g_s.clsR / 255.0f, g_s.clsG / 255.0f, g_s.clsB / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ApplyScissor();
}

void Plot(float x, float y)
{
    if (!Begin(g_s.blend)) return;
    Untextured();
    glBegin(GL_POINTS);
    // The half pixel aims at the pixel's centre, so rounding can't push the point to a neighbour.
    // Handle, rotation and scale are not applied here.
    glVertex2f(x + g_s.originX + 0.5f, y + g_s.originY + 0.5f);
    glEnd();
}

void DrawLine(float x, float y, float x2, float y2, bool lastPixel)
{
    if (!Begin(g_s.blend)) return;
    Untextured();
    // The first point becomes the local origin and the second is taken relative to it, so rotation
    // turns the line around its start, shifted by the handle. A line from (10, 10) to (20, 10) has
    // local ends (0, 0) and (10, 0).
    float tx = x + g_s.originX + 0.5f, ty = y + g_s.originY + 0.5f;
    float ax = -g_s.handleX, ay = -g_s.handleY;
    float bx = x2 - x - g_s.handleX, by = y2 - y - g_s.handleY;
    glBegin(GL_LINES);
    Vertex(ax, ay, tx, ty);
    Vertex(bx, by, tx, ty);
    glEnd();
    // OpenGL's line rule leaves out the final pixel, so it is drawn as a separate point when
    // wanted.
    if (lastPixel) {
        glBegin(GL_POINTS);
        Vertex(bx, by, tx, ty);
        glEnd();
    }
}

void DrawRect(float x, float y, float w, float h)
{
    if (!Begin(g_s.blend)) return;
    Untextured();
    float tx = x + g_s.originX, ty = y + g_s.originY;
    float x0 = -g_s.handleX, y0 = -g_s.handleY;
    glBegin(GL_QUADS);
    Vertex(x0, y0, tx, ty);
    Vertex(x0 + w, y0, tx, ty);
    Vertex(x0 + w, y0 + h, tx, ty);
    Vertex(x0, y0 + h, tx, ty);
    glEnd();
}

void DrawOval(float x, float y, float w, float h)
{
    if (!Begin(g_s.blend)) return;
    Untextured();
    float tx = x + g_s.originX, ty = y + g_s.originY;
    float rx = w / 2, ry = h / 2;
    float cx = rx - g_s.handleX, cy = ry - g_s.handleY;
    // The size on screen sets the number of segments, with fabs because a scale may be negative. A
    // circle 100 wide at scale 1 has radius 50 and gets 100 segments; the clamp keeps it within 12
    // to 256.
    float r = std::max(std::fabs(rx * g_s.scaleX), std::fabs(ry * g_s.scaleY));
    int segments = std::clamp(int(r * 2), 12, 256);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(cx, cy, tx, ty);
    // Runs one step past the last segment, which repeats the first rim point and closes the fan.
    for (int i = 0; i <= segments; ++i) {
        float a = i * 2 * 3.14159265358979f / segments;
        Vertex(cx + rx * std::cos(a), cy + ry * std::sin(a), tx, ty);
    }
    glEnd();
}

void DrawPoly(const float* xy, int points)
{
    // points counts x/y pairs, so xy must hold twice as many floats. OpenGL fills GL_POLYGON
    // correctly for convex shapes only.
    if (!xy || points < 3 || !Begin(g_s.blend)) return;
    Untextured();
    glBegin(GL_POLYGON);
    for (int i = 0; i < points; ++i)
        Vertex(xy[i * 2] - g_s.handleX, xy[i * 2 + 1] - g_s.handleY, g_s.originX, g_s.originY);
    glEnd();
}

void DrawImage(const ImagePtr& img, float x, float y, int frame)
{
    // Begin comes before BindFrame because a state rebuild selects texture unit 0, where the bind
    // has to land. Images use their own handle, not the one from SetHandle.
    if (!img || !Begin(g_s.blend) || !BindFrame(img, frame)) return;
    float x0 = -img->HandleX(), y0 = -img->HandleY();
    TexturedQuad(x0, y0, x0 + img->Width(), y0 + img->Height(), 0, 0, 1, 1, x + g_s.originX, y + g_s.originY);
}

void DrawImageRect(const ImagePtr& img, float x, float y, float w, float h, int frame)
{
    if (!img || !Begin(g_s.blend) || !BindFrame(img, frame)) return;
    // The handle scales with the drawn size to stay at the same spot of the picture: handle 32 in
    // an image 64 wide, drawn 128 wide, becomes 64.
    float x0 = -img->HandleX() * w / img->Width(), y0 = -img->HandleY() * h / img->Height();
    TexturedQuad(x0, y0, x0 + w, y0 + h, 0, 0, 1, 1, x + g_s.originX, y + g_s.originY);
}

void DrawSubImageRect(const ImagePtr& img, float x, float y, float w, float h, float sx, float sy, float sw,
                      float sh, float hx, float hy, int frame)
{
    if (!img || !Begin(g_s.blend) || !BindFrame(img, frame)) return;
    float iw = float(img->Width()), ih = float(img->Height());
    // Source pixels become fractions of the image: sx 16 and sw 32 in a width of 64 give 0.25 to
    // 0.75. The handle hx, hy is in units of the target rectangle and replaces the image's own.
    TexturedQuad(-hx, -hy, w - hx, h - hy, sx / iw, sy / ih, (sx + sw) / iw, (sy + sh) / ih, x + g_s.originX,
                 y + g_s.originY);
}

void TileImage(const ImagePtr& img, float x, float y, int frame)
{
    // A zero width or height would make fmod meaningless and keep the loops below from advancing.
    if (!img || img->Width() <= 0 || img->Height() <= 0 || !Begin(g_s.blend) || !BindFrame(img, frame)) return;
    float w = float(img->Width()), h = float(img->Height());
    float ox = x + g_s.originX - img->HandleX(), oy = y + g_s.originY - img->HandleY();
    float startX = g_s.vx + std::fmod(ox - g_s.vx, w);
    float startY = g_s.vy + std::fmod(oy - g_s.vy, h);
    // fmod keeps the sign of its first argument, so a positive remainder has to go back one tile
    // to cover the edge. With offset 100, viewport 0 and width 64 the remainder 36 becomes -28,
    // and tiles start at -28, 36, 100 and so on.
    if (startX > g_s.vx) startX -= w;
    if (startY > g_s.vy) startY -= h;
    Transform saved = g_t;
    // Tiles ignore rotation and scale, which would turn each one around its own corner and break
    // the joins. The user's transform returns after the loop.
    g_t = Transform();
    for (float ty = startY; ty < g_s.vy + g_s.vh; ty += h)
        for (float tx = startX; tx < g_s.vx + g_s.vw; tx += w) TexturedQuad(0, 0, w, h, 0, 0, 1, 1, tx, ty);
    g_t = saved;
}

void DrawPixmap(const PixmapPtr& pix, int x, int y)
{
    if (!pix || pix->Width() <= 0 || pix->Height() <= 0 || !Begin(SOLIDBLEND)) return;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    SetFilter(false, false);
    Upload(pix->Format() == PF_RGBA8888 ? pix : ConvertPixmap(pix, PF_RGBA8888), GL_RGBA, false);
    glEnable(GL_TEXTURE_2D);
    // Replaces the colour set by Begin, since the texture is multiplied by it; white leaves the
    // pixels unchanged. Origin, handle, rotation and scale are not applied either, but the
    // viewport still clips.
    glColor4ub(255, 255, 255, 255);
    Transform saved = g_t;
    g_t = Transform();
    TexturedQuad(0, 0, float(pix->Width()), float(pix->Height()), 0, 0, 1, 1, float(x), float(y));
    g_t = saved;
    // The texture lives for this one call, so drawing the same pixmap every frame uploads it every
    // frame.
    glDeleteTextures(1, &tex);
}

void DrawText(std::string_view text, float x, float y)
{
    FontPtr font = CurrentFont();
    if (!font || text.empty() || !Begin(g_s.blend)) return;
    auto* impl = font->impl();
    float tx = x + g_s.originX, ty = y + g_s.originY;
    if (g_t.plain) {
        // Whole pixels keep unscaled text crisp.
        tx = std::floor(tx + 0.5f);
        ty = std::floor(ty + 0.5f);
    }
    // Glyphs first (this may add atlas pages), then the quads page by page.
    std::u32string cps = DecodeUtf8Lenient(text);
    std::vector<const TGlyph*> glyphs;
    glyphs.reserve(cps.size());
    // The pointers are held while further glyphs are looked up, so the font must not move a glyph
    // it has already handed out.
    for (char32_t cp : cps) glyphs.push_back(&impl->Glyph(cp));
    for (int page = 0; page < static_cast<int>(impl->pages.size()); ++page) {
        bool bound = false;
        float pen = -g_s.handleX;
        for (const TGlyph* g : glyphs) {
            if (g->page == page) {
                // A texture can't be bound between glBegin and glEnd, hence one batch per page.
                // Pages that hold none of the text's glyphs are never bound.
                if (!bound) {
                    BindGlyphPage(impl->pages[page]);
                    glBegin(GL_QUADS);
                    bound = true;
                }
                float x0 = pen + g->left, y0 = impl->ascent - g->top - g_s.handleY;
                // One factor serves both axes, which is right only as long as pages are square.
                const float inv = 1.0f / float(impl->pages[page].pix->Width());
                float u0 = g->x * inv, v0 = g->y * inv, u1 = (g->x + g->w) * inv, v1 = (g->y + g->h) * inv;
                glTexCoord2f(u0, v0);
                Vertex(x0, y0, tx, ty);
                glTexCoord2f(u1, v0);
                Vertex(x0 + g->w, y0, tx, ty);
                glTexCoord2f(u1, v1);
                Vertex(x0 + g->w, y0 + g->h, tx, ty);
                glTexCoord2f(u0, v1);
                Vertex(x0, y0 + g->h, tx, ty);
            }
            // The pen moves for glyphs of other pages too, so each pass finds the same positions.
            // If three glyphs advance by 8 and the middle one is on another page, that page's pass
            // still draws it at 8.
            pen += g->advance;
        }
        if (bound) glEnd();
    }
}

int TextWidth(std::string_view text) { return TextWidth(g_s.font, text); }

int TextHeight(std::string_view) { return TextHeight(g_s.font); }

// --- Reading the back buffer -----------------------------------------------------------------

PixmapPtr GrabPixmap(int x, int y, int w, int h)
{
    if (!HaveGL() || w <= 0 || h <= 0) return nullptr;
    Prepare();
    auto lb = platform_internal::CurrentLetterbox();
    // The requested rectangle in drawable pixels, clipped to the drawable.
    int pw = int(std::lround(w * lb.scale)), ph = int(std::lround(h * lb.scale));
    int px = int(std::lround(lb.offsetX + x * lb.scale)), py = int(std::lround(lb.offsetY + y * lb.scale));
    auto raw = CreatePixmap(pw, ph, PF_RGBA8888, 1);
    // Parts of the rectangle outside the drawable are never read and keep this fill.
    raw->ClearPixels(0xFF000000u);
    int cx0 = std::max(px, 0), cy0 = std::max(py, 0);
    int cx1 = std::min(px + pw, lb.drawableW), cy1 = std::min(py + ph, lb.drawableH);
    if (cx1 > cx0 && cy1 > cy0) {
        int cw = cx1 - cx0, ch = cy1 - cy0;
        auto tmp = CreatePixmap(cw, ch, PF_RGBA8888, 1);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        // Rows count from the bottom here as well: with a drawable 600 high and a lower edge at
        // 200, reading starts at row 400.
        glReadPixels(cx0, lb.drawableH - cy1, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, tmp->PixelPtr());
        for (int row = 0; row < ch; ++row) {
            // The rows arrive bottom first, so they are taken in reverse. The target offset allows
            // for clipping: a rectangle starting at -5 has its first real pixel in column 5.
            const uint8_t* src = tmp->PixelPtr(0, ch - 1 - row);
            uint8_t* dst = raw->PixelPtr(cx0 - px, cy0 - py + row);
            for (int i = 0; i < cw; ++i) {
                dst[i * 4] = src[i * 4];
                dst[i * 4 + 1] = src[i * 4 + 1];
                dst[i * 4 + 2] = src[i * 4 + 2];
                // The back buffer's alpha says nothing useful about the picture, so the copy is
                // made opaque.
                dst[i * 4 + 3] = 255;
            }
        }
    }
    // The caller gets the size asked for whatever the window's scale. At scale 1.5, 100 x 50 is
    // read as 150 x 75 and resized back.
    if (pw != w || ph != h) return ResizePixmap(raw, w, h);
    return raw;
}

void GrabImage(const ImagePtr& img, int x, int y, int frame)
{
    if (!img || frame < 0 || frame >= img->Frames()) return;
    PixmapPtr pix = GrabPixmap(x, y, img->Width(), img->Height());
    if (!pix) return;
    if (img->Flags() & MASKEDIMAGE) {
        int r, g, b;
        GetMaskColor(r, g, b);
        // Going through RGB888 drops the opaque alpha of the grab before the mask colour is
        // applied.
        pix = MaskPixmap(ConvertPixmap(pix, PF_RGB888), r, g, b);
    }
    img->SetPixmap(frame, pix);
}

uint32_t GetScreenPixel(int x, int y)
{
    // Each call reads back from the graphics card, which makes the pipeline finish first; for many
    // pixels one GrabPixmap is much cheaper. Without a window the result is 0.
    PixmapPtr p = GrabPixmap(x, y, 1, 1);
    return p ? p->ReadPixel(0, 0) : 0;
}

// --- Sharing with the 3D renderer --------------------------------------------------------------

void Push2DState()
{
    if (!HaveGL()) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // The attribute stacks do not hold matrices, so each of the three has its own push.
    for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
        glMatrixMode(mode);
        glPushMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
    ++g_pushDepth;
}

void Pop2DState()
{
    if (!HaveGL()) return;
    // With no matching push there is nothing to restore, so the 2D state is set up from scratch
    // instead of underflowing OpenGL's stacks.
    if (g_pushDepth == 0) {
        Refresh2DState();
        return;
    }
    --g_pushDepth;
    glPopClientAttrib();
    // Comes before the matrices because it also restores the active texture unit, and the
    // GL_TEXTURE matrix stack belongs to that unit.
    glPopAttrib();
    for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE}) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    glMatrixMode(GL_MODELVIEW);
}

void Refresh2DState()
{
    // Set even without a window, so the state is rebuilt at the first draw once there is one.
    g_dirty = true;
    if (HaveGL() && GraphicsWidth() > 0) ApplyAll();
}
