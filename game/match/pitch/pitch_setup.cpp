// The engine's pitch: ground, size and lines, markings, goals with nets and
// stands, aim pivots, the indoor hall's walls, the light, the ball's
// collision rules and the hall's bounds (the stadium's stands and the
// boards: stands.cpp).
#include "app/applog.h"
#include "app/globals.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/match_globals.h"
#include "game/match/pitch/pitch_markings.h"
#include "game/match/pitch/pitch_tuning.h"
#include "game/model/fixture.h"
#include "game/shell/loaders_3d.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"

#include <array>

namespace {

// The goal frame's size when its model is missing: the built goal's
// (7.32 x 2.44 m at 10 units a metre), so posts and walls keep their places.
constexpr float kStandInGoalWidth = 73.2f, kStandInGoalHeight = 24.4f;

// The 0.07 goes into the mesh's own vertices, not the entity's scale, so MeshWidth and MeshHeight
// later give world units for the posts and the hall's walls. Null when the model doesn't load.
e3d::EntityPtr LoadScaled(const char* path)
{
    e3d::EntityPtr mesh = LoadMyMesh(path);
    if (!mesh) return nullptr;
    e3d::ScaleMesh(mesh, 0.07f, 0.07f, 0.07f);
    e3d::UpdateNormals(mesh);
    return mesh;
}

void FreeAndReset(e3d::EntityPtr& e)
{
    if (!e) return;
    e3d::FreeEntity(e);
    e.reset();
}

} // namespace

