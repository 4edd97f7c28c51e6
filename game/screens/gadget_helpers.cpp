/*
 * Puts values into gadgets and tolerates a null pointer in place of any of them. The slider and
 * combo setters also empty the GUI event queue after a change, since the program's own change
 * would otherwise reach the dispatcher like a click. The others just pass on a text, colour, alpha
 * or width.
 */
#include "game/screens/gadget_helpers.h"

#include "gui/toolkit.h"

void SetUpSlider(vek_TSlider* slider, int min, int max, int value, int increment)
{
    if (!slider) return;
    slider->SetRange(min, max);
    slider->SetIncrement(increment);
    slider->SetValue(value);
    DiscardGuiEvents();
}

void DiscardGuiEvents() { vek_FlushEvents(); }

int SelectedItemOf(const vek_TComboBox* box) { return box ? box->SelectedItem() : -1; }

void EmptyCombo(vek_TComboBox* box)
{
    if (box) box->ClearItems();
    DiscardGuiEvents();
}

void SelectComboItem(vek_TComboBox* box, int item)
{
    // The queue is emptied even when the box is null, while SetUpSlider returns before that step.
    if (box) box->SelectItem(item);
    DiscardGuiEvents();
}

void MarkFieldLabel(vek_TLabel* label, TFieldMark mark)
{
    if (!label) return;
    switch (mark) {
    case TFieldMark::Fine: label->SetTextColour(255, 255, 255); break;
    case TFieldMark::Missing: label->SetTextColour(200, 0, 0); break;
    case TFieldMark::Corrected: label->SetTextColour(0, 0, 255); break;
    }
}

void SetLabelText(vek_TLabel* label, const std::string& text)
{
    if (label) label->SetText(text);
}

void SetButtonText(vek_TButton* button, const std::string& text)
{
    if (button) button->SetText(text);
}

void SetGadgetAlpha(vek_TGadget* gadget, float alpha)
{
    if (gadget) gadget->SetAlpha(alpha);
}

bool GadgetUsable(const vek_TGadget* gadget)
{
    return gadget && gadget->gAlpha == 1.0f;
}

void SetBar(vek_TProgressBar* bar, int value, const std::string& text)
{
    if (!bar) return;
    bar->SetValue(value);
    bar->SetText(text);
}

void FitTableToPanel(vek_TTable* table, const std::vector<int>& give)
{
    if (!table) return;
    // In a panel 800 wide, a table at x 20 gets 800 - 2 * 20 = 760 pixels. Without a parent it
    // keeps its own width.
    const float room = table->gParent ? table->gParent->gW - 2 * table->gX : table->gW;
    table->FitColumnsToText(give, static_cast<int>(room));
}
