#pragma once
// Keyframe and skeletal animation: bone posing from keys, transition blends,
// CPU skinning and the per-update animation step of the world update.
//
// Posing runs in every update (the match reads bone positions), but the
// vertices are deformed only when somebody reads them: the renderer, or a
// caller through Skin. What is read then equals immediate skinning.
namespace e3d {

class TEntity;
class TMesh;

class TAnimation {
public:
    // Poses the bones at frame f (clamped to first..last), then skins.
    static void AnimateMesh(TEntity& ent, float f, int first, int last);
    // Blends by b from the pose evaluated last to the first keys of first..last.
    static void AnimateMesh2(TEntity& ent, float b, int first, int last);
    // Skinning of every animation surface, now.
    static void VertexDeform(TMesh& mesh);
    // Rescales weights whose sum strays from 1.
    static void NormaliseWeights(TMesh& mesh);
    // Deforms the vertices if the bones were posed since the last deform.
    static void Skin(TMesh& mesh);
    // One animation step of the world update for one entity.
    static void Step(TEntity& ent, float step);

    // false: AnimateMesh and AnimateMesh2 deform the vertices at once.
    static bool deferred_skinning;
};

} // namespace e3d