// Order matters: the size gives the lines, the markings read the lines, and the posts and hall
// walls are measured from the loaded goal. A block moved up would work with old values or none.
int TMatchEngine::SetUpPitch()
{
    AppLog("SetUpPitch");
    const int matchType = FixtureMatchType();
    const bool indoor = matchType == 6;

    if (!camera_match) camera_match = e3d::CreateCamera();
    e3d::ShowEntity(camera_match);
    e3d::CameraRange(camera_match, 1, 14000);
    e3d::PositionEntity(camera_match, camx, camy, camz);

    // Height 0 makes the cube a flat plane at y 0. Its draw order of 5 comes before the markings'
    // 4, so the lines are painted over it.
    ground = e3d::CreateCube();
    e3d::ScaleEntity(ground, 4000, 0, 4000);
    e3d::PositionEntity(ground, 0, 0, 0);
    e3d::EntityType(ground, 6);
    e3d::EntityFX(ground, gEntityFX);
    e3d::EntityOrder(ground, 5);
    e3d::PointEntity(camera_match, ground);

    const TPitchTuning tuning = ReadPitchTuning(Ini());
    // Still half sizes: 34 and 52 give 340 and 520, doubled further down to 680 by 1040, with the
    // lines at x -340 and 340 and z -520 and 520.
    PitchWidth = tuning.PitchWidth * 10;
    PitchLength = tuning.PitchLength * 10;
    if (indoor) {
        PitchWidth = 600;
        PitchLength = 850;
    }

    if (matchType == 8) {
        const std::array<const char*, 4> targets = {"Media/Pitch/Target.png", "Media/Pitch/Target1.png",
                                                    "Media/Pitch/Target2.png", "Media/Pitch/Target3.png"};
        // A missing image leaves its slot null and the others go on. View mode 2 stops the sprite
        // from turning to the camera, so the 90 degree turn lays it flat.
        for (size_t i = 0; i < targets.size(); ++i) {
            challenge_target[i] = LoadMySprite(targets[i], 2);
            if (!challenge_target[i]) continue;
            e3d::ScaleEntity(challenge_target[i], 100, 100, 100);
            e3d::SpriteViewMode(challenge_target[i], 2);
            e3d::RotateEntity(challenge_target[i], 90, 0, 0);
            e3d::EntityOrder(challenge_target[i], 3);
            e3d::HideEntity(challenge_target[i]);
        }
    }

    PitchWidth *= 2;
    PitchLength *= 2;
    // Taken from the configured width even in the hall, whose fixed size so doesn't change the
    // scale: 34 gives 34 x 10 x 2 / 100 = 6.8.
    pitchscale = tuning.PitchWidth * 10 * 2 / 100;

    GoalLine1 = static_cast<int>(PitchLength / 2);
    GoalLine2 = static_cast<int>(-PitchLength / 2);
    SideLineL = static_cast<int>(-PitchWidth / 2);
    SideLineR = static_cast<int>(PitchWidth / 2);
    SetPitchScale(pitchscale);
    PenBoxL = static_cast<int>(-Yards(22));
    PenBoxR = static_cast<int>(Yards(22));
    PenBoxD1 = static_cast<int>(GoalLine1 - Yards(18));
    PenBoxD2 = static_cast<int>(GoalLine2 + Yards(18));
    PenSpot1 = static_cast<int>(GoalLine1 - Yards(12));
    PenSpot2 = static_cast<int>(GoalLine2 + Yards(12));

    TPitch::CreatePitch(indoor ? 1 : 0);

    goal1 = LoadScaled("Media/Pitch/GoalSquarePosts.kqf");
    if (!goal1) {
        // Posts, crossbar and walls are measured from the frame: a box of
        // the built goal's size stands in for a missing model.
        AppLog("SetUpPitch: no goal model, a box of the goal's size stands in");
        goal1 = e3d::CreateCube();
        // A cube runs from -1 to 1, so half sizes as scales give the full 73.2 by 24.4; the shift
        // by 12.2 puts its foot on the ground.
        e3d::ScaleMesh(goal1, kStandInGoalWidth / 2, kStandInGoalHeight / 2, 1);
        e3d::PositionMesh(goal1, 0, kStandInGoalHeight / 2, 0);
    }
    goal2 = e3d::CopyEntity(goal1);
    net1 = LoadScaled("Media/Pitch/GoalNet.kqf");
    net2 = net1 ? e3d::CopyEntity(net1) : nullptr;
    netstand1 = LoadScaled("Media/Pitch/NetStands.kqf");
    netstand2 = netstand1 ? e3d::CopyEntity(netstand1) : nullptr;
    const std::array<std::pair<e3d::EntityPtr*, e3d::EntityPtr*>, 3> pairs = {
        {{&goal1, &goal2}, {&net1, &net2}, {&netstand1, &netstand2}}};
    for (const auto& [first, second] : pairs) {
        if (!*first) continue;
        e3d::RotateEntity(*second, 0, 180, 0);
        e3d::PositionEntity(*first, 0, 0, float(GoalLine1));
        e3d::PositionEntity(*second, 0, 0, float(GoalLine2));
        e3d::EntityFX(*first, gEntityFX);
        e3d::EntityFX(*second, gEntityFX);
    }

    netting = LoadMyTexture("Media/Pitch/Netting.png", gLoadMyTexture);
    if (netting) {
        e3d::TextureBlend(netting, 2);
        if (net1) e3d::EntityTexture(net1, netting);
        if (net2) e3d::EntityTexture(net2, netting);
    }

    goal1pivot = e3d::CreatePivot();
    goal2pivot = e3d::CreatePivot();
    // An aim point in the middle of each goal, two yards up. Pick mode 1 tests a sphere of the
    // entity's radius, so a pivot without a mesh can still be picked.
    for (const auto& [pivot, z] : {std::pair{goal1pivot, GoalLine1}, std::pair{goal2pivot, GoalLine2}}) {
        e3d::EntityRadius(pivot, Yards(0.5f));
        e3d::EntityPickMode(pivot, 1, 1);
        e3d::PositionEntity(pivot, 0, Yards(2), float(z));
    }

    // Measured from the mesh, so another goal model moves the posts: a width of 73.2 gives -36 and
    // 36, cut towards zero.
    const float goalWidth = e3d::MeshWidth(goal1), goalHeight = e3d::MeshHeight(goal1);
    GoalPostL = static_cast<int>(-goalWidth / 2);
    GoalPostR = static_cast<int>(goalWidth / 2);

    // MoveAndGroove in ball.cpp picks the rebound by these types: 3 net, 4 goal frame, 5 stands. A
    // changed number must change there and in SetUpCollisions too.
    for (const auto& net : {net1, net2})
        if (net) {
            e3d::EntityColor(net, 255, 255, 255);
            e3d::EntityAlpha(net, 0.1f);
            e3d::EntityType(net, 3);
        }
    e3d::EntityType(goal1, 4);
    e3d::EntityType(goal2, 4);
    for (const auto& stand : {netstand1, netstand2})
        if (stand) e3d::EntityType(stand, 5);

    radarx = 10;
    radary = 300;
    radarsize = 2;

    if (indoor) {
        const float W = PitchWidth, L = PitchLength;
        auto cube = [](float sx, float sy, float sz) {
            e3d::EntityPtr c = e3d::CreateCube();
            e3d::ScaleMesh(c, sx, sy, sz);
            return c;
        };
        wall[0] = cube(1, 100, L / 2);
        e3d::PositionEntity(wall[0], float(SideLineL), 100, 0);
        wall[1] = e3d::CopyEntity(wall[0]);
        e3d::PositionEntity(wall[1], float(SideLineR), 100, 0);
        // Fills the gap between side line and post. With W 1200 and a goal 73.2 wide the half
        // width is 281.7; centred at -600 + 281.7, the wall ends at -36.6, the post.
        wall[2] = cube((W - goalWidth) / 4, 100, 1);
        const float endWidth = e3d::MeshWidth(wall[2]);
        e3d::PositionEntity(wall[2], SideLineL + endWidth / 2, 100, float(GoalLine1));
        wall[3] = e3d::CopyEntity(wall[2]);
        e3d::PositionEntity(wall[3], SideLineR - endWidth / 2, 100, float(GoalLine1));
        wall[4] = e3d::CopyEntity(wall[2]);
        e3d::PositionEntity(wall[4], SideLineL + endWidth / 2, 100, float(GoalLine2));
        wall[5] = e3d::CopyEntity(wall[2]);
        e3d::PositionEntity(wall[5], SideLineR - endWidth / 2, 100, float(GoalLine2));
        // Closes the space over the bar: for a goal 24.4 high it is 175.6 tall, centred at 112.2,
        // and so reaches from 24.4 up to 200.
        wall[6] = cube(goalWidth / 2, (200 - goalHeight) / 2, 1);
        const float aboveHeight = e3d::MeshHeight(wall[6]);
        e3d::PositionEntity(wall[6], 0, 200 - aboveHeight / 2, float(GoalLine2));
        wall[7] = e3d::CopyEntity(wall[6]);
        e3d::PositionEntity(wall[7], 0, 200 - aboveHeight / 2, float(GoalLine1));
        wall[8] = cube(1, 30, 30);
        e3d::PositionEntity(wall[8], float(SideLineL), 30, 30);
        wall[9] = e3d::CopyEntity(wall[8]);
        e3d::PositionEntity(wall[9], float(SideLineL), 30, -30);
        for (const auto& w : wall) {
            e3d::EntityColor(w, 200, 200, 200);
            e3d::EntityAlpha(w, 0.5f);
            e3d::EntityFX(w, gEntityFX);
            e3d::EntityType(w, 8);
        }
        e3d::EntityAlpha(wall[8], 0.2f);
        e3d::EntityAlpha(wall[9], 0.2f);
        // Almost clear instead of hidden, since a hidden wall would drop out of the collisions
        // too.
        if (GetDatabaseInt("position", "person", PlayerId) == 1) {
            e3d::EntityAlpha(wall[6], 0.01f);
            e3d::EntityAlpha(wall[7], 0.01f);
        }
        if (netstand1) e3d::HideEntity(netstand1);
        if (netstand2) e3d::HideEntity(netstand2);
    }

    matchlight = e3d::CreateLight(1);
    e3d::LightColor(matchlight, 255, 255, 255);
    e3d::PositionEntity(matchlight, 200, 1000, 200);
    e3d::PointEntity(matchlight, ground);
    return 0;
}

