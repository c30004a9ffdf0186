/*
 * Drives a left-handed, y-up camera that orbits the board, looks around freely from its eye point,
 * or follows a view supplied from outside. Each ordinary Update smooths the mouse, turns it into
 * angles and a distance, rebuilds the view and its inverse, and then casts the cursor ray from
 * that inverse. Setup and SetView give the starting state, from which the angles are read back.
 * The frustum planes are not part of Update: UpdateFrustum has to run after a view or projection
 * change before spheres are tested.
 */
#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float HALF_PI = std::numbers::pi_v<float> / 2;
// 85.5 degrees; free look stops at 72. Staying short of 90 keeps the view direction from becoming
// parallel to UP, where a look-at matrix has no defined sideways axis.
constexpr float ORBIT_PITCH_LIMIT = 0.95f * HALF_PI;
constexpr float FREE_LOOK_PITCH_LIMIT = 0.8f * HALF_PI;
constexpr Vec3 UP = {0, 1, 0};

// Yaw is 0 along +z and grows towards +x; pitch is positive when looking down. A forward of {0,
// -1, 1} gives yaw 0 and pitch 45 degrees.
void YawPitchOfForward(Vec3 f, float& fYaw, float& fPitch) {
  fYaw = std::atan2(f.x, f.z);
  fPitch = -std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z));
}

Vec3 Row(const Mat4& m, int nRow) { return {m.At(nRow, 0), m.At(nRow, 1), m.At(nRow, 2)}; }

// With a unit normal the plane equation yields a distance in world units, which the sphere test
// compares with a radius. A zero normal is passed through to avoid dividing by zero.
Plane NormalisedPlane(float a, float b, float c, float d) {
  float fLength = std::sqrt(a * a + b * b + c * c);
  if (fLength == 0.0f) return {a, b, c, d};
  return {a / fLength, b / fLength, c / fLength, d / fLength};
}

}  // namespace

Camera::Camera() {
  SetProjection(std::numbers::pi_v<float> / 4, 1.0f, 1.0f, 1000.0f);
  SetView({0, 0, 0}, {0, 0, 1});
}

void Camera::Setup(const CameraBoard& board, const CameraLimits& limits) {
  m_Board = board;
  m_fNearBoardRadius = limits.m_fNearBoardRadius;
  m_bBackgammon = limits.m_bBackgammon;
  // Together with the zero distance this makes the next UpdateLook derive limits and a starting
  // distance from the new board. The eye set below lasts until then; its yaw and pitch carry on
  // into the orbit.
  m_bLookReady = false;
  m_fDistance = 0;
  SetView({board.fCentreX, limits.m_fOffsetA + 5220.0f, limits.m_fHalfDiagonal * 0.8f},
          {board.fCentreX, 0.0f, board.fCentreZ});
  m_bNearBoard = IsNearBoard();
  m_bViewSaved = false;
}

void Camera::OnResize(uint32_t nWidth, uint32_t nHeight) {
  // A height of 0 falls back to a square aspect instead of dividing by zero.
  float fAspect = nHeight ? static_cast<float>(nWidth) / static_cast<float>(nHeight) : 1.0f;
  SetProjection(std::numbers::pi_v<float> / 6.2f, fAspect, 5.0f, 30000.0f);
}

void Camera::SetView(Vec3 eye, Vec3 target) {
  m_vSetEye = m_vEye = eye;
  m_vSetTarget = m_vTarget = target;
  m_matView = MatrixLookAtLH(eye, target, UP);
  MatrixInverse(m_matView, m_matWorld);
  YawPitchOfForward(Row(m_matWorld, 2), m_fYaw, m_fPitch);
}

void Camera::SetProjection(float fFov, float fAspect, float fNear, float fFar) {
  m_fFov = fFov;
  m_fAspect = fAspect;
  m_fNear = fNear;
  m_fFar = fFar;
  m_matProjection = MatrixPerspectiveFovLH(fFov, fAspect, fNear, fFar);
}

// Measures across the floor only; the eye's height does not count.
bool Camera::IsNearBoard() const {
  float dx = m_vEye.x - m_Board.fCentreX, dz = m_vEye.z - m_Board.fCentreZ;
  return std::sqrt(dx * dx + dz * dz) < m_fNearBoardRadius;
}

void Camera::Update(const CameraFrame& frame) {
  // A supplied view wins even over a halted frame, and skips smoothing and picking.
  if (frame.pPathView) {
    TakePathView(*frame.pPathView);
    return;
  }
  if (frame.bHalted) return;
  SmoothMouse(frame);
  // Tested before UpdateLook moves the eye, so it reflects the position left by the previous
  // frame.
  m_bNearBoard = IsNearBoard();
  UpdateLook(frame);
  CastPickRay(frame);
}

