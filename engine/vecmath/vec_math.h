// Small vector and matrix math with Direct3D's conventions (row vectors, row-major 4x4,
// translation in the last row, left-handed), written to give the same numbers as the
// D3DX helpers of the same names, so that camera, clipper, room and ad boards can be
// computed and tested without Direct3D.
#pragma once

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// m[row * 4 + col], as D3DMATRIX lays it out.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  float At(int nRow, int nCol) const { return m[nRow * 4 + nCol]; }
};

struct Plane {
  float a = 0, b = 0, c = 0, d = 0;
};

inline Vec3 operator+(Vec3 u, Vec3 v) { return {u.x + v.x, u.y + v.y, u.z + v.z}; }
inline Vec3 operator-(Vec3 u, Vec3 v) { return {u.x - v.x, u.y - v.y, u.z - v.z}; }
inline Vec3 operator*(Vec3 v, float f) { return {v.x * f, v.y * f, v.z * f}; }
inline float Dot(Vec3 u, Vec3 v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
Vec3 Cross(Vec3 u, Vec3 v);
float Length(Vec3 v);
// A zero vector stays zero.
Vec3 Normalize(Vec3 v);

Mat4 MatrixMultiply(const Mat4& a, const Mat4& b);
Mat4 MatrixTranslation(float x, float y, float z);
Mat4 MatrixScaling(float x, float y, float z);
Mat4 MatrixLookAtLH(Vec3 eye, Vec3 at, Vec3 up);
Mat4 MatrixPerspectiveFovLH(float fFovY, float fAspect, float fNear, float fFar);
Mat4 MatrixRotationYawPitchRoll(float fYaw, float fPitch, float fRoll);
// False (and the identity) for a singular matrix.
bool MatrixInverse(const Mat4& a, Mat4& inverse);

// (v, 1) times m, divided by the resulting w.
Vec3 TransformCoord(Vec3 v, const Mat4& m);
// (v, 0) times m.
Vec3 TransformNormal(Vec3 v, const Mat4& m);
