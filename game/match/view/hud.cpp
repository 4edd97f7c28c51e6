/*
 * Draws the flat overlay of the match: radar, score bar, score panel, kick power and mouse cursor.
 * RenderHud calls the parts in turn, and each reads the engine and draws through a THudPainter, so
 * the same layout can go to the screen or to another painter. Positions are worked out from the
 * frame's screen size. The painter's colour, alpha and font carry over from one call to the next,
 * so each part sets what it needs. Only the score panel remembers anything between frames: its
 * alpha and the step of its last fade.
 */
#include "game/match/view/hud.h"

#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/match/view/match_looks.h"
#include "game/model/club.h"
#include "game/model/fixture.h"
#include "game/model/person.h"
#include "game/screens/tactics_editor.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders.h"
#include "game/shell/shared_media.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/draw2d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadPerDeg = 3.14159265358979323846f / 180.0f;
// Values the engine's m_PlayStatus is compared with; they have to agree with those the engine
// sets.
enum { kKickOff = 7, kGoal = 8, kTunnel = 9 };

// Kept from frame to frame within 0..1 by RenderScreenScore; SetScorePanelAlpha puts in its value
// as given.
float gScorePanelAlpha = 0.0f;
// The engine's step count at the panel's last fade: the panel fades by the
// match's steps, not by frames, so a slow machine shows it for as long.
long long gScorePanelStep = -1;

class TScreenPainter : public THudPainter {
public:
    void Drawing(int r, int g, int b, float alpha, int font) override { SetDrawing(r, g, b, alpha, ALPHABLEND, font); }
    void Colour(int r, int g, int b) override { SetColor(r, g, b); }
    void Alpha(float alpha) override { SetAlpha(alpha); }
    void Font(int font) override { SetFont(font); }
    void Rect(float x, float y, float w, float h) override
    {
        // A negative size means the rectangle reaches left or up from its point. RenderPowerBar
        // relies on this: y 301 with height -202 becomes y 99 with height 202.
        if (w < 0) x += w, w = -w;
        if (h < 0) y += h, h = -h;
        DrawRect(x, y, w, h);
    }
    void Frame(int x, int y, int w, int h, int r, int g, int b, float alpha) override
    {
        DrawUnfilledRect(x, y, w, h, r, g, b, alpha);
    }
    void Line(float x, float y, float x2, float y2) override { DrawLine(x, y, x2, y2); }
    void Oval(float x, float y, float w, float h) override { DrawOval(x, y, w, h); }
    void Image(const ImagePtr& img, float x, float y) override { DrawImage(img, x, y); }
    void ImageRect(const ImagePtr& img, float x, float y, float w, float h) override
    {
        DrawImageRect(img, x, y, w, h);
    }
    void Text(std::string_view text, float x, float y) override { DrawText(text, x, y); }
    // The leading :: matters: without it the name would find this method itself and call it
    // without end.
    int TextWidth(std::string_view text) override { return ::TextWidth(text); }
    int TextHeight() override { return ::TextHeight(); }
};

const TBall* Ball() { return TBall::SelectActiveBall(); }

int MatchType(const TMatchEngine& me) { return me.FixtureMatchType(); }

// A footballer without a person counts as not injured, and in Keeper as no goalkeeper.
bool Injured(const TPlayer& p) { return p.m_Person && p.m_Person->m_MatchInjured; }
bool Keeper(const TPlayer& p) { return p.m_Person && p.m_Person->m_SelectionNo == 0; }

int RadarCode(const TMatchEngine& me, int team) { return team == 1 ? me.m_Colour1 : team == 2 ? me.m_Colour2 : 0; }

