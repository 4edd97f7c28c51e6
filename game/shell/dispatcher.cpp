/*
 * Routes queued GUI events to the actions that the screens registered. CheckInput deals with open,
 * close and refused-text events itself and looks up select and action events by event id and
 * source gadget. The table and the text field list reach gadgets through references read at the
 * time of the event, so a gadget may be built, replaced or set to null after its registration.
 */
#include "game/shell/dispatcher.h"

#include "gui/toolkit.h"
#include "game/shell/gui_sounds.h"
#include "app/locale.h"
#include "game/ports.h"

namespace {

std::vector<TDispatchRow>& Table()
{
    static std::vector<TDispatchRow> table;
    return table;
}

std::vector<vek_TTextField**>& ModeFields()
{
    static std::vector<vek_TTextField**> fields;
    return fields;
}

const TDispatchRow* FindRow(int eventId, const vek_TGadget* source)
{
    // Without this test an event with no source would match the first row of that event id whose
    // gadget is still null.
    if (!source) return nullptr;
    for (const auto& row : Table())
        if (row.eventId == eventId && row.gadget && row.gadget() == source) return &row;
    return nullptr;
}

} // namespace

void AddDispatchRows(const std::vector<TDispatchRow>& rows)
{
    Table().insert(Table().end(), rows.begin(), rows.end());
}

const std::vector<TDispatchRow>& DispatchTable()
{
    return Table();
}

void ClearDispatchTable()
{
    Table().clear();
}

void TellTextRefused(int why)
{
    // lang-keys
    const char* key = why == vek_TTextField::REFUSED_GLYPH ? "MSG_TextCharNotShown" : "MSG_TextTooLong";
    Screens().ScreenMessage(GetLocaleText(key), 4, 2, 0, 0, 0, 1, 0);
}

int CheckInput(TFixture* fixture)
{
    while (int id = vek_PollEvent()) {
        CheckTextBoxModes();
        if (id == vek_EventGadgetOpen || id == vek_EventGadgetClose) {
            PlayGuiSound(1);
            continue;
        }
        if (id == vek_EventTextRefused) {
            TellTextRefused(vek_EventData());
            continue;
        }
        if (id == vek_EventGadgetSelect)
            PlayGuiSound(0);
        else if (id != vek_EventGadgetAction)
            continue;
        // The source is read before a drain replaces the current event.
        vek_TGadget* source = vek_EventSource();
        const TDispatchRow* row = FindRow(id, source);
        if (!row) continue;
        // Drained events are thrown away unseen: they play no sound and reach no row.
        if (row->drain)
            while (vek_PollEvent() != 0) {
            }
        // The guard is tested after the drain, so a draining row empties the queue even when its
        // gadget is faded and the action is skipped.
        if (row->guardAlpha && source->gAlpha != 1.0f) continue;
        // A copy: the action may add rows (a screen built on demand).
        const auto action = row->action;
        if (action) action(fixture);
    }
    return 0;
}

void AddModeTextField(vek_TTextField** reference)
{
    if (reference) ModeFields().push_back(reference);
}

int CheckTextBoxModes()
{
    for (vek_TTextField** reference : ModeFields()) {
        vek_TTextField* field = *reference;
        if (!field) continue;
        // A field in some other mode keeps the colour it has.
        if (field->gMode == vek_TTextField::IDLE_MODE)
            field->SetColour(200, 200, 200);
        else if (field->gMode == vek_TTextField::INPUT_MODE)
            field->SetColour(255, 0, 0);
    }
    return 0;
}
