/*
 * Runs the cones and domes of the skill challenges and adds what they earn to the engine's
 * challenge_points. Create places an object; after that a cone tests the ball and the user in
 * MoveAndGroove, and a dome tests the local footballer in Update. Scoring sets m_Dead, which ends
 * the tests, so an object scores at most once. The cones of a pair point at each other, and that
 * link has to be cut on both sides when one is knocked over or freed.
 */
#include "game/match/training/cones.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/random.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/play/ball.h"
#include "game/model/screen_message.h"
#include "game/shell/actor_models.h"
#include "game/shell/frame_display.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace training {

// Quarter turns centred on 0, 90, 180 and 270 degrees: 350 and 20 both give 1, 100 gives 2. The
// result picks a row of kLie in CheckKnockOver. A heading below 0 would also give 1, so it must be
// brought into 0..360 first.
int FallSide(float heading)
{
    if (heading < 45) return 1;
    if (heading < 135) return 2;
    if (heading < 225) return 3;
    if (heading < 315) return 4;
    return 1;
}

} // namespace training

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// A copy of the model, shown, or a bare pivot when the model is missing so
// the rules still run (the missing model is logged once).
e3d::EntityPtr CopyModel(const e3d::EntityPtr& model, const char* name)
{
    if (model) {
        e3d::EntityPtr copy = e3d::CopyEntity(model);
        e3d::ShowEntity(copy);
        return copy;
    }
    // One flag serves cones and domes alike, so the log names just the first model found missing.
    static bool logged = false;
    if (!logged) AppLog(std::string("Training object without its model: ") + name);
    logged = true;
    return e3d::CreatePivot();
}

// Needs the mesh to exist already. Domes get the cone's collision type too.
void PlaceObject(TGameObject& o, float x, float z)
{
    e3d::EntityType(o.mesh, TGameObject::kCone);
    e3d::EntityRadius(o.mesh, 1);
    e3d::PositionEntity(o.mesh, x, 0, z);
    e3d::EntityShininess(o.mesh, 0);
}

// "+N" floating up from a screen point for three seconds.
void ShowPoints(int points, float sx, float sy)
{
    TScreenMessage::Create("+" + std::to_string(points), 3, 2, static_cast<int>(sx), static_cast<int>(sy), 1, 1, -1);
}

void ProjectToScreen(float x, float y, float z, float& sx, float& sy)
{
    // Without a match camera the result stays 0, 0; the points are still counted and only their
    // text lands elsewhere.
    sx = sy = 0;
    if (!camera_match) return;
    e3d::CameraProject(camera_match, x, y, z);
    sx = e3d::ProjectedX();
    sy = e3d::ProjectedY();
}

TPlayer* UsersFootballer() { return PlayerId != 0 ? TPlayer::SelectPlayerById(PlayerId) : nullptr; }

} // namespace

void TTrainingMarker::AddReplayFrame(int step)
{
    if (!matchengine) return;
    const int window = ReplayWindowSteps(matchengine->cReplayLength, MatchClock().UpdateTime());
    // Room for the window at its fullest. With a window of 500 and one frame a step, steps 699 to
    // 1199 are held when 1200 is added, 502 frames in all, and the trim then drops 699.
    frames_.Reserve(static_cast<size_t>(window) + 2);
    frames_.PushBack(MotionFrame(step));
    frames_.TrimBefore(step - window);
}

void TTrainingMarker::SetReplayFrames(std::vector<TReplayFrame> frames) { frames_.Assign(frames); }

TCone* TCone::Create(int withTwin, int gx, int gz)
{
    TCone* cone = Make<TCone>();
    cone->mesh = CopyModel(conemesh, "Cone");
    cone->obType = kCone;
    cone->redcone = 1;
    if (texConeRed) e3d::EntityTexture(cone->mesh, texConeRed);
    // Both numbers are drawn even when a grid point replaces them below, so a grid cone uses up as
    // many draws as a free one. Skipping them would shift the draws that follow in a seeded
    // challenge.
    const int r1 = Rand(-30, 30), r2 = Rand(-30, 30);
    float x = std::trunc(Yards(static_cast<float>(r1)));
    float z = std::trunc(Yards(static_cast<float>(r2)));
    // Grid 1 to 6 gives -20 to 30 yards, with 3 at the centre line.
    if (gx + gz > 0) {
        x = std::trunc(Yards(static_cast<float>(10 * gx - 30)));
        z = std::trunc(Yards(static_cast<float>(10 * gz - 30)));
    }
    PlaceObject(*cone, x, z);
    if (withTwin != 0) {
        TCone* blue = Make<TCone>();
        blue->mesh = CopyModel(conemesh, "Cone");
        blue->obType = kCone;
        // CheckTwinSplit goes on for a red cone only, so a pair is tested once a step and not
        // twice.
        blue->redcone = 0;
        const float a = static_cast<float>(Rand(1, 360)) * kDegToRad;
        PlaceObject(*blue, x + Yards(4) * std::cos(a), z + Yards(4) * std::sin(a));
        if (texConeBlue) e3d::EntityTexture(blue->mesh, texConeBlue);
        cone->twin = blue;
        blue->twin = cone;
    }
    return cone;
}

