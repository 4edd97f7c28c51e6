#pragma once
// Mesh drawing as the render pass uses it.
namespace e3d {

class TMesh;

// Draws one mesh of a draw list with the camera's view loaded (nothing
// without a window).
int DrawMesh(TMesh& mesh);
// Specular of an entity brush over a surface brush: the entity's shininess,
// else the surface's, times the surface's when both are set.
float CombinedShine(float entity_shine, float surface_shine);

} // namespace e3d
