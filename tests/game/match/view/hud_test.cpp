/*
 * Draws the match display into a painter that records its calls, then compares the recorded
 * shapes, places, colours and texts. The fixture gives the engine two clubs, an 800 by 600 frame
 * and small pictures made in memory; a test sets the engine's fields, renders and reads the
 * record. The score panel's alpha outlives a render, so it is set to 0 before and after each of
 * these tests, and the fade tests depend on the order of their renders. The last test loads the
 * real pictures from disk instead.
 */
#include "view_fixture.h"
#include "recording_painter.h"

#include "game/match/view/hud.h"
#include "game/model/club.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/worldcore/pitch_geometry.h"

#include "support/test_support.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using viewtest::TDrawn;
using viewtest::TRecordingPainter;
using viewtest::ViewTest;

class HudTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The full and the six-letter names differ, so a test can tell which of them an element
        // prints.
        club1_.m_Name = "Home Town", club1_.m_SixLetterName = "HOMETN";
        club2_.m_Name = "Away City", club2_.m_SixLetterName = "AWAYCY";
        // The engine is given pointers to the fixture's own clubs, so a test can change a club and
        // render again.
        me().Club1 = &club1_, me().Club2 = &club2_;
        me().m_Colour1 = 1, me().m_Colour2 = 2;
        frame_.screenW = 800, frame_.screenH = 600;
        // Each picture is an object of its own, which lets tests tell by pointer which one was
        // drawn.
        for (ImagePtr* img : {&images_.penScore, &images_.penMiss, &images_.speech, &images_.mouseRun1,
                              &images_.mouseRun2, &images_.mouseRun3})
            *img = CreateImage(24, 24);
        SetScorePanelAlpha(0);
    }
    void TearDown() override
    {
        // Leaves no half-faded panel behind for the next test.
        SetScorePanelAlpha(0);
        ViewTest::TearDown();
    }
    // The markers of the radar: three rectangles each, after the pitch.
    static int Markers(const TRecordingPainter& p) { return (int(p.Of("rect").size()) - 1) / 3; }

    TClub club1_, club2_;
    THudImages images_;
    THudFrame frame_;
};

TEST_F(HudTest, RadarSizeAndPlace)
{
    // Size 1 draws the pitch at a twentieth and size 2 at a tenth of its real measures. The radar
    // keeps 10 pixels from the left and bottom edges, so its y is 600 less its height less 10.
    // Camera mode 1 swaps width and length.
    const float w = me().PitchWidth, l = me().PitchLength;
    const struct {
        int size, mode;
        float x, y, rw, rh;
    } cases[] = {
        {1, 0, 10, std::trunc(600 - l / 20 - 10), w / 20, l / 20},
        {2, 0, 10, std::trunc(600 - l / 10 - 10), w / 10, l / 10},
        {1, 1, 10, std::trunc(600 - 10 - w / 20), l / 20, w / 20}, // turned a quarter: wider than tall
        {2, 1, 10, std::trunc(600 - 10 - w / 10), l / 10, w / 10},
    };
    for (const auto& c : cases) {
        me().radarsize = c.size, me().camdirection = c.mode;
        TRecordingPainter p;
        RenderRadar(me(), p, images_, frame_);
        ASSERT_FALSE(p.drawn.empty());
        // The pitch comes first in the record, before its frame and the markers; other tests here
        // count on that order too.
        const TDrawn& pitch = p.drawn[0];
        EXPECT_EQ(pitch.op, "rect");
        EXPECT_FLOAT_EQ(pitch.x, c.x);
        EXPECT_FLOAT_EQ(pitch.y, c.y) << c.size << " " << c.mode;
        EXPECT_FLOAT_EQ(pitch.w, c.rw);
        EXPECT_FLOAT_EQ(pitch.h, c.rh);
        EXPECT_EQ(pitch.g, 255);
        EXPECT_FLOAT_EQ(pitch.alpha, 0.2f);
        EXPECT_EQ(p.Of("frame").at(0).r, 255);
    }
    // Size 0 switches the radar off: not even the pitch is drawn.
    me().radarsize = 0;
    TRecordingPainter off;
    RenderRadar(me(), off, images_, frame_);
    EXPECT_TRUE(off.drawn.empty());
}