// The plus-shaped radar marker: the arms in the darker colour, the centre
// in the colour itself.
void PlusMarker(THudPainter& p, float x, float y, int n, int r, int g, int b, int dr, int dg, int db)
{
    // With n = 2 the two bars make a cross 4 pixels across and the centre is 2 by 2; with n = 3 it
    // is 5 across around 3 by 3. The centre is drawn last, over the place where the bars meet.
    p.Colour(dr, dg, db);
    p.Rect(x - 1, y - 2, static_cast<float>(n), static_cast<float>(n + 2));
    p.Rect(x - 2, y - 1, static_cast<float>(n + 2), static_cast<float>(n));
    p.Colour(r, g, b);
    p.Rect(x - 1, y - 1, static_cast<float>(n), static_cast<float>(n));
}

void SideMarker(THudPainter& p, float x, float y, int n, int code)
{
    int r = 0, g = 0, b = 0;
    GetColour(code, r, g, b);
    // The arms take 80 percent of each channel, so 200 becomes 160.
    PlusMarker(p, x, y, n, r, g, b, static_cast<int>(r * 0.8f), static_cast<int>(g * 0.8f), static_cast<int>(b * 0.8f));
}

void BallMarker(THudPainter& p, float x, float y, int n, long long millisecs)
{
    // Runs from 0 to 254 and starts over about four times a second, which makes the ball flicker
    // between black and near white.
    const int grey = static_cast<int>(millisecs % 255);
    PlusMarker(p, x, y, n, grey, grey, grey, 0, 0, 0);
}

// The user's footballer: his call for the ball, then the star in his side's colour.
void HumanMarker(const TMatchEngine& me, THudPainter& p, const THudImages& im, const TPlayer& pl, float x, float y,
                 int code)
{
    if (pl.joydevice && pl.joydevice->b_calling && !me.teammode && im.speech) {
        p.Colour(255, 255, 255);
        p.Image(im.speech, x - 8, y - 6);
    }
    int r = 255, g = 255, b = 255;
    GetColour(code, r, g, b);
    p.Colour(r, g, b);
    if (imgTacStar) p.Image(imgTacStar, x - 4, y - 4);
}

// Left off the radar: a footballer more than 10 yards beyond the left
// touchline (a substitute warming up) who is not injured.
bool OffRadar(const TMatchEngine& me, const TPlayer& pl)
{
    // The injured stay on the radar even beyond that line.
    return pl.GetX() < static_cast<float>(me.SideLineL) - Yards(10) && !Injured(pl);
}

std::vector<TPlayer*> PlayersInList()
{
    // The footballers still belong to the game's object list. The vector is built afresh at each
    // call and is good only as long as none of them is freed.
    std::vector<TPlayer*> out;
    for (TGameObject* o : TGameObject::List())
        if (auto* pl = dynamic_cast<TPlayer*>(o)) out.push_back(pl);
    return out;
}

// Draws the text in black, then in white shifted by dx, dy. Alpha and font are left as the caller
// set them, so the text fades with the score panel.
void ShadowText(THudPainter& p, const std::string& text, float x, float y, float dx, float dy)
{
    p.Colour(0, 0, 0);
    p.Text(text, x, y);
    p.Colour(255, 255, 255);
    p.Text(text, x + dx, y + dy);
}

} // namespace

THudPainter& ScreenPainter()
{
    // Built at the first call and kept until the program ends, so the reference stays valid.
    static TScreenPainter painter;
    return painter;
}

int SetUpImages(THudImages& im)
{
    const std::pair<ImagePtr*, const char*> files[] = {
        {&im.speech, "Media/Player/Speech.png"},          {&im.offside, "Media/Player/Offside.png"},
        {&im.cursorUp, "Media/Player/CursorU.png"},       {&im.cursorDown, "Media/Player/CursorD.png"},
        {&im.cursorLeft, "Media/Player/CursorL.png"},     {&im.cursorRight, "Media/Player/CursorR.png"},
        {&im.penScore, "Media/Interface/PenScore.png"},   {&im.penMiss, "Media/Interface/PenMiss.png"},
        {&im.injury, "Media/Interface/Injury.png"},       {&im.yellowCard, "Media/Interface/YellowCard.png"},
        {&im.yellowCard2, "Media/Interface/YellowCard2.png"}, {&im.redCard, "Media/Interface/RedCard.png"},
        {&im.mouseRun1, "Media/Interface/MouseRun1.png"}, {&im.mouseRun2, "Media/Interface/MouseRun2.png"},
        {&im.mouseRun3, "Media/Interface/MouseRun3.png"},
    };
    for (const auto& [img, file] : files)
        if (!*img) *img = LoadMyImage(file, 0);
    return 0;
}

