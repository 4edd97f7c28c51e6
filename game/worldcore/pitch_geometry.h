#pragma once
// 2D geometry of the match: pitch units, bearings, distances, the difference
// of two angles and segment intersection. Angles are degrees.

// A small vector of its own (the 3D engine has another).
class TVector {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float Dot(const TVector& other) const { return x * other.x + y * other.y + z * other.z; }
};

// Where two segments AB and CD cross: the point, the parameter along each
// segment (0 at its start, 1 at its end), and intercept 1 when both
// parameters lie within 0..1.
struct TInterceptPoint {
    float x = 0.0f;
    float y = 0.0f;
    float intercept_AB = 0.0f;
    float intercept_CD = 0.0f;
    int intercept = 0;
};

// World units per yard of the running match. The match engine sets it when
// it lays out its pitch; 0 while no match runs.
void SetPitchScale(float worldUnitsPerYard);
float GetPitchScale();

// Yards in world units of the running match.
float Yards(float yards);
// Yards to metres (x 0.9144) and metres to yards (x 1.094).
float YtoM(float yards);
float MtoY(float metres);

// Bearing from the first point to the second, 0 up to 360.
float GetDirection(float x1, float y1, float x2, float y2);
float GetDistance(float x1, float y1, float x2, float y2);
float GetDistance3D(float x1, float y1, float z1, float x2, float y2, float z2);

// Adds 360 while below 0, then takes 360 off while above 359: an angle
// strictly between 359 and 360 ends just below 0 (359.5 -> -0.5).
int VerifyAngle(float& angle);
// The signed angle from a1 to a2 (-180..180), its size when absolute is set.
float GetDiffBetweenTwoAngles(float a1, float a2, int absolute);
// The perpendicular product v1.x * v2.y - v1.y * v2.x cut to an integer.
int perp_dot(const TVector& v1, const TVector& v2);
// Segments AB = (x1, y1)-(x2, y2) and CD = (x3, y3)-(x4, y4). Parallel
// segments give intercept 0 and every other field 0.
TInterceptPoint Lines_Intersect(float x1, float y1, float x2, float y2,
                                float x3, float y3, float x4, float y4);
