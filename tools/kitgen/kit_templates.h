#pragma once
// The template pictures of kits and club shields. Marker colours tell the
// game's kit code what to paint:
//   kit pattern (MyKit<style>.png, 512 x 256): red shirt colour 1, blue
//     shirt colour 2, green shorts, yellow socks, grey 128 a trim that stays;
//     every other pixel (the body half, x >= 256) shows the skin picture.
//   skin (Skin<n>.png, 512 x 256): the kit half is plain cloth; in the body
//     half navy (0, 0, 128) marks the eyes, magenta and cyan the two boot
//     colours.
//   shield (ClubShield<style>.png, 60 x 80, alpha outside the shape): red
//     and blue the shirt colours, (190, 191, 254) the socks colour, black,
//     white and greys the shorts colour.
//   shine (Shine.png, 60 x 80): a white highlight whose alpha fades out.
#include "game/model/player_layout.h"
#include "platform/pixmap.h"

namespace kitgen {

constexpr int kKitStyles = 6;  // 0 plain, 1 stripes, 2 hoops, 3 halves, 4 sash, 5 sleeves
constexpr int kSkinTones = 5;
constexpr int kHairColours = 7; // black, blond, brown, dark brown, dark red, ginger, grey
constexpr int kShieldW = 60, kShieldH = 80;

// The texture's regions are the footballer model's (player_layout.h).
using playerlayout::kTextureW;
using playerlayout::kTextureH;
using playerlayout::kShirtBottom;
using playerlayout::kShortsBottom;
using playerlayout::kSocksTop;
using playerlayout::kCollarRows;

PixmapPtr DrawKitPattern(int style);
PixmapPtr DrawSkin(int tone); // 1..5, light to dark
// Hair<n>.png (512 x 256, like the skin): strands of one hair colour over
// the head's top and back, n 1..7 in the order of kHairColours; every other
// pixel is white, which the kit code never lays over the skin.
PixmapPtr DrawHair(int colour);
PixmapPtr DrawShield(int style);
PixmapPtr DrawShine();

// True for the pixels inside the shield's outline.
bool InsideShield(int x, int y);

} // namespace kitgen
