#include "engine3d/scene/global.h"

#include "engine3d/scene/animation.h"
#include "engine3d/scene/collision_pair.h"
#include "engine3d/scene/entity.h"
#include "engine3d/scene/pick.h"
#include "engine3d/scene/texture.h"

#include <vector>

namespace e3d {

int TGlobal::width = 0, TGlobal::height = 0, TGlobal::depth = 0, TGlobal::mode = 0, TGlobal::rate = 0;
float TGlobal::ambient_red = 0.5f, TGlobal::ambient_green = 0.5f, TGlobal::ambient_blue = 0.5f;
int TGlobal::vbo_enabled = 0;
int TGlobal::aa = 0, TGlobal::ACSIZE = 0, TGlobal::jitter = 0;
float TGlobal::j[16][2] = {};
void (*TGlobal::update_trace)(const char*) = nullptr;

int TGlobal::InitEngineModule()
{
    static bool done = false;
    if (done) return 0;
    done = true;
    // The lists are class globals that exist from program start; the start-up
    // only has to leave them empty.
    for (auto& row : j) row[0] = row[1] = 0.0f;
    return 0;
}

int TGlobal::AmbientLight(float r, float g, float b)
{
    ambient_red = r / 255.0f;
    ambient_green = g / 255.0f;
    ambient_blue = b / 255.0f;
    return 0;
}

int TGlobal::Collisions(int src_type, int des_type, int method, int response)
{
    return TCollisionPair::Collisions(src_type, des_type, method, response);
}

int TGlobal::ClearCollisions()
{
    return TCollisionPair::ClearCollisions();
}

int TGlobal::UpdateWorld(float step)
{
    if (update_trace) update_trace("collisions");
    UpdateCollisions();
    if (update_trace) update_trace("animation");
    // Animation never adds or removes entities, but walk a snapshot so a
    // caller's list change cannot invalidate the walk.
    std::vector<TEntity*> animated;
    for (const EntityPtr& e : TEntity::entity_list)
        if (e->anim != 0 && e->anim_update == 1) animated.push_back(e.get());
    for (TEntity* e : animated) TAnimation::Step(*e, step);
    return 0;
}

int TGlobal::ClearWorld(int entities, int, int textures)
{
    if (entities) {
        // FreeEntity removes each entity and its subtree from the list being
        // walked, so walk a snapshot and skip what is already gone.
        const std::vector<EntityPtr> all(TEntity::entity_list.begin(), TEntity::entity_list.end());
        for (const EntityPtr& e : all)
            if (!e->freed) e->FreeEntity();
        TCollisionPair::ClearCollisions();
        for (EntityList& l : TCollisionPair::ent_lists) l.clear();
        TPick::ent_list.clear();
        TPick::picked_ent.reset();
        TPick::picked_surface.reset();
    }
    if (textures) {
        const std::vector<TexturePtr> all(TTexture::tex_list.begin(), TTexture::tex_list.end());
        for (const TexturePtr& t : all) t->FreeTexture();
    }
    return 0;
}

} // namespace e3d