// The replay viewer draws the radar over its panel's corner: the panel of
// its controls (the layout's) starts right of the widest radar, large and
// turned across the screen.
TEST_F(HudTest, TheReplayPanelStartsRightOfTheRadar)
{
    // The layout is read as plain text, so the search needs the panel's name directly followed by
    // its x.
    const std::string layout = testsupport::readFile(testsupport::sourceDir() + "/data/Skin/Panels/match/replay.xml");
    const std::string panel = "name=\"matchreplaycampanel\" x=\"";
    const size_t at = layout.find(panel);
    ASSERT_NE(at, std::string::npos);
    // at is the start of the match, so adding the pattern's length lands on the first digit; atoi
    // stops at the closing quote.
    const int panelX = std::atoi(layout.c_str() + at + panel.size());
    me().matchstatus = TMatchEngine::kReplay;
    for (int size : {1, 2})
        for (int mode : {0, 1, 2}) {
            me().radarsize = size, me().camdirection = mode;
            TRecordingPainter p;
            RenderRadar(me(), p, images_, frame_);
            ASSERT_FALSE(p.drawn.empty());
            // Compares the right edge of everything drawn, markers included, and not just that of
            // the pitch.
            for (const TDrawn& d : p.drawn)
                EXPECT_LT(d.x + d.w, static_cast<float>(panelX)) << d.op << " size " << size << " mode " << mode;
        }
}

TEST_F(HudTest, RadarLeavesOffWarmingSubstitutesButShowsTheInjured)
{
    me().radarsize = 1;
    On(1, 5, 0, 0);
    // Twelve yards outside the touch line, where a substitute warms up.
    TPlayer& sub = On(1, 14, static_cast<float>(me().SideLineL) - Yards(12), 0);
    TRecordingPainter p1;
    RenderRadar(me(), p1, images_, frame_);
    // Three rectangles for each marker and one for the pitch: two markers make 7 rectangles, and
    // (7 - 1) / 3 = 2. The substitute would have made it 10.
    EXPECT_EQ(Markers(p1), 2); // the footballer and the ball

    // The same man in the same place now shows, so being injured is what brings him back on the
    // radar.
    sub.m_Person->m_MatchInjured = 1;
    TRecordingPainter p2;
    RenderRadar(me(), p2, images_, frame_);
    EXPECT_EQ(Markers(p2), 3);
    // The ball's arms are black; a footballer's centre is his side's colour.
    int r = 0, g = 0, b = 0;
    GetColour(1, r, g, b);
    const auto rects = p2.Of("rect");
    // Index 0 is the pitch and 1 to 3 are the first footballer's marker, whose centre is drawn
    // last, over the arms. The ball's marker closes the list, so its first arm is third from the
    // end.
    EXPECT_EQ(rects[3].r, r);
    EXPECT_EQ(rects[3].g, g);
    EXPECT_EQ(rects.back().alpha, 0.7f);
    EXPECT_EQ(rects[rects.size() - 3].r, 0);
}

TEST_F(HudTest, PlayerCameraRadarExceptForAKeeper)
{
    me().radarsize = 2;
    // With the player camera a footballer gets a round radar, drawn as an oval with two lines for
    // his view.
    me().camdirection = 2;
    TPlayer& l = Local(0, 0, 5);
    TRecordingPainter round;
    RenderRadar(me(), round, images_, frame_);
    ASSERT_EQ(round.Of("oval").size(), 1u);
    EXPECT_FLOAT_EQ(round.Of("oval")[0].x, 40);
    EXPECT_FLOAT_EQ(round.Of("oval")[0].y, 600 - 160);
    EXPECT_EQ(round.Of("line").size(), 2u); // the view cone

    // Selection number 0 is the keeper. He gets the rectangular radar even in this camera mode, at
    // a tenth of the pitch's width for size 2.
    l.m_Person->m_SelectionNo = 0;
    TRecordingPainter pitch;
    RenderRadar(me(), pitch, images_, frame_);
    EXPECT_TRUE(pitch.Of("oval").empty());
    EXPECT_FLOAT_EQ(pitch.drawn.at(0).w, me().PitchWidth / 10);
}

