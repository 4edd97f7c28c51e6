#pragma once
// Pictures drawn by the model generator.
#include "platform/pixmap.h"

#include <array>
#include <string>
#include <vector>

namespace modelgen {

struct BallLook {
    std::string name;               // Ball_<name>.png
    std::array<int, 3> base, panel; // hexagons, pentagons
};
std::vector<BallLook> BallLooks();

PixmapPtr DrawBall(const BallLook& look);        // 256 x 128, the ball's sphere mapping
PixmapPtr DrawNetting();                         // 64 x 64
PixmapPtr DrawConeMap(int r, int g, int b);      // 64 x 64
bool DigitPixel(int digit, int x, int y);
PixmapPtr DrawDigit(int digit);                  // kDigitW x kDigitH, white on black
PixmapPtr DrawGlossCube();                       // six 32 x 32 faces in a row
PixmapPtr DrawArrow();                           // 64 x 64 with alpha
PixmapPtr DrawPitchRing(bool halfOnly);          // 256 x 256 with alpha: centre circle, or penalty arc
PixmapPtr DrawTarget(int r, int g, int b);       // 128 x 128 with alpha: challenge target rings
PixmapPtr DrawSoftDisc();                        // 64 x 64 with alpha: ball shadow, landing marker
PixmapPtr DrawGroundCursor();                    // 128 x 128 with alpha: the ball's ground cursor

} // namespace modelgen
