#pragma once
// Small helpers the screens share for their gadgets: setting a slider
// without its posted events reaching the dispatcher as user input, dropping
// the queued GUI events after a refill, and the field labels that show a
// screen's checks.
#include <string>
#include <vector>

class vek_TComboBox;
class vek_TGadget;
class vek_TLabel;
class vek_TSlider;

// Range, step and value, then the events this posted are dropped. A null
// slider is skipped.
void SetUpSlider(vek_TSlider* slider, int min, int max, int value, int increment);
// Empties the GUI event queue: a combo box, table or slider refilled by the
// program must not reach the dispatcher as the user's choice.
void DiscardGuiEvents();

// A combo box's selected item; -1 for none or a missing box.
int SelectedItemOf(const vek_TComboBox* box);
// Empties a box, then drops the events that raised (also when it is missing).
void EmptyCombo(vek_TComboBox* box);
// Selects an item, then drops the events that raised. Null: skipped.
void SelectComboItem(vek_TComboBox* box, int item);

// The colours of a checked field's label.
enum class TFieldMark { Fine, Missing, Corrected };
// White (255, 255, 255), red (200, 0, 0) or blue (0, 0, 255). Null: skipped.
void MarkFieldLabel(vek_TLabel* label, TFieldMark mark);

void SetLabelText(vek_TLabel* label, const std::string& text);
class vek_TButton;
class vek_TProgressBar;

void SetButtonText(vek_TButton* button, const std::string& text);
void SetGadgetAlpha(vek_TGadget* gadget, float alpha);
// A gadget is usable only at alpha exactly 1; a missing one never is.
bool GadgetUsable(const vek_TGadget* gadget);
// A value bar: its value and caption.
void SetBar(vek_TProgressBar* bar, int value, const std::string& text);

class vek_TTable;
// Widens the table's columns whose texts do not fit whole, the pixels taken
// from the `give` columns (the names), so the table keeps the margin of its
// panel on the right that it has on the left. Null: skipped.
void FitTableToPanel(vek_TTable* table, const std::vector<int>& give);