TEST_F(HudTest, ScoreBarTexts)
{
    // Seconds are padded to two digits: 5 becomes 05.
    EXPECT_EQ(ClockText(12, 5), "12:05");
    EXPECT_EQ(ClockText(90, 30), "90:30");
    me().matchscore1 = 2, me().matchscore2 = 1;
    me().leg1scr1 = 3, me().leg1scr2 = 0;
    me().strTeam = "Team";
    EXPECT_EQ(ScoreBarText(me()), "HOMETN 2 - 1 AWAYCY");
    // In the second leg the first leg's goals appear in brackets, crossed over because the clubs
    // have changed ends of the fixture: leg1scr1, 3, belongs to today's away club and leg1scr2, 0,
    // to today's home club.
    fixture_.m_Leg = 2;
    EXPECT_EQ(ScoreBarText(me()), "HOMETN  (0) 2 - 1 (3) AWAYCY");
    // Training uses the team word with A and B in place of the clubs. The leg is still 2 here, yet
    // no brackets appear.
    fixture_.m_MatchType = 6;
    EXPECT_EQ(ScoreBarText(me()), "Team A 2 - 1 Team B");

    // Back to an ordinary match before the scoreboard itself is drawn.
    fixture_.m_MatchType = 0, fixture_.m_Leg = 0;
    me().matchmin = 12, me().matchsec = 5;
    me().halfstring = "Half";
    TRecordingPainter p;
    RenderScoreboard(me(), p, images_, frame_);
    const TDrawn* clock = p.Text("12:05");
    ASSERT_NE(clock, nullptr);
    EXPECT_FLOAT_EQ(clock->x, 800 - 50 - 15);
    EXPECT_FLOAT_EQ(clock->y, 10);
    EXPECT_NE(p.Text("Half 1"), nullptr);
    const TDrawn bar = p.Of("rect").at(0);
    EXPECT_EQ(bar.r, 100);
    EXPECT_EQ(bar.g, 250);
    EXPECT_EQ(bar.b, 90);
    EXPECT_FLOAT_EQ(bar.alpha, 0.5f);
}

TEST_F(HudTest, ShootOutPanelStartsANewBlockAfterTheFifthPair)
{
    me().half = 3;
    // After 5 and 4 kicks all nine pictures show. The fifth pair completes the block and clears
    // it, so 5 and 5 show none; 6 and 5 then show a single picture, the first of the new block.
    const struct {
        int kicks1, kicks2, images1, images2;
    } cases[] = {{5, 4, 5, 4}, {5, 5, 0, 0}, {6, 5, 1, 0}, {6, 6, 1, 1}};
    for (const auto& c : cases) {
        // The words in the lists choose the picture. Side 1 only scores and side 2 only misses, so
        // a picture in the wrong row would be noticed.
        me().l_PenScores1.assign(c.kicks1, "score");
        me().l_PenScores2.assign(c.kicks2, "miss");
        TRecordingPainter p;
        RenderScoreboard(me(), p, images_, frame_);
        int top = 0, bottom = 0;
        for (const TDrawn& d : p.Of("image")) {
            // Rows are told apart by height: y 518 is side 1's and y 558 side 2's. Pictures
            // elsewhere are not counted.
            if (d.y == 600 - 82) {
                ++top;
                EXPECT_EQ(d.image, images_.penScore.get());
            }
            if (d.y == 600 - 42) {
                ++bottom;
                EXPECT_EQ(d.image, images_.penMiss.get());
            }
        }
        EXPECT_EQ(top, c.images1) << c.kicks1 << "/" << c.kicks2;
        EXPECT_EQ(bottom, c.images2) << c.kicks1 << "/" << c.kicks2;
        // The first kick of a block stands at the panel's left.
        if (c.images1) {
            // 650 is the left end of the row. Kick number six must start there again and not
            // follow on after the fifth.
            EXPECT_FLOAT_EQ(p.Of("image")[0].x, 800 - 150);
        }
    }
}

