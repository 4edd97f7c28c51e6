#include "gui/text_field.h"

#include "app/text.h"
#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/gui_manager.h"
#include "gui/search_picker.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/system.h"

#include <algorithm>

vek_TTextField* vek_TTextField::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                       int search, vek_TGadget* parent)
{
    auto* f = vek_NewGadget<vek_TTextField>();
    f->PopulateGadget(name, x, y, w, h, parent);
    f->SetText(text);
    f->gSearch = search;
    return f;
}

vek_TTextField* vek_CreateTextField(const std::string& name, const std::string& text, int x, int y, int w, int h,
                                    int search, vek_TGadget* parent)
{
    if (name.empty()) return nullptr;
    return vek_TTextField::Create(name, text, x, y, w, h, search, parent);
}

void vek_TTextField::RefreshSkin()
{
    gImage = vek_CutNineSlice("/graphics/textfield.png");
    gSearchImage = vek_LoadSkinImage("/graphics/search.png");
}

// --- Text and caret ----------------------------------------------------------------------

void vek_TTextField::SetText(const std::string& text)
{
    gText = text;
    // A text set from outside (a cleaned name) shows from its start, not
    // scrolled by the text it replaced.
    gTX = 0;
    if (gMode == INPUT_MODE) Refresh();
}

void vek_TTextField::SetMaxLength(int length) { gMaxLength = std::max(length, 1); }

void vek_TTextField::RemoveText(int from, int to)
{
    const int len = TextLen(gText);
    gText = TextLeft(gText, std::max(from, 0)) + TextMid(gText, std::min(to, len) + 1);
}

void vek_TTextField::TextBackspace()
{
    // A caret left beyond the end by SetText is clamped before editing.
    gCursor = std::clamp(gCursor, 0, TextLen(gText));
    if (gCursor <= 0) return;
    RemoveText(gCursor - 1, gCursor);
    SetCursor(gCursor - 1);
}

void vek_TTextField::TextDelete()
{
    gCursor = std::clamp(gCursor, 0, TextLen(gText));
    if (gCursor == TextLen(gText)) return;
    RemoveText(gCursor, gCursor + 1);
}

void vek_TTextField::SetCursor(int position)
{
    gCursor = std::clamp(position, 0, TextLen(gText));
    Refresh();
}

void vek_TTextField::Refuse(int why)
{
    if ((gRefused & why) != 0) return;
    gRefused |= why;
    vek_CreateEvent(vek_EventTextRefused, this, why);
}

void vek_TTextField::InsertChar(char32_t c)
{
    const int len = TextLen(gText);
    if (len >= gMaxLength) {
        Refuse(REFUSED_LENGTH);
        return;
    }
    gCursor = std::clamp(gCursor, 0, len);
    gText = TextLeft(gText, gCursor) + TextChr(c) + TextMid(gText, gCursor + 1);
    SetCursor(gCursor + 1);
}

void vek_TTextField::SetMouseCursor(int mx)
{
    const int d = static_cast<int>(static_cast<float>(mx) - (gX + 3 + static_cast<float>(gTX)));
    const int len = TextLen(gText);
    if (d >= TextWidth(gFont, gText)) {
        gCursor = len;
    } else {
        // The nearer character boundary; the later one on a tie.
        int n = 1, w1 = 0, w2 = TextWidth(gFont, TextLeft(gText, 1));
        while (n < len && d >= w2) {
            ++n;
            w1 = w2;
            w2 = TextWidth(gFont, TextLeft(gText, n));
        }
        gCursor = d - w1 < w2 - d ? n - 1 : n;
    }
    Refresh();
}

void vek_TTextField::Refresh()
{
    gCX = TextWidth(gFont, TextLeft(gText, gCursor));
    if (static_cast<float>(gCX + gTX) > gW - 5) gTX = static_cast<int>(gW - 5 - static_cast<float>(gCX));
    if (gCX + gTX < 0) gTX = -gCX;
}

void vek_TTextField::Deactivate()
{
    // What was dropped is said again as the input ends: a long paste or a
    // long run of typing leaves the first report far behind.
    for (int why : {REFUSED_GLYPH, REFUSED_LENGTH})
        if ((gRefused & why) != 0) vek_CreateEvent(vek_EventTextRefused, this, why);
    vek_GUI::ClearActiveGadget();
    gState = IDLE_STATE;
    gMode = IDLE_MODE;
    // The start of the text shows again.
    gTX = 0;
    // The search field of a search picker hands its text to the picker.
    if (auto* panel = dynamic_cast<vek_TSearchPanel*>(gParent)) {
        if (panel->gSearchBox) panel->gSearchBox->Search(gText);
        return;
    }
    vek_CreateEvent(vek_EventGadgetAction, this, 0, 0, 0, gText);
}

// --- Mouse ---------------------------------------------------------------------------------

bool vek_TTextField::MouseOnField(int x, int y) const
{
    return vek_MouseIn(static_cast<int>(static_cast<float>(x) + gX), static_cast<int>(static_cast<float>(y) + gY),
                       static_cast<int>(gW), static_cast<int>(gH));
}

