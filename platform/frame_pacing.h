#pragma once
// Keeps a frame loop near 60 frames a second where presenting the frame does
// not wait for the display (software OpenGL, no vertical sync), so a menu
// does not keep a processor core busy. A screen left idle whose frames take
// longer than that (software OpenGL draws the globe and the panels on every
// core) rests twice as long as each frame took: it draws fewer frames, and
// the program and the renderer's threads together stay near one core.
class TFramePacer {
public:
    static constexpr int kFrameMillis = 16;
    // No key, mouse or wheel input for this long makes the loop idle.
    static constexpr int kIdleAfterMillis = 1000;
    // An idle slow frame rests this many times its own time, at most kMaxRestMillis.
    static constexpr int kIdleRestPerFrame = 2;
    static constexpr int kMaxRestMillis = 250;
    // A rest longer than a frame looks for input this often.
    static constexpr int kWakeMillis = 10;

    // How long to wait after a frame that took spent milliseconds; an idle
    // screen whose picture stands still may ask for longer frames
    // (idleFrameMillis), so it draws fewer of them.
    static int RestMillis(int spent, bool idle, int idleFrameMillis = 0);
    // Waits out what is left of the frame since the previous call; an idle
    // frame rests only when mayRest is set.
    void Wait(bool mayRest = true, int idleFrameMillis = 0);

private:
    int last_ = -1;
    long inputs_ = -1;
    int inputAt_ = 0;
};
