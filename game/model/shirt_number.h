#pragma once
// Shirt numbers on a footballer's texture.
#include "platform/pixmap.h"

// Paints a shirt number onto a footballer's texture from the digit pictures
// Media/Player/Num<d>.png (white marks the digit), at the places of
// player_layout.h: one digit centred on the back, or the first and last
// digits of a longer number side by side. A number of 0 or less paints
// nothing. 1 when painted, 0 when not (a digit picture is missing: logged).
int PaintShirtNumber(const PixmapPtr& texture, int number, int red, int green, int blue);
