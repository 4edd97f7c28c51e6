// The match options screen headless on a career of the small test world: the
// options kept in row 1 of matchoptions, the controller type's cycle with
// and without a joystick, the bindings shown per type, a binding captured
// frame by frame (a key, Esc, the time-out, a joystick button), the camera,
// radar, names and assists, and the menu's buttons when the screen is left.
#include "app/globals.h"
#include "app/key_names.h"
#include "app/sqliter.h"
#include "game/career/career_database.h"
#include "game/match/play/global_joy_device.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_stats.h"
#include "game/match/core/tuning.h"
#include "game/match/window/match_options.h"
#include "game/match/window/window_match.h"
#include "game/model/fixture.h"
#include "game/model/message_tip.h"
#include "game/screens/controller_settings.h"
#include "game/screens/kit_screen.h"
#include "game/screens/kit_screen_test_support.h"
#include "game/worldcore/db_helpers.h"
#include "gui/toolkit.h"
#include "platform/input.h"
#include "support/career_db.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Calls the option screen's button handlers directly and checks what each press leaves behind in
// row 1 of matchoptions, in the engine's fields and in the gadgets. SetUp builds the screens, the
// career database and the engine, then loads the stored options, so a test starts from the default
// row. The joystick's presence, the joystick button held down and the capture clock are answered
// from fixture members, so a test steers a capture by changing those members between frames. No
// real time passes and no device is needed.
class MatchOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper only returns from that helper; the wrapper makes it end
        // SetUp too, so nothing below runs on half-built screens.
        ASSERT_NO_FATAL_FAILURE(kittest::LoadKitScreen());
        SetUpMatchScreenGlobals();
        SetUpMatchOptionsGlobals();
        SetUpKeyNames();
        ASSERT_TRUE(career_.Create());
        TMessageTip::TipsOff();
        CreateJoyDevice();
        // The match screen as the game installs it: loaded options reach the boxes.
        InstallWindowMatch();
        // The three hooks capture the fixture itself and read its members at each call, so
        // changing joystick_, now_ or joyButton_ takes effect on the next frame. TearDown has to
        // replace them before the fixture is destroyed.
        ControllerSettings().joystickPresent = [this] { return joystick_; };
        ControlCaptureClock() = [this] { return now_; };
        ControlCaptureJoyButton() = [this](int b) { return b == joyButton_; };
        fixture_.m_MatchType = 1;
        // Tuning from an empty list of lines keeps the engine independent of any Engine.ini on
        // disk.
        engine_ = std::make_unique<TMatchEngine>(TEngineIni::FromLines({}));
        // The engine holds a plain pointer to the fixture's match, so fixture_ has to outlive
        // engine_; it is declared before it and TearDown resets the engine first.
        engine_->fixture = &fixture_;
        engine_->LoadMatchOptions();
        // A key still queued from an earlier test could otherwise be taken as the binding by the
        // first capture.
        FlushKeys();
    }
    void TearDown() override
    {
        // The engine goes first, while the match it points to and the installed match screen still
        // exist.
        engine_.reset();
        SetMatchScreen(nullptr);
        ControllerSettings().joystickPresent = nullptr;
        SetControllerSettings(nullptr);
        // The clock and the button test get plain stand-alone lambdas again, because the ones from
        // SetUp point into a fixture that ends with this test.
        ControlCaptureClock() = [] { return 0; };
        ControlCaptureJoyButton() = [](int) { return false; };
    }
    // Reads the stored column, not the engine's field, so a check with it proves that the handler
    // saved the option.
    static int Option(const char* column) { return GetDatabaseInt(column, "matchoptions", 1); }
    // Joins the columns of row 1 as integers, each followed by a comma, so one comparison covers
    // the whole row. A missing row or a failed statement gives an empty string.
    static std::string Row()
    {
        std::string row;
        TStatement st = db.Prepare("SELECT * FROM matchoptions WHERE id = 1");
        if (st.Ok() && st.Next())
            for (int c = 0; c < st.ColumnCount(); ++c) row += std::to_string(st.Int(c)) + ",";
        return row;
    }
    // A missing gadget yields a marker text, so the comparison fails readably instead of crashing.
    // An empty label still gives "", which keeps the two cases apart.
    static std::string LabelText(const vek_TLabel* l) { return l ? l->GetText() : "<none>"; }
    static std::string ButtonText(const vek_TButton* b) { return b && b->gLabel ? b->gLabel->GetText() : "<none>"; }
    // Looks at the gadget's own hidden flag only, not at its parents; a null gadget counts as not
    // shown.
    static bool Shown(const vek_TGadget* g) { return g && g->gHidden == 0; }
    // Frames of the capture until it ends (at most a few).
    void RunCapture(int frames = 3)
    {
        // Stops as soon as the capture ends. One that outlasts the frames stays active, so callers
        // check ControlCaptureActive or the stored binding afterwards.
        for (int i = 0; i < frames && ControlCaptureActive(); ++i) UpdateControlCapture();
    }

    testsupport::TestCareer career_;
    TFixture fixture_;
    std::unique_ptr<TMatchEngine> engine_;
    bool joystick_ = false;
    int joyButton_ = -1;
    int now_ = 1000;
};

