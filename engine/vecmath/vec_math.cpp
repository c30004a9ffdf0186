/*
 * Builds the 4x4 transforms that place, view and project points, and applies them to vectors. A
 * vector is a row multiplied from the left, so MatrixMultiply(a, b) applies a first and b second,
 * and a view matrix comes before a projection. The builders start from the identity that a default
 * Mat4 holds and overwrite the elements that differ. No state is kept between calls.
 */
#include "engine/vecmath/vec_math.h"

#include <cmath>

Vec3 Cross(Vec3 u, Vec3 v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }

Vec3 Normalize(Vec3 v) {
  // The exact zero test guards the divisions. A vector so short that its squares underflow to zero
  // takes the same path and comes back as zero, not as a unit vector.
  float fLength = Length(v);
  if (fLength == 0.0f) return {};
  return {v.x / fLength, v.y / fLength, v.z / fLength};
}

Mat4 MatrixMultiply(const Mat4& a, const Mat4& b) {
  // The product grows in a local, so a caller may assign it back to either operand.
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i * 4 + j] = a.At(i, 0) * b.At(0, j) + a.At(i, 1) * b.At(1, j) + a.At(i, 2) * b.At(2, j) +
                       a.At(i, 3) * b.At(3, j);
  return r;
}

Mat4 MatrixTranslation(float x, float y, float z) {
  Mat4 r;
  r.m[12] = x;
  r.m[13] = y;
  r.m[14] = z;
  return r;
}

Mat4 MatrixScaling(float x, float y, float z) {
  Mat4 r;
  r.m[0] = x;
  r.m[5] = y;
  r.m[10] = z;
  return r;
}

// The order of both cross products makes the axes left-handed. yAxis needs no Normalize, being the
// product of two perpendicular unit vectors. The eye must differ from the target and up must not
// be parallel to the view direction: otherwise xAxis and yAxis become zero and the matrix is
// singular.
Mat4 MatrixLookAtLH(Vec3 eye, Vec3 at, Vec3 up) {
  Vec3 zAxis = Normalize(at - eye);
  Vec3 xAxis = Normalize(Cross(up, zAxis));
  Vec3 yAxis = Cross(zAxis, xAxis);
  Mat4 r;
  const Vec3 arrAxes[3] = {xAxis, yAxis, zAxis};
  // The axes fill columns, so a row vector times r yields its dot product with each axis. The last
  // row subtracts the eye's own coordinates along those axes, which brings the eye to the origin.
  for (int nCol = 0; nCol < 3; ++nCol) {
    r.m[0 * 4 + nCol] = arrAxes[nCol].x;
    r.m[1 * 4 + nCol] = arrAxes[nCol].y;
    r.m[2 * 4 + nCol] = arrAxes[nCol].z;
    r.m[3 * 4 + nCol] = -Dot(arrAxes[nCol], eye);
  }
  return r;
}

Mat4 MatrixPerspectiveFovLH(float fFovY, float fAspect, float fNear, float fFar) {
  Mat4 r;
  float fYScale = 1.0f / std::tan(fFovY / 2.0f);
  r.m[0] = fYScale / fAspect;
  r.m[5] = fYScale;
  // With near 5 and far 30000, elements 10 and 14 turn z = 5 into 0, and z = 30000 into 30000,
  // which the division by w = 30000 makes 1.
  r.m[10] = fFar / (fFar - fNear);
  r.m[11] = 1.0f;
  r.m[14] = -fNear * fFar / (fFar - fNear);
  // Clears the identity's 1; w would otherwise be z + 1 instead of the view depth that element 11
  // copies.
  r.m[15] = 0.0f;
  return r;
}

// Roll about z, then pitch about x, then yaw about y, for row vectors.
Mat4 MatrixRotationYawPitchRoll(float fYaw, float fPitch, float fRoll) {
  float sy = std::sin(fYaw), cy = std::cos(fYaw);
  float sp = std::sin(fPitch), cp = std::cos(fPitch);
  float sr = std::sin(fRoll), cr = std::cos(fRoll);
  Mat4 r;
  r.m[0] = cr * cy + sr * sp * sy;
  r.m[1] = sr * cp;
  r.m[2] = sr * sp * cy - cr * sy;
  r.m[4] = cr * sp * sy - sr * cy;
  r.m[5] = cr * cp;
  r.m[6] = sr * sy + cr * sp * cy;
  // Roll is absent from this row, the image of +z, because turning about z leaves that axis alone.
  // A positive pitch gives it a negative y.
  r.m[8] = cp * sy;
  r.m[9] = -sp;
  r.m[10] = cp * cy;
  return r;
}

// Cofactor expansion in double precision; the result is rounded once to float.
bool MatrixInverse(const Mat4& a, Mat4& inverse) {
  double s[16], inv[16];
  // All of a is copied before inverse is written, so both may be the same matrix.
  for (int i = 0; i < 16; ++i) s[i] = a.m[i];
  inv[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] +
           s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
  inv[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] -
           s[8] * s[7] * s[14] - s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
  inv[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] +
           s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
  inv[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] -
            s[8] * s[6] * s[13] - s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
  inv[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] -
           s[9] * s[3] * s[14] - s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
  inv[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] +
           s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
  inv[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] -
           s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
  inv[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] +
            s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
  inv[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] +
           s[13] * s[2] * s[7] - s[13] * s[3] * s[6];
  inv[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] -
           s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
  inv[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] +
            s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
  inv[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] -
            s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
  inv[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] -
           s[9] * s[2] * s[7] + s[9] * s[3] * s[6];
  inv[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] +
           s[8] * s[2] * s[7] - s[8] * s[3] * s[6];
  inv[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] -
            s[8] * s[1] * s[7] + s[8] * s[3] * s[5];
  inv[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] +
            s[8] * s[1] * s[6] - s[8] * s[2] * s[5];
  // The first row times the first column of the adjugate gives the determinant, reusing four
  // cofactors already computed.
  double fDet = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
  // Only an exact zero counts as singular; a nearly singular matrix still succeeds, with very
  // large elements.
  if (fDet == 0.0) {
    inverse = Mat4{};
    return false;
  }
  for (int i = 0; i < 16; ++i) inverse.m[i] = static_cast<float>(inv[i] / fDet);
  return true;
}

Vec3 TransformCoord(Vec3 v, const Mat4& m) {
  float x = v.x * m.m[0] + v.y * m.m[4] + v.z * m.m[8] + m.m[12];
  float y = v.x * m.m[1] + v.y * m.m[5] + v.z * m.m[9] + m.m[13];
  float z = v.x * m.m[2] + v.y * m.m[6] + v.z * m.m[10] + m.m[14];
  float w = v.x * m.m[3] + v.y * m.m[7] + v.z * m.m[11] + m.m[15];
  // A w of zero has no finite point, so the undivided sums are returned. A negative w, as for a
  // point behind the eye under a perspective matrix, is divided like any other and flips the
  // signs.
  if (w == 0.0f) return {x, y, z};
  return {x / w, y / w, z / w};
}

// The last row is left out, so translation has no effect. The result is not normalized, and a
// scaling matrix changes its length.
Vec3 TransformNormal(Vec3 v, const Mat4& m) {
  return {v.x * m.m[0] + v.y * m.m[4] + v.z * m.m[8], v.x * m.m[1] + v.y * m.m[5] + v.z * m.m[9],
          v.x * m.m[2] + v.y * m.m[6] + v.z * m.m[10]};
}