TEST_F(HudTest, NamesPanelSwapsSidesWithTheHorizontalCameraInTheSecondHalf)
{
    me().playernames = 3;
    TPlayer& a = On(1, 5, 0, 0);
    TPlayer& b = On(2, 5, 10, 0);
    a.m_DistanceOrder = 1, b.m_DistanceOrder = 1;
    a.m_Person->m_KnownName = "Ames", a.m_Person->m_SquadNumber = 9;
    b.m_Person->m_KnownName = "Bork", b.m_Person->m_SquadNumber = 4;
    // The sides change places when both conditions hold, second half and camera mode 1. The first
    // two rows have one condition each and keep side 1 on the left.
    const struct {
        int half, mode;
        const char* left;
        const char* right;
    } cases[] = {{1, 1, "9 Ames", "4 Bork"}, {2, 0, "9 Ames", "4 Bork"}, {2, 1, "4 Bork", "9 Ames"}};
    for (const auto& c : cases) {
        me().half = c.half, me().camdirection = c.mode;
        TRecordingPainter p;
        RenderScoreboard(me(), p, images_, frame_);
        const TDrawn* left = p.Text(c.left);
        const TDrawn* right = p.Text(c.right);
        ASSERT_TRUE(left && right) << c.half << c.mode;
        // 400 is the middle of the 800 pixel screen.
        EXPECT_LT(left->x, 400);
        EXPECT_GT(right->x, 400);
    }
    // For a national team the name stands without the squad number: "Ames" in place of "9 Ames".
    club1_.m_NationalTeam = 1;
    me().half = 1;
    TRecordingPainter p;
    RenderScoreboard(me(), p, images_, frame_);
    EXPECT_NE(p.Text("Ames"), nullptr);
}

TEST_F(HudTest, PowerBarColour)
{
    TPlayer& l = Local(0, 0);
    // The bar belongs to the local footballer while he has the ball, so he is made its controller.
    ball_->m_iControlledBy = l.m_Person->m_Id;
    // Green is 250 - 2.5 x power, so the bar goes from yellow to red: 125 at power 50 and 0 at
    // 100. The height is -2 x power; being negative, it makes the bar grow upwards from y 300.
    const struct {
        float power;
        int green;
        float height;
    } cases[] = {{50, 125, -100}, {100, 0, -200}, {10, 225, -20}};
    for (const auto& c : cases) {
        l.m_kickpower = c.power;
        TRecordingPainter p;
        RenderPowerBar(me(), p, frame_);
        const auto rects = p.Of("rect");
        ASSERT_EQ(rects.size(), 2u);
        // The first rectangle is the dark background, the second the bar itself.
        EXPECT_EQ(rects[0].r, 0);
        EXPECT_FLOAT_EQ(rects[0].alpha, 0.4f);
        EXPECT_EQ(rects[1].r, 255);
        EXPECT_EQ(rects[1].g, c.green) << c.power;
        EXPECT_FLOAT_EQ(rects[1].h, c.height);
        EXPECT_FLOAT_EQ(rects[1].x, 800 - 40);
        EXPECT_FLOAT_EQ(rects[1].y, 300);
    }
    l.m_kickpower = 0;
    TRecordingPainter none;
    RenderPowerBar(me(), none, frame_);
    EXPECT_TRUE(none.drawn.empty());
    // The power is set back to 50, so that play status 8 is the one reason left for the bar to
    // stay away.
    l.m_kickpower = 50;
    me().m_PlayStatus = 8;
    RenderPowerBar(me(), none, frame_);
    EXPECT_TRUE(none.drawn.empty());
}

