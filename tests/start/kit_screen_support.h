#pragma once
// What the kit screen's window tests share: the way from the start screen
// through the quick match panel, and whether a footballer on the screen
// wears a kit (the shirt colours of the match's kits, state words
// "shirt<team>_<kit>=style:r,g,b:r,g,b", vote over the torso band of his
// figure in a shot of the window). Include after window_driver.h.
#include "window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace gamewindow {

// From the start screen to the quick match panel, its play button shown.
inline void OpenQuickMatchPanel(Game& game, WindowDriver& d)
{
    d.PassKitScreens(false);
    ASSERT_TRUE(d.Await([](const State& s) { return s.rect("startpanel/btn_quickmatch").shown; }, 300))
        << game.Output();
    // The splash goes at a click; then the quick match panel.
    for (int attempt = 0; attempt < 20 && !d.Now().rect("quickmatchpanel/btn_quickmatchplay").shown; ++attempt) {
        int x = 0, y = 0;
        ASSERT_TRUE(d.Middle("startpanel/btn_quickmatch", x, y));
        d.Press(x, y);
        d.Await([](const State& s) { return s.rect("quickmatchpanel/btn_quickmatchplay").shown; }, 5);
    }
}

// From the start screen through Quick Match to the kit screen.
inline void QuickMatchKitScreen(Game& game, WindowDriver& d)
{
    ASSERT_NO_FATAL_FAILURE(OpenQuickMatchPanel(game, d));
    ASSERT_TRUE(d.ClickGadget("quickmatchpanel/btn_quickmatchplay", [](const State& s) { return s.screen() == "kitscreen"; }, 60))
        << d.Trace() << game.Output();
    ASSERT_TRUE(d.AwaitScreen("kitscreen", 60));
}

// From the quick match's kit screen, where the user takes neither side (a
// click on his team's icon), to the match screen before the kick-off: the
// computer plays both sides.
inline void ComputerPlaysBothToMatchScreen(WindowDriver& d)
{
    ASSERT_TRUE(d.ClickGadget("kitselectpanel/btn_JoyControl1", [](const State& s) { return s["user"] == "0"; }, 30))
        << d.Trace();
    d.PassKitScreens(true);
    ASSERT_TRUE(d.PassKitScreen(d.Now())) << d.Trace();
    ASSERT_TRUE(d.Await([](const State& s) { return s["match"] == "3" && s.screen() == "matchscreen" && !s.modal(); }, 60))
        << d.Trace();
    d.PassKitScreens(false);
}

// Points of the 800 x 600 layout: the footballers stand left and right of
// the middle in the upper part of the window, above the kit panel.
constexpr int kLeftX = 150, kRightX = 410, kAreaY = 70, kAreaW = 240, kAreaH = 400;

inline bool PitchGreen(const Rgb& c) { return std::abs(c.r - 34) < 12 && std::abs(c.g - 96) < 12 && std::abs(c.b - 44) < 12; }

// The share of grid points of a rectangle that are not the camera's pitch green.
inline double Figure(const Shot& shot, int x0, int y0, int w, int h)
{
    int figure = 0, total = 0;
    for (int y = y0; y < y0 + h; y += 4)
        for (int x = x0; x < x0 + w; x += 4) {
            figure += !PitchGreen(RgbOf(shot.at(x, y)));
            ++total;
        }
    return double(figure) / total;
}

// A kit of a state word "style:r,g,b:r,g,b": its style and shirt colours.
struct ShirtWord {
    int style = -1;
    Rgb first{-1, -1, -1}, second{-1, -1, -1};
};
inline ShirtWord ParseShirt(const std::string& word)
{
    ShirtWord w;
    std::sscanf(word.c_str(), "%d:%d,%d,%d:%d,%d,%d", &w.style, &w.first.r, &w.first.g, &w.first.b, &w.second.r,
                &w.second.g, &w.second.b);
    return w;
}
inline bool Same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline int IndexOf(const std::vector<Rgb>& colours, const Rgb& c)
{
    for (size_t i = 0; i < colours.size(); ++i)
        if (Same(colours[i], c)) return int(i);
    return -1;
}

