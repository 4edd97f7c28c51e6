#pragma once
// Quaternion helpers. Nothing keeps a TQuaternion: the class functions take
// and give the four components as floats.
namespace e3d {

class TMatrix;

class TQuaternion {
public:
    float w = 0, x = 0, y = 0, z = 0;

    // Writes the rotation into the upper 3 x 3 block and grid[3][3] = 1; the
    // other elements keep their values. Afterwards every element within
    // (-0.0001, 0.0001) is 0. The quaternion is not normalised.
    static void QuatToMat(float w, float x, float y, float z, TMatrix& mat);
    static void QuatToEuler(float w, float x, float y, float z, float& pitch, float& yaw, float& roll);
    // Components in x, y, z, w order. Returns 1 (c = a) when a and b differ
    // by less than 0.001 in every component, else 0. Not renormalised.
    static int Slerp(float ax, float ay, float az, float aw, float bx, float by, float bz, float bw,
                     float& cx, float& cy, float& cz, float& cw, float t);
};

} // namespace e3d