// Registers the ball, type 1, against nets, goal frames, hall walls, stands and type 9, tested by
// polygon with a sliding response. The ground's type 6 is left out: MoveAndGroove handles that
// bounce by height.
int TMatchEngine::SetUpCollisions()
{
    // Old pairs go first, so the update that follows runs with none registered and can't report a
    // hit.
    e3d::ClearCollisions();
    // The simulation's step, not a frame's time: collisions change per step.
    e3d::UpdateWorld(MatchClock().GameSpeed());
    for (const int type : {3, 4, 8, 5, 9}) e3d::Collisions(1, type, 2, 2);
    return 0;
}

// Pushes a ball that crossed a line back inside. With the line at -600 and a radius of 7.5, r is
// 3.75 and x -598 becomes -596.25. Velocity is turned only above the bar's height; lower down it
// is left to the rebound in MoveAndGroove.
int TMatchEngine::CheckIndoorBoundaries(TGameObject& ball, float bounceCoRest)
{
    const float r = ball.radius / 2;
    const bool overBar = goal1 && ball.GetY() > e3d::MeshHeight(goal1);
    float x = ball.GetX();
    const float y = ball.GetY();
    float z = ball.GetZ();
    auto place = [&] { e3d::PositionEntity(ball.mesh, x, y, z); };
    // x and z are corrected in turn through shared locals, so a ball in a corner keeps the first
    // correction when the second is placed.
    if (x - r < SideLineL) {
        x = SideLineL + r;
        place();
        if (overBar) ball.vecVelocity.X = -ball.vecVelocity.X * bounceCoRest;
    }
    if (x + r > SideLineR) {
        x = SideLineR - r;
        place();
        if (overBar) ball.vecVelocity.X = -ball.vecVelocity.X * bounceCoRest;
    }
    if (z + r > GoalLine1) {
        z = GoalLine1 - r;
        place();
        if (overBar) ball.vecVelocity.Z = -ball.vecVelocity.Z * bounceCoRest;
    }
    if (z - r < GoalLine2) {
        z = GoalLine2 + r;
        place();
        if (overBar) ball.vecVelocity.Z = -ball.vecVelocity.Z * bounceCoRest;
    }
    return 0;
}

// Can follow a set-up that built part of the scene: empty handles are skipped and freed ones
// become null. The camera is not freed here, and SetUpPitch uses it again if it is there.
void TMatchEngine::FreePitchScene()
{
    TPitch::FreePitch();
    for (auto& target : challenge_target) FreeAndReset(target);
    FreeAndReset(ground);
    if (matchlight) {
        e3d::FreeEntity(matchlight);
        matchlight.reset();
    }
    for (e3d::EntityPtr* e : {&goal1, &goal2, &net1, &net2})
        FreeAndReset(*e);
    if (netting) {
        e3d::FreeTexture(netting);
        netting.reset();
    }
    for (e3d::EntityPtr* e : {&netstand1, &netstand2, &goal1pivot, &goal2pivot})
        FreeAndReset(*e);
    for (auto& w : wall) FreeAndReset(w);
    for (auto& h : hoardings) FreeAndReset(h);
    FreeAndReset(hoarding);
    FreeAndReset(stadium);
}
