/*
 * Maps a bar's value to a colour running from red through yellow, then green, and applies it.
 */
#include "game/shell/progress_colour.h"

#include "gui/progress_bar.h"

TProgressRgb ProgressColourOf(int value)
{
    // 50 gives (255, 127, 0) and 90 gives (255, 229, 0); 91 is already green.
    if (value > 90) return {0, 255, 0};
    const int v = value < 0 ? 0 : value;
    return {255, static_cast<int>(static_cast<float>(v) * 2.55f), 0};
}

int SetProgressColour(vek_TProgressBar* bar)
{
    if (!bar) return 0;
    const TProgressRgb c = ProgressColourOf(bar->GetValue());
    bar->SetColour(c.r, c.g, c.b, 1);
    return 0;
}
