/*
 * Makes the match ball, moves it step by step, predicts its landing and draws its marks. Update
 * finds the attacked goal and puts a held ball in the player's hand. MoveAndGroove turns contacts
 * into rebounds, applies curl, friction, limits and gravity, then has UpdateMetaEntity set a pivot
 * at the predicted point, where Draw shows the bounce mark. Velocity keeps z negated against the
 * world, so code that moves a position by it subtracts z. A ring of frames feeds replays, and
 * tempBall carries the ball's player ids through a change of players.
 */
#include "game/match/play/ball.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/program_constants.h"
#include "app/random.h"
#include "game/match/play/player.h"
#include "game/match/core/match_audio.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/model/match_report.h"
#include "game/model/person.h"
#include "game/shell/actor_models.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders_3d.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"
#include "platform/draw2d.h"
#include "platform/input.h"

#include <array>
#include <cmath>

TTempBall tempBall;
int TBall::idcount = 1;
float TBall::cursorAngle = 0;

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

using B = TBallTuning;
const std::array<TTuningKey<B>, 21> kBallKeys = {{
    FloatKey<B>("TopSpeed", 10, 100, &B::TopSpeed),
    FloatKey<B>("Gravity", 0.5, 0.9, &B::Gravity),
    FloatKey<B>("AirFriction", 0.01, 0.9, &B::AirFriction),
    FloatKey<B>("GroundFriction", 0.01, 0.9, &B::GroundFriction),
    FloatKey<B>("Bounce", 0.1, 0.9, &B::BounceCoRest),
    FloatKey<B>("ShotTrajectory", 0, 30, &B::cShotTrajectory),
    FloatKey<B>("LobTrajectory", 0, 30, &B::cLobTrajectory),
    FloatKey<B>("PassTrajectory", 0, 30, &B::cPassTrajectory),
    FloatKey<B>("ShotPace", 0.1, 10, &B::cShotPace),
    FloatKey<B>("LobPace", 0.1, 10, &B::cLobPace),
    FloatKey<B>("PassPace", 0.1, 10, &B::cPassPace),
    FloatKey<B>("KnockPower", 1, 20, &B::cKnockPower),
    IntKey<B>("CurlTime", 100, 1500, &B::cCurlTime),
    FloatKey<B>("CurlMax", 0, 50, &B::cCurlMax),
    FloatKey<B>("CurlInc", 0, 10, &B::cCurlInc),
    FloatKey<B>("cTouchingFeetWithBall", 0.1, 2, &B::cTouchingFeetWithBall),
    FloatKey<B>("cTouchingFeetWithOutBall", 0.1, 2, &B::cTouchingFeetWithOutBall),
    FloatKey<B>("cTouchingHead", 0.1, 2, &B::cTouchingHead),
    FloatKey<B>("cTouchingHands", 0.1, 2, &B::cTouchingHands),
    FloatKey<B>("DribblePower", 0.1, 10, &B::cDribblePower),
    FloatKey<B>("cMaxAbilityError", 0.1, 10, &B::cMaxAbilityError),
}};

e3d::EntityPtr FlatSprite(const char* path, float scale, int r, int g, int b)
{
    e3d::EntityPtr s = LoadMySprite(path, 2);
    if (!s) return nullptr;
    e3d::ScaleEntity(s, scale, scale, scale);
    e3d::EntityColor(s, float(r), float(g), float(b));
    e3d::SpriteViewMode(s, 2);
    e3d::RotateEntity(s, 90, 0, 0);
    return s;
}

bool Snowing()
{
    // The look follows the weather's type, falling or not.
    int type = 0;
    if (TBall::Hooks().weather) TBall::Hooks().weather(type);
    return type == 3;
}

} // namespace

TBallTuning ReadBallTuning(const TEngineIni& ini)
{
    TBallTuning t;
    ReadTuning<TBallTuning>(ini, kBallKeys, t, "ball");
    return t;
}

TBall::THooks& TBall::Hooks()
{
    static THooks hooks;
    return hooks;
}

