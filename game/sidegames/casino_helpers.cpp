/*
 * Draws pictures centred on a point and plays the casino's sounds through one shared quiet flag,
 * which TQuietCasino raises for as long as it lives.
 */
#include "game/sidegames/casino_helpers.h"

#include "game/shell/shared_media.h"
#include "platform/draw2d.h"

#include <algorithm>

namespace {

bool gQuiet = false;

} // namespace

void PlayCasinoSound(const SoundPtr& sound)
{
    if (!gQuiet && sound) PlaySound(sound, chn_Casino);
}

// The earlier state is kept and put back, so a quiet scope ending inside another one does not turn
// the sounds on again.
TQuietCasino::TQuietCasino() : was_(gQuiet) { gQuiet = true; }
TQuietCasino::~TQuietCasino() { gQuiet = was_; }

void DrawCentred(const ImagePtr& image, float x, float y, float rotation)
{
    if (!image) return;
    const float w = static_cast<float>(ImageWidth(image)), h = static_cast<float>(ImageHeight(image));
    SetTransform(rotation, 1, 1);
    DrawSubImageRect(image, x, y, w, h, 0, 0, w, h, w / 2, h / 2);
    SetTransform(0, 1, 1);
}

void DrawCentred(const ImagePtr& image, const std::array<float, 6>& pos, float w, float h)
{
    if (!image || pos[5] <= 0.0f) return;
    SetTransform(pos[2], pos[3], pos[4]);
    // Alpha above 1 is capped: 1.4 draws fully opaque.
    SetAlpha(std::min(1.0f, pos[5]));
    DrawSubImageRect(image, pos[0], pos[1], w, h, 0, 0, static_cast<float>(ImageWidth(image)),
                     static_cast<float>(ImageHeight(image)), w / 2, h / 2);
    SetTransform(0, 1, 1);
    SetAlpha(1);
}