void RenderHud(TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f)
{
    // The order is the stacking order: the cursor comes last and lies over everything else.
    RenderRadar(me, p, im, f);
    RenderScoreboard(me, p, im, f);
    RenderPowerBar(me, p, f);
    RenderMouse(me, p, im, f);
}

int RenderRadar(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f)
{
    if (me.radarsize == 0) return 0;
    const bool replay = me.matchstatus == TMatchEngine::kReplay;
    // The round radar stands in for the pitch plan in camera direction 2, but not in a replay or
    // when the local footballer keeps goal.
    if (me.camdirection == 2 && !replay && me.localPlayer && !Keeper(*me.localPlayer))
        return GetPlayerCamRadar(me, p, im, f);
    const bool large = me.radarsize == 2;
    // Pitch units to a pixel, so the large radar has twice the side length of the small one.
    const float scale = large ? 10.0f : 20.0f;
    const int n = large ? 3 : 2;
    const float w = me.PitchWidth / scale, h = me.PitchLength / scale;
    const bool turned = me.camdirection == 1;
    // Camera direction 1 lays the pitch on its side, so the height on screen is w instead of h.
    // The plan ends 10 pixels above the bottom edge.
    float x0 = 10, y0 = std::trunc(static_cast<float>(f.screenH) - (turned ? w : h) - 10);
    p.Drawing(0, 255, 0, 0.2f, 1);
    if (!turned) {
        p.Rect(x0, y0, w, h);
        p.Frame(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(w), static_cast<int>(h), 255, 255, 255, 0.5f);
        p.Line(x0, y0 + h / 2, x0 + w - 1, y0 + h / 2);
    } else {
        p.Rect(x0, y0, h, w);
        p.Frame(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(h), static_cast<int>(w), 255, 255, 255, 0.5f);
        p.Line(x0 + h / 2, y0, x0 + h / 2, y0 + w - 1);
    }
    // From here x0, y0 is the middle of the plan and no longer its corner, because pitch
    // coordinates count from the centre spot.
    x0 = std::trunc(x0 + (turned ? h : w) / 2);
    y0 = std::trunc(y0 + (turned ? w : h) / 2);
    auto place = [&](float x, float z, float& px, float& pz) {
        // z is negated because screen y grows downwards. At scale 10 the point 100, 200 lands at
        // 10, -20 from the middle; on the turned plan it becomes 20, 10.
        px = x / scale, pz = -z / scale;
        if (turned) {
            const float old = px;
            px = -pz;
            pz = std::trunc(old);
        }
    };
    p.Alpha(0.7f);
    for (TPlayer* pl : PlayersInList()) {
        if (OffRadar(me, *pl)) continue;
        const int code = RadarCode(me, pl->m_team);
        float px = 0, pz = 0;
        place(pl->GetX(), pl->GetZ(), px, pz);
        // In a replay the user's footballer gets the same marker as the others.
        if (pl->m_controller == TPlayer::kHuman && !replay)
            HumanMarker(me, p, im, *pl, x0 + px, y0 + pz, code);
        else
            SideMarker(p, x0 + px, y0 + pz, n, code);
    }
    // After the footballers, so the ball is not hidden under a marker.
    if (const TBall* ball = Ball()) {
        float px = 0, pz = 0;
        place(ball->GetX(), ball->GetZ(), px, pz);
        BallMarker(p, x0 + px, y0 + pz, n, f.millisecs);
    }
    // Puts white, full alpha and font 1 back for whatever is drawn next.
    p.Drawing(255, 255, 255, 1, 1);
    return 0;
}

