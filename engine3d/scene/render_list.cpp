// What rendering decides without OpenGL: which meshes a camera draws, their
// order, fading, sprite facing and which surfaces are transparent.
#include "engine3d/scene/brush.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/sprite.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

namespace e3d {

namespace {

// The transparency test of one brush.
bool BrushWantsAlpha(const TBrush& b)
{
    // One matching property is enough. Only texture layer 0 is looked at below; the other layers
    // have no say.
    if (b.alpha < 1.0f || b.blend == 2 || b.blend == 3 || (b.fx & 32)) return true;
    return b.tex[0] && (b.tex[0]->flags & 2);
}

} // namespace

// Returns 1 when the mesh needs blending and, on the way, rewrites alpha_enable on its surfaces,
// the value TSurface::Compare sorts by. A transparent mesh brush or a running fade marks all the
// surfaces.
int TMesh::Alpha()
{
    if (freed) return 0;
    int flag = brush && BrushWantsAlpha(*brush) ? 1 : 0;
    for (const SurfacePtr& s : *surf_list) {
        s->alpha_enable = 0;
        if (s->brush && BrushWantsAlpha(*s->brush)) flag = 1;
        if (fade_alpha != 0) flag = 1;
        if (flag == 1) s->alpha_enable = 1;
    }
    return flag;
}

// Between the two distances the fade rises linearly: with near 10 and far 20, a distance of 15
// gives 0.5. The strict comparisons also keep the division away from zero when near equals far.
int TGlobal::AutoFade(TCamera& cam, TMesh& mesh)
{
    const float d = cam.EntityDistance(std::static_pointer_cast<TEntity>(mesh.shared_from_this()));
    if (d > mesh.fade_near && d < mesh.fade_far) mesh.fade_alpha = (d - mesh.fade_near) / (mesh.fade_far - mesh.fade_near);
    else mesh.fade_alpha = d >= mesh.fade_near ? 1.0f : 0.0f;
    return 0;
}

int TGlobal::RenderListAdd(const std::shared_ptr<TMesh>& mesh, DrawList& list)
{
    const int order = mesh->order;
    if (order > 0) {
        // Higher orders go first. Among equal positive orders the new mesh lands in front of the
        // older ones.
        auto it = list.begin();
        while (it != list.end() && (*it)->order > order) ++it;
        list.insert(it, mesh);
    } else if (order < 0) {
        // Searching from the back puts -2 between -1 and -3, and after an older -2. The base of a
        // reverse iterator is the position just behind the element it points at, so the insert
        // goes after the one that stopped the loop.
        auto rit = list.rbegin();
        while (rit != list.rend() && (*rit)->order < order) ++rit;
        list.insert(rit.base(), mesh);
    } else if (mesh->alpha_order > 0) {
        // Transparent meshes are blended far to near. The walk passes negative orders and nearer
        // transparent meshes: a mesh at 25 goes behind one at 100 and ahead of one at 9.
        auto rit = list.rbegin();
        for (; rit != list.rend(); ++rit) {
            const TMesh& m = **rit;
            if (m.order >= 0 && (m.alpha_order >= mesh->alpha_order || m.alpha_order == 0)) break;
        }
        list.insert(rit.base(), mesh);
    } else {
        // Opaque meshes go ahead of the transparent ones with order 0.
        auto it = list.begin();
        while (it != list.end() && (*it)->order > 0) ++it;
        list.insert(it, mesh);
    }
    return 0;
}

int TGlobal::UpdateSprites(TCamera& cam, DrawList& list)
{
    for (const auto& m : list)
        if (auto* sp = dynamic_cast<TSprite*>(m.get())) {
            // The sprite's own matrix takes the camera's orientation at its
            // position, as drawing and later queries see it.
            if (sp->view_mode != 2) {
                TMatrix m2 = cam.mat;
                // Row 3 of the grid is the position, so only the rotation rows come from the
                // camera.
                for (int c = 0; c < 3; ++c) m2.grid[3][c] = sp->mat.grid[3][c];
                sp->mat = m2;
            }
            sp->PlaceSprite(cam.mat);
        }
    return 0;
}

DrawList TGlobal::RenderList(TCamera& cam)
{
    DrawList list;
    const EntityPtr cam_ptr = cam.shared_from_this();
    for (const EntityPtr& e : TEntity::entity_list) {
        auto mesh = std::dynamic_pointer_cast<TMesh>(e);
        if (!mesh || mesh->freed) continue;
        if (mesh->Hidden() || !mesh->brush || mesh->brush->alpha == 0) continue;
        mesh->GetBounds();
        if (int(cam.EntityInFrustum(mesh)) == 0) continue;
        // The fade must be set before Alpha runs, since Alpha reads fade_alpha.
        if (mesh->auto_fade == 1) AutoFade(cam, *mesh);
        // Zero marks the mesh as opaque for RenderListAdd. Squared distances sort just like real
        // ones and need no square root.
        mesh->alpha_order = mesh->Alpha() ? mesh->EntityDistanceSquared(cam_ptr) : 0.0f;
        RenderListAdd(mesh, list);
    }
    UpdateSprites(cam, list);
    return list;
}

} // namespace e3d
