#pragma once
// The entity that carries geometry: surfaces, their animated copies, bones,
// lazily computed bounds and a collision tree.
#include "engine3d/scene/col_tree.h"
#include "engine3d/scene/entity.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace e3d {

class TMesh;
using MeshPtr = std::shared_ptr<TMesh>;
using SurfaceList = std::list<SurfacePtr>;

class TMesh : public TEntity {
public:
    TMesh();

    float min_x = 0, min_y = 0, min_z = 0, max_x = 0, max_y = 0, max_z = 0;   // caller's coordinates
    int no_surfs = 0;
    // Shared with the copies CopyEntity makes.
    std::shared_ptr<SurfaceList> surf_list;
    SurfaceList anim_surf_list;
    int no_bones = 0;
    std::vector<EntityPtr> bones;
    TMatrix mat_sp;
    std::shared_ptr<TColTree> col_tree;
    int reset_bounds = 1;
    // The bones were posed but the animation surfaces not yet deformed
    // (TAnimation::Skin does it when the vertices are read).
    int skin_pending = 0;
    // The pose the bones wait for while pose_pending: the last keyed pose
    // not yet evaluated (a blend starts from it), the blend shown after it,
    // the mesh's matrix when the pose was asked for, and whether the mesh
    // has moved since (its bones then follow it once posed).
    struct PendingPose {
        bool keyed = false, blend = false, moved = false;
        float f = 0, b = 0;
        int first = 0, last = 0, blend_first = 0, blend_last = 0;
        TMatrix mat;
    };
    PendingPose pending_pose;

    // ---- making ------------------------------------------------------------------
    static MeshPtr CreateMesh(const EntityPtr& parent = nullptr);
    static EntityPtr LoadMesh(const std::string& file, const EntityPtr& parent = nullptr);
    static EntityPtr LoadAnimMesh(const std::string& file, const EntityPtr& parent = nullptr);
    // The name a model is opened under: a name ending in ".3ds" reads ".kqf".
    static std::string ModelFileName(const std::string& file);
    // The kqf reader (the model loader installs it): the root of the model, or
    // nothing when the file cannot be read.
    using ModelReader = std::function<EntityPtr(const std::string& file, const EntityPtr& parent)>;
    static ModelReader model_reader;

    static MeshPtr CreateCube(const EntityPtr& parent = nullptr);
    static MeshPtr CreateSphere(int segments = 8, const EntityPtr& parent = nullptr);
    static MeshPtr CreateCylinder(int segments = 8, int solid = 1, const EntityPtr& parent = nullptr);
    static MeshPtr CreateCone(int segments = 8, int solid = 1, const EntityPtr& parent = nullptr);

    // ---- entity slots ----------------------------------------------------------------
    EntityPtr CopyEntity(const EntityPtr& parent = nullptr) override;
    void Update() override {}   // drawn by render/
    int FreeEntity() override;
    int EntityBlend(int blend) override;
    void BoundingSphereNew(float& x, float& y, float& z, float& radius) override;

    // ---- editing ----------------------------------------------------------------------
    MeshPtr CopyMesh(const EntityPtr& parent = nullptr);
    int AddMesh(const MeshPtr& target);
    int FlipMesh();
    int PaintMesh(const BrushPtr& brush);
    int FitMesh(float x, float y, float z, float width, float height, float depth, int uniform = 0);
    int ScaleMesh(float sx, float sy, float sz);
    int RotateMesh(float pitch, float yaw, float roll);
    int PositionMesh(float x, float y, float z);
    int UpdateNormals();
    SurfacePtr CreateSurface(const BrushPtr& brush = nullptr);
    float MeshWidth();
    float MeshHeight();
    float MeshDepth();
    int CountSurfaces() const { return freed ? 0 : no_surfs; }
    SurfacePtr GetSurface(int index) const;   // 1-based
    SurfacePtr FindSurface(const BrushPtr& brush) const;
    int CountVertices() const;
    int CountTriangles() const;
    static void CopyBonesList(const EntityPtr& entity, std::vector<EntityPtr>& bones, int& count);
    MeshPtr CollapseAnimMesh(MeshPtr mesh = nullptr);
    static MeshPtr CollapseChildren(const EntityPtr& entity, const MeshPtr& mesh);
    int TransformMesh(const TMatrix& m);
    // Marks the transparent surfaces (render_list.cpp); 1 when any is.
    int Alpha();
    int GetBounds();

    // Bounds and collision tree must be computed again.
    void ResetBoundsAndTree();

private:
    static MeshPtr NewBare();
    // Changes every stored position, marks the bits, resets bounds and tree.
    void EachPosition(const std::function<void(float* p)>& change, int bits);
};

} // namespace e3d
