/*
 * Loads the images and fonts that gadgets draw with and spreads a colour scheme over them.
 * LoadSkin stores the folder, empties the error list and has the skinned classes load their
 * images; the two image loaders put failures in g_skinErrors, and whether that list is empty is
 * LoadSkin's result. The cutters copy pixels into small separate images, which vek_DrawNineSlice
 * later places or stretches. Fonts sit in a list searched by name. Colours travel down the gadget
 * trees by recursion.
 */
#include "gui/skin.h"

#include "app/applog.h"
#include "app/text.h"
#include "gui/button.h"
#include "gui/check_box.h"
#include "gui/combo_box.h"
#include "gui/date_picker.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/misc.h"
#include "gui/panel.h"
#include "gui/progress_bar.h"
#include "gui/scroll_bar.h"
#include "gui/search_picker.h"
#include "gui/slider.h"
#include "gui/text_field.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"

#include <algorithm>

namespace {

// Messages of the latest load, without repeats. vek_SkinErrors hands the list out by reference, so
// a caller that keeps the reference sees it change at the next LoadSkin.
std::vector<std::string> g_skinErrors;

void SkinMissing(const std::string& path)
{
    std::string msg = "Could not load skin image: " + path;
    // Classes sharing a file (scroll bars and sliders) report it once.
    if (std::find(g_skinErrors.begin(), g_skinErrors.end(), msg) != g_skinErrors.end()) return;
    g_skinErrors.push_back(msg);
    AppLog(msg, LOG_ERROR);
}

// Gives every gadget below g the scheme's gadget and text colours.
void ColourGadgets(vek_TGadget* g, const std::string& gadgetColour, const std::string& textColour, float alpha)
{
    for (auto& child : g->gChildren) {
        // ApplySchemeColours lets a gadget class decide what the scheme means for it: vek_TTable
        // colours its columns. The gadget g itself is left alone, so vek_SetGuiColour can colour
        // panels and extras differently from their contents.
        child->ApplySchemeColours(gadgetColour, textColour, alpha);
        ColourGadgets(child.get(), gadgetColour, textColour, alpha);
    }
}

} // namespace

// --- Fonts -----------------------------------------------------------------------------------

vek_TFont vek_TFont::Create(const std::string& name, const std::string& url, int size)
{
    vek_TFont f;
    f.gName = name;
    f.gFont = LoadImageFont(url, size, SMOOTHFONT);
    // A failed load is logged but the font is still returned, so AddFont registers the name with a
    // null gFont.
    if (!f.gFont) AppLog("Could not load font " + name + ": " + url, LOG_ERROR);
    return f;
}

void vek_GUI::AddFont(const std::string& name, const std::string& url, int size)
{
    if (name.empty()) return;
    gFonts.push_back(vek_TFont::Create(name, "incbin::Inc/" + url, size));
}

FontPtr vek_GUI::GetFont(const std::string& name)
{
    if (name.empty()) return nullptr;
    // The search stops at the first match, even one whose gFont is null, so a later entry of the
    // same name is not reached.
    std::string want = TextLower(name);
    for (const vek_TFont& f : gFonts)
        if (TextLower(f.gName) == want) return f.gFont;
    return nullptr;
}

void vek_AddFont(const std::string& name, const std::string& url, int size) { vek_GUI::AddFont(name, url, size); }
FontPtr vek_GetFont(const std::string& name) { return vek_GUI::GetFont(name); }

// --- Skin images ---------------------------------------------------------------------------

ImagePtr vek_LoadSkinImage(const std::string& file, int flags)
{
    // Folder and file are joined as they stand, so the slash between them has to come from one of
    // the two; the callers here start file with it.
    std::string path = vek_GUI::gSkin + file;
    ImagePtr img = FileExists(path) ? LoadImage(path, flags) : nullptr;
    if (!img) SkinMissing(path);
    return img;
}

ImagePtr vek_LoadSkinAnimImage(const std::string& file, int cellW, int cellH, int first, int count)
{
    std::string path = vek_GUI::gSkin + file;
    ImagePtr img = FileExists(path) ? LoadAnimImage(path, cellW, cellH, first, count) : nullptr;
    if (!img) SkinMissing(path);
    return img;
}

vek_NineSlice vek_CutNineSlice(const std::string& file)
{
    vek_NineSlice pieces{};
    ImagePtr src = vek_LoadSkinImage(file);
    // Without a source the nine pieces stay null, but the array is complete and can still be
    // indexed.
    if (!src) return pieces;
    PixmapPtr from = LockImage(src, 0, true, false);
    std::array<PixmapPtr, 9> to;
    for (int k = 0; k < 9; ++k) {
        pieces[k] = CreateImage(5, 5, 1);
        to[k] = LockImage(pieces[k], 0, false, true);
    }
    // Pixels outside the top-left 15 x 15 are not used.
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) {
            // Row and column of the piece come from whole fives, the place inside it from the
            // remainders: the pixel at j 12, i 7 goes to piece 1 * 3 + 2 = 5, the right edge, at
            // 2, 2.
            const PixmapPtr& piece = to[(i / 5) * 3 + j / 5];
            if (from && piece) piece->WritePixel(j % 5, i % 5, from->ReadPixel(j, i));
        }
    UnlockImage(src, 0);
    for (int k = 0; k < 9; ++k) UnlockImage(pieces[k], 0);
    return pieces;
}

