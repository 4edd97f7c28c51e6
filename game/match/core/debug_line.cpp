/*
 * Keeps the lines in one list inside a function, built on first use. Create appends a line at full
 * opacity. DrawAll sets each line's colour, lets Draw project both ends at height 0 and lower the
 * fade, then swaps in a list of the lines that remain, in their old order.
 */
#include "game/match/core/debug_line.h"

#include "game/match/core/match_globals.h"
#include "game/shell/frame_display.h"
#include "platform/draw2d.h"

namespace {
std::vector<TLine>& Lines()
{
    static std::vector<TLine> lines;
    return lines;
}
} // namespace

void TLine::Create(int x1, int y1, int x2, int y2, int r, int g, int b)
{
    TLine line;
    line.x1 = float(x1), line.y1 = float(y1), line.x2 = float(x2), line.y2 = float(y2);
    line.r = r, line.g = g, line.b = b;
    Lines().push_back(line);
}

void TLine::ClearAll() { Lines().clear(); }

const std::vector<TLine>& TLine::List() { return Lines(); }

void TLine::DrawAll()
{
    auto& lines = Lines();
    std::vector<TLine> kept;
    kept.reserve(lines.size());
    for (TLine& line : lines) {
        SetColor(line.r, line.g, line.b);
        if (line.Draw()) kept.push_back(line);
    }
    lines.swap(kept);
}

bool TLine::Draw()
{
    e3d::CameraProject(camera_match, x1, 0, y1);
    // Read the first end's result now, because the next CameraProject replaces it.
    const int sx1 = static_cast<int>(e3d::ProjectedX()), sy1 = static_cast<int>(e3d::ProjectedY());
    e3d::CameraProject(camera_match, x2, 0, y2);
    const int sx2 = static_cast<int>(e3d::ProjectedX()), sy2 = static_cast<int>(e3d::ProjectedY());
    SetAlpha(fade);
    DrawLine(float(sx1), float(sy1), float(sx2), float(sy2));
    SetAlpha(1);
    // The fade drops after drawing, so a new line shows once at full opacity. With a speed factor
    // of 0.4 it is drawn at 1, 0.64 and 0.28, then removed at -0.08.
    fade -= 0.9f * GetGameSpeed();
    return !(fade < 0.1f);
}