TEST_F(MatchOptionsTest, DefaultsLoadAndSaveBackUnchangedAndTheCameraKeepsWholeSteps)
{
    const std::string before = Row();
    EXPECT_EQ(before, "1,0,6,5,1,0,38,39,40,37,90,88,67,32,160,2,0,1,3,5,50,50,2,3,0,1,1,1,0,");
    engine_->SaveMatchOptions();
    EXPECT_EQ(Row(), before);
    // The column holds the camera height in whole hundreds and drops the rest: 350 is stored as 3
    // and loads back as 300, while the default 6 loads as 600.
    engine_->camy = 350;
    engine_->SaveMatchOptions();
    EXPECT_EQ(Option("camheight"), 3);
    engine_->LoadMatchOptions();
    EXPECT_EQ(engine_->camy, 300);
}

TEST_F(MatchOptionsTest, AMissingRowIsMadeAgainWithTheDefaults)
{
    const std::string defaults = Row();
    // With the table emptied, LoadMatchOptions has to insert the row before it reads it.
    db.Query("DELETE FROM matchoptions");
    engine_->LoadMatchOptions();
    EXPECT_EQ(Row(), defaults);
    EXPECT_EQ(engine_->camy, 600) << "read from the defaults, not as zeros";
    EXPECT_EQ(EnsureMatchOptionsRow(), 0) << "a row that is there stays";
}

TEST_F(MatchOptionsTest, TheControllerTypeCyclesThroughTheJoystickOnlyWhenOneIsAttached)
{
    for (const bool joystick : {true, false}) {
        joystick_ = joystick;
        UpdateDatabaseInt("matchoptions", "joytype", 0, 1);
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            ButtonControlChange(0);
            seen.push_back(Option("joytype"));
        }
        // Four presses starting from type 0. With a joystick the cycle is 0, 1, 2, 3 and back to
        // 0; without one type 1 is skipped, so the fourth press is already at 2 again.
        const std::vector<int> expected = joystick ? std::vector<int>{1, 2, 3, 0} : std::vector<int>{2, 3, 0, 2};
        EXPECT_EQ(seen, expected) << "joystick " << joystick;
        EXPECT_EQ(vek_ScreenName(), "matchoptionsscreen");
    }
    UpdateDatabaseInt("matchoptions", "joytype", 1, 1);
    joystick_ = false;
    // The correction is written back to the database, not just applied to the device: the stored 1
    // becomes 0.
    UpdateGlobalJoyDevice();
    EXPECT_EQ(Option("joytype"), 0) << "a stored joystick without one is the keyboard again";
}