// A round radar with the local footballer fixed at its centre, turned so that the direction the
// camera looks past him points up. Others show up to 30 yards away.
int GetPlayerCamRadar(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f)
{
    const TPlayer* l = me.localPlayer;
    if (!l) return 0;
    const std::vector<TPlayer*> players = PlayersInList();
    if (players.empty()) return 0;
    const bool replay = me.matchstatus == TMatchEngine::kReplay;
    const bool large = me.radarsize == 2;
    const float scale = large ? 10.0f : 20.0f;
    const int n = large ? 3 : 2;
    const float cx = 100, cy = static_cast<float>(f.screenH) - 100;
    p.Drawing(0, 255, 0, 0.2f, 1);
    if (large) {
        p.Oval(40, static_cast<float>(f.screenH) - 160, 120, 120);
        p.Colour(0, 255, 0);
        p.Alpha(1);
        // 270 degrees points straight up on the screen, so these two lines mark a view of 60
        // degrees to either side of it.
        for (const float a : {270.0f - 60.0f, 270.0f + 60.0f})
            p.Line(cx, cy, cx + std::cos(a * kRadPerDeg) * 60, cy + std::sin(a * kRadPerDeg) * 60);
    } else {
        p.Oval(70, static_cast<float>(f.screenH) - 130, 60, 60);
    }
    const float lx = l->GetX(), lz = l->GetZ();
    // Without a 3D camera the engine's own camera position is used, so the radar can still be
    // turned.
    const float camx = camera_match ? e3d::EntityX(camera_match) : me.camx;
    const float camz = camera_match ? e3d::EntityZ(camera_match) : me.camz;
    const float view = GetDirection(camx, camz, lx, lz);
    auto place = [&](float x, float z, float& px, float& py) {
        // Something straight ahead has the same direction as view, which leaves -90 degrees:
        // cosine 0 and sine -1, straight up from the centre. The direction is subtracted because
        // screen y runs downwards.
        const float a = (-GetDirection(lx, lz, x, z) + view - 90.0f) * kRadPerDeg;
        const float dist = GetDistance(lx, lz, x, z);
        px = cx + std::cos(a) * dist / scale;
        py = cy + std::sin(a) * dist / scale;
    };
    p.Alpha(0.7f);
    for (TPlayer* pl : players) {
        if (OffRadar(me, *pl)) continue;
        if (GetDistance(lx, lz, pl->GetX(), pl->GetZ()) > Yards(30)) continue;
        // Goalkeepers of both sides share one colour code here, unlike on the plan of the whole
        // pitch.
        const int code = Keeper(*pl) ? 7 : RadarCode(me, pl->m_team);
        if (pl->m_controller == TPlayer::kHuman && !replay) {
            // Drawn at the centre itself and not through place, as the radar is built around the
            // local footballer.
            HumanMarker(me, p, im, *pl, cx, cy, code);
            continue;
        }
        float px = 0, py = 0;
        place(pl->GetX(), pl->GetZ(), px, py);
        SideMarker(p, px, py, n, code);
    }
    if (const TBall* ball = Ball(); ball && GetDistance(lx, lz, ball->GetX(), ball->GetZ()) < Yards(30)) {
        float px = 0, py = 0;
        place(ball->GetX(), ball->GetZ(), px, py);
        BallMarker(p, px, py, n, f.millisecs);
    }
    p.Drawing(255, 255, 255, 1, 1);
    return 0;
}

