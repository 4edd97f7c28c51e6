#pragma once
// The traffic-light colour of a value bar, shared by the title bar, the
// relations screen, the health panel and the incident screen's bars.
class vek_TProgressBar;

// The filled part's colour for a value: green above 90, otherwise red
// turning to yellow, (255, value x 2.55 truncated, 0).
struct TProgressRgb {
    int r = 0, g = 0, b = 0;
};
TProgressRgb ProgressColourOf(int value);
// Colours the bar by its own value. A null bar is skipped. Returns 0.
int SetProgressColour(vek_TProgressBar* bar);