TEST_F(MatchOptionsTest, TheBindingsShownFollowTheControllerType)
{
    // The joystick has to count as attached, since a stored type 1 without one can fall back to
    // the keyboard.
    joystick_ = true;
    struct Case {
        int type;
        std::string caption;
        // Expected alpha of the four direction buttons, of shoot, pass, lob and sprint together,
        // and of call. 1.0 marks a binding that can be changed in this type and 0.5 a dimmed one;
        // call stands apart because type 3 keeps it bindable while the other actions are on the
        // mouse.
        float directions, actions, call;
        std::string up, shoot, pass, lob, callLabel, sprint;
    };
    const Case cases[] = {
        {0, "Keyboard", 1.0f, 1.0f, 1.0f, "Cursor Up", "Z", "X", "C", "Space", "Left Shift"},
        {1, "JoyPad", 0.5f, 1.0f, 1.0f, "", "JoyButton 2", "JoyButton 0", "JoyButton 1", "JoyButton 3",
         "JoyButton 5"},
        {2, "Mouse", 0.5f, 0.5f, 0.5f, "", "Mouse 1 + Mouse 2", "Mouse 1", "Mouse 2", "Mouse 3 / Space",
         "Mouse Cursor"},
        {3, "Keyboard+Mouse", 1.0f, 0.5f, 1.0f, "Cursor Up", "Mouse 1 + Mouse 2", "Mouse 1", "Mouse 2",
         "Mouse 3 / Space", "Mouse Cursor"},
    };
    for (const Case& c : cases) {
        // The type is written straight to the row, so the gadgets can only follow it if the
        // refresh reads the database.
        UpdateDatabaseInt("matchoptions", "joytype", c.type, 1);
        RefreshControlGadgets();
        EXPECT_EQ(ButtonText(btn_MatchControls), c.caption) << c.type;
        for (vek_TButton* b : {btn_MatchControls_Up, btn_MatchControls_Right, btn_MatchControls_Down, btn_MatchControls_Left})
            EXPECT_EQ(b->gAlpha, c.directions) << c.type;
        for (vek_TButton* b : {btn_MatchControls_Shoot, btn_MatchControls_Pass, btn_MatchControls_Lob, btn_MatchControls_Sprint})
            EXPECT_EQ(b->gAlpha, c.actions) << c.type;
        EXPECT_EQ(btn_MatchControls_Call->gAlpha, c.call) << c.type;
        EXPECT_EQ(LabelText(lbl_MatchControls_Up), c.up) << c.type;
        EXPECT_EQ(LabelText(lbl_MatchControls_Shoot), c.shoot) << c.type;
        EXPECT_EQ(LabelText(lbl_MatchControls_Pass), c.pass) << c.type;
        EXPECT_EQ(LabelText(lbl_MatchControls_Lob), c.lob) << c.type;
        EXPECT_EQ(LabelText(lbl_MatchControls_Call), c.callLabel) << c.type;
        EXPECT_EQ(LabelText(lbl_MatchControls_Sprint), c.sprint) << c.type;
    }
    // Type 7 lies outside 0 to 3. The caption expected below is the one left by the last case of
    // the table, so that case has to stay last.
    UpdateDatabaseInt("matchoptions", "joytype", 7, 1);
    RefreshControlGadgets();
    EXPECT_EQ(ButtonText(btn_MatchControls), "Keyboard+Mouse") << "another type changes nothing";
}

TEST_F(MatchOptionsTest, ADimmedBindingButtonOnlyRebuildsTheScreen)
{
    // Type 2 dims all the binding buttons, so none of the presses 1 to 9 may start a capture; 0 is
    // the type button and is left out.
    UpdateDatabaseInt("matchoptions", "joytype", 2, 1);
    const std::string before = Row();
    for (int which = 1; which <= 9; ++which) {
        // Moving to another screen first makes the name check below prove that this press brought
        // the options screen back.
        vek_SetScreen("matchscreen", 0);
        ButtonControlChange(which);
        EXPECT_FALSE(ControlCaptureActive()) << which;
        EXPECT_EQ(vek_ScreenName(), "matchoptionsscreen") << which;
    }
    EXPECT_EQ(Row(), before);
}