// Fills out only on true, so callers must test the result: an id of 0 or below, or one with no
// player, leaves it untouched. The velocity keeps its stored sign of z.
bool TBall::Footballer(int id, TFootballer& out)
{
    const TPlayer* p = id > 0 ? TPlayer::SelectPlayerById(id) : nullptr;
    if (!p) return false;
    out.vx = static_cast<float>(p->vecVelocity.X);
    out.vz = static_cast<float>(p->vecVelocity.Z);
    out.speed = p->GetSpeed();
    out.shootingDirection = p->GetShootingDirection();
    out.distanceToOppGoalWhenKicked = p->m_DistanceToOppGoalWhenKicked;
    out.person = p->m_Person;
    return true;
}

TBall::TBall()
{
    if (matchengine) static_cast<TBallTuning&>(*this) = ReadBallTuning(matchengine->Ini());
    else static_cast<TBallTuning&>(*this) = ReadBallTuning(TEngineIni());
}

TBall::~TBall() = default;

TBall* TBall::Create(int active)
{
    const std::string before = GetMem();
    TBall* ball = Make<TBall>();
    ball->m_Id = idcount++;
    ball->obType = kBall;
    // At the fallback shrinkage of 0.5 the radius is 7.5. On the ground the centre then lies at y
    // 7.5, which is why other methods test GetY() - radius against 0.
    const float shrink = matchengine ? matchengine->cShrinkage : 0.5f;
    ball->radius = 15 * shrink;
    const float r = ball->radius;

    ball->mesh = e3d::CreateSphere(16);
    e3d::ScaleEntity(ball->mesh, r, r, r);
    e3d::EntityType(ball->mesh, 1);
    e3d::EntityRadius(ball->mesh, r);
    e3d::PositionEntity(ball->mesh, 0, r, 0);
    e3d::EntityColor(ball->mesh, 255, 255, 255);
    e3d::EntityShininess(ball->mesh, 0);

    const bool indoor = matchengine && matchengine->FixtureMatchType() == 6;
    const bool snow = Snowing();
    if (indoor) {
        e3d::EntityColor(ball->mesh, 175, 210, 0);
    } else {
        static const char* const kLooks[] = {"Media/Ball/Ball_Yellow.png", "Media/Ball/Ball_Black.png",
                                             "Media/Ball/Ball_Red.png", "Media/Ball/Ball_Blue.png"};
        // The look is cosmetic: it draws from the effects generator.
        ball->m_Tex = LoadMyTexture(snow ? "Media/Ball/Ball_Snow.png" : kLooks[FxRand(1, 4) - 1]);
        if (ball->m_Tex) e3d::EntityTexture(ball->mesh, ball->m_Tex);
    }

    const float cursorAlpha = float(GetDatabaseInt("opmatchballcursor", "matchoptions", 1)) / 100.0f;
    ball->shadow = FlatSprite("Media/Ball/Shadow.png", r * 3 * shrink, 0, 80, 0);
    if (ball->shadow) e3d::EntityOrder(ball->shadow, 2);
    ball->bounce = FlatSprite("Media/Ball/Bounce.png", r * 2, 255, 255, 0);
    if (ball->bounce) {
        e3d::EntityAlpha(ball->bounce, cursorAlpha);
        e3d::HideEntity(ball->bounce);
        e3d::EntityOrder(ball->bounce, 2);
    }
    ball->cursor = FlatSprite("Media/Ball/Cursor1.png", r * 15, snow ? 255 : 255, 255, snow ? 0 : 255);
    if (ball->cursor) {
        e3d::EntityAlpha(ball->cursor, cursorAlpha);
        e3d::HideEntity(ball->cursor);
        e3d::EntityOrder(ball->cursor, 2);
    }
    ball->tenyardzone = FlatSprite("Media/Player/Cursor1.png", 230, 100, 255, 0);
    if (ball->tenyardzone) e3d::EntityAlpha(ball->tenyardzone, 0);

    ball->meta_entity = e3d::CreatePivot();
    ball->mass = (2 * r) * (2 * r) * (2 * r);
    ball->m_bActiveBall = active;
    if (!active) {
        // Where an inactive ball lies is part of the drill: the game's generator.
        const int r1 = Rand(-20, 20), r2 = Rand(-20, 20);
        // The two draws are separate declarations, which fixes x before z; as arguments of one
        // call their order would be up to the compiler, and a seed could give another drill.
        e3d::PositionEntity(ball->mesh, Yards(float(r1)), r, Yards(float(r2)));
    }
    e3d::NameEntity(ball->mesh, "Ball");
    AppLog("BallCreated: " + before + " before, " + GetMem() + " after");
    return ball;
}