TEST_F(HudTest, ScorePanelFadesInAtKickOffAndOutWhenReady)
{
    me().matchstatus = TMatchEngine::kPlaying;
    me().m_PlayStatus = 7;
    ball_->m_bSetPieceReady = 0;
    // How much the alpha changes in one step of the match.
    const float step = 0.05f * GetGameSpeed();
    // With a step of 0 the panel would never fade and the checks below would mean nothing.
    ASSERT_GT(step, 0);
    TRecordingPainter first;
    // The first render already counts as one step, so the panel is faintly there at once.
    RenderScreenScore(me(), first, images_, frame_);
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), step);
    // The grey panels either side of the centre at a third of the height.
    const auto panels = first.Of("rect");
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].r, 200);
    // The grey panels are drawn at half the fade's strength, so at full alpha they would still let
    // the pitch through.
    EXPECT_FLOAT_EQ(panels[0].alpha, step * 0.5f);
    EXPECT_LT(panels[0].x + panels[0].w, 400);
    EXPECT_GT(panels[1].x, 400);
    // A third of 600 is 200, so the panels' top is at 185.
    EXPECT_FLOAT_EQ(panels[0].y, 200 - 20 + 5);
    EXPECT_NE(first.Text("Home Town"), nullptr);

    // Frames without a step of the match leave it as it is.
    for (int i = 0; i < 10; ++i) {
        TRecordingPainter p;
        RenderScreenScore(me(), p, images_, frame_);
    }
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), step);
    // Far more steps than the fade needs; the alpha must stop at exactly 1 and, in the loop after,
    // at exactly 0.
    for (int i = 0; i < 1000; ++i) {
        ++me().replayframecount;
        TRecordingPainter p;
        RenderScreenScore(me(), p, images_, frame_);
    }
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), 1);
    // The set piece being ready is what turns the fade round; the play status stays the same.
    ball_->m_bSetPieceReady = 1;
    for (int i = 0; i < 1000; ++i) {
        ++me().replayframecount;
        TRecordingPainter p;
        RenderScreenScore(me(), p, images_, frame_);
    }
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), 0);
    TRecordingPainter gone;
    RenderScreenScore(me(), gone, images_, frame_);
    EXPECT_TRUE(gone.drawn.empty());

    // Training shows no panel at all.
    fixture_.m_MatchType = 6;
    // The same state that faded the panel in above, so the match type alone is what keeps it away.
    ball_->m_bSetPieceReady = 0;
    TRecordingPainter training;
    RenderScreenScore(me(), training, images_, frame_);
    EXPECT_TRUE(training.drawn.empty());
    EXPECT_EQ(ScorePanelAlpha(), 0);
}

// A slow machine draws a frame for many steps: the panel comes as soon, in
// match time, as at one frame a step (the kick-off's hold is match time).
TEST_F(HudTest, ScorePanelFadesByTheMatchsStepsNotByFrames)
{
    me().matchstatus = TMatchEngine::kPlaying;
    me().m_PlayStatus = 7;
    ball_->m_bSetPieceReady = 0;
    // Steps for a whole fade, rounded up. At a game speed of 1 a step is 0.05 and 20 steps are
    // needed.
    const int full = static_cast<int>(std::ceil(1 / (0.05f * GetGameSpeed())));
    TRecordingPainter first;
    RenderScreenScore(me(), first, images_, frame_);
    // A single frame that covers the whole fade. Together with the first render's step this is
    // more than 1, so the alpha has to be held at 1.
    me().replayframecount += full;
    TRecordingPainter slow;
    RenderScreenScore(me(), slow, images_, frame_);
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), 1);
    // A new match's engine counts from 0 again: one step, not a jump back.
    ball_->m_bSetPieceReady = 1;
    // The count drops below the one last seen. The difference is negative and must not be used:
    // taken as it is, it would move the fade the wrong way.
    me().replayframecount = 0;
    TRecordingPainter fresh;
    RenderScreenScore(me(), fresh, images_, frame_);
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), 1 - 0.05f * GetGameSpeed());
    // A paused match takes no steps: each frame fades it, as the waving
    // flags beside it would move the still picture.
    me().matchstatus = TMatchEngine::kMenu;
    // The count has not moved since the last render, yet the alpha drops by a second step. At a
    // game speed of 1 it goes from 0.95 to 0.90.
    TRecordingPainter paused;
    RenderScreenScore(me(), paused, images_, frame_);
    EXPECT_FLOAT_EQ(ScorePanelAlpha(), 1 - 2 * 0.05f * GetGameSpeed());
}

