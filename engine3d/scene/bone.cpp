#include "engine3d/scene/bone.h"

namespace e3d {

TAnimationKeys::TAnimationKeys(int n) : frames(n)
{
    const size_t count = size_t(n < 0 ? 0 : n) + 1;
    flags.assign(count, 0);
    for (std::vector<float>* a : {&px, &py, &pz, &sx, &sy, &sz, &qw, &qx, &qy, &qz}) a->assign(count, 0.0f);
}

EntityPtr TBone::CopyEntity(const EntityPtr& parent)
{
    if (freed || Dead(parent)) return nullptr;
    auto b = std::make_shared<TBone>();
    CopyEntityFrame(b, parent);
    b->hide = 0;
    b->n_px = n_px; b->n_py = n_py; b->n_pz = n_pz;
    b->n_sx = n_sx; b->n_sy = n_sy; b->n_sz = n_sz;
    b->n_rx = n_rx; b->n_ry = n_ry; b->n_rz = n_rz;
    b->n_qw = n_qw; b->n_qx = n_qx; b->n_qy = n_qy; b->n_qz = n_qz;
    // Copies share the keys (read-only after loading; LoadAnimSeq copies
    // them before it appends).
    b->keys = keys;
    b->kx = kx; b->ky = ky; b->kz = kz;
    b->kqw = kqw; b->kqx = kqx; b->kqy = kqy; b->kqz = kqz;
    b->mat2 = mat2;
    // A bone the reader did not make has no bind pose: its copy gets the identity.
    b->inv_mat = std::make_shared<TMatrix>();
    if (inv_mat) *b->inv_mat = *inv_mat;
    else b->inv_mat->LoadIdentity();
    b->tform_mat = tform_mat;
    return b;
}

int TBone::FreeEntity()
{
    if (freed) return 0;
    TEntity::FreeEntity();
    keys.reset();
    return 0;
}

} // namespace e3d
