#pragma once
// What the casino's tables and the stable share: gadgets looked up by their
// layout path, the casino's sounds (silent while a game is played out
// undrawn), and pictures drawn centred on a point.
#include "gui/gadget.h"
#include "platform/audio.h"
#include "platform/image.h"

#include <array>

// The gadget at the layout path, as T (null when missing or of another kind).
template <class T>
void FindGadget(T*& reference, const char* path)
{
    reference = vek_GetGadgetAs<T>(path);
}

// Plays the sound on the casino's effects channel, unless a game is being
// played out at once (TQuietCasino).
void PlayCasinoSound(const SoundPtr& sound);

// While one lives the casino's sounds stay silent: a hand or spin settled
// at once, without drawing, makes no noise.
class TQuietCasino {
public:
    TQuietCasino();
    ~TQuietCasino();
    TQuietCasino(const TQuietCasino&) = delete;
    TQuietCasino& operator=(const TQuietCasino&) = delete;

private:
    bool was_;
};

// The picture at its own size centred on (x, y), turned by `rotation`
// degrees; the alpha is left as it is.
void DrawCentred(const ImagePtr& image, float x, float y, float rotation = 0);
// The picture drawn w x h centred on pos's x and y with its rotation, scale
// and alpha (pos: x, y, rotation, scale x, scale y, alpha); nothing at alpha 0
// or less. Transform and alpha are reset afterwards.
void DrawCentred(const ImagePtr& image, const std::array<float, 6>& pos, float w, float h);
