#pragma once
// The one 3D world: start-up, world state and clearing. Every member is a
// class global; there are no instances.
namespace e3d {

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
};

} // namespace e3d
