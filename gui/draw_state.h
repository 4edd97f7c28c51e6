#pragma once
// A stack of saved 2D drawing states (every push is matched by a pop in the
// same function) and a frame counter.
#include "platform/draw2d.h"

#include <vector>

class vek_State {
public:
    TDrawState gState;
    static std::vector<vek_State> list;

    // Saves colour, clear colour, alpha, origin, viewport, blend, font,
    // rotation and scale.
    static void Push();
    // Restores the last saved state; does nothing on an empty stack.
    static void Pop();
};
// Defined once the class is complete (clang requires it).
inline std::vector<vek_State> vek_State::list;

class vek_FPS {
public:
    static inline int FPS = 0;
    static inline int counter = 0;
    static inline int timer = 0;
    static inline int frames = 0;
    static void Update();
    static int GetFPS() { return FPS; }
};
