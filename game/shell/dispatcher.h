#pragma once
// The program's one dispatcher of GUI events. Each row of the dispatch table
// ties a gadget reference (compared by identity with the event's source) to
// an action; the screens add their rows as they are built. Rows are tried in
// the order they were added and the first whose gadget is the source wins.
#include <functional>
#include <string>
#include <vector>

class TFixture;
class vek_TGadget;
class vek_TTextField;

struct TDispatchRow {
    int eventId = 12;                               // 12 GadgetSelect or 11 GadgetAction
    std::function<vek_TGadget*()> gadget;           // reads the gadget reference now
    bool drain = false;                             // empty the queue before acting
    bool guardAlpha = false;                        // act only when the gadget's alpha is exactly 1.0
    std::function<void(TFixture* fixture)> action;
};

// A row for a gadget reference (a global that may still be null).
template <class T>
TDispatchRow DispatchRow(int eventId, T*& reference, bool drain, std::function<void(TFixture*)> action,
                         bool guardAlpha = false)
{
    return {eventId, [&reference]() -> vek_TGadget* { return reference; }, drain, guardAlpha, std::move(action)};
}

// Appends rows to the table.
void AddDispatchRows(const std::vector<TDispatchRow>& rows);
const std::vector<TDispatchRow>& DispatchTable();
// Empties the table (tests).
void ClearDispatchTable();

// Takes the queued events one by one until the queue is empty; each source
// without a row is dropped; a matched row empties the queue first when it
// drains, then runs its action unless its guard fails. GadgetOpen and
// GadgetClose play the open sound, GadgetSelect the click sound. Returns 0.
int CheckInput(TFixture* fixture);
// A short message that a text field dropped typed text (why: the field's
// REFUSED_* reason).
void TellTextRefused(int why);

// The text fields coloured by their input mode for every event taken off
// the queue: grey (200, 200, 200) while idle, red (255, 0, 0) while typing.
void AddModeTextField(vek_TTextField** reference);
int CheckTextBoxModes();

// The rows of the navigation panel, the title bar and the home screen whose
// handlers the shell holds.
void AddShellDispatchRows();
