// The engine's graphics start-up on the program's one context, the frame's
// camera and light loading, and the render passes.
#include "app/applog.h"
#include "engine3d/render/gl_common.h"
#include "engine3d/render/hardware_info.h"
#include "engine3d/scene/camera.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/light.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/texture.h"

#include <vector>

namespace e3d {

void InstallBufferHooks();
void ReleaseTextureNames(const std::vector<unsigned>& names);

namespace {

void LoadCamera(TCamera& cam)
{
    if (!HaveGL()) return;
    glViewport(cam.vx, cam.vy, cam.vwidth, cam.vheight);
    // glClear ignores the viewport but obeys the scissor box, so with the scissor test on a camera
    // clears only its own rectangle.
    glScissor(cam.vx, cam.vy, cam.vwidth, cam.vheight);
    glClearColor(cam.cls_r, cam.cls_g, cam.cls_b, 1.0f);
    if (cam.cls_color == 1 && cam.cls_zbuffer == 1) {
        // A depth clear writes nothing while the depth mask is off, so the mask is opened first.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.cls_color == 1) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (cam.cls_zbuffer == 1) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (cam.fog_mode > 0) {
        glEnable(GL_FOG);
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, cam.fog_range_near);
        glFogf(GL_FOG_END, cam.fog_range_far);
        const float col[4] = {cam.fog_r, cam.fog_g, cam.fog_b, 1.0f};
        glFogfv(GL_FOG_COLOR, col);
    } else {
        glDisable(GL_FOG);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(cam.proj_mat);
    // Modelview stays the current matrix mode with the camera's matrix in it; LoadLight multiplies
    // on top of that.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(cam.mod_mat);
}

void CreateLightGL(int slot, int type)
{
    if (!HaveGL()) return;
    const GLenum l = GLenum(TLight::gl_light[slot]);
    glEnable(l);
    const float white[4] = {1, 1, 1, 1};
    glLightfv(l, GL_SPECULAR, white);
    // With the constant term at 0 the falloff rests on the linear term LoadLight sets from range:
    // 0.1 at distance 20 gives 1 / (0.1 * 20) = 0.5.
    if (type > 1) glLightf(l, GL_CONSTANT_ATTENUATION, 0);
    if (type == 3) glLightf(l, GL_SPOT_EXPONENT, 10);
}

// GL transforms a light's position and spot direction by the modelview matrix current at the call,
// so the camera's matrix must be loaded before this runs. The push and pop keep the light's own
// matrix from leaking into the next light or mesh.
void LoadLight(TLight& light, int slot)
{
    if (!HaveGL()) return;
    const GLenum l = GLenum(TLight::gl_light[slot]);
    glEnable(l);
    glPushMatrix();
    glMultMatrixf(light.mat.Data());
    const float dir[4] = {0, 0, 1, 0}, pos[4] = {0, 0, 0, 1};
    // A fourth component of 0 makes the light directional, along its own z axis; 1 places it at
    // its own origin.
    glLightfv(l, GL_POSITION, light.light_type <= 1 ? dir : pos);
    const float diffuse[4] = {light.red, light.green, light.blue, 1};
    glLightfv(l, GL_DIFFUSE, diffuse);
    if (light.light_type > 1) glLightf(l, GL_LINEAR_ATTENUATION, light.range);
    if (light.light_type == 3) {
        const float spot[3] = {0, 0, -1};
        glLightfv(l, GL_SPOT_DIRECTION, spot);
        glLightf(l, GL_SPOT_CUTOFF, light.outer_ang);
    }
    glPopMatrix();
}

void DisableLight(int slot)
{
    if (HaveGL() && slot >= 0 && slot < 8) glDisable(GLenum(TLight::gl_light[slot]));
}

// Sub-pixel offsets of our own for n accumulation passes: a Halton (2, 3)
// sequence centred on the pixel.
void JitterTable(int n)
{
    // Mirrors the digits of i in the given base behind the point. For i = 3 in base 2, the digits
    // 1 and 1 add 0.5 and 0.25, giving 0.75.
    auto halton = [](int i, int base) {
        float f = 1, r = 0;
        for (; i > 0; i /= base) {
            f /= float(base);
            r += f * float(i % base);
        }
        return r;
    };
    for (int i = 0; i < 16; ++i) {
        // Counting starts at 1 because halton(0) is 0, which would put the first offset at the
        // pixel's corner. Entries from n on are zeroed, so a smaller count leaves no old offsets
        // behind.
        TGlobal::j[i][0] = i < n ? halton(i + 1, 2) - 0.5f : 0;
        TGlobal::j[i][1] = i < n ? halton(i + 1, 3) - 0.5f : 0;
    }
}

} // namespace

// Connects the scene classes to GL through function pointers. Graphics3D calls it at every
// opening, and the flag makes the later calls do nothing.
void InstallGLHooks()
{
    static bool done = false;
    if (done) return;
    done = true;
    InstallBufferHooks();
    TTexture::SetNameRelease(ReleaseTextureNames);
    TLight::hooks.create = CreateLightGL;
    TLight::hooks.load = LoadLight;
    TLight::hooks.disable = DisableLight;
    TCamera::gl_update = LoadCamera;
}

int TGlobal::Graphics3D(int w, int h, int d, int m, int r)
{
    // Modes 0 and 1 keep the requested colour depth, with 0 turned into 16; another mode stores 0
    // whatever was asked.
    if (m == 0 || m == 1) {
        if (d == 0) d = 16;
    } else {
        d = 0;
    }
    width = w;
    height = h;
    depth = d;
    mode = m;
    rate = r;
    InstallGLHooks();
    GraphicsInit();
    return 0;
}

int TGlobal::GraphicsInit()
{
    TTexture::TextureFilter("", 9);
    if (!HaveGL()) return 0;
    THardwareInfo::GetInfo();
    vbo_enabled = THardwareInfo::VBOSupport;
    // One saved level for the program's whole run: opening graphics again
    // must not stack another.
    static bool pushed = false;
    if (!pushed) {
        pushed = true;
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_TEXTURE);
        glPushMatrix();
        // The colour matrix stack belongs to GL's optional imaging subset, so it is touched only
        // where that is supported.
        if (THardwareInfo::ImagingSupport) {
            glMatrixMode(GL_COLOR);
            glPushMatrix();
        }
        glMatrixMode(GL_MODELVIEW);
    }
    EnableStates();
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glAlphaFunc(GL_GEQUAL, 0.5f);
    return 0;
}