// How far a pixel lies from a colour under any light, as a share of the
// pixel's brightness: the colour is first scaled to the pixel (shading
// darkens or brightens it evenly). Black takes the dark pixels; white and
// greys only grey pixels, so that skin never counts as a white shirt.
inline double ShadedDistance(const Rgb& p, const Rgb& c)
{
    const int pMax = std::max({p.r, p.g, p.b}), pMin = std::min({p.r, p.g, p.b});
    const int cMax = std::max({c.r, c.g, c.b}), cMin = std::min({c.r, c.g, c.b});
    if (cMax < 50) return pMax / 160.0;
    if (cMax - cMin < 30 && pMax - pMin > pMax * 0.15 + 8) return 1;
    const double cc = double(c.r) * c.r + double(c.g) * c.g + double(c.b) * c.b;
    const double s = std::clamp((double(p.r) * c.r + double(p.g) * c.g + double(p.b) * c.b) / cc, 0.3, 1.6);
    return std::hypot(p.r - s * c.r, p.g - s * c.g, p.b - s * c.b) / std::max(40.0, std::hypot(p.r, p.g, p.b));
}

// The votes of a footballer's torso for the candidate colours: his figure
// is the box of the pixels in the rectangle that are not pitch green; each
// pixel of its torso band (below the sleeves, above the shorts) votes for
// the candidate nearest to it, when one is near. `band` is the band's
// figure pixels; `votes` tells the counts for a failure's message.
inline std::vector<int> TorsoVotes(const Shot& shot, int x0, int y0, int w, int h, const std::vector<Rgb>& candidates, int& band,
                            std::string& votes)
{
    std::vector<int> count(candidates.size(), 0);
    band = 0;
    int top = y0 + h, bottom = y0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; x += 2)
            if (!PitchGreen(RgbOf(shot.at(x, y)))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom - top < 40) {
        votes = "no figure";
        return count;
    }
    const int bandTop = top + (bottom - top) * 27 / 100, bandBottom = top + (bottom - top) * 40 / 100;
    for (int y = bandTop; y < bandBottom; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Rgb p = RgbOf(shot.at(x, y));
            if (PitchGreen(p)) continue;
            ++band;
            int best = -1;
            double bestDistance = 0.25;
            for (size_t i = 0; i < candidates.size(); ++i)
                if (const double d = ShadedDistance(p, candidates[i]); d < bestDistance) best = int(i), bestDistance = d;
            if (best >= 0) ++count[best];
        }
    votes = "band y " + std::to_string(bandTop) + ".." + std::to_string(bandBottom) + ", " + std::to_string(band) + " pixels:";
    for (size_t i = 0; i < candidates.size(); ++i) votes += " " + RgbText(candidates[i]) + "=" + std::to_string(count[i]);
    return count;
}

// True when the footballer in the half at x0 wears the kit `key` of the
// state ("shirt<team>_<kit>") in a shot taken now: its first shirt colour
// shows on a tenth of his torso band at least, and no shirt colour of the
// two clubs' kits that this kit does not show (a plain kit shows only its
// first) gets more of the band. A pattern may put the second colour on
// the torso, so the first need not lead. why tells the votes.
inline bool Wears(const Geometry& g, int x0, const std::string& key, const State& state, std::string& why)
{
    std::vector<Rgb> candidates;
    auto add = [&](const Rgb& c) {
        if (c.r >= 0 && IndexOf(candidates, c) < 0) candidates.push_back(c);
    };
    for (int team = 1; team <= 2; ++team)
        for (int k = 0; k < 3; ++k) {
            const ShirtWord w = ParseShirt(state["shirt" + std::to_string(team) + "_" + std::to_string(k)]);
            add(w.first);
            add(w.second);
        }
    const ShirtWord wanted = ParseShirt(state[key]);
    const Shot shot(g);
    int band = 0;
    const std::vector<int> votes = TorsoVotes(shot, x0, kAreaY, kAreaW, kAreaH, candidates, band, why);
    why = "wanted " + key + "=" + state[key] + "; " + why;
    const int first = IndexOf(candidates, wanted.first);
    KeepShot(shot, "kitscreen_" + key + ".png");
    if (wanted.style < 0 || first < 0 || band == 0) return false;
    const int firstVotes = votes[size_t(first)];
    for (size_t i = 0; i < candidates.size(); ++i) {
        const bool shown = int(i) == first || (wanted.style != 0 && Same(candidates[i], wanted.second));
        if (!shown && votes[i] > firstVotes) return false;
    }
    return firstVotes * 10 >= band;
}

} // namespace gamewindow
