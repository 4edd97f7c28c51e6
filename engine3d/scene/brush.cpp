#include "engine3d/scene/brush.h"

namespace e3d {

BrushPtr TBrush::CreateBrush(float r, float g, float b)
{
    auto brush = std::make_shared<TBrush>();
    brush->BrushColor(r, g, b);
    return brush;
}

int TBrush::BrushColor(float r, float g, float b)
{
    red = r / 255.0f;
    green = g / 255.0f;
    blue = b / 255.0f;
    return 0;
}

} // namespace e3d