std::string ClockText(int minutes, int seconds)
{
    // Only the seconds are padded: 5 and 7 give "5:07".
    return std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

std::string ScoreBarText(const TMatchEngine& me)
{
    // A missing club leaves its name empty and the score is still shown.
    const std::string n1 = me.Club1 ? me.Club1->m_SixLetterName : "";
    const std::string n2 = me.Club2 ? me.Club2->m_SixLetterName : "";
    const std::string s1 = std::to_string(me.matchscore1), s2 = std::to_string(me.matchscore2);
    std::string left, right;
    // Match types above 5 are played within one team, so both sides carry its name with A and B.
    if (MatchType(me) > 5) {
        left = me.strTeam + " A " + s1;
        right = s2 + " " + me.strTeam + " B";
    } else if (me.fixture && me.fixture->m_Leg == 2) {
        // The first-leg goals are crossed over because the clubs change places between the legs:
        // after a first leg of 2 - 1, today's side 1 was side 2 then and shows (1), while side 2
        // shows (2).
        left = n1 + "  (" + std::to_string(me.leg1scr2) + ") " + s1;
        right = s2 + " (" + std::to_string(me.leg1scr1) + ") " + n2;
    } else {
        left = n1 + " " + s1;
        right = s2 + " " + n2;
    }
    return left + " - " + right;
}

int RenderScoreboard(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f)
{
    const float sw = static_cast<float>(f.screenW), sh = static_cast<float>(f.screenH);
    // A challenge has its own bar with time, points and high score, and returns before the score
    // panel, the clock and the name plates.
    if (MatchType(me) == 8) {
        p.Drawing(100, 250, 90, 0.5f, 3);
        p.Rect(1, 6, sw, static_cast<float>(p.TextHeight() + 12));
        const std::string time = std::to_string(me.challenge_time);
        const std::string points = me.pointstring + std::to_string(me.challenge_points);
        // The first pass draws in black and the second in white one pixel right and down, which
        // gives the text a shadow.
        for (int pass = 0; pass < 2; ++pass) {
            const float d = static_cast<float>(pass);
            p.Colour(pass ? 255 : 0, pass ? 255 : 0, pass ? 255 : 0);
            p.Alpha(1);
            p.Text(time, sw / 2 - static_cast<float>(p.TextWidth(time) / 2) + d, 10 + d);
            p.Text(points, 10 + d, 10 + d);
            p.Text(me.strHiScore, sw - 10 - static_cast<float>(p.TextWidth(me.strHiScore)) + d, 10 + d);
        }
        return 0;
    }
    // The panel is drawn before the bar and leaves its own font and alpha set, so the Drawing call
    // after it is needed.
    RenderScreenScore(me, p, im, f);

    p.Drawing(100, 250, 90, 0.5f, 2);
    const int th = p.TextHeight();
    p.Rect(1, 6, sw, static_cast<float>(th + 10));
    p.Colour(255, 255, 255);
    p.Alpha(1);
    p.Text(ScoreBarText(me), 10, 10);

    std::string period;
    // In the tunnel the period stays empty. Half 3 stands for the shoot-out and shows the number
    // of the penalty.
    if (me.m_PlayStatus != kTunnel) {
        if (me.half == 1 || me.half == 2) period = me.halfstring + " " + std::to_string(me.half);
        else if (me.half == 3) period = me.shootoutstring + " " + std::to_string(me.m_iShootOutPenNumber);
    }
    p.Text(period, sw / 2 - static_cast<float>(p.TextWidth(period) / 2), 10);

    if (me.half == 3) {
        p.Drawing(255, 0, 0, 0.4f, 2);
        const float bh = static_cast<float>(p.TextHeight() + 10);
        p.Rect(sw - 240, sh - 90, 240, bh);
        p.Rect(sw - 240, sh - 50, 240, bh);
        p.Colour(255, 255, 255);
        p.Alpha(1);
        if (me.Club1) p.Text(me.Club1->m_SixLetterName, sw - 230, sh - 86);
        if (me.Club2) p.Text(me.Club2->m_SixLetterName, sw - 230, sh - 46);
        // Rounds side 2's count down to a multiple of five, the first kick of the group on show: 7
        // kicks give 5, so kicks 5 to 9 appear. Both rows use this start, so they move to the next
        // five together, once side 2 has filled its own.
        const size_t g = me.l_PenScores2.size() / 5 * 5;
        auto kicks = [&](const std::vector<std::string>& list, float y) {
            for (size_t i = g; i < g + 5 && i < list.size(); ++i) {
                // An entry that is neither "score" nor "miss" leaves its place empty.
                const ImagePtr& img = list[i] == "score" ? im.penScore : list[i] == "miss" ? im.penMiss : nullptr;
                if (img) p.Image(img, sw - 150 + 32.0f * static_cast<float>(i - g), y);
            }
        };
        kicks(me.l_PenScores1, sh - 82);
        kicks(me.l_PenScores2, sh - 42);
    }

    const std::string clock = ClockText(me.matchmin, me.matchsec);
    p.Colour(255, 255, 255);
    p.Alpha(1);
    p.Text(clock, sw - 50 - static_cast<float>(p.TextWidth(clock) / 2), 10);

    // Names the footballer of each side whose m_DistanceOrder is 1, in ordinary matches only, as
    // training types start at 6.
    if (me.playernames == 3 && MatchType(me) < 6) {
        std::string names[2];
        int codes[2] = {me.m_Colour1, me.m_Colour2};
        const TClub* clubs[2] = {me.Club1, me.Club2};
        for (int side = 0; side < 2; ++side) {
            for (TPlayer* pl : PlayersInList()) {
                if (pl->m_team != side + 1 || pl->m_DistanceOrder != 1 || !pl->m_Person) continue;
                const std::string known = pl->m_Person->GetKnownName();
                // A national side shows the name without the squad number.
                names[side] = clubs[side] && clubs[side]->m_NationalTeam
                                  ? known
                                  : std::to_string(pl->m_Person->m_SquadNumber) + " " + known;
                break;
            }
        }
        // The sides change ends at half-time, so in this view the plates are swapped to stay at
        // the end where each side now plays. Colours have to be swapped along with the names.
        if (me.half == 2 && me.camdirection == 1) {
            std::swap(names[0], names[1]);
            std::swap(codes[0], codes[1]);
        }
        p.Drawing(255, 255, 255, 0.5f, 2);
        const float bh = static_cast<float>(p.TextHeight() + 10);
        const float xs[2] = {1, sw - 240};
        for (int side = 0; side < 2; ++side) {
            int r = 255, g = 255, b = 255;
            GetColour(codes[side], r, g, b);
            p.Colour(r, g, b);
            p.Rect(xs[side], 46, 240, bh);
        }
        p.Colour(255, 255, 255);
        p.Alpha(1);
        p.Text(names[0], 120 - static_cast<float>(p.TextWidth(names[0]) / 2), 50);
        p.Text(names[1], sw - 120 - static_cast<float>(p.TextWidth(names[1]) / 2), 50);
    }
    return 0;
}

int RenderScreenScore(const TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f)
{
    // Training and challenges have no score panel; they leave before its alpha or step is touched.
    if (MatchType(me) >= 6) return 0;
    const TBall* ball = Ball();
    // The panel comes up during a kick-off or in the tunnel until the set piece is ready, and
    // fades in every other state.
    const bool rising =
        (me.m_PlayStatus == kKickOff || me.m_PlayStatus == kTunnel) && (!ball || !ball->m_bSetPieceReady);
    // A new match (or the first frame) counts as one step; so does a frame
    // of a paused match, which fades the panel (and its waving flags) away.
    long long steps = me.replayframecount - gScorePanelStep;
    if (gScorePanelStep < 0 || steps < 0 || me.matchstatus != TMatchEngine::kPlaying) steps = 1;
    gScorePanelStep = me.replayframecount;
    // At game speed 1 a step changes alpha by 0.05, so a full fade takes 20 steps. A frame that
    // covers 3 steps moves it by 0.15 at once.
    const float fade = (rising ? 0.05f : -0.05f) * GetGameSpeed();
    gScorePanelAlpha = std::clamp(gScorePanelAlpha + fade * static_cast<float>(steps), 0.0f, 1.0f);
    const float alpha = gScorePanelAlpha;
    // The sides' flags wave beside the score and fade with it.
    looks::UpdateMatchFlags(alpha);
    // Leaves only after the flags have been given their alpha, so that they too learn of the drop
    // to 0.
    if (alpha <= 0) return 0;

    const int sw = f.screenW;
    const float y = static_cast<float>(f.screenH / 3);
    // Shields are shown at half the size of their picture; without a picture a frame of 30 by 40
    // keeps the layout.
    const float sw1 = me.imgShield1 ? ImageWidth(me.imgShield1) / 2.0f : 30.0f;
    const float sh1 = me.imgShield1 ? ImageHeight(me.imgShield1) / 2.0f : 40.0f;
    const float sw2 = me.imgShield2 ? ImageWidth(me.imgShield2) / 2.0f : 30.0f;
    const float sh2 = me.imgShield2 ? ImageHeight(me.imgShield2) / 2.0f : 40.0f;
    const float half = static_cast<float>(sw / 2);
    // The panels never come lower than a club's shield lays them out: a
    // nation's flag is wider than tall and would leave the names outside.
    const float panelSh = std::max(sh1, 40.0f);
    p.Drawing(200, 200, 200, alpha * 0.5f, 3);
    const float top = y - panelSh / 2 + 5;
    // Each scorer adds 11 pixels: with panelSh 40 and three scorers the height is 80 + 33 - 20 =
    // 93.
    p.Rect(1, top, half - 40, panelSh * 2 + static_cast<float>(me.lScorer1.size()) * 11 - 20);
    p.Rect(half + 40, top, half, panelSh * 2 + static_cast<float>(me.lScorer2.size()) * 11 - 20);
    if (im.comp) {
        p.Colour(255, 255, 255);
        p.Alpha(alpha);
        p.Image(im.comp, half - static_cast<float>(ImageWidth(im.comp) / 2), top);
        if (imgCompetitionShine) {
            p.Alpha(alpha * 0.5f);
            p.Image(imgCompetitionShine, half - static_cast<float>(ImageWidth(im.comp) / 2), top);
        }
    }
    const float th = static_cast<float>(p.TextHeight());
    auto shield = [&](const ImagePtr& img, float x, float w, float h) {
        // Centres the shield on the line of the team name, whatever the shield's height.
        const float sy = y + th / 2 - h / 2;
        p.Frame(static_cast<int>(x) - 1, static_cast<int>(sy) - 1, static_cast<int>(w) + 1, static_cast<int>(h) + 1, 128,
                128, 128, alpha);
        if (img) {
            p.Colour(255, 255, 255);
            p.ImageRect(img, x, sy, w, h);
        }
    };
    shield(me.imgShield1, half - sw1 - 50, sw1, sh1);
    shield(me.imgShield2, half + 50, sw2, sh2);

    const bool secondLeg = me.fixture && me.fixture->m_Leg == 2;
    // True only while the clock stands at 0:00. Until then no goals are shown, just the first-leg
    // score in a second leg.
    const bool before = me.matchmin + me.matchsec < 1;
    auto team = [&](const TClub* c, int leg1, int goals) {
        std::string t = c ? c->m_Name : "";
        if (before) {
            if (secondLeg) t += "  (" + std::to_string(leg1) + ")";
        } else if (secondLeg) {
            t += "  (" + std::to_string(leg1) + ") " + std::to_string(goals);
        } else {
            t += "  " + std::to_string(goals);
        }
        return t;
    };
    // The first-leg goals are crossed over here too, as in ScoreBarText, and the two must stay
    // alike.
    const std::string t1 = team(me.Club1, me.leg1scr2, me.matchscore1), t2 = team(me.Club2, me.leg1scr1, me.matchscore2);
    // Side 1's text ends at edge1 and grows to the left, side 2's starts at x2 and grows to the
    // right. Both keep 15 pixels clear of their shield.
    const float edge1 = half - sw1 - 65, x2 = half + 65 + sw2;
    p.Alpha(alpha);
    ShadowText(p, t1, edge1 - static_cast<float>(p.TextWidth(t1)), y, 2, 1);
    ShadowText(p, t2, x2, y, 2, 1);

    float line = y + th + 4;
    // The smaller text is chosen before its height is measured, while th still holds the height of
    // the team names above it.
    p.Font(1);
    const float step = static_cast<float>(p.TextHeight() + 2);
    for (const std::string& s : me.lScorer1) {
        ShadowText(p, s, edge1 - static_cast<float>(p.TextWidth(s)), line, 1, 1);
        line += step;
    }
    line = y + th + 4;
    for (const std::string& s : me.lScorer2) {
        ShadowText(p, s, x2 + 2, line, 0, 1);
        line += step;
    }
    return 0;
}

int RenderPowerBar(const TMatchEngine& me, THudPainter& p, const THudFrame& f)
{
    const TPlayer* l = me.localPlayer;
    const TBall* ball = Ball();
    // The bar belongs to the local footballer and shows only while he controls the ball. A kick
    // power of 0 or a goal hides it.
    if (!l || !l->m_Person || !ball || ball->m_iControlledBy != l->m_Person->m_Id) return 0;
    if (l->m_kickpower == 0 || me.m_PlayStatus == kGoal) return 0;
    const float sw = static_cast<float>(f.screenW), mid = static_cast<float>(f.screenH / 2);
    p.Drawing(0, 0, 0, 0.4f, 1);
    p.Rect(sw - 41, mid + 1, 22, -202);
    // Green drops by 2.5 for each unit of power: 0 is near yellow, 60 leaves 100, and 100 is pure
    // red.
    p.Colour(255, static_cast<int>(250 - 2.5f * l->m_kickpower), 0);
    p.Alpha(0.5f);
    // Two pixels a unit, growing upwards: 60 makes 120 pixels, and 100 fills the dark strip up to
    // a one-pixel border.
    p.Rect(sw - 40, mid, 20, -2 * l->m_kickpower);
    return 0;
}

int RenderMouse(TMatchEngine& me, THudPainter& p, const THudImages& im, const THudFrame& f)
{
    const TJoyDevice& joy = me.GetGlobalJoyDevice();
    if (joy.DeviceType != TJoyDevice::kMouse && joy.DeviceType != TJoyDevice::kKeyboardMouse) return 0;
    // Sprinting comes before the input's length, so the third picture shows even when the pointer
    // asks for a slow run.
    const ImagePtr& img = joy.b_sprinting ? im.mouseRun3 : joy.inputvectorlength > 0.5f ? im.mouseRun2 : im.mouseRun1;
    if (img) p.Image(img, static_cast<float>(f.mouseX), static_cast<float>(f.mouseY));
    return 0;
}

float ScorePanelAlpha() { return gScorePanelAlpha; }
void SetScorePanelAlpha(float alpha)
{
    gScorePanelAlpha = alpha;
    // Forgets the last step, so the next frame counts as a single one and the panel doesn't jump
    // by all the steps since the old value.
    gScorePanelStep = -1;
}

// Looks only at the two clubs of this match; another id gives nullptr, which callers have to test
// for.
TClub* GetClub(const TMatchEngine& me, int id)
{
    if (me.Club1 && me.Club1->m_Id == id) return me.Club1;
    if (me.Club2 && me.Club2->m_Id == id) return me.Club2;
    return nullptr;
}

TFormation* GetClubFormation(const TMatchEngine& me, int id)
{
    TClub* c = GetClub(me, id);
    // The club keeps ownership of the formation, so the pointer must not be deleted or outlive it.
    // It is null when the club isn't in this match or holds no formation.
    return c ? c->m_Formation.get() : nullptr;
}