void Camera::TakePathView(const Mat4& view) {
  m_matView = view;
  MatrixInverse(view, m_matWorld);
  m_vEye = Row(m_matWorld, 3);
  m_vTarget = m_vEye + TransformNormal({0, 0, 1}, m_matWorld);
  YawPitchOfForward(Row(m_matWorld, 2), m_fYaw, m_fPitch);
  // Drops the view kept for free look, so that leaving free look later does not jump back to one
  // from before the path.
  m_bViewSaved = false;
}

// Exponential smoothing, which needs a non-zero m_fSmoothing. At 4, a steady movement of 8 gives
// offsets of 2, then 3.5, approaching 8; after the mouse stops, the turn fades out.
void Camera::SmoothMouse(const CameraFrame& frame) {
  float k = 1.0f / m_fSmoothing;
  m_fOffsetX = m_fOffsetX * (1 - k) + frame.fMouseDx * k;
  m_fOffsetY = m_fOffsetY * (1 - k) + frame.fMouseDy * k;
  m_fYawDelta = m_fOffsetX * m_fSensitivity;
  m_fPitchDelta = m_fOffsetY * m_fSensitivity;
}

void Camera::FirstLookValues() {
  m_bLookReady = true;
  float w = m_Board.fWidth, h = m_Board.fHeight;
  // Just over half the board's diagonal: 3000 by 4000 gives 2550. It must not exceed the maximum
  // below, as std::clamp requires ordered bounds.
  m_fMinDistance = 0.51f * std::sqrt(w * w + h * h);
  m_vOrbitTarget = {m_Board.fCentreX, m_bBackgammon ? 0.0f : 100.0f, m_Board.fCentreZ};
  m_fMaxDistance = m_bBackgammon ? 5200.0f : 5000.0f;
}

void Camera::UpdateLook(const CameraFrame& frame) {
  if (!m_bLookReady) FirstLookValues();
  // Zero means not chosen yet. With a minimum of 2550 the start is 3159.5 for backgammon and 4265
  // otherwise.
  if (m_fDistance == 0.0f)
    m_fDistance =
        m_fMinDistance + (m_bBackgammon ? 0.23f : 0.7f) * (m_fMaxDistance - m_fMinDistance);
  float fYawDelta = 2.0f * m_fYawDelta, fPitchDelta = 1.2f * m_fPitchDelta;
  if (frame.bFreeLook) {
    // Saved on the first free-look frame only; later frames would overwrite it with the turned
    // view.
    if (!m_bViewSaved) {
      m_bViewSaved = true;
      m_vSavedEye = m_vEye;
      m_vSavedTarget = m_vTarget;
      m_fSavedYaw = m_fYaw;
      m_fSavedPitch = m_fPitch;
    }
    m_fYaw += fYawDelta;
    m_fPitch = std::clamp(m_fPitch + fPitchDelta, -FREE_LOOK_PITCH_LIMIT, FREE_LOOK_PITCH_LIMIT);
  } else {
    // The restored angles bring the orbit back, since eye and target are recomputed below.
    // Distance is not saved, so zooming done in free look remains.
    if (m_bViewSaved) {
      m_bViewSaved = false;
      m_vEye = m_vSavedEye;
      m_vTarget = m_vSavedTarget;
      m_fYaw = m_fSavedYaw;
      m_fPitch = m_fSavedPitch;
    }
    m_fYaw -= fYawDelta;
    // The lower bound of 0 keeps the eye from sinking below the orbit target.
    m_fPitch = std::clamp(m_fPitch - fPitchDelta, 0.0f, ORBIT_PITCH_LIMIT);
  }
  m_fDistance -= 2.0f * m_fZoomStep * static_cast<float>(frame.nWheel);
  m_fDistance = std::clamp(m_fDistance, m_fMinDistance, m_fMaxDistance);
  Vec3 d = TransformNormal({0, 0, 1}, MatrixRotationYawPitchRoll(m_fYaw, m_fPitch, 0.0f));
  if (frame.bFreeLook) {
    m_vTarget = m_vEye + d * m_fDistance;
    KeepFreeLookEyeUp(d);
  } else {
    m_vTarget = m_vOrbitTarget;
    m_vEye = m_vOrbitTarget - d * m_fDistance;
  }
  m_matView = MatrixLookAtLH(m_vEye, m_vTarget, UP);
  MatrixInverse(m_matView, m_matWorld);
}

