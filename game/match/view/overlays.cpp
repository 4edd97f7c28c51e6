// The footballers' per-frame placement (body, shadow, team-mate cursor, the
// user's arrow) and their 2D overlays over the 3D view: call bubble,
// off-screen arrows, offside flag, names, the user's bars, card and injury
// icons. Only drawing: nothing here is read by a rule.
#include "app/applog.h"
#include "app/globals.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/core/match_view.h"
#include "game/match/play/ball.h"
#include "game/match/replay/replay_viewer.h"
#include "game/match/view/match_looks.h"
#include "game/match/view/match_window_view.h"
#include "game/model/person.h"
#include "game/shell/actor_models.h"
#include "game/shell/colours.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/draw2d.h"
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>

namespace {

// The overlay pictures are the heads-up display's (loaded with it when the
// match sets up); one that failed to load is left off.
void DrawOverlay(const ImagePtr& img, float x, float y)
{
    if (img) DrawImage(img, x, y);
}

// The pixel may lie outside the window, and DoText then clamps it or points an arrow that way.
// Without a match camera the result is false and px and py keep their values.
bool Project(float x, float y, float z, int& px, int& py)
{
    if (!camera_match) return false;
    e3d::CameraProject(camera_match, x, y, z);
    px = int(e3d::ProjectedX());
    py = int(e3d::ProjectedY());
    return true;
}

} // namespace

// Body and shadow are shown first and hidden again by later tests, so no hiding lingers from an
// earlier frame. The arrow is settled before the team-mate cursor because its branch may clear q,
// which the cursor test then reads. A replay hides both cursors.
void TPlayer::Draw()
{
    TMatchEngine* me = matchengine;
    if (!mesh || !me) return;
    const float wx = GetX(), wz = GetZ();
    e3d::ShowEntity(mesh);
    e3d::EntityAlpha(mesh, 1);
    if (shadow) {
        e3d::ShowEntity(shadow);
        e3d::PositionEntity(shadow, wx, 1, wz);
    }
    if (me->matchstatus == TMatchEngine::kReplay) {
        if (cursor) e3d::HideEntity(cursor);
        if (playercursor) e3d::HideEntity(playercursor);
    } else {
        // The body is turned to his facing by the step alone: turned again
        // here, his bones would be rebuilt from their Euler angles, a last
        // bit off the pose the rules read (the hand holding the ball), and
        // a drawn match would part from the headless one.
        int q = 0;
        TPlayer* local = me->localPlayer;
        if (local && me->challenge_type != 7 && me->challenge_type != 8) {
            q = local->m_iQuickPassId;
            if (local == this && playercursor) {
                if (m_controller == kHuman) {
                    // Clearing q keeps the team-mate cursor off the user himself. It is local to
                    // this call, so the player named by m_iQuickPassId still gets his cursor in
                    // his own Draw.
                    q = 0;
                    if (cursor) e3d::HideEntity(cursor);
                    e3d::ShowEntity(playercursor);
                    TBall* ball = TBall::SelectActiveBall();
                    const bool controls = ball && m_Person && ball->m_iControlledBy == m_Person->m_Id;
                    // The arrow takes the kick direction only while he controls the ball and moves
                    // at 0.5 or faster, otherwise the body's facing. A facing of 90 gives a yaw of
                    // -180.
                    const float yaw = controls && GetSpeed() >= 0.5f ? -(m_kickdirection + 90) : -(float(m_facing) + 90);
                    e3d::RotateEntity(playercursor, 90, yaw, 0);
                    e3d::PositionEntity(playercursor, wx, 1, wz);
                    const bool involved = ball && m_Person &&
                                          (ball->m_iSetPieceTaker == m_Person->m_Id || ball->m_iSetPieceBuddy == m_Person->m_Id);
                    // At a set piece a user who is neither taker nor buddy loses his arrow within
                    // 11 yards of the ball. This has to follow the ShowEntity above, which would
                    // undo it.
                    if (me->SetPiece() && !involved && ball &&
                        std::hypot(wx - ball->GetX(), wz - ball->GetZ()) < Yards(11))
                        e3d::HideEntity(playercursor);
                    if (me->m_PlayStatus == 8) e3d::HideEntity(playercursor);
                } else {
                    e3d::HideEntity(playercursor);
                }
            }
        } else if (playercursor) {
            e3d::HideEntity(playercursor);
        }
        if (cursor) {
            if (m_Person && m_Person->m_Id == q && q != 0 && me->autopass) {
                e3d::ShowEntity(cursor);
                e3d::PositionEntity(cursor, wx, 1, wz);
            } else {
                e3d::HideEntity(cursor);
            }
        }
    }
    // Has to come last, since the top of the method shows body and shadow on every call. A
    // sent-off player stays visible until his mesh is left of the side line.
    if (m_state == kSentOff && e3d::EntityX(mesh) < float(me->SideLineL)) {
        e3d::HideEntity(mesh);
        if (shadow) e3d::HideEntity(shadow);
    }
}

