#pragma once
// Keeps a frame loop near 60 frames a second where presenting the frame does
// not wait for the display (software OpenGL, no vertical sync), so a menu
// does not keep a processor core busy.
class TFramePacer {
public:
    static constexpr int kFrameMillis = 16;
    // Waits out what is left of the frame since the previous call.
    void Wait();

private:
    int last_ = -1;
};