TBall* TBall::SelectActiveBall()
{
    for (TGameObject* o : List())
        if (auto* b = dynamic_cast<TBall*>(o); b && b->m_bActiveBall == 1) return b;
    return nullptr;
}

void TBall::Update()
{
    if (!m_bActiveBall || !matchengine) return;
    const TMatchEngine& m = *matchengine;
    m_bSetPieceReady = CheckSetPiece();
    const int half = m.half;
    int goal = m.GoalLine1;
    if (m.m_iAttackingTeam == 1) goal = half == 2 ? m.GoalLine2 : m.GoalLine1;
    else if (m.m_iAttackingTeam == 2) goal = half == 1 ? m.GoalLine2 : m.GoalLine1;
    const float scale = GetPitchScale();
    m_iDistToAttackersGoal = scale > 0 ? static_cast<int>(GetDistance(GetX(), GetZ(), 0, float(goal)) / scale) : 0;
    UpdateBallPosition();
}

// One step of movement, in an order that matters: rebound from the last collisions, curl,
// friction, speed limits, then the move, and after it gravity or the ground bounce. A held ball
// runs through it too, with its velocity zeroed before the move.
void TBall::MoveAndGroove()
{
    const float gs = GetGameSpeed();
    TMatchEngine* m = matchengine;
    const double speed0 = GetSpeed();
    bool postHit = false;
    double e = 0;
    if (!m || m->matchstatus != TMatchEngine::kReplay) {
        double nx = 0, ny = 0, nz = 0;
        const int n = e3d::CountCollisions(mesh);
        for (int i = 1; i <= n; ++i) {
            nx += e3d::CollisionNX(mesh, i);
            ny += e3d::CollisionNY(mesh, i);
            nz += e3d::CollisionNZ(mesh, i);
            const int type = e3d::GetEntityType(e3d::CollisionEntity(mesh, i));
            // The goal frame's 0.8 overrides what an earlier contact chose, while nets and walls
            // set a value only if none is set yet, so a ball touching post and net rebounds as
            // from the post.
            if (type == 4) {
                e = 0.8;
                postHit = true;
            } else if (type == 3) {
                if (e == 0) {
                    e = 0.3;
                    if (m && m->m_PlayStatus == 8) {
                        // In play status 8 the net takes up a slow ball: speed 40 gives 0.2, but
                        // speed 10 gives 0.05, which becomes 0 and leaves the velocity unturned.
                        e = GetSpeed() * 0.005;
                        if (e < 0.1) e = 0;
                    }
                }
            } else if (type == 8 || type == 5 || type == 9) {
                if (e == 0) e = 0.6;
            }
        }
        if (e > 0) {
            // In world axes: the velocity's z is stored negated.
            const double vx = vecVelocity.X, vy = vecVelocity.Y, vz = -vecVelocity.Z;
            // Mirrors the velocity about the contact normal and scales it by e. World velocity z
            // 10 against a normal of z -1 gives dot -10 and 10 - 20 = -10; with e 0.8 that is -8,
            // stored as 8.
            const double dot = vx * nx + vy * ny + vz * nz;
            vecVelocity.X = e * (vx - 2 * dot * nx);
            vecVelocity.Y = e * (vy - 2 * dot * ny);
            vecVelocity.Z = -(e * (vz - 2 * dot * nz));
        }
    }
    if (postHit && e > 0 && m && m->m_PlayStatus == 1) {
        MatchAudio().Play(TMatchChannel::Crowd3, m->soundOoh);
        if (m_iControlledBy == 0) MatchAudio().Play(TMatchChannel::Ball, m->soundPost);
        if (m->half != 3) PostShot();
    }

    direction = GetMyDirection();
    const double speed = GetSpeed();
    // Weather and control count only on the ground, as in the air the value is replaced outright.
    // Falling snow multiplies it by 1.3, other falling weather by 1.1, and a controlling player
    // halves it.
    double f = GroundFriction;
    int weatherType = 0;
    if (Hooks().weather && Hooks().weather(weatherType)) f *= weatherType == 3 ? 1.3 : 1.1;
    if (m_iControlledBy > 0) f *= 0.5;
    if (GetY() - radius > 0) f = AirFriction;

    if (m_bActiveBall) {
        // Once the curl time is over, the curl shrinks by a tenth of cCurlInc per unit of game
        // speed until it is no bigger than cCurlInc. The quick pass ends at the same moment.
        if (MatchMillisecs() > m_iCurlCountDown + cCurlTime) {
            m_iBallQuickPassId = 0;
            if (m_fCurlAmount > cCurlInc) m_fCurlAmount -= cCurlInc / 10 * gs;
            else if (m_fCurlAmount < -cCurlInc) m_fCurlAmount += cCurlInc / 10 * gs;
        }
        if (m_fCurlAmount != 0) {
            if (m_fCurlAmount > cCurlMax) m_fCurlAmount = cCurlMax;
            if (m_fCurlAmount < -cCurlMax) m_fCurlAmount = -cCurlMax;
            direction += m_fCurlAmount * gs;
            VerifyAngle(direction);
            // Rebuilt from the turned angle with the speed read before, so curl bends the path
            // without changing the pace.
            vecVelocity.X = std::cos(direction * kRad) * speed;
            vecVelocity.Z = std::sin(direction * kRad) * speed;
        }
    }

    // Below 10, friction falls with the speed (half of it at 5), so the ball rolls out softly. As
    // that alone would not bring it to rest, components under 0.1 are set to 0 further down.
    if (speed < 10) f *= speed / 10;
    if (speed > 0) {
        vecVelocity.X -= vecVelocity.X / speed * f * gs;
        vecVelocity.Z -= vecVelocity.Z / speed * f * gs;
    }

    double factor = 1;
    switch (m_iLastKickType) {
    case 2: case 3: case 5: case 6: case 7: factor = 0.85; break;
    case 4: factor = 0.75; break;
    default: factor = 1; break;
    }
    // After a post hit the cap is 80 per cent of the speed before the rebound; otherwise the last
    // kick sets it: with TopSpeed 50, type 4 gives 37.5.
    const double limit = postHit ? speed0 * 0.8 : TopSpeed * factor;
    if (speed > limit) {
        vecVelocity.X *= limit / speed;
        vecVelocity.Z *= limit / speed;
    }
    if (std::fabs(vecVelocity.Y) > limit) vecVelocity.Y = vecVelocity.Y > 0 ? limit : -limit;
    if (vecVelocity.X > -0.1 && vecVelocity.X < 0.1) vecVelocity.X = 0;
    if (vecVelocity.Z > -0.1 && vecVelocity.Z < 0.1) vecVelocity.Z = 0;

    if (gDebugMode && KeyDown(162)) {
        if (KeyDown('U')) vecVelocity.Z = -5;
        if (KeyDown('J')) vecVelocity.Z = 5;
        if (KeyDown('H')) vecVelocity.X = -5;
        if (KeyDown('K')) vecVelocity.X = 5;
    }
    if (m_iHeld != 0) vecVelocity.SetXYZ(0, 0, 0);

    e3d::TranslateEntity(mesh, float(vecVelocity.X * gs), float(vecVelocity.Y * gs), float(-vecVelocity.Z * gs));

    // At exactly the radius neither branch runs, so a resting ball feels no gravity. One that sank
    // in is lifted back and its fall reversed: -4 with a BounceCoRest of 0.5 becomes 2, and the
    // sound's volume is half of that, 1.
    if (GetY() - radius > 0) {
        vecVelocity.Y -= Gravity * gs;
    } else if (GetY() - radius < 0) {
        e3d::PositionEntity(mesh, GetX(), radius, GetZ());
        vecVelocity.Y = -vecVelocity.Y * BounceCoRest;
        MatchAudio().SetVolume(TMatchChannel::Ball, OpVolumeFX < 5 ? 0.0f : float(vecVelocity.Y / 2));
        if (m) MatchAudio().Play(TMatchChannel::Ball, m->soundBounce);
        CheckTargetBounce();
    }
    UpdateBallRotation(float(speed), direction);
    UpdateMetaEntity();
}

