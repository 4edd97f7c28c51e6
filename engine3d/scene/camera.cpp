/*
 * Turns a camera's placement, zoom, range and viewport into projection and view matrices and six
 * culling planes, then uses them to test spheres, project points and cast picking rays. The
 * setters only store values; ComputeMatrices, run by Update, derives everything from them, so
 * projecting, culling and picking see the state of the last update and not later changes. World z
 * runs opposite to OpenGL's, so z changes sign wherever a point enters or leaves these matrices.
 * Viewports are stored with y from the bottom, while callers give and receive y from the top.
 */
#include "engine3d/scene/camera.h"

#include "app/applog.h"
#include "engine3d/maths/degrees.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/pick.h"

#include <cmath>

namespace e3d {

float TCamera::projected_x = 0, TCamera::projected_y = 0, TCamera::projected_z = 0;
void (*TCamera::gl_update)(TCamera&) = nullptr;

namespace {

// out = a x b in OpenGL's column-major element order (a applied last).
void MulColumnMajor(const double a[16], const double b[16], double out[16])
{
    // Elements of out are written while a and b are still being read, so out must be a separate
    // array.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = s;
        }
}

void Transform(const double m[16], const double in[4], double out[4])
{
    // Elements 12 to 14 hold the translation, which applies in full to a point with in[3] = 1. As
    // above, in and out must not be the same array.
    for (int i = 0; i < 4; ++i) out[i] = m[i] * in[0] + m[4 + i] * in[1] + m[8 + i] * in[2] + m[12 + i] * in[3];
}

// General 4 x 4 inverse; false when singular.
bool Invert(const double m[16], double inv[16])
{
    // The adjugate is gathered in t first, so inv is written only on success and may even be the
    // same array as m.
    double t[16];
    t[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    t[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    t[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    t[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    t[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    t[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    t[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    t[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    t[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    t[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    t[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    t[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    t[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    t[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    t[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    t[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const double det = m[0] * t[0] + m[1] * t[4] + m[2] * t[8] + m[3] * t[12];
    // Only an exact zero is rejected. The all-zero matrices of a camera that was never updated end
    // here.
    if (det == 0) return false;
    for (int i = 0; i < 16; ++i) inv[i] = t[i] / det;
    return true;
}

} // namespace

CameraPtr TCamera::CreateCamera(const EntityPtr& parent)
{
    if (Dead(parent)) return nullptr;
    auto cam = std::make_shared<TCamera>();
    cam->vx = 0;
    cam->vy = 0;
    // The viewport starts as the whole window. Without a window size yet it stays zero, and
    // ComputeMatrices does nothing until a real size is set.
    cam->vwidth = TGlobal::width;
    cam->vheight = TGlobal::height;
    cam->Attach("Camera", parent);
    cam->EntityListAdd(cam_list);
    return cam;
}

EntityPtr TCamera::CopyEntity(const EntityPtr& parent)
{
    if (freed || Dead(parent)) return nullptr;
    auto c = std::make_shared<TCamera>();
    CopyEntityFrame(c, parent);
    // A copy must enter cam_list just as a created camera does. Its matrices, viewport array and
    // frustum are not copied here and wait for its own Update.
    c->EntityListAdd(cam_list);
    c->vx = vx; c->vy = vy; c->vwidth = vwidth; c->vheight = vheight;
    c->cls_r = cls_r; c->cls_g = cls_g; c->cls_b = cls_b;
    c->cls_color = cls_color; c->cls_zbuffer = cls_zbuffer;
    c->range_near = range_near; c->range_far = range_far;
    c->zoom = zoom; c->proj_mode = proj_mode;
    c->fog_mode = fog_mode; c->fog_r = fog_r; c->fog_g = fog_g; c->fog_b = fog_b;
    c->fog_range_near = fog_range_near; c->fog_range_far = fog_range_far;
    return c;
}

int TCamera::CameraViewport(int x, int y, int width, int height)
{
    if (freed) return 0;
    if (width <= 0 || height <= 0) {
        // The aspect ratio would be 0 or divide by zero, and the projection turn to NaN.
        AppLog("CameraViewport: refused a viewport of " + std::to_string(width) + " x " + std::to_string(height));
        return 0;
    }
    vx = x;
    // Converts from top-based to bottom-based y: in a window 600 high, y = 0 with height 200 gives
    // vy = 400. The window height of this moment is used, so a later resize does not move the
    // viewport by itself.
    vy = TGlobal::height - height - y;
    vwidth = width;
    vheight = height;
    return 0;
}

int TCamera::CameraClsColor(float r, float g, float b)
{
    cls_r = r / 255.0f; cls_g = g / 255.0f; cls_b = b / 255.0f;
    return 0;
}
int TCamera::CameraClsMode(int color, int zbuffer)
{
    cls_color = color; cls_zbuffer = zbuffer;
    return 0;
}
int TCamera::CameraRange(float n, float f)
{
    range_near = n; range_far = f;
    return 0;
}
int TCamera::CameraZoom(float z) { zoom = z; return 0; }
int TCamera::CameraProjMode(int mode) { proj_mode = mode; return 0; }
int TCamera::CameraFogMode(int mode) { fog_mode = mode; return 0; }
int TCamera::CameraFogColor(float r, float g, float b)
{
    fog_r = r / 255.0f; fog_g = g / 255.0f; fog_b = b / 255.0f;
    return 0;
}
int TCamera::CameraFogRange(float n, float f)
{
    fog_range_near = n; fog_range_far = f;
    return 0;
}

float TCamera::FieldOfViewY() const
{
    // Zoom fixes the horizontal angle and the vertical one follows from the shape: zoom 1 is
    // always 90 degrees across, and at 800 x 600 the result is 2 * atan(0.75), about 73.7 degrees.
    // ComputeMatrices repeats this formula, so the two must be changed together.
    const float ratio = float(vwidth) / float(vheight);
    return float(2.0 * std::atan(1.0 / double(ratio * zoom)) * 180.0 / M_PI);
}

void TCamera::accPerspective(float fovy, float aspect, float n, float f, float pixdx, float pixdy, float eyedx,
                             float eyedy, float focus)
{
    const double half = double(fovy) / 2.0 * M_PI / 180.0;
    // Half the height of the near plane, n * tan(half), written as a division by the cotangent.
    const double top = double(n) / (std::cos(half) / std::sin(half));
    const double right = top * double(aspect);
    accFrustum(float(-right), float(right), float(-top), float(top), n, f, pixdx, pixdy, eyedx, eyedy, focus);
}

void TCamera::accFrustum(float left, float right, float bottom, float top, float n, float f, float pixdx,
                         float pixdy, float eyedx, float eyedy, float focus)
{
    const double xw = double(right) - left, yw = double(top) - bottom;
    // xw / vwidth is the width of one pixel on the near plane, so the jitter moves the window by
    // fractions of a pixel. With xw = 2 and vwidth = 800, a jitter of 0.5 gives dx = -0.00125. The
    // divisions need a non-zero viewport and focus.
    const double dx = -(pixdx * xw / vwidth + eyedx * n / focus);
    const double dy = -(pixdy * yw / vheight + eyedy * n / focus);
    const double l = left + dx, r = right + dx, b = bottom + dy, t = top + dy;
    double* p = proj_mat;
    // Starts from the identity (elements 0, 5, 10 and 15), which is what remains for a proj_mode
    // other than 1 or 2.
    for (int i = 0; i < 16; ++i) p[i] = (i % 5 == 0) ? 1 : 0;
    if (proj_mode == 1) {
        for (int i = 0; i < 16; ++i) p[i] = 0;
        p[0] = 2 * n / (r - l);
        p[5] = 2 * n / (t - b);
        p[8] = (r + l) / (r - l);
        p[9] = (t + b) / (t - b);
        // With p[14], maps the near distance to depth -1 and the far one to 1. For n = 1 and f =
        // 1000, a point at eye z = -1 gets clip z = (1001 - 2000) / 999 = -1 and w = 1. Near and
        // far must differ.
        p[10] = -(double(f) + n) / (double(f) - n);
        // Copies the negated eye z into w, so the later division by w makes distant things
        // smaller.
        p[11] = -1;
        p[14] = -2.0 * f * n / (double(f) - n);
    } else if (proj_mode == 2) {
        // Parallel projection of the same near-plane window: w stays 1, so size does not depend on
        // distance, but zoom and range_near still set the width of the view.
        p[0] = 2 / (r - l);
        p[5] = 2 / (t - b);
        p[10] = -2 / (double(f) - n);
        p[12] = -(r + l) / (r - l);
        p[13] = -(t + b) / (t - b);
        p[14] = -(double(f) + n) / (double(f) - n);
    }
}

void TCamera::ComputeMatrices()
{
    // A camera made before the window has no size yet: no projection until it has.
    if (vwidth <= 0 || vheight <= 0) return;
    const float ratio = float(vwidth) / float(vheight);
    float jx = 0, jy = 0;
    // With antialiasing each jitter index gives a slightly shifted projection; the shift also
    // reaches projecting, picking and the frustum, as they share proj_mat.
    if (TGlobal::aa) {
        jx = TGlobal::j[TGlobal::jitter][0];
        jy = TGlobal::j[TGlobal::jitter][1];
    }
    accPerspective(float(2.0 * std::atan(1.0 / double(ratio * zoom)) * 180.0 / M_PI), ratio, range_near, range_far,
                   jx, jy, 0, 0, 1);
    // The view matrix is the inverse of the camera's own placement: it carries world points into
    // the camera's space.
    const TMatrix view = mat.Inverse();
    for (int i = 0; i < 16; ++i) mod_mat[i] = view.Data()[i];
    viewport[0] = vx;
    viewport[1] = vy;
    viewport[2] = vwidth;
    viewport[3] = vheight;
    // Must come last, because the planes are built from the proj_mat and mod_mat just written.
    ExtractFrustum();
}

void TCamera::Update()
{
    if (freed) return;
    ComputeMatrices();
    // Null when no renderer is installed; the software matrices are then still up to date.
    if (gl_update) gl_update(*this);
}

void TCamera::ExtractFrustum()
{
    float clip[16];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0;
            // In this element order the product is projection times view, so the planes come out
            // in world space and spheres need no transform of their own.
            for (int k = 0; k < 4; ++k) s += float(mod_mat[r * 4 + k]) * float(proj_mat[k * 4 + c]);
            clip[r * 4 + c] = float(s);
        }
    // Plane p: column 3 plus sign x column axis.
    const int axis[6] = {0, 0, 1, 1, 2, 2};
    // Each plane is one clip condition: p = 0 gives w - x >= 0, the right edge, and p = 1 gives w
    // + x >= 0, the left one. The inside is the positive side.
    const float sign[6] = {-1, 1, 1, -1, -1, 1};
    for (int p = 0; p < 6; ++p) {
        float* pl = frustum[p];
        for (int k = 0; k < 4; ++k) pl[k] = clip[k * 4 + 3] + sign[p] * clip[k * 4 + axis[p]];
        // Dividing by the normal's length, constant term included, makes plane results true
        // distances that can be compared with a radius. A zero normal is left alone to avoid NaN.
        const float len = std::sqrt(pl[0] * pl[0] + pl[1] * pl[1] + pl[2] * pl[2]);
        if (len > 0)
            for (float& v : frustum[p]) v /= len;
    }
}

float TCamera::EntityInFrustum(const EntityPtr& ent)
{
    if (freed || !ent || ent->freed) return 0;
    float cx, cy, cz, radius;
    ent->BoundingSphereNew(cx, cy, cz, radius);
    float d = 0;
    for (int p = 0; p < 6; ++p) {
        // Signed distance of the centre from the plane. A sphere is rejected only when wholly
        // outside one plane, or just touching it from outside, so one near a corner of the frustum
        // may pass although it is not visible.
        d = frustum[p][0] * cx + frustum[p][1] * cy + frustum[p][2] * -cz + frustum[p][3];
        if (d <= -radius) return 0;
    }
    // d is left from the near plane, the last one tested, so the result also serves as a depth: a
    // centre 10 beyond that plane with radius 2 gives 12. It is always above 0 here, as d >
    // -radius.
    return d + radius;
}

float TCamera::EntityInView(const EntityPtr& ent)
{
    if (freed || !ent || ent->freed) return 0;
    // GetBounds runs before the sphere is read; a caller going straight to EntityInFrustum does
    // not get this step.
    if (auto* m = dynamic_cast<TMesh*>(ent.get())) m->GetBounds();
    return EntityInFrustum(ent);
}

int TCamera::CameraProject(float x, float y, float z)
{
    if (freed) return 0;
    const double in[4] = {x, y, -double(z), 1};
    double eye[4], clip[4];
    Transform(mod_mat, in, eye);
    Transform(proj_mat, eye, clip);
    if (clip[3] == 0) return 0;   // gluProject gives nothing; the old values stay
    const double nx = clip[0] / clip[3], ny = clip[1] / clip[3], nz = clip[2] / clip[3];
    const double wx = viewport[0] + viewport[2] * (nx + 1) / 2;
    const double wy = viewport[1] + viewport[3] * (ny + 1) / 2;
    // Relative to the viewport's top left corner: a point at the centre of an 800 x 600 viewport
    // gives 400, 300. The results are static, so the next projection by any camera overwrites
    // them.
    projected_x = float(wx - vx);
    projected_y = float((vy + vheight) - wy);
    projected_z = float((nz + 1) / 2);
    return 0;
}

EntityPtr TCamera::CameraPick(float x, float y)
{
    if (freed) return nullptr;
    // x and y are window coordinates, unlike the viewport-relative results of CameraProject; for a
    // viewport away from the window's corner its offset must be added before picking a projected
    // point.
    const double wy = double(TGlobal::height) - y;
    double pm[16], inv[16];
    MulColumnMajor(proj_mat, mod_mat, pm);
    // Without an invertible matrix or a viewport size there is no ray, and a pick with all zeros
    // is made instead.
    if (!Invert(pm, inv) || viewport[2] == 0 || viewport[3] == 0) return TPick::Pick(0, 0, 0, 0, 0, 0, 0);
    auto unproject = [&](double wz, double out[3]) {
        // Undoes the viewport mapping, back to -1..1 on each axis: in a viewport 800 wide starting
        // at 0, x = 400 becomes 0. The division by o[3] below then undoes the perspective.
        const double in[4] = {(x - viewport[0]) * 2.0 / viewport[2] - 1, (wy - viewport[1]) * 2.0 / viewport[3] - 1,
                              2 * wz - 1, 1};
        double o[4];
        Transform(inv, in, o);
        for (int i = 0; i < 3; ++i) out[i] = o[3] != 0 ? o[i] / o[3] : 0;
    };
    double n[3], f[3];
    // Window depth 0 lies on the near plane and 1 on the far plane, so the two points span the
    // visible depth under this pixel.
    unproject(0, n);
    unproject(1, f);
    // Both z values are negated to return to world coordinates. The far point itself is passed,
    // not its offset from the near one.
    return TPick::Pick(float(n[0]), float(n[1]), float(-n[2]), float(f[0]), float(f[1]), float(-f[2]), 0);
}

} // namespace e3d