TEST_F(HudTest, ScorePanelTextsBeforeAndAfterTheKickOff)
{
    me().m_PlayStatus = 9;
    // Starts fully shown, so the texts can be checked without fading in first.
    SetScorePanelAlpha(1);
    me().matchscore1 = 1, me().matchscore2 = 2;
    me().leg1scr1 = 3, me().leg1scr2 = 4;
    me().lScorer1 = {"Ames 12"};
    fixture_.m_Leg = 2;
    TRecordingPainter before;
    RenderScreenScore(me(), before, images_, frame_);
    // Before any minute has been played the score is left out and just the first leg's goals show,
    // crossed over as in the score bar: the home side's are leg1scr2, 4.
    EXPECT_NE(before.Text("Home Town  (4)"), nullptr);
    EXPECT_NE(before.Text("Away City  (3)"), nullptr);
    // Once the clock has moved, today's goals follow the brackets and the scorers are listed.
    me().matchmin = 50;
    TRecordingPainter after;
    RenderScreenScore(me(), after, images_, frame_);
    EXPECT_NE(after.Text("Home Town  (4) 1"), nullptr);
    EXPECT_NE(after.Text("Away City  (3) 2"), nullptr);
    const TDrawn* scorer = after.Text("Ames 12");
    ASSERT_NE(scorer, nullptr);
    EXPECT_EQ(scorer->font, 1);
    // Outside a second leg the brackets go, while the two spaces before the score stay.
    fixture_.m_Leg = 0;
    TRecordingPainter plain;
    RenderScreenScore(me(), plain, images_, frame_);
    EXPECT_NE(plain.Text("Home Town  1"), nullptr);
}

// Shields at half size in a grey frame one pixel wider, centred on the
// names' line; a nation's flag (wider than tall) leaves the panels as high
// as a club's shield does.
TEST_F(HudTest, ScorePanelShieldsOfClubsAndNations)
{
    me().m_PlayStatus = 7;
    ball_->m_bSetPieceReady = 0;
    SetScorePanelAlpha(1);
    const struct {
        const char* what;
        int w, h; // the picture; 0: none
    } cases[] = {{"no shield", 0, 0}, {"club shield", 60, 80}, {"nation's flag", 54, 36}};
    float centre = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A size of 0 stands for a club without a picture, which the panel must cope with as a
        // null image.
        me().imgShield1 = c.w ? CreateImage(c.w, c.h) : nullptr;
        me().imgShield2 = c.w ? CreateImage(c.w, c.h) : nullptr;
        TRecordingPainter p;
        RenderScreenScore(me(), p, images_, frame_);
        const auto panels = p.Of("rect");
        ASSERT_EQ(panels.size(), 2u);
        for (const TDrawn& panel : panels) {
            // Neither the top nor the height of the panels may depend on the picture's size.
            EXPECT_FLOAT_EQ(panel.y, 200 - 20 + 5);
            EXPECT_FLOAT_EQ(panel.h, 60);
        }
        // A shield of 60 x 80 is drawn at 30 x 40 and a flag of 54 x 36 at 27 x 18. Without a
        // picture the frame keeps the 30 x 40 of a shield.
        const float sw = c.w ? c.w / 2.0f : 30, sh = c.w ? c.h / 2.0f : 40;
        const auto frames = p.Of("frame");
        ASSERT_EQ(frames.size(), 2u);
        // The left picture ends 50 pixels short of the middle, so its x depends on its width: the
        // frame starts at 319 for a shield and at 322 for a flag. The right one always starts at
        // 449.
        EXPECT_FLOAT_EQ(frames[0].x, 400 - sw - 50 - 1);
        EXPECT_FLOAT_EQ(frames[1].x, 400 + 50 - 1);
        for (const TDrawn& f : frames) {
            EXPECT_EQ(f.r, 128);
            EXPECT_FLOAT_EQ(f.w, sw + 1);
            EXPECT_FLOAT_EQ(f.h, sh + 1);
        }
        // The first row sets the line and the others are held to it. -1 means not set yet, as a
        // real centre on the screen is positive.
        if (centre < 0) centre = frames[0].y + (sh + 1) / 2;
        EXPECT_NEAR(frames[0].y + (sh + 1) / 2, centre, 1) << "off the names' line";
        const auto shields = p.Of("image");
        // The frame is drawn even when there is no picture to put in it.
        ASSERT_EQ(shields.size(), c.w ? 2u : 0u);
        for (const TDrawn& img : shields) {
            EXPECT_FLOAT_EQ(img.w, sw);
            EXPECT_FLOAT_EQ(img.h, sh);
        }
    }
}