int TGlobal::EnableStates()
{
    if (!HaveGL()) return 0;
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_FOG);
    glEnable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_NORMALIZE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    return 0;
}

// Turns accumulation anti-aliasing on for the listed counts. Another count, or a context without
// accumulation bits, switches it off; with no context bits stays 0 and takes the same way out.
int TGlobal::AntiAlias(int samples)
{
    static const int kCounts[] = {1, 2, 3, 4, 5, 6, 8, 9, 12, 16};
    bool supported = false;
    for (int c : kCounts) supported = supported || c == samples;
    if (!supported) {
        aa = 0;
        ACSIZE = 0;
        return 0;
    }
    GLint bits = 0;
    if (HaveGL()) glGetIntegerv(GL_ACCUM_RED_BITS, &bits);
    if (bits <= 0) {
        AppLog("AntiAlias: the graphics context has no accumulation buffer; anti-aliasing stays off");
        aa = 0;
        ACSIZE = 0;
        return 0;
    }
    aa = 1;
    // One sample still runs two passes: JitterTable(1) shifts the first and leaves the second at
    // offset 0.
    ACSIZE = samples == 1 ? 2 : samples;
    JitterTable(samples == 1 ? 1 : ACSIZE);
    return 0;
}

int TGlobal::Wireframe(int enable)
{
    if (HaveGL()) glPolygonMode(GL_FRONT, enable ? GL_LINE : GL_FILL);
    return 0;
}

int TGlobal::RenderWorld()
{
    if (aa == 1) return RenderWorldAA();
    // Walks a copy of the list, so a change to cam_list during rendering cannot break the loop;
    // the copied handles keep the cameras alive, and the freed flag is tested just before use.
    const std::vector<EntityPtr> cams(TEntity::cam_list.begin(), TEntity::cam_list.end());
    for (const EntityPtr& c : cams)
        if (!c->freed && !c->Hidden()) RenderCamera(static_cast<TCamera&>(*c));
    return 0;
}

int TGlobal::RenderWorldAA()
{
    if (HaveGL()) glClear(GL_ACCUM_BUFFER_BIT);
    const std::vector<EntityPtr> cams(TEntity::cam_list.begin(), TEntity::cam_list.end());
    // jitter is shared state holding the pass number while the cameras render, and it goes back to
    // 0 afterwards. Each pass adds its image at 1 / ACSIZE, so four passes at 0.25 sum to full
    // brightness.
    for (jitter = 0; jitter < ACSIZE; ++jitter) {
        for (const EntityPtr& c : cams)
            if (!c->freed && !c->Hidden()) RenderCamera(static_cast<TCamera&>(*c));
        if (HaveGL()) glAccum(GL_ACCUM, 1.0f / float(ACSIZE));
    }
    if (HaveGL()) {
        glAccum(GL_RETURN, 1.0f);
        glFlush();
    }
    jitter = 0;
    return 0;
}

// The order matters: the camera comes first because LoadLight needs its modelview matrix, and the
// lights come before the meshes they shine on.
int TGlobal::RenderCamera(TCamera& cam)
{
    if (cam.freed) return 0;
    cam.Update();
    const std::vector<LightPtr> lights(TLight::light_list.begin(), TLight::light_list.end());
    for (const LightPtr& l : lights) l->Update();
    DrawList list = RenderList(cam);
    for (const auto& m : list) DrawMesh(*m);
    return 0;
}

} // namespace e3d