// One projected point, 60 above his position, anchors every overlay. A replay draws at most the
// recorded label and returns, so flagalpha does not move there. Each block that lowers the alpha
// puts it back to 1 for the next.
void TPlayer::DoText()
{
    TMatchEngine* me = matchengine;
    if (!me || !camera_match || !mesh) return;
    const float wx = GetX(), wy = GetY(), wz = GetZ();
    const THudImages& im = MatchHudImages();
    const bool replay = me->matchstatus == TMatchEngine::kReplay;
    if (replay) {
        // The viewer shows only the recorded label, when its names box is ticked.
        int px = 0, py = 0;
        if (!ReplayNamesShown() || wx < float(me->SideLineL) - Yards(5) || !Project(wx, wy + 60, wz, px, py)) return;
        if (me->FixtureMatchType() >= 6 || me->m_PlayStatus == 8) return;
        SetDrawing(255, 255, 255, 1, 3, 1);
        SetAlpha(0.5f);
        DrawText(m_sReplayText, float(px - TextWidth(m_sReplayText) / 2), float(py - 10));
        SetAlpha(1);
        return;
    }
    if (wx < float(me->SideLineL) - Yards(5)) return;
    int px = 0, py = 0;
    const int cam = MatchView().GetCamDirection(*me);
    // The anchor is shifted in world units before projecting: 20 along x for camera direction 1,
    // 20 along z for direction 0, none for others.
    const float dx = cam == 1 ? -20.0f : 0.0f, dz = cam == 0 ? 20.0f : 0.0f;
    if (!Project(wx + dx, wy + 60, wz + dz, px, py)) return;
    SetDrawing(255, 255, 255, 1, 3, 1);
    const int sw = GraphicsWidth(), sh = GraphicsHeight();
    TBall* ball = TBall::SelectActiveBall();
    // An id of 0 means no person; the id != 0 tests below stop such a player matching as user,
    // taker or controller.
    const int id = m_Person ? m_Person->m_Id : 0;
    const bool isUser = id != 0 && id == PlayerId;
    const int status = me->m_PlayStatus;

    if (me->FixtureMatchType() != 8 && m_state != kSentOff) {
        bool bubble = status == 1 || status == 2 || status == 3 || status == 4 || status == 5 || status == 8;
        bool offsideShown = status == 1 || status == 3 || status == 5;
        // The set piece's taker and buddy get neither bubble nor offside flag; team mode 1 then
        // drops the bubble alone.
        if (ball && id != 0 && (ball->m_iSetPieceTaker == id || ball->m_iSetPieceBuddy == id)) bubble = offsideShown = false;
        if (me->teammode == 1) bubble = false;
        if (bubble && joydevice && joydevice->b_calling) {
            DrawOverlay(im.speech, float(std::clamp(px, 0, sw - 16)), float(std::clamp(py + 20, 0, sh - 16)));
        } else if (m_controller == kHuman && (px < 0 || py < 0 || px > sw || py > sh)) {
            const float cx = float(std::clamp(px, 0, sw - 16)), cy = float(std::clamp(py, 0, sh - 16));
            // Above and below are tested before the sides, so a player at px -30, py -10 gets the
            // up arrow, clamped to the corner 0, 0.
            const ImagePtr& arrow = py < 0 ? im.cursorUp
                                : py > sh ? im.cursorDown
                                : px < 0  ? im.cursorLeft
                                          : im.cursorRight;
            DrawOverlay(arrow, cx, cy);
        }
        const int offside = isUser ? GetLocalPlayerOffside() : m_OffSide;
        const bool controls = ball && id != 0 && ball->m_iControlledBy == id;
        const float step = 0.25f * GetGameSpeed();
        // The flag fades through a value kept between calls. At game speed 1 it takes four calls
        // to go from 0 to 1 (0.25, 0.5, 0.75, 1), and as many to vanish once he controls the ball,
        // is no longer offside or the play status changes.
        flagalpha = std::clamp(offsideShown && !controls && offside ? flagalpha + step : flagalpha - step, 0.0f, 1.0f);
        if (flagalpha > 0) {
            SetAlpha(flagalpha);
            const int fx = std::clamp(px - 25, 0, sw - 16), fy = std::clamp(py + 20, 0, sh - 16);
            DrawOverlay(im.offside, float(fx - 25), float(fy));
            SetAlpha(1);
        }
    }

    if ((me->FixtureMatchType() < 6 || isUser) && status != 8 && m_Person) {
        const bool named = me->playernames == 2 || (me->playernames == 1 && m_DistanceOrder == 1);
        if (named) {
            SetAlpha(0.5f);
            const std::string name = m_Person->GetKnownName();
            DrawText(name, float(px - TextWidth(name) / 2), float(py - 10));
            SetAlpha(1);
        }
    }

    if (me->localPlayer == this && me->matchstatus == TMatchEngine::kPlaying && m_state != kSentOff && status != 10 &&
        m_Person) {
        SetColor(0, 0, 0);
        SetAlpha(0.4f);
        DrawRect(float(px - 21), float(py + 2), 42, 7);
        SetColor(255, 255, 255);
        DrawText(std::to_string(m_Person->m_MatchRating), float(px + 23), float(py));
        SetAlpha(1);
        SetColor(0, 255, 0);
        // Bars are 0.4 pixels per unit: an energy of 100 gives 40, which leaves a one-pixel border
        // inside the 42-wide backing.
        DrawRect(float(px - 20), float(py + 3), 0.4f * m_Person->m_EnergyF, 2);
        SetColor(255, 255, 0);
        DrawRect(float(px - 20), float(py + 6), 0.4f * m_SprintTank, 2);
        SetColor(255, 255, 255);
    }

    if (me->matchstatus == TMatchEngine::kPlaying && m_Person && e3d::EntityX(mesh) > float(me->SideLineL)) {
        const float ix = float(px - 12), iy = float(py - 34);
        if (m_Person->m_MatchInjured) {
            DrawOverlay(im.injury, ix, iy);
        } else {
            if (m_Person->m_MatchYellows == 1) DrawOverlay(im.yellowCard, ix, iy);
            else if (m_Person->m_MatchYellows == 2) DrawOverlay(im.yellowCard2, ix, iy);
            else if (m_Person->m_MatchYellows > 2) DrawOverlay(im.redCard, ix, iy);
            // Drawn after the yellows at the same spot, so a red card covers them. An injury
            // replaces all cards.
            if (m_Person->m_MatchReds == 1) DrawOverlay(im.redCard, ix, iy);
        }
    }
}