void TCone::MoveAndGroove()
{
    if (m_Dead == 0) {
        CheckKnockOver();
        // Asked again because CheckKnockOver may just have felled the cone and cut its pair link.
        if (m_Dead == 0) CheckTwinSplit();
    }
    const float gs = GetGameSpeed();
    const float s = GetSpeed();
    if (s > 0) {
        // Friction takes 0.5 off the speed at game speed 1, shared along the direction of travel:
        // a velocity of 6, 8 has speed 10 and becomes 5.7, 7.6, speed 9.5.
        vecVelocity.X -= vecVelocity.X / s * 0.5 * gs;
        vecVelocity.Z -= vecVelocity.Z / s * 0.5 * gs;
    }
    // s is still the speed before friction, so a cone at 40 slows to 39.5 and is then scaled by
    // 30/40 to about 29.6.
    if (s > 30) {
        vecVelocity.X *= 30 / s;
        vecVelocity.Z *= 30 / s;
    }
    if (std::fabs(vecVelocity.X) < 0.1) vecVelocity.X = 0;
    if (std::fabs(vecVelocity.Z) < 0.1) vecVelocity.Z = 0;
    // Along the pitch's axes: a cone lying on its side slides over the grass
    // (moved along its own turned axes it would sink into the ground).
    e3d::TranslateEntity(mesh, static_cast<float>(vecVelocity.X * gs), 0, static_cast<float>(-vecVelocity.Z * gs));
}

// Tests the ball and the sliding user apart, then lets the challenge type say which of them
// counts. A touch that doesn't count leaves the cone standing. The result is 0 in every case.
int TCone::CheckKnockOver()
{
    TMatchEngine* me = matchengine;
    TBall* ball = TBall::SelectActiveBall();
    if (!me || !ball) return 0;
    const float cx = GetX(), cz = GetZ();
    bool byBall = false, byUser = false;
    int side = 1, k = 0;
    double pushX = 0, pushZ = 0;
    // The ball must be low, close, and last kicked from between the touchlines.
    if (ball->GetY() < Yards(0.75f) && GetDistance(ball->GetX(), ball->GetZ(), cx, cz) < Yards(0.75f) &&
        std::abs(ball->m_iPosWhenKickedX) < me->SideLineR) {
        byBall = true;
        side = training::FallSide(ball->GetMyDirection());
        pushX = ball->vecVelocity.X * 0.5;
        pushZ = ball->vecVelocity.Z * 0.5;
        const float scale = me->pitchscale > 0 ? me->pitchscale : 1.0f;
        const float kicked =
            GetDistance(static_cast<float>(ball->m_iPosWhenKickedX), static_cast<float>(ball->m_iPosWhenKickedZ), cx, cz);
        // A passing hit earns the yards from where the ball was kicked to the cone: 25 yards give
        // 25 points, 100 at most. A ball under someone's control earns 0, yet the cone still
        // falls.
        k = ball->m_iControlledBy != 0 ? 0 : std::clamp(static_cast<int>(kicked / scale), 0, 100);
    }
    TPlayer* user = UsersFootballer();
    if (!user) return 0;
    // Runs after the ball's test, so when both touch the cone the user's direction and push
    // replace the ball's.
    if (GetDistance(user->GetX(), user->GetZ(), cx, cz) < Yards(1) && user->m_state == TPlayer::kSliding) {
        byUser = true;
        side = training::FallSide(user->GetMyDirection());
        pushX = user->vecVelocity.X * 1.5;
        pushZ = user->vecVelocity.Z * 1.5;
    }
    bool counts = false;
    int points = 0;
    switch (me->challenge_type) {
    case 7:
    case 8: counts = byUser, points = 5; break;
    case 9:
    case 10: counts = byBall, points = k; break;
    // Kept as set: a ball knocking a dribbling cone is worth -5, and only
    // positive points are added, so it costs nothing.
    case 11:
    case 12: counts = byBall, points = -5; break;
    default: break;
    }
    if (!counts) return 0;
    m_Dead = 1;
    // Cuts the pair link, so the partner left standing can no longer be split for points.
    FreeObjectSpecifics();
    MatchAudio().Play(TMatchChannel::Training, me->snd_ChallengeCone);
    // Rows 1 to 4 match FallSide's results; row 0 is never picked.
    static const float kLie[5][3] = {{0, 0, 0}, {0, 0, -90}, {-90, 0, 0}, {0, 0, 90}, {90, 0, 0}};
    e3d::RotateEntity(mesh, kLie[side][0], kLie[side][1], kLie[side][2]);
    vecVelocity.X = pushX;
    vecVelocity.Z = pushZ;
    // Zero and negative points are neither added nor shown.
    if (points > 0) {
        me->challenge_points += points;
        float sx = 0, sy = 0;
        ProjectToScreen(ball->GetX(), ball->GetY(), ball->GetZ(), sx, sy);
        ShowPoints(points, sx, sy - 30);
    }
    return 0;
}

