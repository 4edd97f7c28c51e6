#pragma once
// The engine's own small vector (the game has a different TVector of its own).
namespace e3d {

class TVector {
public:
    float x = 0, y = 0, z = 0;

    static TVector Create(float x, float y, float z) { return TVector{x, y, z}; }
    TVector Copy() const { return *this; }
    TVector Add(const TVector& v) const { return {x + v.x, y + v.y, z + v.z}; }
    TVector Subtract(const TVector& v) const { return {x - v.x, y - v.y, z - v.z}; }
    TVector Multiply(float f) const { return {x * f, y * f, z * f}; }
    TVector Divide(float f) const { return {x / f, y / f, z / f}; }
    float Dot(const TVector& v) const { return x * v.x + y * v.y + z * v.z; }
    TVector Cross(const TVector& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    // In place. A zero vector gives non-finite components: callers guard it.
    void Normalize();
    float Length() const;
    float SquaredLength() const { return x * x + y * y + z * z; }
    int SetLength(float f);
    // x decides, then y, then z: 1, -1 or 0.
    int Compare(const TVector& other) const;

    static float VectorYaw(float x, float y, float z);
    // Results within +-0.0001 are 0.
    static float VectorPitch(float x, float y, float z);
};

} // namespace e3d
