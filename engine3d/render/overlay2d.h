#pragma once
// Switches one OpenGL context between the 2D drawing layer and the 3D
// renderer within a frame.
#include <string>

namespace e3d {

struct TOverlay2D {
    // Saves the 2D layer's state and sets up the renderer's.
    static int End2D();
    // Restores what End2D saved; without a matching End2D it does nothing.
    static int Begin2D();
    // White text at pixel (x, y) over the 3D view.
    static int Text(int x, int y, const std::string& text);
    // Levels End2D saved that Begin2D has not restored.
    static int depth;
};

} // namespace e3d
