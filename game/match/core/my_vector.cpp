/*
 * Does the vector maths in place: the changing methods return the vector itself, so calls can be
 * chained, and a caller who needs the old value must copy it first. The turns and the cross
 * product work out new components in locals before storing them, since each result needs the old
 * values of the others.
 */
#include "game/match/core/my_vector.h"

#include <cmath>

namespace {
constexpr double kRad = 3.14159265358979323846 / 180.0;
}

TMyVector& TMyVector::SetXYZ(double x, double y, double z)
{
    X = x, Y = y, Z = z;
    return *this;
}

TMyVector& TMyVector::Set(const TMyVector* v)
{
    if (v) X = v->X, Y = v->Y, Z = v->Z;
    return *this;
}

TMyVector& TMyVector::Add(const TMyVector* v)
{
    if (v) X += v->X, Y += v->Y, Z += v->Z;
    return *this;
}

TMyVector& TMyVector::Sub(const TMyVector* v)
{
    if (v) X -= v->X, Y -= v->Y, Z -= v->Z;
    return *this;
}

TMyVector& TMyVector::SubXYZ(double x, double y, double z)
{
    X -= x, Y -= y, Z -= z;
    return *this;
}

double TMyVector::GetDotPV(const TMyVector* v) const { return v ? X * v->X + Y * v->Y + Z * v->Z : 0.0; }

TMyVector& TMyVector::CrossPV(const TMyVector* v)
{
    if (!v) return *this;
    // The locals also let v be this vector itself, which gives zero.
    const double x = Y * v->Z - Z * v->Y, y = Z * v->X - X * v->Z, z = X * v->Y - Y * v->X;
    return SetXYZ(x, y, z);
}

TMyVector& TMyVector::Mul(double s)
{
    X *= s, Y *= s, Z *= s;
    return *this;
}

TMyVector& TMyVector::Div(double s) { return Mul(1.0 / s); }

TMyVector& TMyVector::Normalize()
{
    const double len = GetLength();
    // Without this test a zero vector would become NaN, from 0 times infinity. Otherwise (3, 0, 4)
    // has length 5 and becomes (0.6, 0, 0.8).
    if (len == 0.0) return *this;
    return Mul(1.0 / len);
}

TMyVector& TMyVector::RotateAroundX(double a)
{
    const double c = std::cos(a * kRad), s = std::sin(a * kRad);
    // 90 degrees turns (0, 1, 0) into (0, 0, 1).
    const double y = Y * c - Z * s, z = Z * c + Y * s;
    Y = y, Z = z;
    return *this;
}

TMyVector& TMyVector::RotateAroundY(double a)
{
    const double c = std::cos(a * kRad), s = std::sin(a * kRad);
    // 90 degrees turns (0, 0, 1) into (1, 0, 0).
    const double x = Z * s + X * c, z = Z * c - X * s;
    X = x, Z = z;
    return *this;
}

TMyVector& TMyVector::RotateAroundZ(double a)
{
    const double c = std::cos(a * kRad), s = std::sin(a * kRad);
    // 90 degrees turns (1, 0, 0) into (0, 1, 0).
    const double x = X * c - Y * s, y = Y * c + X * s;
    X = x, Y = y;
    return *this;
}

TMyVector& TMyVector::RotateAroundV(const TMyVector* axis, double a)
{
    if (!axis) return *this;
    const double c = std::cos(a * kRad), s = std::sin(a * kRad), t = 1.0 - c;
    const double u = axis->X, v = axis->Y, w = axis->Z;
    // With the axis (0, 0, 1) these rows reduce to RotateAroundZ. The axis is not normalized here,
    // so one of another length would also distort the vector.
    const double x = X * (c + t * u * u) + Y * (t * u * v - s * w) + Z * (t * u * w + s * v);
    const double y = X * (t * v * u + s * w) + Y * (c + t * v * v) + Z * (t * v * w - s * u);
    const double z = X * (t * w * u - s * v) + Y * (t * w * v + s * u) + Z * (c + t * w * w);
    return SetXYZ(x, y, z);
}

double TMyVector::GetLength() const { return std::sqrt(GetLengthSqr()); }
