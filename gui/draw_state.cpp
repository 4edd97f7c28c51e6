#include "gui/draw_state.h"

#include "platform/system.h"

void vek_State::Push()
{
    vek_State s;
    s.gState = GetDrawState();
    list.push_back(std::move(s));
}

void vek_State::Pop()
{
    if (list.empty()) return;
    TDrawState s = std::move(list.back().gState);
    list.pop_back();
    // Only the parts a gadget may change; the line width and handle stay.
    TDrawState now = GetDrawState();
    s.handleX = now.handleX;
    s.handleY = now.handleY;
    s.lineWidth = now.lineWidth;
    SetDrawState(s);
}

void vek_FPS::Update()
{
    ++counter;
    ++frames;
    int now = MilliSecs();
    if (now > timer) {
        FPS = counter;
        timer = now + 1000;
        counter = 0;
    }
}
