#pragma once
// Shared by the render/ sources: the GL headers and the one test for a
// real context (under the null backend every GL call is skipped).
#include <GL/glew.h>

#include "engine3d/render/mesh_draw.h"
#include "platform/graphics.h"

namespace e3d {

class TMesh;

inline bool HaveGL() { return GraphicsOpen(); }
// Installs the buffer, texture and light hooks of the scene (once).
void InstallGLHooks();

} // namespace e3d