int TCone::CheckTwinSplit()
{
    TMatchEngine* me = matchengine;
    if (!me || m_Dead != 0 || redcone != 1 || !twin) return 0;
    TPlayer* user = UsersFootballer();
    TBall* ball = TBall::SelectActiveBall();
    if (!user || !ball || ball->m_iControlledBy != PlayerId) return 0;
    // The pair is split when the line from the user to the ball he controls crosses the line
    // between the two cones, which happens as he takes the ball through the gap.
    const TInterceptPoint cut = Lines_Intersect(GetX(), GetZ(), twin->GetX(), twin->GetZ(), user->GetX(), user->GetZ(),
                                                ball->GetX(), ball->GetZ());
    if (cut.intercept == 0) return 0;
    me->challenge_points += 5;
    float sx = 0, sy = 0;
    ProjectToScreen(user->GetX(), user->GetY() + user->m_height, user->GetZ(), sx, sy);
    ShowPoints(5, sx, sy - 20);
    TCone* other = twin;
    // Both are marked, so neither can be knocked over afterwards. They stay upright and turn
    // green.
    for (TCone* c : {this, other}) {
        c->m_Dead = 1;
        if (texConeGreen) e3d::EntityTexture(c->mesh, texConeGreen);
    }
    MatchAudio().Play(TMatchChannel::Training, me->snd_ChallengeConeSplit);
    return 0;
}

void TCone::FreeObjectSpecifics()
{
    // The partner's pointer goes first, while it can still be reached through twin. Left set, it
    // would point at a freed cone.
    if (twin) twin->twin = nullptr;
    twin = nullptr;
}

TDome* TDome::Create()
{
    const float gap = Yards(1);
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        const float x = std::trunc(Yards(static_cast<float>(Rand(-30, 30))));
        const float z = std::trunc(Yards(static_cast<float>(Rand(-30, 30))));
        bool clear = true;
        for (TGameObject* o : List())
            if ((dynamic_cast<TCone*>(o) || dynamic_cast<TDome*>(o)) && GetDistance(o->GetX(), o->GetZ(), x, z) < gap) {
                clear = false;
                break;
            }
        // The dome is made only after a spot has passed, so a failed try leaves nothing behind in
        // the object list.
        if (!clear) continue;
        TDome* dome = Make<TDome>();
        dome->mesh = CopyModel(domemesh, "Dome");
        dome->obType = kCone;
        PlaceObject(*dome, x, z);
        e3d::EntityColor(dome->mesh, 200, 200, 0);
        return dome;
    }
    AppLog("TDome::Create: no free spot in " + std::to_string(kMaxTries) + " tries; the dome is left out");
    return nullptr;
}

void TDome::Update()
{
    TMatchEngine* me = matchengine;
    if (m_Dead != 0 || !me) return;
    const TPlayer* p = TPlayer::SelectLocalPlayer();
    if (!p) return;
    const float scale = me->pitchscale > 0 ? me->pitchscale : 1.0f;
    const float px = p->GetX(), pz = p->GetZ(), dx = GetX(), dz = GetZ();
    const float d = GetDistance(px, pz, dx, dz) / scale;
    // Stepping out of the ring, or onto the dome, wipes the sides passed so far: all four have to
    // be collected in one visit.
    if (d > 5 || d < 0.25f) {
        std::fill(std::begin(seg), std::end(seg), 0);
        return;
    }
    const float band = Yards(0.5f);
    // A side counts when the footballer is within half a yard of the dome's axis: at x 0 and 2
    // yards below a dome at the centre he sets seg[0], at 2 yards to its right seg[1]. The order
    // and the direction of the circle don't matter.
    if (std::fabs(px - dx) < band) {
        if (pz < dz) seg[0] = 1;
        if (pz > dz) seg[2] = 1;
    }
    if (std::fabs(pz - dz) < band) {
        if (px > dx) seg[1] = 1;
        if (px < dx) seg[3] = 1;
    }
    if (seg[0] && seg[1] && seg[2] && seg[3]) {
        me->challenge_points += 5;
        MatchAudio().Play(TMatchChannel::Training, me->snd_ChallengeMarker);
        e3d::EntityColor(mesh, 0, 255, 0);
        m_Dead = 1;
    }
}
