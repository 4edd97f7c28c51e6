// Mesh drawing: brushes, material, texture layers and one indexed draw per
// surface; buffer objects or client arrays.
#include "engine3d/render/gl_common.h"
#include "engine3d/render/texture_gl.h"
#include "engine3d/scene/animation.h"
#include "engine3d/scene/brush.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/mesh.h"
#include "engine3d/scene/sprite.h"
#include "engine3d/scene/surface.h"
#include "engine3d/scene/texture.h"

#include <algorithm>
#include <vector>

namespace e3d {

namespace {

// Sends the parts of a surface marked in reset_vbo to its six buffers: 0 positions, 1 and 2
// texture coordinates, 3 normals, 4 colours, 5 triangle indices. DrawMesh binds by the same
// numbers. Without a context or buffer support it returns early and leaves reset_vbo as it was, so
// the marks are not lost.
void Upload(TSurface& s)
{
    if (!HaveGL() || !GLEW_ARB_vertex_buffer_object) return;
    if (s.vbo_id[0] == 0) glGenBuffersARB(6, s.vbo_id.data());
    const int bits = s.reset_vbo;
    // A part whose bit is clear keeps the contents its buffer already has.
    auto put = [&](int bit, int idx, const void* data, size_t bytes, GLenum target) {
        if (!(bits & bit) || !data) return;
        glBindBufferARB(target, s.vbo_id[size_t(idx)]);
        glBufferDataARB(target, GLsizeiptrARB(bytes), data, GL_STATIC_DRAW_ARB);
    };
    // Sizes are capped by the vertex count and again by what the vector holds, so the upload never
    // reads past its end. With 10 vertices and 36 stored coordinates, min(36, 30) * 4 gives 120
    // bytes.
    const size_t n = size_t(std::max(s.no_verts, 0));
    // An animated copy holds positions only: its other buffers stay empty.
    put(TSurface::VBO_COORDS, 0, s.vert_coords.data(), std::min(s.vert_coords.size(), n * 3) * 4, GL_ARRAY_BUFFER_ARB);
    put(TSurface::VBO_TEXCOORDS, 1, s.vert_tex_coords0.data(), std::min(s.vert_tex_coords0.size(), n * 2) * 4, GL_ARRAY_BUFFER_ARB);
    put(TSurface::VBO_TEXCOORDS, 2, s.vert_tex_coords1.data(), std::min(s.vert_tex_coords1.size(), n * 2) * 4, GL_ARRAY_BUFFER_ARB);
    put(TSurface::VBO_NORMALS, 3, s.vert_norm.data(), std::min(s.vert_norm.size(), n * 3) * 4, GL_ARRAY_BUFFER_ARB);
    put(TSurface::VBO_COLOURS, 4, s.vert_col.data(), std::min(s.vert_col.size(), n * 4) * 4, GL_ARRAY_BUFFER_ARB);
    // Indices are 2 bytes each, matching GL_UNSIGNED_SHORT in DrawMesh: 12 triangles make 36
    // indices, or 72 bytes.
    put(TSurface::VBO_TRIS, 5, s.tris.data(), std::min(s.tris.size(), size_t(std::max(s.no_tris, 0)) * 3) * 2,
        GL_ELEMENT_ARRAY_BUFFER_ARB);
    // With a buffer still bound, later client-array pointers would be taken as offsets into it.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
    glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    s.reset_vbo = 0;
}

// OpenGL ignores names that are 0, so a surface that was never uploaded needs no test. The ids in
// the surface are not reset here.
void Release(TSurface& s)
{
    if (HaveGL() && GLEW_ARB_vertex_buffer_object) glDeleteBuffersARB(6, s.vbo_id.data());
}

// Brings a surface's buffers up to date before drawing. When nothing is marked but no buffers
// exist yet, -1 sets every bit, so Upload sends all parts.
void Refresh(TSurface& s)
{
    if (s.reset_vbo != 0) s.UpdateVBO();
    else if (s.vbo_id[0] == 0) {
        s.reset_vbo = -1;
        s.UpdateVBO();
    }
}

// Modes 0 and 1 mix by alpha, 2 multiplies with the picture so far, and 3 adds to it. Other values
// leave the current blend function in force.
void SetBlendFunc(int blend)
{
    switch (blend) {
    case 0:
    case 1: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case 2: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
    case 3: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
    default: break;
    }
}

// Sets how the active texture unit combines with the colour reaching it. Mode 2 and unlisted
// values modulate; mode 5 modulates and doubles, so 0.5 times 0.6 gives 0.6 instead of 0.3.
void SetTexEnv(int blend)
{
    switch (blend) {
    case 0:
    case 1: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE); break;
    case 3: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_ADD); break;
    case 4:
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_DOT3_RGB_EXT);
        break;
    case 5:
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
        glTexEnvi(GL_TEXTURE_ENV, GL_RGB_SCALE, 2);
        break;
    default: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); break;
    }
}

} // namespace