// Lifting the eye and keeping the distance to the target would put the eye back on
// the line towards the target, which for a target above the eye can end below the
// floor height again; the last step holds the eye at that height in every case.
void Camera::KeepFreeLookEyeUp(Vec3 direction) {
  if (m_vEye.y - FREE_LOOK_MIN_EYE_Y >= 0.01f) return;
  m_vEye.y = FREE_LOOK_MIN_EYE_Y;
  Vec3 n = Normalize(m_vTarget - m_vEye);
  m_vEye = m_vTarget - n * m_fDistance;
  // Rounding can push the dot product just past 1, where acos would give NaN; hence the clamp.
  m_fPitch -= std::acos(std::clamp(Dot(n, direction), -1.0f, 1.0f));
  m_vEye.y = std::max(m_vEye.y, FREE_LOOK_MIN_EYE_Y);
}

void Camera::CastPickRay(const CameraFrame& frame) {
  m_bPickValid = false;
  if (frame.bPickBlocked || frame.bMouseLook || !frame.bHasCursor) return;
  m_fCursorX = frame.fCursorX;
  m_fCursorY = frame.fCursorY;
  // Undoes the projection to get the view-space slope at depth 1: x = 600 in an 800-wide buffer
  // becomes 0.5 before the division. The y line is negated because cursor y grows downwards.
  float vx = (2.0f * frame.fCursorX / frame.fBufferWidth - 1.0f) / m_matProjection.At(0, 0);
  float vy = -(2.0f * frame.fCursorY / frame.fBufferHeight - 1.0f) / m_matProjection.At(1, 1);
  m_vRayDirection = Row(m_matWorld, 0) * vx + Row(m_matWorld, 1) * vy + Row(m_matWorld, 2);
  m_vRayOrigin = Row(m_matWorld, 3);
  // A ray parallel to the floor has no hit, and this also protects the divisions here and in
  // IntersectPickRay.
  if (std::fabs(m_vRayDirection.y) <= FLOAT_EPSILON) return;
  m_bPickValid = true;
  // The sign is reversed from the usual ray parameter: origin y 100 and direction y -0.5 give t =
  // -200, and subtracting steps 200 forwards.
  float t = m_vRayOrigin.y / m_vRayDirection.y;
  m_fPickX = m_vRayOrigin.x - m_vRayDirection.x * t;
  m_fPickZ = m_vRayOrigin.z - m_vRayDirection.z * t;
}

void Camera::IntersectPickRay(float fHeight, float& fX, float& fZ) const {
  // Without a valid ray the result is 0, 0, which can also be a real hit.
  fX = fZ = 0.0f;
  if (!m_bPickValid) return;
  float t = (m_vRayOrigin.y - fHeight) / m_vRayDirection.y;
  fX = m_vRayOrigin.x - m_vRayDirection.x * t;
  fZ = m_vRayOrigin.z - m_vRayDirection.z * t;
}

void Camera::UpdateFrustum() {
  const Mat4 m = MatrixMultiply(m_matView, m_matProjection);
  // Vectors are rows here, so each clip coordinate is a column of the product. Adding or
  // subtracting a column from the w column gives a plane whose positive side faces inwards.
  auto Column = [&](int nCol, int nRow) { return m.At(nRow, nCol); };
  auto Combine = [&](int nCol, float fSign) {
    return NormalisedPlane(
        Column(3, 0) + fSign * Column(nCol, 0), Column(3, 1) + fSign * Column(nCol, 1),
        Column(3, 2) + fSign * Column(nCol, 2), Column(3, 3) + fSign * Column(nCol, 3));
  };
  m_arrFrustum[0] = Combine(0, -1.0f);
  m_arrFrustum[1] = Combine(0, 1.0f);
  m_arrFrustum[2] = Combine(1, 1.0f);
  m_arrFrustum[3] = Combine(1, -1.0f);
  m_arrFrustum[4] = Combine(2, -1.0f);
  m_arrFrustum[5] = Combine(2, 1.0f);
}

// Rejects a sphere once it lies wholly behind one plane: with radius 10, a distance of -10 is out
// and -9 is in. A sphere near a corner may pass although it is outside.
bool Camera::IsSphereInFrustum(Vec3 centre, float fRadius) const {
  for (const Plane& p : m_arrFrustum)
    if (p.a * centre.x + p.b * centre.y + p.c * centre.z + p.d <= -fRadius) return false;
  return true;
}