TEST_F(MatchOptionsTest, ABindingIsCapturedFrameByFrame)
{
    // Builds the screen first, so the captions and labels checked during the captures exist.
    SetUpScreen_MatchOptions();
    // A key binds by its code, the screen keeps answering frames meanwhile.
    ButtonControlChange(5);
    ASSERT_TRUE(ControlCaptureActive());
    EXPECT_EQ(ButtonText(btn_MatchControls_Shoot), "Press a key");
    EXPECT_TRUE(UpdateControlCapture()) << "no key yet: still waiting";
    // Press and release are both posted before the next frame, so even a tap shorter than a frame
    // has to bind.
    PostKeyDown('V');
    PostKeyUp('V');
    RunCapture();
    EXPECT_FALSE(ControlCaptureActive());
    EXPECT_EQ(Option("btn_shoot"), 86);
    EXPECT_EQ(LabelText(lbl_MatchControls_Shoot), "V");
    // The new binding must also reach the joy device in use, not just the database row.
    EXPECT_EQ(globaljoydevice1->btn_shoot, 86);
    EXPECT_EQ(ButtonText(btn_MatchControls_Shoot), "Shoot");

    // Esc and the time-out leave a key binding as it was.
    ButtonControlChange(6);
    PostKeyDown(27);
    PostKeyUp(27);
    RunCapture();
    EXPECT_FALSE(ControlCaptureActive());
    EXPECT_EQ(Option("btn_pass"), 88);
    ButtonControlChange(6);
    // The limit itself still counts as waiting. The capture starts at 1000, so with a ten-second
    // limit it goes on at 11000 and ends at 11001.
    now_ += kCaptureTimeoutMs;
    EXPECT_TRUE(UpdateControlCapture()) << "exactly ten seconds still waits";
    now_ += 1;
    RunCapture();
    EXPECT_FALSE(ControlCaptureActive());
    EXPECT_EQ(Option("btn_pass"), 88);

    // A joystick binding takes the highest button down, or -1 on time-out.
    joystick_ = true;
    UpdateDatabaseInt("matchoptions", "joytype", 1, 1);
    ButtonControlChange(7);
    EXPECT_EQ(ButtonText(btn_MatchControls_Lob), "Press a button");
    // The hook now reports button 4 and no other as down.
    joyButton_ = 4;
    RunCapture();
    EXPECT_EQ(Option("jbtn_lob"), 4);
    // Released before the next capture starts, or button 4 would be bound to call at once and the
    // time-out never reached.
    joyButton_ = -1;
    ButtonControlChange(8);
    now_ += kCaptureTimeoutMs + 1;
    RunCapture();
    // Unlike a key binding, which keeps its old value on time-out, a joystick binding is
    // overwritten with -1.
    EXPECT_EQ(Option("jbtn_call"), -1);
    EXPECT_EQ(LabelText(lbl_MatchControls_Call), "JoyButton -1");
    // Key and joystick bindings live in separate columns, btn_ and jbtn_, so capturing one must
    // not touch the other.
    EXPECT_EQ(Option("btn_call"), 32) << "the key binding of the same action stays";
}