// The shininess rule of brush combination (also used by the tests).
float CombinedShine(float entity_shine, float surface_shine)
{
    // A shine of 0 counts as not set. The product is tested after the fallback: entity 0 with
    // surface 0.5 gives 0.25, while entity 0.5 with surface 0 stays 0.5.
    float shine = entity_shine;
    if (shine == 0) shine = surface_shine;
    if (shine != 0 && surface_shine != 0) shine *= surface_shine;
    return shine;
}

// Upload and Release are local to this source, so TSurface reaches them through these hooks.
void InstallBufferHooks()
{
    TSurface::buffer_hooks.upload = Upload;
    TSurface::buffer_hooks.release = Release;
}

// Draws every surface of a mesh: skins it, sorts the surfaces, then for each one merges the two
// brushes, sets the OpenGL state, binds the arrays and texture layers, draws, and resets the
// layers. The modelview matrix must be the current one on entry, because the mesh transform is
// multiplied onto it. The result is 0 whether or not anything was drawn.
int DrawMesh(TMesh& mesh)
{
    if (mesh.freed || !HaveGL()) return 0;
    // Skinning comes before the buffer refresh below, or the draw could show an earlier pose.
    if (mesh.anim) TAnimation::Skin(mesh);
    // Remembered because a surface with fx bit 8 turns fog off, and the end of each pass has to
    // restore it for the next surface.
    const bool fog = glIsEnabled(GL_FOG) == GL_TRUE;
    glDisable(GL_ALPHA_TEST);
    // A non-zero order draws regardless of depth. The mask is set again for each surface, but
    // OpenGL writes no depth while the depth test is off.
    if (mesh.order != 0) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }
    // Surfaces with their animated copies, opaque first (a stable sort keeps
    // list order among equals).
    struct Item {
        TSurface* s;
        TSurface* anim;
    };
    std::vector<Item> items;
    // The lists are walked in step, pairing surface n with animated copy n; surfaces beyond the
    // end of the shorter list get null. This has to happen before the sort, which changes the
    // positions.
    auto ait = mesh.anim_surf_list.begin();
    for (const SurfacePtr& s : *mesh.surf_list) {
        TSurface* a = ait != mesh.anim_surf_list.end() ? (ait++)->get() : nullptr;
        items.push_back({s.get(), a});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.s->Compare(*b.s) < 0; });

    const bool vbo = TGlobal::vbo_enabled != 0 && GLEW_ARB_vertex_buffer_object;
    const TBrush& eb = *mesh.brush;
    const auto* sprite = dynamic_cast<const TSprite*>(&mesh);
    for (const Item& it : items) {
        TSurface& s = *it.s;
        TSurface* as = it.anim;
        if (vbo) {
            Refresh(s);
            if (mesh.anim && as) Refresh(*as);
        }
        // Stands in for a missing surface brush, so the merging below needs no null tests.
        static const TBrush kNone;
        const TBrush& sb = s.brush ? *s.brush : kNone;
        float red = eb.red * sb.red, green = eb.green * sb.green, blue = eb.blue * sb.blue;
        float alpha = eb.alpha * sb.alpha;
        const float shine = CombinedShine(eb.shine, sb.shine);
        // A blend mode set on the mesh brush overrides the surface's, whereas the fx flags of both
        // are joined: 1 and 16 give 17.
        const int blend = eb.blend != 0 ? eb.blend : sb.blend;
        const int fx = eb.fx | sb.fx;
        // The fade is subtracted, not multiplied: alpha 0.8 with a fade of 0.3 leaves 0.5.
        alpha -= mesh.fade_alpha;

        // Blending depends on alpha_enable alone, not on the alpha computed above. Blended
        // surfaces leave the depth buffer unwritten, so they don't hide what is drawn behind them
        // later.
        if (s.alpha_enable == 1) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        SetBlendFunc(blend);
        float ambient[4] = {TGlobal::ambient_red, TGlobal::ambient_green, TGlobal::ambient_blue, 1};
        // The fx bits: 1 full ambient light, 2 vertex colours as material, 4 flat shading, 8 no
        // fog, 16 both sides drawn.
        if (fx & 1) ambient[0] = ambient[1] = ambient[2] = 1;
        if (fx & 2) glEnable(GL_COLOR_MATERIAL);
        else glDisable(GL_COLOR_MATERIAL);
        glShadeModel((fx & 4) ? GL_FLAT : GL_SMOOTH);
        if (fx & 8) glDisable(GL_FOG);
        if (fx & 16) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);

        // The animated copy supplies positions only. Normals, colours, texture coordinates and
        // indices stay those of the base surface, so both must keep the same vertex order.
        const bool anim_pos = mesh.anim_render != 0 && as != nullptr;
        const size_t nv = size_t(std::max(s.no_verts, 0));
        if (vbo) {
            // Each pointer call records the array buffer bound at that moment, so every bind has
            // to come right before its pointer; null then means offset 0.
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, anim_pos ? as->vbo_id[0] : s.vbo_id[0]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, s.vbo_id[5]);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, s.vbo_id[3]);
            glNormalPointer(GL_FLOAT, 0, nullptr);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, s.vbo_id[4]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        } else {
            // A copy that is too short falls back to the base positions, since OpenGL would read
            // past its end: 100 vertices need 300 floats.
            const bool ok_anim = anim_pos && as->vert_coords.size() >= nv * 3;
            glVertexPointer(3, GL_FLOAT, 0, ok_anim ? as->vert_coords.data() : s.vert_coords.data());
            glColorPointer(4, GL_FLOAT, 0, s.vert_col.data());
            glNormalPointer(GL_FLOAT, 0, s.vert_norm.data());
        }

        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        const float col[4] = {red, green, blue, alpha};
        const float spec[4] = {shine, shine, shine, shine};
        glMaterialfv(GL_FRONT, GL_AMBIENT, col);
        glMaterialfv(GL_FRONT, GL_DIFFUSE, col);
        glMaterialfv(GL_FRONT, GL_SPECULAR, spec);
        glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);

        const int layers = std::min(std::max(eb.no_texs, sb.no_texs), 8);
        for (int i = 0; i < layers; ++i) {
            const size_t u = size_t(i);
            // The mesh brush's texture takes the place of the surface's in the same slot and
            // brings its own frame number. A slot empty in both is skipped, and later layers keep
            // their unit numbers.
            const TBrush* src = eb.tex[u] ? &eb : (sb.tex[u] ? &sb : nullptr);
            if (!src) continue;
            TTexture& tex = *src->tex[u];
            glActiveTextureARB(GLenum(GL_TEXTURE0_ARB + i));
            glClientActiveTextureARB(GLenum(GL_TEXTURE0_ARB + i));
            glEnable(GL_TEXTURE_2D);
            const GLuint name = BindTextureName(tex, src->tex_frame);
            // A cube map belongs to a different target and is bound to that one further down.
            if (!(tex.flags & 128)) glBindTexture(GL_TEXTURE_2D, name);
            // The alpha test is not kept per texture unit, so the last layer set up decides for
            // the whole surface.
            if (tex.flags & 4) glEnable(GL_ALPHA_TEST);
            else glDisable(GL_ALPHA_TEST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, (tex.flags & 8) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, (tex.flags & 16) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (tex.flags & 32) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            if (tex.flags & 64) {
                glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
                glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
                glEnable(GL_TEXTURE_GEN_S);
                glEnable(GL_TEXTURE_GEN_T);
            } else {
                glDisable(GL_TEXTURE_GEN_S);
                glDisable(GL_TEXTURE_GEN_T);
            }
            if (tex.flags & 128) {
                glEnable(GL_TEXTURE_CUBE_MAP);
                glBindTexture(GL_TEXTURE_CUBE_MAP, name);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
                glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
                glEnable(GL_TEXTURE_GEN_S);
                glEnable(GL_TEXTURE_GEN_T);
                glEnable(GL_TEXTURE_GEN_R);
                // Mode 1 reflects the surroundings and 2 looks them up by normal; with other
                // values the unit keeps its generation mode.
                const GLint mode = tex.cube_mode == 1 ? GL_REFLECTION_MAP : tex.cube_mode == 2 ? GL_NORMAL_MAP : 0;
                if (mode) {
                    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
                    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
                    glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, mode);
                }
            } else {
                glDisable(GL_TEXTURE_CUBE_MAP);
                // Sphere mapping has just switched S and T generation on, so it must not be undone
                // here.
                if (!(tex.flags & 64)) {
                    glDisable(GL_TEXTURE_GEN_S);
                    glDisable(GL_TEXTURE_GEN_T);
                }
                glDisable(GL_TEXTURE_GEN_R);
            }
            SetTexEnv(tex.blend);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            if (vbo) {
                glBindBufferARB(GL_ARRAY_BUFFER_ARB, s.vbo_id[tex.coords == 0 ? 1 : 2]);
                glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
            } else {
                glTexCoordPointer(2, GL_FLOAT, 0, tex.coords == 0 ? s.vert_tex_coords0.data() : s.vert_tex_coords1.data());
            }
            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            // OpenGL applies the last call first, so coordinates are scaled, then rotated, then
            // moved: u = 0.5 with scale 2, no angle and position 0.1 becomes 1.1.
            if (tex.u_pos != 0 || tex.v_pos != 0) glTranslatef(tex.u_pos, tex.v_pos, 0);
            if (tex.angle != 0) glRotatef(tex.angle, 0, 0, 1);
            if (tex.u_scale != 0 || tex.v_scale != 0) glScalef(tex.u_scale, tex.v_scale, 1);
            if (tex.flags & 64) glScalef(1, -1, -1);
            if (tex.flags & 128) {
                glScalef(1, -1, -1);
                GLfloat mv[16];
                glGetFloatv(GL_MODELVIEW_MATRIX, mv);
                // The transposed 3 x 3 block undoes the camera's rotation, turning the generated
                // eye-space vectors back to world directions. It has to be read before the mesh
                // transform is multiplied on below.
                const GLfloat rot[16] = {mv[0], mv[4], mv[8], 0, mv[1], mv[5], mv[9], 0, mv[2], mv[6], mv[10], 0, 0, 0, 0, 1};
                glMultMatrixf(rot);
            }
            // The push and multiply after the loop must act on the modelview matrix, not the
            // texture matrix.
            glMatrixMode(GL_MODELVIEW);
        }

        glPushMatrix();
        // The transform goes on top of the camera's view and is popped after the draw, so the next
        // surface starts from the view alone. Sprites use their separate mat_sp.
        glMultMatrixf(sprite ? mesh.mat_sp.Data() : mesh.mat.Data());
        const GLsizei count = GLsizei(std::max(s.no_tris, 0) * 3);
        if (count > 0) {
            // With the index buffer bound, the last argument is an offset into it, so null starts
            // at the first triangle.
            if (vbo) glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
            else glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, s.tris.data());
        }
        glPopMatrix();
        if (vbo) {
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
        }

        // Every unit in the layer range is reset, skipped ones included, so the next surface
        // inherits no texturing, generated coordinates or texture matrix.
        for (int i = 0; i < layers; ++i) {
            glActiveTextureARB(GLenum(GL_TEXTURE0_ARB + i));
            glClientActiveTextureARB(GLenum(GL_TEXTURE0_ARB + i));
            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_TEXTURE_CUBE_MAP);
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
            glDisable(GL_TEXTURE_GEN_R);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        // Leaves unit 0 selected, for code that sets texture state without choosing a unit first.
        if (layers > 0) {
            glActiveTextureARB(GL_TEXTURE0_ARB);
            glClientActiveTextureARB(GL_TEXTURE0_ARB);
        }
        if (fog) glEnable(GL_FOG);
    }
    return 0;
}

} // namespace e3d