bool vek_TTextField::MouseOnSearchIcon(int x, int y) const
{
    return vek_MouseIn(static_cast<int>(static_cast<float>(x) + gX + gW - 17),
                       static_cast<int>(static_cast<float>(y) + gY), 12, 17);
}

void vek_TTextField::UpdateMouseOver(int x, int y)
{
    vek_GUI::SetCursor(gSearch == 1 && MouseOnSearchIcon(x, y) ? vek_CursorOver : vek_CursorCaret);
    vek_TGadget::UpdateMouseOver(x, y);
}

void vek_TTextField::UpdateMouseDown(int x, int y)
{
    vek_TGadget::UpdateMouseDown(x, y);
    // Keys typed before the click are not inserted.
    if (gMode == IDLE_MODE) {
        FlushKeys();
        gRefused = 0;
    }
    gMode = INPUT_MODE;
    gMillisecs = MilliSecs();
    if (!MouseOnField(x, y)) return;
    const int fx = static_cast<int>(static_cast<float>(x) + gX);
    if (gSearch != 1 || MouseX() - fx < static_cast<int>(gW - 20)) SetMouseCursor(MouseX() - x);
    if (gSearch == 1 && MouseOnSearchIcon(x, y)) vek_GUI::SetCursor(vek_CursorDown);
}

void vek_TTextField::UpdateMouseRelease(int x, int y)
{
    vek_TGadget::UpdateMouseRelease(x, y);
    if (!MouseOnField(x, y)) {
        // Leaving by a click elsewhere: silently, the text stays.
        gMode = IDLE_MODE;
        vek_GUI::ClearActiveGadget();
    }
    // While editing the field keeps the mouse, so the first press outside
    // only ends the editing.
    if (gMode == INPUT_MODE) vek_GUI::SetActiveGadget(this);
    if (gSearch == 1 && MouseOnSearchIcon(x, y) && vek_GUI::ActiveGadget(this)) Deactivate();
}

// --- Keyboard --------------------------------------------------------------------------------

void vek_TTextField::Update(int x, int y)
{
    vek_TGadget::Update(x, y);
    if (gMode != INPUT_MODE) return;
    if (vek_GUI::gMouseDown) UpdateMouseDown(x, y);
    int c = GetChar();
    bool changed = false;
    auto key = [&](int code) {
        if (KeyHit(code) == 0) return false;
        gDiacritic = DIA_NONE;
        changed = true;
        return true;
    };
    if (key(KEY_LEFT)) SetCursor(std::min(gCursor, TextLen(gText)) - 1);
    if (key(KEY_RIGHT)) SetCursor(gCursor + 1);
    if (key(KEY_END)) SetCursor(TextLen(gText));
    if (key(KEY_HOME)) SetCursor(0);
    if (key(KEY_BACKSPACE)) TextBackspace();
    if (key(KEY_DELETE)) TextDelete();
    // Both are tested (each hit is consumed), but one report is enough.
    const bool enter = key(KEY_ENTER);
    const bool tab = key(KEY_TAB);
    if (enter || tab) Deactivate();
    // Every queued character of the frame is consumed, also after an Enter.
    while (c != 0) {
        // A character the field's font cannot draw would show as an empty
        // box here and wherever the text goes: it is not taken.
        if (c >= 32 && FontHasGlyph(gFont, static_cast<char32_t>(c))) {
            InsertChar(static_cast<char32_t>(c));
            changed = true;
        } else if (c >= 32) {
            Refuse(REFUSED_GLYPH);
        }
        c = GetChar();
    }
    if (changed) gMillisecs = MilliSecs();
}

// --- Drawing ----------------------------------------------------------------------------------

void vek_TTextField::Render(float x, float y)
{
    if (gHidden) return;
    const int fx = static_cast<int>(x + gX), fy = static_cast<int>(y + gY);
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    vek_DrawNineSlice(gImage, fx, fy, static_cast<int>(gW), static_cast<int>(gH));
    vek_State::Push();
    SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    float textW = gW - 4;
    if (gSearch == 1) {
        vek_DrawImage(gSearchImage, static_cast<float>(fx) + gW - 16, static_cast<float>(fy) + (gH - 2) / 2 - 4);
        textW = gW - 20;
    }
    vek_SetViewport(fx + 2, fy + 2, static_cast<int>(textW), static_cast<int>(gH - 4));
    SetImageFont(gFont);
    vek_DrawText(gText, static_cast<float>(fx + gTX + 2), static_cast<float>(fy + 3));
    if (gMode == INPUT_MODE && (MilliSecs() - gMillisecs) % 1000 < 500) {
        SetColor(0, 0, 0);
        const float cx = static_cast<float>(fx + gCX + gTX + 2);
        vek_DrawLine(cx, static_cast<float>(fy + 2), cx, static_cast<float>(fy) + gH - 4);
    }
    vek_State::Pop();
    RenderChildren(x, y);
}
