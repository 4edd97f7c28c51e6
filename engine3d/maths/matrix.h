#pragma once
// The engine's 4 x 4 matrix: row vectors, grid[row][column], translation in
// row 3. Every in-place operation puts its transform before the existing one,
// so a point goes through the newest operation first. The 16 floats are in
// storage order, which OpenGL reads as the same transform.
namespace e3d {

class TMatrix {
public:
    float grid[4][4] = {};   // a new matrix is all zeros, not the identity

    void LoadIdentity();
    TMatrix Copy() const { return *this; }
    void Overwrite(const TMatrix& m) { *this = m; }
    // The inverse of a rotation-plus-translation matrix: the 3 x 3 block is
    // transposed, so a scaled matrix does not come back to the identity.
    TMatrix Inverse() const;
    // this := m x this, columns 0..2 only (column 3 keeps its values).
    void Multiply(const TMatrix& m);
    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z);
    // Yaw, then pitch, then roll: a point is rolled first.
    void Rotate(float pitch, float yaw, float roll);
    void RotatePitch(float a);
    void RotateYaw(float a);
    void RotateRoll(float a);

    const float* Data() const { return &grid[0][0]; }
};

} // namespace e3d
