#include "game/match/play/player.h"

#include "app/applog.h"
#include "app/globals.h"
#include "app/text.h"
#include "game/match/play/joy_device.h"
#include "game/match/play/player_skeleton.h"
#include "game/match/core/match_engine.h"
#include "game/match/play/player_anims.h"
#include "game/match/play/ball.h"
#include "game/match/core/match_globals.h"
#include "game/model/club.h"
#include "game/model/formation.h"
#include "game/model/person.h"
#include "game/shell/actor_models.h"
#include "game/shell/frame_display.h"
#include "game/shell/loaders_3d.h"
#include "game/shell/shell_gadgets.h"
#include "game/worldcore/db_helpers.h"
#include "game/worldcore/pitch_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

bool cullRadiusSet = false;

} // namespace

e3d::EntityPtr PlayerModel()
{
    // A world cleared since the last match freed the model: its copies would
    // keep the lying bind pose whatever they play, so load it again.
    if (e3d::EntityFreed(playermesh)) ResetPlayerModel();
    if (!playermesh) {
        playermesh = LoadMyAnimMesh("Media/Player/Player.kqf");
        if (playermesh) e3d::HideEntity(playermesh);
    }
    // A missing file loads as a plain cube and a damaged one as nothing:
    // neither has the animation the footballers are cut from.
    if (!playermesh || e3d::AnimLength(playermesh) <= 0) {
        AppLog("Player model: Media/Player/Player.kqf is missing or unreadable, footballers use a stand-in body",
               LOG_ERROR);
        if (playermesh) e3d::FreeEntity(playermesh);
        playermesh = playerskeleton::LoadStandIn();
        if (playermesh) e3d::HideEntity(playermesh);
    }
    if (playermesh && !cullRadiusSet) {
        // Drawing culls by this sphere: it must hold him standing, not only lying.
        e3d::MeshCullRadius(playermesh, StandingCullRadius(playermesh));
        cullRadiusSet = true;
    }
    return playermesh;
}

float StandingCullRadius(const e3d::EntityPtr& model)
{
    // The engine centres the culling sphere on the lying bind pose's box.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (int s = 1; s <= e3d::CountSurfaces(model); ++s) {
        const e3d::SurfacePtr surf = e3d::GetSurface(model, s);
        for (int v = 0; v < e3d::CountVertices(surf); ++v) {
            const float p[3] = {e3d::VertexX(surf, v), e3d::VertexY(surf, v), e3d::VertexZ(surf, v)};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
        }
    }
    if (lo[0] > hi[0]) return 0;
    const float centre[3] = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2};
    // Every bone of the standing pose, plus half the body's breadth around it.
    const int stand = playeranims::kSequences[0].first;
    e3d::SetAnimTime(model, static_cast<float>(stand));
    float reach = 0;
    for (const char* name : playerskeleton::kBones) {
        const e3d::EntityPtr bone = e3d::FindChild(model, name);
        if (!bone) continue;
        e3d::TFormPoint(0, 0, 0, bone, model);
        const float d[3] = {e3d::TFormedX() - centre[0], e3d::TFormedY() - centre[1], e3d::TFormedZ() - centre[2]};
        reach = std::max(reach, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
    }
    e3d::SetAnimTime(model, 0);
    const float breadth = std::max(e3d::MeshWidth(model), e3d::MeshHeight(model)) / 2;
    const float lying = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) / 2 * std::sqrt(3.0f);
    return std::max(lying, reach + breadth);
}

void ResetPlayerModel()
{
    playermesh = nullptr;
    cullRadiusSet = false;
}

TPlayer::TPlayer() { obType = kPlayer; }

TPlayer::~TPlayer() = default;

