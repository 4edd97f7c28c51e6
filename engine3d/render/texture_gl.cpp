/*
 * Turns a texture's prepared images into GL texture objects and fills such objects from the back
 * buffer. A bind uploads whatever is still pending and hands back the GL name for a frame. The
 * screen copy goes through that same bind first, so that pending images have their objects before
 * it writes to one. The names live in the texture's gltex list, and without a GL context nothing
 * here touches them.
 */
#include "engine3d/render/texture_gl.h"

#include "engine3d/render/gl_common.h"
#include "engine3d/scene/global.h"
#include "engine3d/scene/texture.h"

namespace e3d {

namespace {

void UploadLevels(GLenum target, const TTextureImage& img)
{
    for (size_t level = 0; level < img.levels.size(); ++level) {
        const PixmapPtr& p = img.levels[level];
        if (!p) continue;
        // GL counts the row length in pixels, so the pitch in bytes is divided by 4 for RGBA: 1024
        // bytes give 256.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, p->Pitch() / 4);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(target, GLint(level), GL_RGBA8, p->Width(), p->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     p->PixelPtr());
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Upload(TTexture& tex)
{
    tex.upload_pending = false;
    const bool cube = !tex.images.empty() && tex.images[0].target != TEX_TARGET_2D;
    if (cube) {
        // All faces of a cube map share one GL name, so gltex needs a single entry.
        if (tex.gltex.empty()) tex.gltex.assign(1, 0);
        if (tex.gltex[0] == 0) glGenTextures(1, &tex.gltex[0]);
        glBindTexture(GL_TEXTURE_CUBE_MAP, tex.gltex[0]);
        for (const TTextureImage& img : tex.images) UploadLevels(img.target, img);
        return;
    }
    if (tex.gltex.size() < tex.images.size()) tex.gltex.resize(tex.images.size(), 0);
    for (size_t i = 0; i < tex.images.size(); ++i) {
        if (tex.gltex[i] == 0) glGenTextures(1, &tex.gltex[i]);
        glBindTexture(GL_TEXTURE_2D, tex.gltex[i]);
        UploadLevels(GL_TEXTURE_2D, tex.images[i]);
    }
}

} // namespace

unsigned BindTextureName(TTexture& tex, int frame)
{
    if (!HaveGL()) return 0;
    if (tex.upload_pending) Upload(tex);
    if (tex.gltex.empty()) return 0;
    if (frame < 0 || size_t(frame) >= tex.gltex.size()) frame = 0;
    return tex.gltex[size_t(frame)];
}

int CopyBackBuffer(const TexturePtr& tex, int level, int frame)
{
    if (!tex || !HaveGL()) return 0;
    BindTextureName(*tex, frame);
    // GL's y runs up from the bottom: on a screen 600 high, a texture 256 high copies from y = 344
    // to take the top rows.
    const GLint y = TGlobal::height - tex->height;
    if (tex->flags & 128) {
        static const GLenum faces[6] = {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, GL_TEXTURE_CUBE_MAP_POSITIVE_Z,
                                        GL_TEXTURE_CUBE_MAP_POSITIVE_X, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z,
                                        GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, GL_TEXTURE_CUBE_MAP_POSITIVE_Y};
        if (tex->cube_face < 0 || tex->cube_face > 5 || tex->gltex.empty()) return 0;
        glBindTexture(GL_TEXTURE_CUBE_MAP, tex->gltex[0]);
        glCopyTexImage2D(faces[tex->cube_face], level, GL_RGBA8, 0, y, tex->width, tex->height, 0);
    } else {
        // BindTextureName falls back to frame 0, but a copy into a frame that does not exist is
        // refused.
        if (frame < 0 || size_t(frame) >= tex->gltex.size()) return 0;
        glBindTexture(GL_TEXTURE_2D, tex->gltex[size_t(frame)]);
        glCopyTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, 0, y, tex->width, tex->height, 0);
    }
    return 0;
}

void ReleaseTextureNames(const std::vector<unsigned>& names)
{
    if (!HaveGL()) return;
    for (unsigned n : names)
        if (n != 0) glDeleteTextures(1, &n);
}

} // namespace e3d
