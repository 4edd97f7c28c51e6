/*
 * Shares out light slots by count instead of tying a light to a slot. CreateLight raises no_lights
 * and FreeEntity lowers it, while Update moves the shared light_no cursor round the slots, so a
 * camera pass relies on one Update per light. Hooks carry slot changes out and are skipped when
 * unset.
 */
#include "engine3d/scene/light.h"

namespace e3d {

int TLight::light_no = 0, TLight::no_lights = 0, TLight::max_lights = 8;
int TLight::gl_light[8] = {0x4000, 0x4001, 0x4002, 0x4003, 0x4004, 0x4005, 0x4006, 0x4007};
std::list<LightPtr> TLight::light_list;
TLight::GLHooks TLight::hooks;

LightPtr TLight::CreateLight(int type, const EntityPtr& parent)
{
    if (Dead(parent)) return nullptr;
    if (no_lights >= max_lights) return nullptr;
    auto l = std::make_shared<TLight>();
    l->light_type = type;
    ++no_lights;
    if (hooks.create) hooks.create(no_lights - 1, type);
    light_list.push_back(l);
    l->Attach("Light", parent);
    return l;
}

EntityPtr TLight::CopyEntity(const EntityPtr& parent)
{
    if (freed || Dead(parent)) return nullptr;
    auto l = std::make_shared<TLight>();
    CopyEntityFrame(l, parent);
    light_list.push_back(l);
    l->light_type = light_type;
    l->range = range;
    l->red = red; l->green = green; l->blue = blue;
    l->inner_ang = inner_ang; l->outer_ang = outer_ang;
    return l;
}

int TLight::FreeEntity()
{
    if (freed) return 0;
    TEntity::FreeEntity();
    light_list.remove_if([this](const LightPtr& p) { return p.get() == this; });
    if (no_lights > 0) {
        --no_lights;
        // Update deals the slots afresh, so the highest one goes dark, not the freed light's own:
        // dropping from 3 lights to 2 disables slot 2.
        if (hooks.disable) hooks.disable(no_lights);
    }
    return 0;
}

void TLight::Update()
{
    if (freed) return;
    ++light_no;
    // With three lights the cursor runs 1, 2, 3, 1, giving slots 0, 1, 2, 0.
    if (light_no > no_lights) light_no = 1;
    if (no_lights == 0) return;   // copies of freed lights: no slot to load
    const int slot = light_no - 1;
    if (Hidden()) {
        if (hooks.disable) hooks.disable(slot);
        return;
    }
    if (hooks.load) hooks.load(*this, slot);
}

int TLight::LightRange(float r)
{
    // Kept as a reciprocal: 1000 is stored as 0.001, the default.
    range = 1.0f / r;
    return 0;
}

int TLight::LightColor(float r, float g, float b)
{
    red = r / 255.0f; green = g / 255.0f; blue = b / 255.0f;
    return 0;
}

int TLight::LightConeAngles(float inner, float outer)
{
    inner_ang = inner / 2.0f;
    outer_ang = outer / 2.0f;
    return 0;
}

} // namespace e3d