TEST_F(MatchOptionsTest, TheCameraButtonCyclesAndFitsTheControlsToTheMode)
{
    struct Case {
        int teammode;
        std::vector<int> positions;
        bool playerBox;
    };
    const Case cases[] = {
        {1, {1, 0, 1}, false},  // no player camera in team mode
        {0, {1, 2, 0}, true},
    };
    for (const Case& c : cases) {
        engine_->teammode = c.teammode;
        // Both cycles start at 0. Team mode alternates 1, 0, 1; otherwise the presses give 1, 2,
        // 0, where 2 is the player camera.
        engine_->camdirection = 0;
        std::vector<int> seen;
        for (size_t i = 0; i < c.positions.size(); ++i) {
            ButtonMatchCamPosition();
            seen.push_back(engine_->camdirection);
            EXPECT_EQ(Option("camposition"), engine_->camdirection);
            const bool player = engine_->camdirection == 2;
            // Labels and sliders are different types, so the list names their common base
            // explicitly; a plain braced list would not compile. Height and angle controls are
            // hidden for the player camera.
            for (vek_TGadget* g : std::initializer_list<vek_TGadget*>{lbl_CamHeight, lbl_CamAngle, sld_CamHeight, sld_CamAngle})
                EXPECT_EQ(Shown(g), !player) << c.teammode << " at " << engine_->camdirection;
            // The box needs both conditions: a match outside team mode and a camera other than the
            // player's own.
            EXPECT_EQ(Shown(chk_CamPlayer), c.playerBox && !player) << c.teammode;
        }
        EXPECT_EQ(seen, c.positions) << "teammode " << c.teammode;
    }
    // Relies on the last case ending at direction 0.
    EXPECT_EQ(ButtonText(btn_MatchCamPosition), "Vertical");
}

TEST_F(MatchOptionsTest, RadarAndNamesCycleAndAValueOutsideStays)
{
    struct Case {
        int (*press)();
        int TMatchEngine::*field;
        const char* column;
        // The address of the global button pointer is kept, so each check reads whichever button
        // the global holds at that moment.
        vek_TButton** button;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {ButtonMatchRadar, &TMatchEngine::radarsize, "radarsize", &btn_Radar, {"Off", "Small", "Large"}},
        {ButtonMatchPlayerNames, &TMatchEngine::playernames, "playernames", &btn_Options_PlayerNames,
         {"Off", "One", "All", "Panel"}},
    };
    for (const Case& c : cases) {
        // A unique_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
        engine_.get()->*c.field = 0;
        for (size_t i = 1; i <= c.texts.size(); ++i) {
            c.press();
            // The press after the last text wraps to 0: with the radar's three texts, presses 1, 2
            // and 3 give 1, 2 and 0.
            const size_t expected = i % c.texts.size();
            EXPECT_EQ(engine_.get()->*c.field, int(expected)) << c.column;
            EXPECT_EQ(Option(c.column), int(expected)) << c.column;
            EXPECT_EQ(ButtonText(*c.button), c.texts[expected]) << c.column;
        }
        // 9 is outside both cycles, so the press must leave the field alone. The button still
        // shows the first text because the loop above ended on the wrap to 0.
        engine_.get()->*c.field = 9;
        c.press();
        EXPECT_EQ(engine_.get()->*c.field, 9) << c.column;
        EXPECT_EQ(ButtonText(*c.button), c.texts[0]) << c.column << ": the old text stays";
    }
}

TEST_F(MatchOptionsTest, EachAssistWritesItsColumnAndItsBox)
{
    struct Case {
        int (*toggle)();
        int TMatchEngine::*field;
        const char* column;
        vek_TCheckBox** box;
    };
    const Case cases[] = {
        {MatchOptionsReceiverAssist, &TMatchEngine::receiverassistance, "autoselect", &chk_Options_ReceiverAssist},
        {MatchOptionsAutoPass, &TMatchEngine::autopass, "autopass", &chk_Options_AutoPass},
        {MatchOptionsManualMovement, &TMatchEngine::manualmovement, "manualmovement", &chk_Options_ManualMovement},
        {MatchOptionsManualKicks, &TMatchEngine::manualkicks, "manualkicks", &chk_Options_ManualKicks},
        {MatchOptionsDribblingAdvanced, &TMatchEngine::cDribblingAdvanced, "dribblingadvanced",
         &chk_Options_DribblingAdvanced},
    };
    for (const Case& c : cases) {
        const int before = engine_.get()->*c.field;
        // The box must agree with the engine before the press; otherwise the check after it could
        // pass without the handler having set the box.
        ASSERT_EQ((*c.box)->GetState(), before) << c.column << ": loaded into the box";
        // The handler is called directly rather than through a click, so it has to flip the box
        // itself along with the field and the column. Expecting 1 - before works for either
        // default.
        c.toggle();
        EXPECT_EQ(engine_.get()->*c.field, 1 - before) << c.column;
        EXPECT_EQ(Option(c.column), 1 - before) << c.column;
        EXPECT_EQ((*c.box)->GetState(), 1 - before) << c.column;
    }
}