TEST_F(HudTest, MousePointerBySprintAndInput)
{
    TPlayer& l = Local(0, 0, 5, TJoyDevice::kMouse);
    frame_.mouseX = 321, frame_.mouseY = 123;
    // Without sprinting, the length of the input picks the picture: 0.2 gives the first and 0.6
    // the second. Sprinting gives the third even at 0.2. Keyboard alone and joystick have no
    // pointer, whatever the other two values are.
    const struct {
        int device, sprinting;
        float length;
        const TImage* image;
    } cases[] = {{TJoyDevice::kMouse, 0, 0.2f, images_.mouseRun1.get()},
                 {TJoyDevice::kMouse, 0, 0.6f, images_.mouseRun2.get()},
                 {TJoyDevice::kKeyboardMouse, 1, 0.2f, images_.mouseRun3.get()},
                 {TJoyDevice::kKeyboard, 1, 0.6f, nullptr},
                 {TJoyDevice::kJoystick, 0, 0.6f, nullptr}};
    for (const auto& c : cases) {
        l.Joy().DeviceType = c.device;
        l.Joy().b_sprinting = c.sprinting;
        l.Joy().inputvectorlength = c.length;
        TRecordingPainter p;
        RenderMouse(me(), p, images_, frame_);
        if (!c.image) {
            EXPECT_TRUE(p.drawn.empty()) << c.device;
            continue;
        }
        ASSERT_EQ(p.drawn.size(), 1u);
        // Compared by pointer, since all the pictures have the same size.
        EXPECT_EQ(p.drawn[0].image, c.image);
        EXPECT_FLOAT_EQ(p.drawn[0].x, 321);
        EXPECT_FLOAT_EQ(p.drawn[0].y, 123);
    }
}

TEST_F(HudTest, SkillChallengeHasItsOwnBar)
{
    // Match type 8 replaces the usual scoreboard with a bar showing the time, the points and the
    // high score.
    fixture_.m_MatchType = 8;
    me().challenge_time = 42, me().challenge_points = 7;
    me().pointstring = "Points: ", me().strHiScore = "High Score: 9";
    TRecordingPainter p;
    RenderScoreboard(me(), p, images_, frame_);
    ASSERT_EQ(p.Of("rect").size(), 1u);
    EXPECT_EQ(p.Of("text").size(), 6u);
    const TDrawn* hi = p.Text("High Score: 9");
    ASSERT_NE(hi, nullptr);
    // The text is set against the right edge with 6 pixels for a character: "High Score: 9" has 13
    // characters, so 800 - 10 - 78 = 712.
    EXPECT_FLOAT_EQ(hi->x, 800 - 10 - 6 * 13);
    EXPECT_EQ(hi->r, 0);
    EXPECT_NE(p.Text("Points: 7"), nullptr);
}

} // namespace

namespace {

// The built data folder holds every picture of the display and the overlays;
// a folder without them leaves each element empty (and the loader says so).
TEST(HudImagesTest, SetUpImagesLoadsTheFifteenPictures)
{
    // The save folder is an empty one, so the pictures found must come from the app's data folder.
    testsupport::FolderSwap folders;
    testsupport::TempDir save;
    folders.Save(save.str());
    folders.App(testsupport::dataDir());
    THudImages im;
    SetUpImages(im);
    const ImagePtr* all[] = {&im.speech, &im.offside, &im.cursorUp, &im.cursorDown, &im.cursorLeft,
                             &im.cursorRight, &im.penScore, &im.penMiss, &im.injury, &im.yellowCard,
                             &im.yellowCard2, &im.redCard, &im.mouseRun1, &im.mouseRun2, &im.mouseRun3};
    for (const ImagePtr* img : all) EXPECT_NE(*img, nullptr);
    // Three different widths show that the pictures come from their own files and are not one
    // picture used throughout.
    EXPECT_EQ(ImageWidth(im.penScore), 24);
    EXPECT_EQ(ImageWidth(im.mouseRun1), 32);
    EXPECT_EQ(ImageWidth(im.cursorUp), 16);
    // A picture already loaded is kept.
    const ImagePtr kept = im.speech;
    SetUpImages(im);
    EXPECT_EQ(im.speech, kept);

    testsupport::TempDir empty;
    folders.App(empty.str());
    // A new set is needed here: pictures already loaded are kept, so the old one would hide that
    // the folder is empty.
    THudImages none;
    SetUpImages(none);
    EXPECT_EQ(none.speech, nullptr);
    EXPECT_EQ(none.mouseRun3, nullptr);
}

} // namespace