// Credits a shot against the post to the last kicker. It counts only if the ball is in the half he
// shoots at, so a hit on the goal behind him is ignored.
void TBall::PostShot()
{
    TFootballer kicker;
    if (!matchengine || !Footballer(m_iLastKickedBy, kicker)) return;
    const float bz = GetZ();
    if (!((kicker.shootingDirection == 1 && bz > 0) || (kicker.shootingDirection == -1 && bz < 0))) return;
    TMatchEngine& m = *matchengine;
    if (m.matchreport)
        m.matchreport->AddEvent(11, m.matchmin, m.matchscore1, m.matchscore2, m_iLastKickedBy, m_iAssistedBy,
                                m_iPassCount, m_iLastKickType, m_iLastKickPower,
                                static_cast<int>(kicker.distanceToOppGoalWhenKicked));
    if (kicker.person) {
        kicker.person->AddAbility(2, 0.25f);
        if (std::fabs(m_fCurlAmount) >= 0.2f * cCurlMax) kicker.person->AddAbility(9, 0.5f);
    }
}

void TBall::UpdateBallRotation(float speed, float dir)
{
    xrot = static_cast<int>(xrot + speed);
    yrot = static_cast<int>(-(dir + 90));
    if (m_iHeld == 0) e3d::RotateEntity(mesh, float(xrot), float(yrot), float(zrot));
}

