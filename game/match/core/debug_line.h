#pragma once
// Fading coloured lines on the ground, drawn over the 3D view through the
// match camera (debug drawing of the match and the race). Each drawn frame
// lowers a line's opacity by 0.9 x the per-step speed factor; a line is
// removed on the frame its opacity falls below 0.1 (and still drawn then).
#include <vector>

class TLine {
public:
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // pitch x and z of the two ends
    int r = 0, g = 0, b = 0;
    float fade = 1.0f;

    static void Create(int x1, int y1, int x2, int y2, int r, int g, int b);
    static void ClearAll();
    static void DrawAll();
    // The live lines, oldest first.
    static const std::vector<TLine>& List();

private:
    // Draws and fades; false when the line is to go.
    bool Draw();
};
