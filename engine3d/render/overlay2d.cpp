#include "engine3d/render/overlay2d.h"

#include "engine3d/render/gl_common.h"
#include "engine3d/scene/global.h"
#include "platform/draw2d.h"

namespace e3d {

int TOverlay2D::depth = 0;

int TOverlay2D::End2D()
{
    ++depth;
    if (!HaveGL()) return 0;
    Push2DState();
    TGlobal::EnableStates();
    glDisable(GL_TEXTURE_2D);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glAlphaFunc(GL_GEQUAL, 0.5f);
    return 0;
}

int TOverlay2D::Begin2D()
{
    // An unmatched Begin2D (the menu globe's path has one) would pop an empty
    // stack: it is ignored.
    if (depth <= 0) return 0;
    --depth;
    if (HaveGL()) Pop2DState();
    return 0;
}

int TOverlay2D::Text(int x, int y, const std::string& text)
{
    if (!HaveGL()) return 0;
    // Drawn by the 2D layer in its own state; the 3D state comes back after.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glClientActiveTextureARB(GL_TEXTURE0_ARB);
    Refresh2DState();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
    DrawText(text, float(x), float(y));
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
    return 0;
}

} // namespace e3d