// Predicts in one of three ways: ahead of the controlling player, ahead of a rolling ball, or by
// playing the flight forward on copies of position and velocity, which leaves the ball itself
// alone. Jump and dive spots left at 0, 0 mean that no such height was reached.
void TBall::UpdateMetaEntity()
{
    m_iJumpSpotX = m_iJumpSpotZ = m_iDiveSpotX = m_iDiveSpotZ = 0;
    predictionPasses_ = 0;
    double X = vecVelocity.X, Y = vecVelocity.Y, Z = vecVelocity.Z;
    double mx = GetX(), my = GetY(), mz = GetZ();
    const auto place = [&] { e3d::PositionEntity(meta_entity, float(mx), float(my), float(mz)); };
    TFootballer holder;
    if (m_iControlledBy > 0 && Footballer(m_iControlledBy, holder)) {
        mx += holder.vx * holder.speed / 2;
        mz -= holder.vz * holder.speed / 2;
        return place();
    }
    // The lead grows with the square of the speed: X 4 and Z 3 make v 5, and the point lies 15 and
    // 11.25 away, 18.75 in all.
    if (GetY() - radius < 1 && Y < 0.5) {
        const double v = std::sqrt(X * X + Z * Z);
        mx += X * v * 0.75;
        mz -= Z * v * 0.75;
        return place();
    }
    const double gs = GetGameSpeed();
    const double depth = e3d::MeshDepth(playermesh);
    bool stop = false;
    // Each pass is one step. Curl, weather and the kick type's limit are left out, so the result
    // is an estimate. The pass limit ends a flight that finds no other stop.
    while (!stop && predictionPasses_ < kMaxPredictionPasses) {
        ++predictionPasses_;
        const double v = std::sqrt(X * X + Z * Z);
        double f = GroundFriction;
        if (my - radius > 0) {
            Y -= Gravity * gs;
            f = AirFriction;
        } else {
            my = radius;
            Y = -Y * BounceCoRest;
            if (std::fabs(Y) < 0.25) Y = 0;
            // The first real bounce is the landing looked for. Weaker hops go on, and under 0.25
            // the ball is taken as rolling.
            if (Y > 0.5) stop = true;
        }
        // Overwritten on each pass above the height, so what remains is the last point before the
        // ball drops below it.
        if (my - radius > 1.3 * depth) m_iJumpSpotX = int(mx), m_iJumpSpotZ = int(mz);
        if (my - radius > 0.6 * depth) m_iDiveSpotX = int(mx), m_iDiveSpotZ = int(mz);
        if (v > 0) {
            X -= X / v * f * gs;
            Z -= Z / v * f * gs;
        } else {
            stop = true;
        }
        if (v > TopSpeed) {
            X *= TopSpeed / v;
            Z *= TopSpeed / v;
        }
        if (v < 0.5) stop = true;
        mx += X * gs;
        my += Y * gs;
        mz -= Z * gs;
    }
    place();
}

