#include "game/screens/gadget_helpers.h"

#include "gui/toolkit.h"

void DiscardGuiEvents()
{
    while (vek_PollEvent() != 0) {
    }
}

int SetUpSlider(vek_TSlider* slider, int minimum, int maximum, int value, int increment)
{
    if (slider) {
        slider->SetRange(minimum, maximum);
        slider->SetIncrement(increment);
        slider->SetValue(value);
    }
    DiscardGuiEvents();
    return 0;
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
