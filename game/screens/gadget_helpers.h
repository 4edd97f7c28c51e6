#pragma once
// Small helpers the screens share for filling gadgets. Every one skips a
// null gadget reference (a layout without the gadget).
#include <string>

class vek_TButton;
class vek_TGadget;
class vek_TLabel;
class vek_TProgressBar;
class vek_TSlider;

// Takes every pending GUI event off the queue unseen, so that a refill of a
// combo box, table or slider does not reach the dispatcher as user input.
void DiscardGuiEvents();
// Range, increment and value of a slider, then discards the events this
// posted. Returns 0.
int SetUpSlider(vek_TSlider* slider, int minimum, int maximum, int value, int increment);

void SetLabelText(vek_TLabel* label, const std::string& text);
void SetButtonText(vek_TButton* button, const std::string& text);
void SetGadgetAlpha(vek_TGadget* gadget, float alpha);
// A gadget is usable only at alpha exactly 1; a missing one never is.
bool GadgetUsable(const vek_TGadget* gadget);
// A value bar: its value and caption.
void SetBar(vek_TProgressBar* bar, int value, const std::string& text);