void vek_DrawNineSlice(const vek_NineSlice& p, int x, int y, int w, int h, bool border)
{
    if (!border) {
        vek_DrawImageRect(p[4], x, y, w, h);
        return;
    }
    // Corners keep their 5 pixels and the rest fills what is left: at 100 x 30 the top and bottom
    // edges are 90 wide, the sides 20 high and the centre 90 x 20.
    vek_DrawImage(p[0], x, y);
    vek_DrawImage(p[2], x + w - 5, y);
    vek_DrawImage(p[6], x, y + h - 5);
    vek_DrawImage(p[8], x + w - 5, y + h - 5);
    // A rectangle under 10 pixels lets the corners overlap; the edges then vanish.
    int iw = std::max(w - 10, 0), ih = std::max(h - 10, 0);
    vek_DrawImageRect(p[1], x + 5, y, iw, 5);
    vek_DrawImageRect(p[7], x + 5, y + h - 5, iw, 5);
    vek_DrawImageRect(p[3], x, y + 5, 5, ih);
    vek_DrawImageRect(p[5], x + w - 5, y + 5, 5, ih);
    vek_DrawImageRect(p[4], x + 5, y + 5, iw, ih);
}

std::vector<ImagePtr> vek_CutSkinPieces(const std::string& file, const std::vector<vek_SkinRect>& rects)
{
    // Sized before the load, so there is one entry per rectangle even when the image is missing. A
    // rectangle without width or height leaves its entry null and does not shift the later ones.
    std::vector<ImagePtr> pieces(rects.size());
    ImagePtr src = vek_LoadSkinImage(file);
    if (!src) return pieces;
    PixmapPtr from = LockImage(src, 0, true, false);
    const int sw = ImageWidth(src), sh = ImageHeight(src);
    for (size_t k = 0; k < rects.size(); ++k) {
        const auto [rx, ry, rw, rh] = rects[k];
        if (rw <= 0 || rh <= 0) continue;
        pieces[k] = CreateImage(rw, rh, 1);
        PixmapPtr to = LockImage(pieces[k], 0, false, true);
        for (int i = 0; i < rh; ++i)
            for (int j = 0; j < rw; ++j) {
                int sx = rx + j, sy = ry + i;
                if (from && to && sx >= 0 && sy >= 0 && sx < sw && sy < sh) to->WritePixel(j, i, from->ReadPixel(sx, sy));
            }
        UnlockImage(pieces[k], 0);
    }
    UnlockImage(src, 0);
    return pieces;
}

const std::vector<std::string>& vek_SkinErrors() { return g_skinErrors; }

bool vek_GUI::LoadSkin(const std::string& folder)
{
    // gSkin comes first because the loaders build their paths from it.
    gSkin = folder;
    g_skinErrors.clear();
    // In the order the skinned classes are listed: panel, button, combo box,
    // combo menu, progress bar, check box, scroll bar, text field, date box,
    // date panel, search box, search panel, slider. Each skinned class adds
    // its RefreshSkin call at its place here.
    vek_TPanel::RefreshSkin();
    vek_TButton::RefreshSkin();
    vek_TComboBox::RefreshSkin();
    vek_TComboMenu::RefreshSkin();
    vek_TProgressBar::RefreshSkin();
    vek_TCheckBox::RefreshSkin();
    vek_TScrollBar::RefreshSkin();
    vek_TTextField::RefreshSkin();
    vek_TDate::RefreshSkin();
    vek_TDatePanel::RefreshSkin();
    vek_TSearchBox::RefreshSkin();
    vek_TSearchPanel::RefreshSkin();
    vek_TSlider::RefreshSkin();
    // The result can be dropped: a cursor that fails is in g_skinErrors by then and makes the
    // return value false.
    LoadCursors();
    return g_skinErrors.empty();
}

bool vek_GUI::LoadCursors()
{
    static const char* const files[4] = {
        "/graphics/cursors/normal.png",
        "/graphics/cursors/mouseover.png",
        "/graphics/cursors/mousedown.png",
        "/graphics/cursors/caret.png",
    };
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        // The loop goes on after a failure, so each missing cursor is recorded. The order of files
        // matches vek_CursorNormal to vek_CursorCaret.
        gCursor[i] = vek_LoadSkinImage(files[i]);
        ok = ok && gCursor[i];
    }
    return ok;
}

bool vek_LoadSkin(const std::string& folder) { return vek_GUI::LoadSkin(folder); }

void vek_SystemCursor(int flag) { vek_GUI::SystemCursor(flag); }

// --- Colour scheme ------------------------------------------------------------------------------

void vek_SetGuiColour(const std::string& panelColour, const std::string& gadgetColour,
                      const std::string& textColour, float panelAlpha, const std::string& mouseColour)
{
    vek_HexColour(mouseColour, vek_GUI::gMouseR, vek_GUI::gMouseG, vek_GUI::gMouseB);
    for (vek_TPanel* p : vek_GUI::gPanels) {
        p->HexColour(panelColour, 0, 0);
        p->HexTextColour(textColour, 0, 0);
        p->SetAlpha(panelAlpha, 0, 0);
        ColourGadgets(p, gadgetColour, textColour, panelAlpha);
    }
    // An extra takes the gadget colour where a panel takes the panel colour, and its own alpha is
    // not touched; panelAlpha goes to the gadgets below it.
    for (vek_TGadget* e : vek_GUI::gExtras) {
        e->HexColour(gadgetColour, 0, 0);
        e->HexTextColour(textColour, 0, 0);
        ColourGadgets(e, gadgetColour, textColour, panelAlpha);
    }
}
