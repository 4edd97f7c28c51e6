#pragma once
// The new-player wizard walked as a person walks it, for the window tests
// that run the game: from the start screen's New game button through every
// page (1, 2, 3, 7, 6, 4, 5) by real clicks and typing, into a new career
// on the home screen. Include after the game's own headers.
#include "game/career/save_names.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gamewindow {

// The sixteen ability bars of screen 7 in the wizard's order, with the
// career's column of each.
inline const std::pair<const char*, const char*> kAbilityBars[16] = {
    {"prg_pace", "paceF"},           {"prg_accel", "accelerationF"}, {"prg_strength", "strengthF"},
    {"prg_stamina", "staminaF"},     {"prg_positioning", "positioningF"}, {"prg_vision", "visionF"},
    {"prg_flair", "flairF"},         {"prg_weakfoot", "weakfootF"},   {"prg_passing", "passingF"},
    {"prg_shooting", "shootingF"},   {"prg_dribbling", "dribblingF"}, {"prg_crossing", "crossingF"},
    {"prg_heading", "headingF"},     {"prg_control", "controlF"},     {"prg_setpiece", "setpieceF"},
    {"prg_tackling", "tacklingF"}};

// What the person types.
struct WizardEntry {
    std::string first, last, known, save;
};

// What was chosen on the way, for the checks of the new career.
struct WizardResult {
    std::vector<std::string> nationalities;   // the nationality box's items
    int nationality = -1;                     // the one chosen
    int bars[16] = {};                        // screen 7's bars at Forward
    std::vector<std::string> clubs, favourites;   // clubs[3] and favourites[2] chosen
    std::vector<std::string> notices;         // messages answered after the last Forward
};

// The gadgets the walk reads and clicks.
inline std::vector<std::string> WizardWatchList()
{
    const std::string p1 = "newplayerpanel1/", p2 = "newplayerpanel2/", p3 = "newplayerpanel3/",
                      p4 = "newplayerpanel4/", p6 = "newplayerpanel6/", p7 = "newplayerpanel7/";
    std::vector<std::string> watch = {
        "startpanel/btn_newgame", "playbuttonpanel/btn_fwd", WindowDriver::kMessageText, p1 + "txt_fname",
        p1 + "txt_lname", p1 + "txt_nname", p1 + "cmb_firstnat", p1 + "cmb_dobday", p1 + "cmb_dobmonth",
        p1 + "cmb_age", p1 + "lbl_dob", p2 + "cmb_position", p3 + "cmb_haircol", p3 + "sld_height",
        p7 + "cmb_preset", p7 + "sld_pace", p7 + "lbl_fitness", p7 + "lbl_tactec", p7 + "lbl_skills",
        p6 + "cmb_ego", p6 + "cmb_intelligence", p6 + "cmb_flamboyance", p4 + "cmb_clubnat", p4 + "cmb_clubteam",
        p4 + "cmb_favclubnat", p4 + "cmb_favclubteam", "pan_selectleagues/tbl_reject",
        "pan_selectleagues/tbl_include", "savegamepanel/txt_savename", "titlepanel/btn_quit"};
    for (const auto& [bar, column] : kAbilityBars) watch.push_back(p7 + bar);
    return watch;
}

// Forward on the wizard's bar until screen shows.
inline bool WizardForwardTo(WindowDriver& d, const std::string& screen)
{
    return d.ClickGadget("playbuttonpanel/btn_fwd", [screen](const State& s) { return s.screen() == screen; }, 30) &&
           d.AwaitScreen(screen);
}

