#pragma once
// Skins, fonts and the colour scheme. A skin is a folder of small images that
// are tinted by each gadget's colour: 15 x 15 images cut into nine 5 x 5
// pieces and drawn at any size, the check box's two cells and the cursors.
#include "platform/font.h"
#include "platform/image.h"

#include <array>
#include <string>
#include <vector>

// A named font. gFont is null when the file could not be loaded (gadgets then
// draw in the default font).
struct vek_TFont {
    FontPtr gFont;
    std::string gName;
    // Loads the TrueType file as a smoothed image font of size pixels.
    static vek_TFont Create(const std::string& name, const std::string& url, int size);
};

// Registers a font read from the files embedded under "Inc/" (url is the
// file name); an empty name registers nothing. A second registration of a
// name does not replace the first.
void vek_AddFont(const std::string& name, const std::string& url, int size);
// The first registered font of that name (letter case ignored), else null.
FontPtr vek_GetFont(const std::string& name);

// Sets the skin folder (the data folder + "Skin") and (re)loads the images of
// every skinned gadget class and the cursors. False when an image is missing
// or unreadable: vek_SkinErrors names each file (and the application log has
// them); the pieces of a missing image draw nothing.
bool vek_LoadSkin(const std::string& folder);
const std::vector<std::string>& vek_SkinErrors();
// An image below the skin folder ("/graphics/panel.png"); a missing one is
// recorded in vek_SkinErrors. For the skinned classes' RefreshSkin.
ImagePtr vek_LoadSkinImage(const std::string& file, int flags = DEFAULT_IMAGE_FLAGS);
ImagePtr vek_LoadSkinAnimImage(const std::string& file, int cellW, int cellH, int first, int count);

// Nine-slice pieces, row by row: 0 top-left, 1 top, 2 top-right, 3 left,
// 4 centre, 5 right, 6 bottom-left, 7 bottom, 8 bottom-right.
using vek_NineSlice = std::array<ImagePtr, 9>;
// Cuts the top-left 15 x 15 pixels of a skin image into nine 5 x 5 pieces
// (all null when the image is missing).
vek_NineSlice vek_CutNineSlice(const std::string& file);
// Draws a rectangle from the pieces in the current colour and alpha: corners
// unscaled, edges and centre stretched; without a border only the centre,
// stretched over the whole rectangle.
void vek_DrawNineSlice(const vek_NineSlice& pieces, int x, int y, int w, int h, bool border = true);

// A rectangle of a skin image, in pixels: x, y, w, h.
using vek_SkinRect = std::array<int, 4>;
// Cuts the rectangles out of a skin image into images of their own, in the
// order given (all null when the image is missing; pixels outside the image
// stay transparent).
std::vector<ImagePtr> vek_CutSkinPieces(const std::string& file, const std::vector<vek_SkinRect>& rects);

// Cursor types.
enum : int { vek_CursorNormal = 0, vek_CursorOver = 1, vek_CursorDown = 2, vek_CursorCaret = 3 };
// 1: the system pointer serves as the normal cursor in a window.
void vek_SystemCursor(int flag);

// Applies a colour scheme to every registered panel and extra and their
// gadgets: panel colour, gadget colour, text colour (RRGGBB), panel alpha and
// the mouse colour (RRGGBB).
void vek_SetGuiColour(const std::string& panelColour, const std::string& gadgetColour,
                      const std::string& textColour, float panelAlpha, const std::string& mouseColour);
