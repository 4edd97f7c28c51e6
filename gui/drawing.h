#pragma once
// Drawing shared by the gadgets: the clipped viewport, outlines and circles,
// and the few 2D calls gadgets draw with. Those calls can be traced, so that
// headless tests see what a frame would have drawn.
#include "platform/draw2d.h"
#include "platform/font.h"

#include <string>
#include <string_view>
#include <vector>

// Sets the viewport to the part of (x, y, w, h) inside the current viewport,
// so nested gadgets never draw outside an ancestor's clip rectangle.
void vek_SetViewport(int x, int y, int w, int h);
// True when a square of side `size` at (x, y) touches the current viewport.
bool vek_IsInViewport(int x, int y, int size);
void vek_DrawLineRect(float x, float y, float w, float h);
// Filled: an oval in the square around (x, y); else 36 line segments.
void vek_DrawCircle(float x, float y, float r, bool filled);

// --- Drawing calls of the gadgets ----------------------------------------------------

void vek_DrawImage(const ImagePtr& img, float x, float y, int frame = 0);
void vek_DrawImageRect(const ImagePtr& img, float x, float y, float w, float h, int frame = 0);
void vek_DrawRect(float x, float y, float w, float h);
void vek_DrawText(std::string_view text, float x, float y);
// Where a line of text starts below the top of a box of the given height:
// 3 pixels in, or less where the font's line (ascent and descent) would
// otherwise reach past the box's bottom and lose its descenders (0 at
// least).
int TextTop(int boxHeight, int lineHeight);
// The text as it fits `width` pixels in the font: whole when it fits, else
// as many of its first characters as fit with an ellipsis after them (the
// ellipsis alone when none does; nothing when not even that fits).
std::string vek_FitText(const FontPtr& font, const std::string& text, int width);
void vek_DrawLine(float x, float y, float x2, float y2);

// One traced call with the drawing state it was made in.
struct vek_DrawCall {
    enum Kind { Image, ImageRect, Rect, Text, Line, Oval };
    Kind kind = Image;
    float x = 0, y = 0, w = 0, h = 0;    // Line: w, h hold the end point
    const TImage* image = nullptr;
    int frame = 0;
    std::string text;
    int r = 0, g = 0, b = 0;
    float alpha = 1;
    int vx = 0, vy = 0, vw = 0, vh = 0;  // viewport
    float ox = 0, oy = 0;                // origin
    const TImageFont* font = nullptr;
};
// Appends every drawing call of the gadgets to *sink (nullptr stops). The
// calls still reach the 2D layer.
void vek_TraceDrawing(std::vector<vek_DrawCall>* sink);