TEST_F(MatchOptionsTest, LeavingTheScreenShowsTheMenuButtonsForTheMatch)
{
    struct Case {
        // What the menu depends on: the match type, the half (0 once the match is over), the quick
        // match flag and the challenge time left. Rematch appears only in the row that has a
        // finished quick match of type 1; a running challenge is also flagged quickmatch but gets
        // none.
        int type, half, quickmatch, challengeTime;
        bool play, quit, replay, rematch, help;
    };
    const Case cases[] = {
        {1, 1, 0, 0, true, true, true, false, true},    // a career match under way
        {1, 0, 0, 0, false, true, true, false, false},  // after full time
        {1, 0, 1, 0, false, true, true, true, false},   // after full time of a quick match
        {8, 1, 1, 30, true, true, false, false, false}, // a challenge with time left
        {8, 1, 1, 0, true, false, false, false, false}, // a challenge whose time is up
        {7, 1, 0, 0, true, true, true, false, false},   // training
    };
    for (const Case& c : cases) {
        fixture_.m_MatchType = c.type;
        engine_->half = c.half;
        engine_->quickmatch = c.quickmatch;
        engine_->challenge_time = c.challengeTime;
        SetUpScreen_MatchOptions();
        // The options screen has its own set of buttons, with Play and Help shown and Quit and
        // Options hidden. Building it in each round resets them, so the checks below see what
        // leaving the screen did, not what the previous case left.
        EXPECT_TRUE(Shown(btn_MatchPlay) && Shown(btn_MatchHelp) && !Shown(btn_MatchQuit) && !Shown(btn_MatchOptions));
        MatchOptionsComplete();
        EXPECT_EQ(vek_ScreenName(), "matchscreen");
        EXPECT_TRUE(Shown(btn_MatchOptions)) << c.type;
        EXPECT_EQ(Shown(btn_MatchPlay), c.play) << c.type << "/" << c.half;
        // Time running out in a challenge takes away Quit but leaves Play: compare the two rows of
        // type 8, which differ only in challengeTime.
        EXPECT_EQ(Shown(btn_MatchQuit), c.quit) << c.type << "/" << c.challengeTime;
        EXPECT_EQ(Shown(btn_MatchReplay), c.replay) << c.type;
        EXPECT_EQ(Shown(btn_MatchRematch), c.rematch) << c.type << "/" << c.quickmatch;
        EXPECT_EQ(Shown(btn_MatchHelp), c.help) << c.type << "/" << c.half;
    }
}

// Needs no fixture, since the bounds are computed from the argument alone. Heights stay within 0
// to 10000 and angles within 1 to 9, and fractions are cut rather than rounded: 20.9 gives 20 and
// 4.7 gives 4.
TEST(MatchOptionsBoundsTest, CameraBoundsAreClampedAndTruncated)
{
    EXPECT_EQ(CamHeightBound(20.9f), 20);
    EXPECT_EQ(CamHeightBound(-5.0f), 0);
    EXPECT_EQ(CamHeightBound(20000.0f), 10000);
    EXPECT_EQ(CamAngleBound(0.0f), 1);
    EXPECT_EQ(CamAngleBound(12.0f), 9);
    EXPECT_EQ(CamAngleBound(4.7f), 4);
}

} // namespace