// m_iHeld is the time of holding, 0 for a free ball. The throw, jump, dive and catch animations
// renew it on each update, while a keeper simply holding the ball sets it once, so it keeps the
// start of the hold. Hand value 2 means both hands.
void TBall::UpdateBallPosition()
{
    if (m_iControlledBy <= 0 || (matchengine && matchengine->m_PlayStatus == 8)) return;
    TPlayer* p = TPlayer::SelectPlayerById(m_iControlledBy);
    if (!p) return;
    const long long now = MatchMillisecs();
    // Sequence 0 is no sequence (a body without the animation).
    const int seq = p->MyAnimSeq;
    const auto is = [seq](int s) { return seq != 0 && seq == s; };
    if (is(p->CANIM_THROWLIFT)) {
        AttachBallToHand(*p, 2);
        m_iHeld = now;
    } else if (is(p->CANIM_GK_THROW)) {
        AttachBallToHand(*p, 1);
        m_iHeld = now;
    } else if (is(p->CANIM_GK_JUMP) || is(p->CANIM_GK_DIVE_R) || is(p->CANIM_GK_DIVE_L) ||
               is(p->CANIM_GK_DIVEGETUP_R) || is(p->CANIM_GK_DIVEGETUP_L) || is(p->CANIM_GK_CATCH_LOW)) {
        AttachBallToHand(*p, 2);
        m_iHeld = now;
    } else if (p->CheckKeeperHoldingBall()) {
        const int current = p->mesh ? e3d::AnimSeq(p->mesh) : 0;
        const bool both = current != 0 && (current == p->CANIM_GK_BALLWALK || current == p->CANIM_GK_BALLSTAND);
        AttachBallToHand(*p, both ? 2 : 1);
        if (m_iHeld == 0) m_iHeld = now;
    } else if (p->mesh && p->CANIM_THROWLIFT != 0 && e3d::AnimSeq(p->mesh) == p->CANIM_THROWLIFT) {
        AttachBallToHand(*p, 2);
        m_iHeld = now;
    }
}

// Covers a share of the remaining way: at f 0.25 a gap of 100 becomes 75, then 56.25. ResetEntity
// keeps the jump from being taken as a path to collide along.
void TBall::Smooth(float tx, float ty, float tz, float rate)
{
    if (!m_bActiveBall) return;
    // A step never carries the ball past the point: with long steps (a low
    // step rate) gs x rate passes 1 and each step would swing it further out.
    const float f = std::min(GetGameSpeed() * rate, 1.0f);
    const float x0 = GetX(), y0 = GetY(), z0 = GetZ();
    e3d::PositionEntity(mesh, x0 + f * (tx - x0), y0 + f * (ty - y0), z0 + f * (tz - z0));
    e3d::ResetEntity(mesh);
}

