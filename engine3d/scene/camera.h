#pragma once
// The entity the world is rendered through. Projection, view and frustum are
// computed here in software, so projecting, culling and picking work without
// a window; the renderer loads the same matrices into OpenGL.
#include "engine3d/scene/entity.h"

namespace e3d {

class TCamera;
using CameraPtr = std::shared_ptr<TCamera>;

class TCamera : public TEntity {
public:
    int vx = 0, vy = 0, vwidth = 0, vheight = 0;
    float cls_r = 0, cls_g = 0, cls_b = 0;
    int cls_color = 1, cls_zbuffer = 1;
    float range_near = 1, range_far = 1000;
    float zoom = 1;
    int proj_mode = 1;
    int fog_mode = 0;
    float fog_r = 0, fog_g = 0, fog_b = 0;
    float fog_range_near = 1, fog_range_far = 1000;
    double mod_mat[16] = {};
    double proj_mat[16] = {};
    int viewport[4] = {};
    float frustum[6][4] = {};   // right, left, bottom, top, far, near

    static float projected_x, projected_y, projected_z;

    // Loads the camera into OpenGL (installed by the renderer); the matrices
    // are already computed when it runs.
    static void (*gl_update)(TCamera& cam);

    static CameraPtr CreateCamera(const EntityPtr& parent = nullptr);
    EntityPtr CopyEntity(const EntityPtr& parent = nullptr) override;
    // Computes this frame's matrices and frustum, then loads them into OpenGL.
    void Update() override;

    // y from the top of the screen. A zero or negative height is refused.
    int CameraViewport(int x, int y, int width, int height);
    int CameraClsColor(float r, float g, float b);
    int CameraClsMode(int color, int zbuffer);
    int CameraRange(float near_dist, float far_dist);
    int CameraZoom(float z);
    int CameraProjMode(int mode);
    int CameraFogMode(int mode);
    int CameraFogColor(float r, float g, float b);
    int CameraFogRange(float near_dist, float far_dist);
    // Viewport position (y down) and depth of a world point, into projected_*.
    int CameraProject(float x, float y, float z);
    static float ProjectedX() { return projected_x; }
    static float ProjectedY() { return projected_y; }
    static float ProjectedZ() { return projected_z; }
    EntityPtr CameraPick(float x, float y);
    float EntityInView(const EntityPtr& ent);
    float EntityInFrustum(const EntityPtr& ent);

    // ---- the per-frame matrices (software) -----------------------------------
    // Projection with a jitter of (pixdx, pixdy) pixels into proj_mat.
    void accPerspective(float fovy, float aspect, float znear, float zfar, float pixdx, float pixdy,
                        float eyedx, float eyedy, float focus);
    void accFrustum(float left, float right, float bottom, float top, float znear, float zfar, float pixdx,
                    float pixdy, float eyedx, float eyedy, float focus);
    // Projection, view, viewport and frustum of this frame.
    void ComputeMatrices();
    void ExtractFrustum();
    // The vertical field of view of the current viewport and zoom, degrees.
    float FieldOfViewY() const;
};

} // namespace e3d
