/*
 * Holds GUI events in first-in, first-out order, together with the one event being read.
 * vek_CreateEvent queues an event and passes a copy to the source's parent; vek_PollEvent then
 * moves the oldest into g_current, which the accessors read until the next successful poll
 * replaces it.
 */
#include "gui/event.h"

#include "gui/gadget.h"

#include <deque>

namespace {

std::deque<vek_TEvent> g_queue;
vek_TEvent g_current;

} // namespace

std::string vek_EventName(int id)
{
    switch (id) {
    case vek_EventSetScreen: return "SetScreen";
    case vek_EventGadgetAction: return "GadgetAction";
    case vek_EventGadgetSelect: return "GadgetSelect";
    case vek_EventGadgetOpen: return "GadgetOpen";
    case vek_EventGadgetClose: return "GadgetClose";
    case vek_EventHide: return "Hide";
    case vek_EventShow: return "Show";
    case vek_EventMouseOver: return "MouseOver";
    default: return "Unknown Event: " + std::to_string(id);
    }
}

std::string vek_TEvent::ToString() const
{
    return "Event: " + vek_EventName(gID) + " Data: " + std::to_string(gData) + " X: " + std::to_string(gX) +
           " Y: " + std::to_string(gY) + " Source: " + (gSource ? gSource->gName : std::string("External Source"));
}

vek_TEvent vek_TEvent::Create(int id, vek_TGadget* source, int data, int x, int y, std::any extra)
{
    vek_TEvent e;
    e.gID = id;
    e.gSource = source;
    e.gData = data;
    e.gX = x;
    e.gY = y;
    e.gExtra = std::move(extra);
    // Queued as a copy, because the caller gets the event back as well.
    g_queue.push_back(e);
    return e;
}

void vek_CreateEvent(int id, vek_TGadget* source, int data, int x, int y, std::any extra)
{
    vek_TEvent e = vek_TEvent::Create(id, source, data, x, y, std::move(extra));
    // Only the direct parent is told, and the base AddChildEvent keeps the event only when
    // gHasChildEvents is 1.
    if (source && source->gParent) source->gParent->AddChildEvent(e);
}

// Goes to the queue alone: the source's parent is not told.
void vek_PostEvent(const vek_TEvent& event) { g_queue.push_back(event); }

int vek_PollEvent()
{
    // An event whose id is 0 would look like an empty queue to the caller, so ids in use start at
    // 1.
    if (g_queue.empty()) return 0;
    g_current = std::move(g_queue.front());
    g_queue.pop_front();
    return g_current.gID;
}

int vek_EventQueueSize() { return static_cast<int>(g_queue.size()); }
void vek_FlushEvents() { g_queue.clear(); }

// The reference is to g_current itself, so its contents change with the next poll; copy the event
// to keep it.
const vek_TEvent& vek_CurrentEvent() { return g_current; }
int vek_EventID() { return g_current.gID; }
int vek_EventData() { return g_current.gData; }
int vek_EventX() { return g_current.gX; }
int vek_EventY() { return g_current.gY; }
int vek_EventSelected() { return g_current.gY; }
vek_TGadget* vek_EventSource() { return g_current.gSource; }
std::string vek_EventSourceName() { return g_current.gSource ? g_current.gSource->gName : std::string(); }
const std::any& vek_EventExtra() { return g_current.gExtra; }
std::string vek_EventText() { return g_current.ToString(); }

// Unlike vek_FlushEvents, this also drops the current event, whose gSource could otherwise point
// at a gadget that a reset frees.
void vek_ResetEvents()
{
    g_queue.clear();
    g_current = vek_TEvent();
}
