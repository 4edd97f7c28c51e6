/*
 * Draws a menu's 3D background either by calling render or by repeating a copy grabbed from an
 * earlier frame. A change of status, screen, window size or input count goes back to rendering
 * until enough unchanged frames have passed.
 */
#include "game/match/window/held_picture.h"

#include "app/globals.h"
#include "platform/draw2d.h"
#include "platform/input.h"

void THeldPicture::Draw(int status, const std::string& screen, const std::function<void()>& render)
{
    const long inputs = InputEventCount();
    if (status != status_ || screen != screen_ || screenW != width_ || screenH != height_ || inputs != inputs_) {
        status_ = status, screen_ = screen, width_ = screenW, height_ = screenH, inputs_ = inputs;
        quiet_ = 0;
        held_ = false;
    } else if (quiet_ < kQuietFrames) {
        ++quiet_;
    }
    if (held_ && copy_) {
        // The copy 1:1, unfiltered and unblended: the same pixels.
        const int blend = GetBlend();
        // The drawing state is shared with the menus drawn afterwards, so it is read here and put
        // back after the copy.
        const float alpha = GetAlpha(), rotation = GetRotation();
        int r = 0, g = 0, b = 0;
        float sx = 1, sy = 1, ox = 0, oy = 0;
        GetColor(r, g, b);
        GetScale(sx, sy);
        GetOrigin(ox, oy);
        SetBlend(SOLIDBLEND);
        SetColor(255, 255, 255);
        SetAlpha(1);
        SetScale(1, 1);
        SetRotation(0);
        SetOrigin(0, 0);
        DrawImage(copy_, 0, 0);
        SetBlend(blend);
        SetColor(r, g, b);
        SetAlpha(alpha);
        SetScale(sx, sy);
        SetRotation(rotation);
        SetOrigin(ox, oy);
        return;
    }
    render();
    // Unchanged frames count 1, 2, 3; the third still renders and is then copied, so the copy
    // first replaces rendering on the frame after it.
    if (quiet_ < kQuietFrames || screenW <= 0 || screenH <= 0) return;
    if (!copy_ || copy_->Width() != screenW || copy_->Height() != screenH) copy_ = CreateImage(screenW, screenH, 1, 0);
    if (!copy_) return;
    GrabImage(copy_, 0, 0);
    held_ = true;
}
