#pragma once
// The one 3D world: start-up, world state and clearing. Every member is a
// class global; there are no instances.
#include "engine3d/scene/handles.h"

#include <list>
#include <memory>

namespace e3d {

class TCamera;
class TMesh;
using DrawList = std::list<std::shared_ptr<TMesh>>;

struct TGlobal {
    static int width, height, depth, mode, rate;
    static float ambient_red, ambient_green, ambient_blue;
    static int vbo_enabled;
    static int aa, ACSIZE, jitter;
    static float j[16][2];

    // Runs its body once; later calls return at once.
    static int InitEngineModule();
    // Frees what the flags name: entities (with their collision rules and
    // pick targets) and textures. The brushes flag has no effect.
    static int ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
    static int AmbientLight(float r, float g, float b);
    // The collision rule table (a re-declared pair replaces its method and response).
    static int Collisions(int src_type, int des_type, int method, int response);
    static int ClearCollisions();
    // One world update: the collision pass, then one animation step for every
    // animated entity in entity_list order. The step is the caller's (no clock).
    static int UpdateWorld(float step = 1);
    // Told the stage of each update ("collisions", "animation"); tests follow
    // the order with it.
    static void (*update_trace)(const char* stage);

    // ---- rendering (render_list.cpp: what needs no OpenGL) ---------------------
    // The meshes one camera draws, in draw order, with sprites placed: hidden
    // and fully transparent meshes and those outside the frustum are left out.
    // Uses the camera's matrices of its last Update.
    static DrawList RenderList(TCamera& cam);
    static int RenderListAdd(const std::shared_ptr<TMesh>& mesh, DrawList& list);
    static int AutoFade(TCamera& cam, TMesh& mesh);
    static int UpdateSprites(TCamera& cam, DrawList& list);

    // ---- the OpenGL side (render/): without a window they only keep state --------
    // Takes the program's one open context (never a new one) at this size.
    static int Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60);
    static int GraphicsInit();
    static int EnableStates();
    // Accumulation passes 2..16 (1 means 2) where the context has an
    // accumulation buffer; anything else, or no such buffer, switches it off.
    static int AntiAlias(int samples);
    static int Wireframe(int enable);
    static int RenderWorld();
    static int RenderWorldAA();
    static int RenderCamera(TCamera& cam);
};

} // namespace e3d
