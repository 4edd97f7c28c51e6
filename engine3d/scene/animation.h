#pragma once
// Keyframe and skeletal animation: bone posing from keys, transition blends,
// CPU skinning and the per-update animation step of the world update.
//
// The vertices are deformed only when somebody reads them: the renderer, or
// a caller through Skin. With deferred_posing (headless runs) the bones too
// are posed only when read through the engine's commands, copied or skinned;
// a move of the mesh meanwhile reaches them when they are posed. What is
// read then equals immediate posing and skinning.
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
    // Poses the bones of mesh now if they wait for a pose.
    static void PoseNow(TEntity& mesh);
    // Poses every mesh above ent whose bones wait (a mesh's own place does
    // not depend on its bones).
    static void PoseForRead(const TEntity* ent);
    // A mesh whose bones wait has moved: true, and its bones follow it once
    // posed; false when it is not such a mesh.
    static bool NoteMove(TEntity& mesh);

    // false: AnimateMesh and AnimateMesh2 deform the vertices at once.
    static bool deferred_skinning;
    // true: AnimateMesh and AnimateMesh2 only note the pose (headless runs,
    // where few bones are read).
    static bool deferred_posing;
};

} // namespace e3d
