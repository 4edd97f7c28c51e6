// The stands and the advertising boards as the ball meets them: the
// stadium model and 29 copies of the board, collision type 5. Both paths
// of a match build them here, so the window plays a seed as headless does;
// the view's looks only paint and show them.
#include "game/match/pitch/stands.h"

#include "app/applog.h"
#include "app/random.h"
#include "game/match/core/match_engine.h"
#include "game/shell/loaders_3d.h"
#include "game/worldcore/pitch_geometry.h"

namespace {

constexpr float kStadiumScale = 0.6f;
constexpr int kStadiumType = 5;
constexpr int kIndoorTraining = 6;

// Built but not drawn: alpha 0 leaves the mesh out of the picture and in
// the collisions (a hidden one would leave both).
e3d::EntityPtr Undrawn(e3d::EntityPtr e)
{
    if (!e) return e;
    e3d::EntityAlpha(e, 0);
    e3d::EntityType(e, kStadiumType);
    return e;
}

e3d::EntityPtr LoadStadium(const TEngineIni& ini)
{
    const std::string name = ini.Text("Stadium").value_or("");
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        AppLog("Stadium \"" + name + "\" refused: no stadium", LOG_ERROR);
        return nullptr;
    }
    e3d::EntityPtr stadium = LoadMyMesh("Media/Stadiums/" + name);
    if (stadium) e3d::ScaleEntity(stadium, kStadiumScale, kStadiumScale, kStadiumScale);
    return stadium;
}

} // namespace

THoardingPlace HoardingPlace(int i, int t, int w, int d, int sideL, int sideR, int goal1, int goal2)
{
    THoardingPlace p;
    const auto along = [w](int first, int sign, int k) { return int(float(first) + sign * (0.5f * w + 1.1f * w * k)); };
    if (i < 3) p = {along(sideL, 1, i), goal1 + d, float(t)};
    else if (i < 6) p = {along(sideR, -1, i - 3), goal1 + d, float(-t)};
    else if (i < 9) p = {along(sideL, 1, i - 6), goal2 - d, float(-t)};
    else if (i < 12) p = {along(sideR, -1, i - 9), goal2 - d, float(t)};
    else if (i < 16) p = {sideL - d, along(goal1, -1, i - 12), 90};
    else if (i < 20) p = {sideL - d, along(goal2, 1, i - 16), 90};
    else if (i < 24) p = {sideR + d, along(goal1, -1, i - 20), 90};
    else p = {sideR + d, along(goal2, 1, i - 24), 90};
    return p;
}

int HoardingTilt()
{
    TRandom peek = GameRandom();
    return peek.Rand(1, 2) == 1 ? 12 : 0;
}

int TMatchEngine::SetUpStands()
{
    if (FixtureMatchType() == kIndoorTraining) return 0;
    AppLog("SetUpStands");
    stadium = Undrawn(LoadStadium(Ini()));
    hoarding = LoadMyMesh("Media/Stadiums/MyHoardings/hoarding.kqf");
    if (!hoarding) return 0;
    e3d::HideEntity(hoarding);
    const int t = HoardingTilt();
    const int d = int(Yards(7));
    const int w = int(e3d::MeshWidth(hoarding));
    for (int i = 0; i < kHoardings; ++i) {
        e3d::EntityPtr h = Undrawn(e3d::CopyEntity(hoarding));
        if (!h) continue;
        const THoardingPlace p = HoardingPlace(i, t, w, d, SideLineL, SideLineR, GoalLine1, GoalLine2);
        e3d::PositionEntity(h, float(p.x), 0, float(p.z));
        e3d::RotateEntity(h, 0, p.yaw, 0);
        e3d::ShowEntity(h);
        hoardings[size_t(i)] = h;
    }
    return 0;
}
