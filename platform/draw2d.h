#pragma once
// The 2D drawing layer: draws images, text and shapes into the back buffer
// of the graphics window (graphics.h) with a drawing state of colour, alpha,
// blend mode, viewport, origin, handle, rotation, scale and font.
//
// Coordinates are window pixels, (0, 0) the top-left corner, x to the right,
// y down. A drawing position (x, y) becomes, for each point p of the shape
// (image pixels from its top-left corner, minus the image's handle and the
// drawing handle):  origin + (x, y) + R(rotation) * S(scale) * p.
// Nothing is drawn outside the viewport.
//
// Without a window (headless programs and tests) every state function works
// and every drawing function does nothing.
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"

#include <string_view>

// Blend modes.
enum : int {
    MASKBLEND = 1,    // pixels with alpha below 0.5 are left out
    SOLIDBLEND = 2,   // replace
    ALPHABLEND = 3,   // mix by alpha
    LIGHTBLEND = 4,   // add (by alpha)
    SHADEBLEND = 5,   // multiply
};

// --- Drawing state -------------------------------------------------------------

void SetColor(int r, int g, int b);             // 0..255 each, tints images and text
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);                     // 0..1
float GetAlpha();
void SetBlend(int blend);
int GetBlend();
void SetClsColor(int r, int g, int b);
void GetClsColor(int& r, int& g, int& b);
void SetViewport(int x, int y, int w, int h);   // clip rectangle, window pixels
void GetViewport(int& x, int& y, int& w, int& h);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetHandle(float x, float y);               // drawing handle for shapes and text
void GetHandle(float& x, float& y);
void SetRotation(float degrees);                // clockwise on screen
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetTransform(float degrees, float sx, float sy);
void SetLineWidth(float width);
float GetLineWidth();
// nullptr selects the default font.
void SetImageFont(const FontPtr& font);
FontPtr GetImageFont();

// The whole state at once (to save and restore around drawing).
struct TDrawState {
    int r = 255, g = 255, b = 255;
    int clsR = 0, clsG = 0, clsB = 0;
    float alpha = 1;
    int blend = MASKBLEND;
    int vx = 0, vy = 0, vw = 0, vh = 0;
    float originX = 0, originY = 0;
    float handleX = 0, handleY = 0;
    float rotation = 0, scaleX = 1, scaleY = 1;
    float lineWidth = 1;
    FontPtr font;
};
TDrawState GetDrawState();
void SetDrawState(const TDrawState& s);
// Back to the initial state: white, alpha 1, MASKBLEND, no transform, the
// viewport over the whole window, default font.
void ResetDrawState();

// --- Drawing ---------------------------------------------------------------------

// Clears the whole window (not only the viewport) to the clear colour.
void Cls();
void Plot(float x, float y);
// A line including its last pixel (unless lastPixel is false).
void DrawLine(float x, float y, float x2, float y2, bool lastPixel = true);
void DrawRect(float x, float y, float w, float h);       // filled
void DrawOval(float x, float y, float w, float h);       // filled, inside the rectangle
void DrawPoly(const float* xy, int points);             // filled convex polygon, x,y pairs
void DrawImage(const ImagePtr& img, float x, float y, int frame = 0);
// The image stretched to w x h.
void DrawImageRect(const ImagePtr& img, float x, float y, float w, float h, int frame = 0);
// The part (sx, sy, sw, sh) of the image drawn into (x, y, w, h); (hx, hy) is
// the handle in the target rectangle.
void DrawSubImageRect(const ImagePtr& img, float x, float y, float w, float h,
                      float sx, float sy, float sw, float sh,
                      float hx = 0, float hy = 0, int frame = 0);
// The image repeated over the viewport, shifted by (x, y).
void TileImage(const ImagePtr& img, float x = 0, float y = 0, int frame = 0);
// A pixmap drawn 1:1 at (x, y) (no transform).
void DrawPixmap(const PixmapPtr& pix, int x, int y);
// UTF-8 text in the current font; (x, y) is the top-left of the line.
void DrawText(std::string_view text, float x, float y);

// Measuring in the current font.
int TextWidth(std::string_view text);
int TextHeight(std::string_view text = {});

// --- Reading the back buffer -----------------------------------------------------

// A copy of part of the back buffer (PF_RGBA8888, alpha 255); nullptr without
// a window. Reads what has been drawn so far in this frame.
PixmapPtr GrabPixmap(int x, int y, int w, int h);
// Copies the back buffer at (x, y) into the image's frame.
void GrabImage(const ImagePtr& img, int x, int y, int frame = 0);
// 0xAARRGGBB of one back-buffer pixel (0 without a window).
uint32_t GetScreenPixel(int x, int y);

// --- Sharing the window with the 3D renderer -------------------------------------

// Saves all OpenGL state the 2D layer set (every attribute group and the
// modelview, projection and texture matrices). Used before 3D rendering into
// the same frame; calls nest.
void Push2DState();
// Restores what Push2DState saved. With nothing saved it sets the 2D layer's
// state up afresh, so an unmatched call leaves drawing usable.
void Pop2DState();
// Sets the 2D layer's OpenGL state from its drawing state (after foreign
// OpenGL code changed it).
void Refresh2DState();
