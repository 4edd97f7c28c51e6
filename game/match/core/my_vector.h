#pragma once
// The match's small geometry values: a 3D vector of doubles with in-place
// maths (angles in degrees), and an integer rectangle. Operations that take
// another vector accept a null one and then leave this vector unchanged.

class TMyVector {
public:
    double X = 0, Y = 0, Z = 0;

    TMyVector() = default;
    TMyVector(double x, double y, double z) : X(x), Y(y), Z(z) {}
    static TMyVector Create(double x, double y, double z) { return {x, y, z}; }

    TMyVector& SetXYZ(double x, double y, double z);
    TMyVector& Set(const TMyVector* v);
    TMyVector& Add(const TMyVector* v);
    TMyVector& Sub(const TMyVector* v);
    TMyVector& SubXYZ(double x, double y, double z);
    // 0 for a null v.
    double GetDotPV(const TMyVector* v) const;
    // self x v, from the components as they were before the call.
    TMyVector& CrossPV(const TMyVector* v);
    TMyVector& Mul(double s);
    // Multiplies by 1/s, so Div(2) and Mul(0.5) give the same bits.
    TMyVector& Div(double s);
    // A zero vector stays zero.
    TMyVector& Normalize();
    TMyVector& RotateAroundX(double a);
    TMyVector& RotateAroundY(double a);
    TMyVector& RotateAroundZ(double a);
    // About a unit axis (Rodrigues), from the old components; a null axis
    // leaves the vector unchanged.
    TMyVector& RotateAroundV(const TMyVector* axis, double a);
    TMyVector Copy2Vec() const { return *this; }
    double GetX() const { return X; }
    double GetY() const { return Y; }
    double GetZ() const { return Z; }
    double GetLength() const;
    double GetLengthSqr() const { return X * X + Y * Y + Z * Z; }
    void SetX(double x) { X = x; }
    void SetY(double y) { Y = y; }
    void SetZ(double z) { Z = z; }
};

struct TRect {
    int L = 0, T = 0, R = 0, B = 0;
};