TPlayer* TPlayer::Create(TPerson& person, int replay)
{
    AppLog("TPlayer Create: " + person.m_LastName);
    const std::string before = GetMem();
    TPlayer* p = TGameObject::Make<TPlayer>();
    InstallUpdateAllPasses();
    // PlayerId 0 means no user footballer, never a person of id 0.
    if (PlayerId != 0 && person.m_Id == PlayerId) {
        p->m_controller = kHuman;
        if (!(matchengine && matchengine->quickmatch))
            p->m_teammaterelationship = static_cast<int>(GetDatabaseFloat("relationship", "relations", 2));
    }
    p->obType = kPlayer;
    p->m_Person = &person;
    // Whoever the user comes to steer plays with his controller's type and keys.
    TJoyDevice& joy = p->Joy();
    if (globaljoydevice1) joy.CopyDevice(*globaljoydevice1);
    person.SetUpPreMatchAbilities();

    e3d::SpritePtr cursor = LoadMySprite("Media/Player/Cursor1.png", 2);
    if (cursor) {
        e3d::ScaleEntity(cursor, 25, 25, 25);
        e3d::SpriteViewMode(cursor, 2);
        e3d::RotateEntity(cursor, 90, 1, 0);
        e3d::EntityAlpha(cursor, static_cast<float>(GetDatabaseInt("opmatchteammatecursor", "matchoptions", 1)) / 100.0f);
        e3d::HideEntity(cursor);
        p->cursor = cursor;
    }
    e3d::SpritePtr shadow = LoadMySprite("Media/Player/Shadow.png", 2);
    if (shadow) {
        e3d::SpriteViewMode(shadow, 2);
        e3d::RotateEntity(shadow, 90, -90, 0);
        e3d::EntityAlpha(shadow, 0.2f);
        e3d::EntityColor(shadow, 0, 0, 0);
        e3d::HideEntity(shadow);
        p->shadow = shadow;
    }

    const e3d::EntityPtr model = PlayerModel();
    p->mesh = model ? e3d::CopyEntity(model) : e3d::CreatePivot();
    if (replay) p->SetUpBodySize();
    else p->SetUpAttributes();
    e3d::EntityPickMode(p->mesh, 2, 1);
    e3d::EntityAlpha(p->mesh, 0);
    e3d::EntityType(p->mesh, kPlayer);

    p->meta_entity = e3d::CreatePivot();
    e3d::EntityRadius(p->meta_entity, Yards(1), Yards(1));
    e3d::EntityPickMode(p->meta_entity, 1, 1);

    p->SetUpAnimSeqs();

    e3d::EntityPtr* const bones[10] = {&p->m_Head,      &p->m_Hips,     &p->m_Neck,      &p->m_Spine,
                                       &p->m_RightHand, &p->m_LeftHand, &p->m_RightLeg,  &p->m_LeftLeg,
                                       &p->m_RightFoot, &p->m_LeftFoot};
    for (size_t i = 0; i < 10; ++i) *bones[i] = e3d::FindChild(p->mesh, playerskeleton::kBones[i]);

    e3d::EntityFX(p->mesh, gEntityFX);
    e3d::NameEntity(p->mesh, "PlayerMesh" + person.GetKnownName());
    e3d::NameEntity(p->meta_entity, "PlayerMeta" + person.GetKnownName());
    AppLog("PlayerCreated:" + before + " before, " + GetMem() + " after");
    if (person.m_SelectionNo == 0) person.m_MatchSaves = 0;
    return p;
}

bool TPlayer::IsKeeper() const { return m_Person && m_Person->m_SelectionNo == 0; }

void TPlayer::SetUpBodySize()
{
    if (!m_Person || !matchengine) return;
    AppLog("SetUpBodySize:" + m_Person->m_LastName);
    // The footballer's measures are clamped; the person keeps his own.
    const int heightCm = std::clamp(m_Person->m_Height, 160, 200);
    const int weightKg = std::clamp(m_Person->m_Weight, 60, 100);
    const e3d::EntityPtr model = playermesh ? playermesh : mesh;
    const float depth = e3d::MeshDepth(model), width = e3d::MeshWidth(model), height = e3d::MeshHeight(model);
    m_height = MtoY(std::clamp(static_cast<float>(heightCm) / 100.0f, 1.6f, 2.0f)) * 20.0f;
    m_weight = MtoY(std::clamp(static_cast<float>(weightKg) / 10.0f, 6.0f, 10.0f)) * 20.0f;
    const float shrink = matchengine->cShrinkage;
    // The model stands up along its depth axis when animated, so that axis
    // takes the body height. Width and thickness follow the height's scale,
    // widened or narrowed by the weight against the 75 kg build the model is
    // made for: the weight measure over the model's own width would make a
    // footballer several times wider than tall.
    if (depth > 0 && width > 0 && height > 0) {
        const float up = m_height / depth * shrink;
        const float across = up * m_weight / (MtoY(7.5f) * 20.0f);
        e3d::ScaleEntity(mesh, across, up, across);
    }
    if (shadow) e3d::ScaleEntity(shadow, 2 * m_height * shrink, 2 * m_height * shrink, 1);
    radius = matchengine->cPlayerRadius * (IsKeeper() ? 1.5f : 1.0f);
}