// The walk's first part: from the start screen to screen 3 (the looks),
// through screens 1 and 2.
inline void WalkWizardToLooks(WindowDriver& d, const WizardEntry& in, WizardResult& out,
                              const std::function<std::string()>& why)
{
    const std::string p1 = "newplayerpanel1/", p2 = "newplayerpanel2/";
    auto on = [](const std::string& screen) { return [screen](const State& s) { return s.screen() == screen; }; };
    auto forwardTo = [&](const std::string& screen) { return WizardForwardTo(d, screen); };

    ASSERT_TRUE(d.AwaitScreen("startscreen", 120)) << why();
    ASSERT_TRUE(d.ClickGadget("startpanel/btn_newgame", on("newplayerscreen1"), 30)) << why();
    ASSERT_TRUE(d.AwaitScreen("newplayerscreen1")) << why();

    // Screen 1: the names, a nationality, 31 February and age 16 (born in
    // 1992, a leap year: his birthday stays the 29th).
    ASSERT_TRUE(d.Type(p1 + "txt_fname", in.first)) << why();
    ASSERT_TRUE(d.Type(p1 + "txt_lname", in.last)) << why();
    if (!in.known.empty()) {
        ASSERT_TRUE(d.Type(p1 + "txt_nname", in.known)) << why();
    }
    const std::vector<std::string>& nationalities = out.nationalities = d.OpenItems(p1 + "cmb_firstnat");
    ASSERT_FALSE(nationalities.empty()) << why();
    int& nationality = out.nationality;
    nationality = static_cast<int>(std::find(nationalities.begin(), nationalities.end(), "English") -
                                       nationalities.begin());
    if (nationality >= static_cast<int>(nationalities.size())) nationality = 0;
    ASSERT_TRUE(d.Choose(p1 + "cmb_firstnat", nationality)) << why();
    ASSERT_TRUE(d.Choose(p1 + "cmb_dobday", 30)) << why();
    ASSERT_TRUE(d.Choose(p1 + "cmb_dobmonth", 1)) << why();
    ASSERT_TRUE(d.Choose(p1 + "cmb_age", 1)) << why();
    ASSERT_TRUE(forwardTo("newplayerscreen2")) << why();
    // The 31st became the 29th, its label blue.
    EXPECT_EQ(d.Now().num(p1 + "cmb_dobday"), 28);
    EXPECT_EQ(d.Now().labelColour(p1 + "lbl_dob"), "0:0:255");

    // Screen 2: a goalkeeper.
    ASSERT_TRUE(d.Choose(p2 + "cmb_position", 0)) << why();
    ASSERT_TRUE(forwardTo("newplayerscreen3")) << why();
}

