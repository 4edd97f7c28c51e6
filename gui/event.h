#pragma once
// GUI events and the one program-wide event queue. Gadgets raise events as
// the user acts on them; the game polls the queue (vek_PollEvent) and reads
// the current event through the accessors.
#include <any>
#include <string>

class vek_TGadget;

// Event ids.
enum vek_EventId : int {
    vek_EventSetScreen = 1,       // a screen was made current (extra: the screen)
    vek_EventGadgetAction = 11,   // a button held (every frame), a check box released, a value set
    vek_EventGadgetSelect = 12,   // a button released, a row or item chosen
    vek_EventGadgetOpen = 13,     // a pop-up list or picker opened
    vek_EventGadgetClose = 14,    // ... and closed
    vek_EventHide = 15,
    vek_EventShow = 16,
    vek_EventTextRefused = 17,    // a text field dropped typed text (data: vek_TTextField::REFUSED_*)
    vek_EventMouseOver = 21,      // once per frame, for the first gadget under the mouse
};

// One queued event. gSource is not owned (gadgets live as long as the GUI);
// gExtra holds what the event carries beside its numbers: a vek_TScreen* for
// a screen event, a std::string for a text, a gadget pointer for a pop-up.
struct vek_TEvent {
    int gID = 0;
    vek_TGadget* gSource = nullptr;
    int gData = 0;
    int gX = 0;
    int gY = 0;
    std::any gExtra;

    // "Event: GadgetAction Data: 0 X: 0 Y: 0 Source: btn_ok"
    std::string ToString() const;
    // A new event, appended to the queue.
    static vek_TEvent Create(int id, vek_TGadget* source, int data = 0, int x = 0, int y = 0,
                             std::any extra = {});
};

// The name of an event id ("GadgetAction"; "Unknown Event: 99").
std::string vek_EventName(int id);

// Queues an event and offers it to the source's parent (AddChildEvent). Every
// gadget raises its events through this.
void vek_CreateEvent(int id, vek_TGadget* source, int data = 0, int x = 0, int y = 0, std::any extra = {});
void vek_PostEvent(const vek_TEvent& event);
// Takes the oldest event off the queue, makes it current and returns its id;
// 0 (and the current event unchanged) when the queue is empty.
int vek_PollEvent();
int vek_EventQueueSize();
// Empties the queue (the current event stays).
void vek_FlushEvents();

// The current event (an empty event before the first poll).
const vek_TEvent& vek_CurrentEvent();
int vek_EventID();
int vek_EventData();
int vek_EventX();
int vek_EventY();
int vek_EventSelected();   // the y value
vek_TGadget* vek_EventSource();
std::string vek_EventSourceName();
const std::any& vek_EventExtra();
std::string vek_EventText();
// The extra as a T (a default T when it holds something else).
template <class T>
T vek_EventExtraAs()
{
    const T* p = std::any_cast<T>(&vek_EventExtra());
    return p ? *p : T{};
}

// Forgets the queue and the current event (GUI reset).
void vek_ResetEvents();
