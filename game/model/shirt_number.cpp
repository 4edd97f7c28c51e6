/*
 * Stamps one or two digit pictures into a texture as a colour mask. The pictures are loaded before
 * the first pixel is written, so a missing one leaves the texture as it was.
 */
#include "game/model/shirt_number.h"

#include "app/applog.h"
#include "app/volumes.h"
#include "game/model/player_layout.h"

#include <string>

int PaintShirtNumber(const PixmapPtr& texture, int number, int red, int green, int blue)
{
    using namespace playerlayout;
    if (!texture || number <= 0) return 0;
    const std::string digits = std::to_string(number);
    auto digitPicture = [](char d) { return LoadPixmap(gAppLoc + "Media/Player/Num" + std::string(1, d) + ".png"); };
    PixmapPtr first = digitPicture(digits.front());
    PixmapPtr second = number > 9 ? digitPicture(digits.back()) : nullptr;
    if (!first || (number > 9 && !second)) {
        AppLog("PaintShirtNumber: a digit picture is missing for " + digits, LOG_ERROR);
        return 0;
    }
    const int left = number > 9 ? kNumberLeft2 : kNumberLeft1;
    // Opaque ARGB with each channel cut to 8 bits: 255, 128, 0 gives 0xFFFF8000.
    const uint32_t colour = 0xFF000000u | uint32_t(red & 255) << 16 | uint32_t(green & 255) << 8 | uint32_t(blue & 255);
    // Alpha is masked off and pure white alone counts, so a shaded edge such as 0xFEFEFE leaves
    // the shirt showing.
    auto white = [](const PixmapPtr& p, int x, int y) { return (ReadPixel(p, x, y) & 0xFFFFFFu) == 0xFFFFFFu; };
    for (int j = 0; j < PixmapHeight(first); ++j)
        for (int i = 0; i < PixmapWidth(first); ++i) {
            if (white(first, i, j)) WritePixel(texture, left + i, kNumberTop + j, colour);
            if (second && white(second, i, j)) WritePixel(texture, left + kNumberGap + i, kNumberTop + j, colour);
        }
    return 1;
}