void TBall::Draw()
{
    const float gs = GetGameSpeed();
    const TMatchEngine* m = matchengine;
    const bool replay = m && m->matchstatus == TMatchEngine::kReplay;
    if (std::fabs(m_fCurlAmount) > 0.1f) {
        cursorAngle += -m_fCurlAmount * 5 * gs;
        if (cursorAngle < 0) cursorAngle = 359;
        if (cursorAngle > 359) cursorAngle = 0;
    }
    const float x0 = GetX(), z0 = GetZ();
    if (replay) {
        tenyardzone_alpha = 0;
    } else {
        e3d::RotateEntity(cursor, 90, cursorAngle, 0);
        e3d::PositionEntity(cursor, x0, 1, z0);
        if (m && m->m_PlayStatus == 5) {
            if (tenyardzone_alpha < 0.15f) tenyardzone_alpha += 0.01f * gs;
            e3d::PositionEntity(tenyardzone, float(m_iSetPieceX), 1, float(m_iSetPieceZ));
        } else if (tenyardzone_alpha > 0) {
            tenyardzone_alpha -= 0.01f * gs;
        }
    }
    e3d::EntityAlpha(tenyardzone, tenyardzone_alpha);
    bool outside = false;
    if (m) {
        const float y2 = Yards(2);
        outside = x0 < m->SideLineL - y2 || x0 > m->SideLineR + y2 || z0 < m->GoalLine2 - y2 || z0 > m->GoalLine1 + y2;
    }
    if (!m_bActiveBall || replay || outside) e3d::HideEntity(cursor);
    else e3d::ShowEntity(cursor);
    e3d::PositionEntity(shadow, x0, 2, z0);
    // The mark shows only for a ball higher than 40, and at the point UpdateMetaEntity last
    // predicted.
    if (GetY() > 40 && !replay) {
        e3d::ShowEntity(bounce);
        e3d::PositionEntity(bounce, GetMetaX(), 2, GetMetaZ());
    } else {
        e3d::HideEntity(bounce);
    }
}

void TBall::DoText()
{
    const TMatchEngine* m = matchengine;
    if (!m || m->matchstatus != TMatchEngine::kReplay || !ReplayNamesShown() || !camera_match) return;
    // Must come first: ProjectedX and ProjectedY return the result of the last projection.
    e3d::CameraProject(camera_match, GetX(), GetY(), GetZ());
    DrawText(m_sReplayText, e3d::ProjectedX() + 15, e3d::ProjectedY());
}

// Keeps the last steps' frames in a ring. The extra slot is for the current step: a length of 1000
// at an update time of 20 gives 50 steps back plus this one, 51 slots. A changed capacity throws
// the recorded frames away.
void TBall::AddReplayFrame(int step)
{
    const int updateTime = MatchClock().UpdateTime();
    const int window = matchengine && updateTime > 0 ? matchengine->cReplayLength / updateTime : 0;
    const size_t capacity = size_t(window) + 1;
    if (ring_.size() != capacity) {
        ring_.assign(capacity, TReplayFrame{});
        ringStart_ = ringCount_ = 0;
    }
    const TReplayFrame f = MotionFrame(step);
    if (ringCount_ == capacity) {
        ringStart_ = (ringStart_ + 1) % capacity;
        --ringCount_;
    }
    ring_[(ringStart_ + ringCount_) % capacity] = f;
    ++ringCount_;
    // Age is judged by step number too, so a gap in recording leaves no stale frames: at step 600
    // with a window of 50, those before 550 go.
    while (ringCount_ > 0 && ring_[ringStart_].ftime < step - window) {
        ringStart_ = (ringStart_ + 1) % capacity;
        --ringCount_;
    }
}

std::vector<TReplayFrame> TBall::ReplayFrames() const
{
    std::vector<TReplayFrame> out;
    for (size_t i = 0; i < ringCount_; ++i) out.push_back(ring_[(ringStart_ + i) % ring_.size()]);
    return out;
}

