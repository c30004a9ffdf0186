// The math module against D3DX itself, over a table of inputs.
#include <d3dx9.h>
#include <gtest/gtest.h>

#include "engine/vecmath/vec_math.h"

namespace {

// The tolerance is absolute near zero and relative for large elements: at 1e-5, an expected 9000
// may be off by about 0.09. Starting from _11, the sixteen floats are read in the same row-major
// order as m.
void ExpectSame(const Mat4& mine, const D3DXMATRIX& theirs, float fTolerance) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(mine.m[i], (&theirs._11)[i], fTolerance * (1.0f + std::fabs((&theirs._11)[i])))
        << i;
}

D3DXVECTOR3 D3dx(Vec3 v) { return {v.x, v.y, v.z}; }

// Pairs of eye and target. None looks straight along the y axis, which both tests of the view
// would need as up and which would leave no sideways axis.
const Vec3 EYES[][2] = {{{250, 4220, 9050.97f}, {250, 0, -300}},
                        {{0, 500, 0}, {10, 520, 1000}},
                        {{-3000, 100, 2500}, {0, 100, 0}},
                        {{1, 2, 3}, {-4, -5, -6}}};

TEST(VecMathD3dx, LookAtAndInverseMatchD3dx) {
  for (const auto& pair : EYES) {
    D3DXMATRIX theirs, theirsInverse;
    D3DXVECTOR3 eye = D3dx(pair[0]), at = D3dx(pair[1]), up(0, 1, 0);
    D3DXMatrixLookAtLH(&theirs, &eye, &at, &up);
    Mat4 mine = MatrixLookAtLH(pair[0], pair[1], {0, 1, 0});
    ExpectSame(mine, theirs, 1e-5f);
    D3DXMatrixInverse(&theirsInverse, nullptr, &theirs);
    Mat4 mineInverse;
    // Each library inverts its own view matrix, so small differences between the views carry into
    // this comparison too.
    ASSERT_TRUE(MatrixInverse(mine, mineInverse));
    ExpectSame(mineInverse, theirsInverse, 1e-5f);
  }
}

TEST(VecMathD3dx, ProjectionRotationProductAndTransformMatchD3dx) {
  const float arrAngles[][3] = {
      {0, 0, 0}, {0.5f, 0.2f, 0}, {-2.0f, 1.2f, 0.3f}, {3.0f, -0.7f, -1.1f}};
  D3DXMATRIX projection;
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 6.2f, 1.6f, 5.0f, 30000.0f);
  Mat4 myProjection = MatrixPerspectiveFovLH(D3DX_PI / 6.2f, 1.6f, 5.0f, 30000.0f);
  ExpectSame(myProjection, projection, 1e-6f);
  for (const auto& a : arrAngles) {
    D3DXMATRIX rotation, product;
    D3DXMatrixRotationYawPitchRoll(&rotation, a[0], a[1], a[2]);
    Mat4 myRotation = MatrixRotationYawPitchRoll(a[0], a[1], a[2]);
    ExpectSame(myRotation, rotation, 1e-6f);
    D3DXMatrixMultiply(&product, &rotation, &projection);
    // Rotation comes first and projection second; swapping the operands on one side would give a
    // different matrix.
    ExpectSame(MatrixMultiply(myRotation, myProjection), product, 1e-5f);
    D3DXVECTOR3 point(120.0f, -40.0f, 800.0f), out;
    // The projection makes w differ from 1, so this also compares the perspective division. With
    // all angles zero, w is the point's depth, 800.
    D3DXVec3TransformCoord(&out, &point, &product);
    Vec3 mine = TransformCoord({120.0f, -40.0f, 800.0f}, MatrixMultiply(myRotation, myProjection));
    EXPECT_NEAR(mine.x, out.x, 1e-4f);
    EXPECT_NEAR(mine.y, out.y, 1e-4f);
    EXPECT_NEAR(mine.z, out.z, 1e-4f);
  }
}

}  // namespace