void TPlayer::SetUpAttributes()
{
    if (!m_Person || !matchengine) return;
    const TMatchEngine& e = *matchengine;
    const TPerson& p = *m_Person;
    m_AbAcceleration = e.cMinAcceleration + p.m_AbAccelerationF * (e.cMaxAcceleration - e.cMinAcceleration) / 100.0f;
    m_topspeed = e.cMinTopSpeed + p.m_AbPaceF * (e.cMaxTopSpeed - e.cMinTopSpeed) / 100.0f;
    mass = (static_cast<float>(p.m_Weight) * 0.5f) * static_cast<float>(p.m_Height) * (p.m_AbStrengthF * 0.5f);
    SetUpBodySize();
}

void TPlayer::UpdateMetaEntity()
{
    if (!meta_entity) return;
    const float px = GetX(), py = GetY(), pz = GetZ();
    e3d::PositionEntity(meta_entity, px, py, pz);
    const TBall* ball = TBall::SelectActiveBall();
    const float top = ball ? ball->TopSpeed : 0.0f;
    const float scale = matchengine ? matchengine->pitchscale : 0.0f;
    // Without a moving ball the pivot stays on him.
    const float t = top > 0 ? m_DistanceToBall * scale / (top * 0.5f) : 0.0f;
    e3d::MoveEntity(meta_entity, static_cast<float>(vecVelocity.X) * t, py,
                    -static_cast<float>(vecVelocity.Z) * t);
}

int TPlayer::PosFromSelectionNo(int selectionNo) const
{
    const TClub* club = !matchengine ? nullptr : m_team == 1 ? matchengine->Club1 : m_team == 2 ? matchengine->Club2 : nullptr;
    if (club && club->m_Formation) return club->m_Formation->GetPosFromSelectionNo(selectionNo);
    return selectionNo == 0 ? 11 : 18;
}

bool TPlayer::Unlink()
{
    if (!m_Person) return false;
    if (m_Person->m_Player == this) m_Person->m_Player = nullptr;
    m_Person = nullptr;
    return true;
}

void TPlayer::FreeObjectSpecifics()
{
    // The person must not keep pointing at a freed footballer.
    if (m_Person && m_Person->m_Player == static_cast<TPersonActor*>(this)) m_Person->m_Player = nullptr;
    m_Person = nullptr;
    joydevice.reset();
    for (e3d::TexturePtr* t : {&m_KitTex, &m_KitTex2})
        if (*t) {
            e3d::FreeTexture(*t);
            t->reset();
        }
    for (e3d::EntityPtr* b : {&m_Head, &m_Hips, &m_Neck, &m_Spine, &m_RightHand, &m_LeftHand, &m_RightLeg,
                              &m_LeftLeg, &m_RightFoot, &m_LeftFoot})
        if (*b) {
            e3d::FreeEntity(*b);
            b->reset();
        }
}

// ---- the match port's footballers -----------------------------------------------------------

TPersonActor* TMatchEngine::CreateActor(TPerson& person, int team)
{
    TPlayer* p = TPlayer::Create(person, 0);
    p->m_team = team;
    // At the left touch line until the set-up places him.
    e3d::PositionEntity(p->mesh, static_cast<float>(SideLineL), 0, 0);
    return p;
}

void TMatchEngine::FreeActor(TPersonActor* actor)
{
    if (auto* p = dynamic_cast<TPlayer*>(actor)) {
        p->Unlink();
        p->FreeObject();
    }
}

bool TMatchEngine::UnlinkActor(TPersonActor* actor)
{
    auto* p = dynamic_cast<TPlayer*>(actor);
    return p && p->Unlink();
}
