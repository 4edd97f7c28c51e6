#pragma once
// A node of an animated model's skeleton: rest pose, animation keys and the
// matrices the skeletal animation uses. Bones are never drawn.
#include "engine3d/scene/entity.h"

#include <memory>
#include <vector>

namespace e3d {

// Per-frame keys of one bone; flags per frame: 1 position, 2 scale, 4 rotation.
class TAnimationKeys {
public:
    int frames = 0;
    std::vector<int> flags;
    std::vector<float> px, py, pz, sx, sy, sz, qw, qx, qy, qz;

    // frames + 1 zeros in every array.
    explicit TAnimationKeys(int frames = 0);
    std::shared_ptr<TAnimationKeys> Copy() const { return std::make_shared<TAnimationKeys>(*this); }
};
using AnimKeysPtr = std::shared_ptr<TAnimationKeys>;

class TBone : public TEntity {
public:
    float n_px = 0, n_py = 0, n_pz = 0;
    float n_sx = 0, n_sy = 0, n_sz = 0;
    float n_rx = 0, n_ry = 0, n_rz = 0;
    float n_qw = 0, n_qx = 0, n_qy = 0, n_qz = 0;
    AnimKeysPtr keys;
    TMatrix mat2;
    std::shared_ptr<TMatrix> inv_mat;   // set by the model reader
    TMatrix tform_mat;
    float kx = 0, ky = 0, kz = 0;
    float kqw = 0, kqx = 0, kqy = 0, kqz = 0;

    EntityPtr CopyEntity(const EntityPtr& parent = nullptr) override;
    void Update() override {}   // bones are not drawn
    int FreeEntity() override;
    static int UpdateBoneChildren(const EntityPtr&) { return 0; }
};
using BonePtr = std::shared_ptr<TBone>;

} // namespace e3d
