#pragma once
// One of at most eight fixed-function lights. Slot accounting lives here; the
// renderer installs the hooks that switch the OpenGL lights.
#include "engine3d/scene/entity.h"

#include <list>

namespace e3d {

class TLight;
using LightPtr = std::shared_ptr<TLight>;

class TLight : public TEntity {
public:
    int light_type = 0;
    float range = 1.0f / 1000.0f;
    float red = 1, green = 1, blue = 1;
    float inner_ang = 0, outer_ang = 45;

    static int light_no, no_lights, max_lights;
    static int gl_light[8];
    static std::list<LightPtr> light_list;

    // The renderer's side; each may be missing (no window).
    struct GLHooks {
        void (*create)(int slot, int type) = nullptr;       // switched on at creation
        void (*load)(TLight& light, int slot) = nullptr;    // loaded for a camera
        void (*disable)(int slot) = nullptr;                // hidden, or the highest slot freed
    };
    static GLHooks hooks;

    // Nothing when eight lights are in use.
    static LightPtr CreateLight(int type = 1, const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent = nullptr) override;
    int FreeEntity() override;
    // Loads the light into the next slot (called once per camera).
    void Update() override;

    int LightRange(float r);
    int LightColor(float r, float g, float b);
    int LightConeAngles(float inner, float outer);
};

} // namespace e3d