// From the start screen to the home screen of the new career: the names
// typed, a nationality (English when there is one), 31 February (which the
// wizard makes the 29th, its label blue), age 16; a goalkeeper; the hair
// colour and the height dragged; the goalkeeper preset (2 points left in
// each group) and one click beside the pace slider, the points left
// answered Yes; three answers; the fourth club of England (or the first
// nation) and a favourite club; a second nation included; the save name.
inline void WalkWizard(WindowDriver& d, const WizardEntry& in, WizardResult& out,
                       const std::function<std::string()>& why)
{
    const std::string p3 = "newplayerpanel3/", p4 = "newplayerpanel4/", p6 = "newplayerpanel6/",
                      p7 = "newplayerpanel7/";
    const std::string forward = "playbuttonpanel/btn_fwd";
    auto forwardTo = [&](const std::string& screen) { return WizardForwardTo(d, screen); };
    ASSERT_NO_FATAL_FAILURE(WalkWizardToLooks(d, in, out, why));

    // Screen 3: the hair colour and the height dragged to the right.
    ASSERT_TRUE(d.Choose(p3 + "cmb_haircol", 2)) << why();
    {
        const Rect track = d.Now().rect(p3 + "sld_height");
        const int value = d.Now().num(p3 + "sld_height");
        const int barX = track.x + (track.w - 14) * (value - 1) / 99 + 7, y = track.y + 7;
        d.Drag(barX, y, barX + 80, [&](const State& s) { return s.num(p3 + "sld_height") > value; });
        ASSERT_GT(d.Now().num(p3 + "sld_height"), value) << why();
    }
    ASSERT_TRUE(forwardTo("newplayerscreen7")) << why();

    // Screen 7: the goalkeeper preset leaves 2 points in each group at 16;
    // then one click beside the pace slider's bar.
    ASSERT_TRUE(d.Choose(p7 + "cmb_preset", "Goal Keeper")) << why();
    auto pointsLeft = [&](const State& s, const char* label) {
        const std::string text = s.labelText(p7 + label);
        const size_t colon = text.rfind(": ");
        return colon == std::string::npos ? -99 : std::atoi(text.c_str() + colon + 2);
    };
    ASSERT_TRUE(d.Await([&](const State& s) {
        return pointsLeft(s, "lbl_fitness") == 2 && pointsLeft(s, "lbl_tactec") == 2 && pointsLeft(s, "lbl_skills") == 2;
    }, 20)) << d.Now().labelText(p7 + "lbl_fitness") << why();
    {
        const int pace = d.Now().num(p7 + "sld_pace");
        const Rect track = d.Now().rect(p7 + "sld_pace");
        // Beside the bar: one step up, or down when the bar stands at the top.
        const bool up = pace < 12;
        ASSERT_TRUE(d.ClickUntil(up ? track.x + track.w - 3 : track.x + 3, track.y + 7, [&](const State& s) {
            return s.num(p7 + "sld_pace") != pace;
        })) << why();
        d.MoveAway();
        EXPECT_EQ(d.Now().num(p7 + "sld_pace"), pace + (up ? 1 : -1));
        EXPECT_TRUE(d.Await([&](const State& s) { return pointsLeft(s, "lbl_fitness") == (up ? 1 : 3); }, 10));
    }
    int* bars = out.bars;
    for (int i = 0; i < 16; ++i) bars[i] = d.Now().num(p7 + kAbilityBars[i].first);
    // Points are left: the question is answered Yes.
    const size_t before7 = d.Answered().size();
    ASSERT_TRUE(forwardTo("newplayerscreen6")) << why();
    EXPECT_TRUE(std::any_of(d.Answered().begin() + static_cast<long>(before7), d.Answered().end(),
                            [](const std::string& text) { return text.find("points left") != std::string::npos; }))
        << why();

    // Screen 6: three answers.
    ASSERT_TRUE(d.Choose(p6 + "cmb_ego", 0)) << why();
    ASSERT_TRUE(d.Choose(p6 + "cmb_intelligence", 0)) << why();
    ASSERT_TRUE(d.Choose(p6 + "cmb_flamboyance", 2)) << why();
    ASSERT_TRUE(forwardTo("newplayerscreen4")) << why();

    // Screen 4: a club in England (or the first nation) and a favourite club.
    const std::vector<std::string> nations = d.OpenItems(p4 + "cmb_clubnat");
    ASSERT_FALSE(nations.empty()) << why();
    const std::string nation =
        std::find(nations.begin(), nations.end(), "England") != nations.end() ? "England" : nations.front();
    ASSERT_TRUE(d.Choose(p4 + "cmb_clubnat", nation)) << why();
    const std::vector<std::string>& clubs = out.clubs = d.OpenItems(p4 + "cmb_clubteam");
    ASSERT_GT(clubs.size(), 3u) << why();
    ASSERT_TRUE(d.Choose(p4 + "cmb_clubteam", 3)) << why();
    ASSERT_TRUE(d.Choose(p4 + "cmb_favclubnat", nation)) << why();
    const std::vector<std::string>& favourites = out.favourites = d.OpenItems(p4 + "cmb_favclubteam");
    ASSERT_GT(favourites.size(), 2u) << why();
    ASSERT_TRUE(d.Choose(p4 + "cmb_favclubteam", 2)) << why();
    ASSERT_TRUE(forwardTo("newplayerscreen5")) << why();

    // Screen 5: a second nation included, the save name typed.
    int rowX = 0, rowY = 0;
    ASSERT_TRUE(d.Now().TableRow("pan_selectleagues/tbl_reject", 0, rowX, rowY)) << d.Now()["pan_selectleagues/tbl_reject"];
    ASSERT_TRUE(d.ClickUntil(rowX, rowY, [](const State& s) { return s.tableCount("pan_selectleagues/tbl_include") == 2; }))
        << why();
    d.MoveAway();
    ASSERT_TRUE(d.Type("savegamepanel/txt_savename", in.save)) << why();
    // A name the game must change is said at the Enter (and the box
    // answered) before Forward is pressed.
    const std::string cleaned = CheckFileName(in.save);
    ASSERT_TRUE(d.Await([&](const State& s) { return !s.modal() && s.text("savegamepanel/txt_savename") == cleaned; }, 30))
        << why();
    if (cleaned != in.save)
        EXPECT_TRUE(std::any_of(d.Answered().begin(), d.Answered().end(), [&](const std::string& text) {
            return text.find("becomes " + cleaned) != std::string::npos;
        })) << why();

    // Forward makes the career; its notices are answered on the way home.
    const size_t answeredBefore = d.Answered().size();
    ASSERT_TRUE(d.ClickGadget(forward, [](const State& s) { return s.modal() || s.screen() != "newplayerscreen5"; }, 30))
        << why();
    ASSERT_TRUE(d.AwaitScreen("homescreen", 300)) << why();
    out.notices.assign(d.Answered().begin() + static_cast<long>(answeredBefore), d.Answered().end());
}

} // namespace gamewindow
