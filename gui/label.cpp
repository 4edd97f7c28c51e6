/*
 * Turns a label's text into placed lines and draws them. The setters store a value and call
 * Refresh, which splits gOrigText into gText and fills gTX and gTY with one offset per line;
 * Render just adds the label's position. Refresh measures with gFont, gW and gH, so it has to run
 * again after any of them changes.
 */
#include "gui/label.h"

#include "gui/draw_state.h"
#include "gui/drawing.h"
#include "gui/misc.h"
#include "platform/draw2d.h"

vek_TLabel* vek_TLabel::Create(const std::string& name, const std::string& text, int x, int y, int w, int h,
                               int xalign, int yalign, vek_TGadget* parent)
{
    auto* l = vek_NewGadget<vek_TLabel>();
    l->PopulateGadget(name, x, y, w, h, parent);
    l->SetXAlign(xalign);
    l->SetYAlign(yalign);
    // The text goes last, so that its Refresh works with the final alignment.
    l->SetText(text);
    return l;
}

vek_TLabel* vek_CreateLabel(const std::string& name, const std::string& text, int x, int y, int w, int h,
                            int xalign, int yalign, vek_TGadget* parent)
{
    return vek_TLabel::Create(name, text, x, y, w, h, xalign, yalign, parent);
}

void vek_TLabel::SetText(const std::string& text)
{
    gOrigText = text;
    Refresh();
}

void vek_TLabel::SetXAlign(int align)
{
    gXAlign = align;
    Refresh();
}

void vek_TLabel::SetYAlign(int align)
{
    gYAlign = align;
    Refresh();
}

void vek_TLabel::SetBackground(int flag)
{
    gBackground = flag;
    Refresh();
}

void vek_TLabel::SetClip(int flag)
{
    gClip = flag;
    Refresh();
}

void vek_TLabel::Refresh()
{
    // The background's margin counts on both sides: a label 100 wide leaves 96 for the text.
    const int available = static_cast<int>(gW) - (gBackground == 1 ? 4 : 0);
    const int margin = gBackground == 1 ? 2 : 0;

    gText.clear();
    if (gClip == 1 && gW > 0) {
        // One line: a text too long for the label ends in an ellipsis.
        gText.push_back(vek_FitText(gFont, gOrigText, available));
    } else if (gW == 0 || gClip == 1) {
        // Without a width there is nothing to wrap or shorten to, so the text stays whole on one
        // line.
        gText.push_back(gOrigText);
    } else {
        std::string line;
        for (const std::string& word : vek_SplitString(gOrigText, " ")) {
            // Words are added while the line still fits. A single word wider than the label is not
            // split and gets a line of its own.
            if (line.empty()) {
                line = word;
            } else if (TextWidth(gFont, line + " " + word) <= available) {
                line += " ";
                line += word;
            } else {
                gText.push_back(line);
                line = word;
            }
        }
        // The last line is added even when empty, so gText has at least one entry.
        gText.push_back(line);
    }

    const int count = static_cast<int>(gText.size());
    const int pitch = TextHeight(gFont) + 3;
    // The 3-pixel gap lies between lines, not after the last: three lines with a font height of 12
    // give 3 * 15 - 3 = 42.
    const int total = count * pitch - 3;
    int top = 0;
    switch (gYAlign) {
    case 0: top = margin; break;
    // In a label 100 high those 42 pixels start at 50 - 21 = 29; text taller than the label gets a
    // negative top.
    case 1: top = static_cast<int>(gH / 2 - static_cast<float>(total / 2)); break;
    case 2: top = static_cast<int>(gH - static_cast<float>(total + margin)); break;
    default: top = 0; break;
    }
    gTX.assign(count, 0);
    gTY.assign(count, 0);
    for (int i = 0; i < count; ++i) {
        gTY[i] = top + pitch * i;
        int width = TextWidth(gFont, gText[i]);
        switch (gXAlign) {
        case 0: gTX[i] = margin; break;
        case 1: gTX[i] = static_cast<int>(gW / 2) - width / 2; break;
        case 2: gTX[i] = static_cast<int>(gW - static_cast<float>(margin + width)); break;
        default: gTX[i] = 0; break;
        }
    }
}

void vek_TLabel::Render(float x, float y)
{
    if (gHidden) return;
    SetImageFont(gFont);
    const int x0 = static_cast<int>(gX + x), y0 = static_cast<int>(gY + y);
    if (gBackground == 1) {
        SetColor(gColour[0], gColour[1], gColour[2]);
        ::SetAlpha(gAlpha);
        vek_DrawRect(x0, y0, gW, gH);
    }
    SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
    ::SetAlpha(gTextAlpha);
    // Clipping needs a real area; with a width or height of 0 the text is drawn unclipped.
    const bool clip = gClip == 1 && gW > 0 && gH > 0;
    if (clip) {
        vek_State::Push();
        vek_SetViewport(x0, y0, static_cast<int>(gW), static_cast<int>(gH));
    }
    for (size_t i = 0; i < gText.size() && i < gTX.size(); ++i)
        vek_DrawText(gText[i], static_cast<float>(x0 + gTX[i]), static_cast<float>(y0 + gTY[i]));
    // The state is restored before the children are drawn, so the label's clipping does not apply
    // to them.
    if (clip) vek_State::Pop();
    RenderChildren(x, y);
}

void vek_TLabel::UpdateMouseDown(int, int) { gState = MOUSEDOWN_STATE; }