// Index 0 is the oldest frame. The pointer leads into the ring, so use it before a frame is added
// or the ring replaced.
const TReplayFrame* TBall::ReplayFrameAt(size_t i) const
{
    return i < ringCount_ ? &ring_[(ringStart_ + i) % ring_.size()] : nullptr;
}

void TBall::SetReplayFrames(std::vector<TReplayFrame> frames)
{
    // Read before the move, which hands the list's contents over. Frames must come oldest first,
    // as ReplayFrames gives them.
    ringCount_ = frames.size();
    ringStart_ = 0;
    ring_ = std::move(frames);
    if (ring_.empty()) ring_.resize(1);
}

void TBall::ClearReplayFrames()
{
    ringStart_ = ringCount_ = 0;
}

// The object is not freed, but SelectActiveBall passes it over from now on; a held ball is let go
// at rest.
void TBall::Kill()
{
    m_bActiveBall = 0;
    if (m_iHeld != 0) {
        m_iHeld = 0;
        vecVelocity.SetXYZ(0, 0, 0);
    }
}

void TBall::FreeObjectSpecifics()
{
    for (e3d::EntityPtr* s : {&bounce, &tenyardzone})
        if (*s) {
            e3d::FreeEntity(*s);
            s->reset();
        }
    if (m_Tex) {
        e3d::FreeTexture(m_Tex);
        m_Tex.reset();
    }
}

// 0, 0 stands for no spot, the return being true either way. The values date from the last
// UpdateMetaEntity.
bool TBall::DiveSpot(float& spotX, float& spotZ) const
{
    spotX = float(m_iDiveSpotX);
    spotZ = float(m_iDiveSpotZ);
    return true;
}

void TBall::ApplyCursorAlpha(float alpha)
{
    if (cursor) e3d::EntityAlpha(cursor, alpha);
    if (bounce) e3d::EntityAlpha(bounce, alpha);
}

// First of three steps around a change of players: save the ids here, swap them with
// CheckTempBall, write them back with UpdateMatchBallWithTempBallData. Until the last step the
// ball keeps its old ids.
void TTempBall::UpdateTempBall(const TBall& ball)
{
    m_iControlledBy = ball.m_iControlledBy;
    m_iLastTouchedBy = ball.m_iLastTouchedBy;
    m_iLastKickedBy = ball.m_iLastKickedBy;
    m_iBallQuickPassId = ball.m_iBallQuickPassId;
    m_iSetPieceTaker = ball.m_iSetPieceTaker;
    m_iSetPieceBuddy = ball.m_iSetPieceBuddy;
    m_iSetPieceKickedBy = ball.m_iSetPieceKickedBy;
    AppLog("UpdateTempBall, lastkickedby:" + std::to_string(m_iLastKickedBy));
}

// One player may hold several roles, so each field is compared. An outgoing id of 0 would hand the
// newcomer the vacant roles.
void TTempBall::CheckTempBall(int outgoing, int incoming)
{
    for (int* id : {&m_iControlledBy, &m_iLastTouchedBy, &m_iLastKickedBy, &m_iBallQuickPassId, &m_iSetPieceTaker,
                    &m_iSetPieceBuddy, &m_iSetPieceKickedBy})
        if (*id == outgoing) *id = incoming;
    AppLog("CheckTempBall, lastkickedby:" + std::to_string(m_iLastKickedBy));
}

// Overwrites all seven ids, so a touch or kick recorded on the ball after UpdateTempBall is lost.
void TTempBall::UpdateMatchBallWithTempBallData(TBall& ball) const
{
    ball.m_iControlledBy = m_iControlledBy;
    ball.m_iLastTouchedBy = m_iLastTouchedBy;
    ball.m_iLastKickedBy = m_iLastKickedBy;
    ball.m_iBallQuickPassId = m_iBallQuickPassId;
    ball.m_iSetPieceTaker = m_iSetPieceTaker;
    ball.m_iSetPieceBuddy = m_iSetPieceBuddy;
    ball.m_iSetPieceKickedBy = m_iSetPieceKickedBy;
    AppLog("UpdateMatchBallWithTempBallData");
}
