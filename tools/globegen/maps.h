#pragma once
// The pictures of the menu globe, drawn from the land mask and seeded noise:
// the earth's colour and normal maps, the cloud map, the ball's sphere map
// and the atmosphere's glow ring.
#include "tools/assetgen/image.h"

#include <vector>

namespace globegen {

// Equirectangular, column 0 at longitude -180 and row 0 at latitude 90: the
// sphere's texture coordinates put u = (longitude + 180) / 360 and
// v = (90 - latitude) / 180 once the globe's mesh is turned into place.
struct TEarth {
    int w = 0, h = 0;
    std::vector<float> land;      // 0..1 coverage
    std::vector<float> elevation; // 0 at sea level, about 1 on the highest ground
};

// The land coverage of a w by h map from a mask made at twice its size.
TEarth MakeEarth(const std::vector<unsigned char>& mask2x, int w, int h);

assetgen::Image DrawEarthMap(const TEarth& earth);
assetgen::Image DrawNormalMap(const TEarth& earth, int w, int h);
assetgen::Image DrawCloudMap(int w, int h);
assetgen::Image DrawReflection(int size);
// A plain football's panels (black pentagons on white), equirectangular:
// what the ball wears while no ball model is built.
assetgen::Image DrawStandInBall(int w, int h);
// The glow ring peaks at the fraction rim of the half-width.
assetgen::Image DrawAtmosphere(int size, float rim);

} // namespace globegen
