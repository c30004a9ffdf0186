// The game camera: orbit round the board centre (the default) or free look from a fixed
// eye, the mouse wheel's zoom, the picking ray through the cursor onto the table and the
// view frustum. Everything the camera reads of mouse, game view and window arrives in
// one CameraFrame per update, so the camera itself needs no platform.
#pragma once

#include <cstdint>

#include "engine/base/singleton.h"
#include "engine/camera/camera_limits.h"
#include "engine/vecmath/vec_math.h"

// What the game view tells the camera of its board (fixed for the session).
struct CameraBoard {
  float fCentreX = 0, fCentreZ = 0;
  float fWidth = 0, fHeight = 0;
};

struct CameraFrame {
  float fMouseDx = 0, fMouseDy = 0;  // pixels this frame
  int32_t nWheel = 0;                // notches this frame, forward positive
  bool bFreeLook = false;            // mouse action 1
  bool bMouseLook = false;           // mouse actions 0 or 1, or the game's control bit 0
  bool bHalted = false;              // a modal window is open or the game is paused
  bool bPickBlocked = false;         // a remote side to move, or the board is animating
  const Mat4* pPathView = nullptr;   // the fly-in path's view while it plays
  bool bHasCursor = false;           // the cursor in client pixels could be read
  float fCursorX = 0, fCursorY = 0;
  float fBufferWidth = 1, fBufferHeight = 1;
};

constexpr float FLOAT_EPSILON = 1.1920929e-7f;
constexpr float NO_PICK = -3.4028235e38f;
constexpr float FREE_LOOK_MIN_EYE_Y = 500.0f;

class Camera : public SingletonBase {
 public:
  static Camera* Instance() {
    static Camera s_Instance;
    return &s_Instance;
  }
  Camera();

  void Setup(const CameraBoard& board, const CameraLimits& limits);
  void OnResize(uint32_t nWidth, uint32_t nHeight);
  void Update(const CameraFrame& frame);

  virtual void UpdateLook(const CameraFrame& frame);
  virtual void RefreshView() { SetView(m_vSetEye, m_vSetTarget); }
  virtual void SetView(Vec3 eye, Vec3 target);
  virtual void SetProjection(float fFov, float fAspect, float fNear, float fFar);

  void UpdateFrustum();
  bool IsSphereInFrustum(Vec3 centre, float fRadius) const;
  bool IsNearBoard() const;
  const Plane& GetFrustumPlane(int nIndex) const { return m_arrFrustum[nIndex]; }

  bool IsPickValid() const { return m_bPickValid; }
  float GetPickX() const { return m_fPickX; }
  float GetPickZ() const { return m_fPickZ; }
  // The (x, z) where the pick ray meets y = fHeight; (0, 0) without a valid ray.
  void IntersectPickRay(float fHeight, float& fX, float& fZ) const;
  // The ray through the cursor cast this frame; false (and nothing written) without one.
  bool GetPickRay(Vec3& origin, Vec3& direction) const {
    if (!m_bPickValid) return false;
    origin = m_vRayOrigin;
    direction = m_vRayDirection;
    return true;
  }
  // The cursor in back-buffer pixels at the last cast.
  void GetCursorPoint(float& fX, float& fY) const {
    fX = m_fCursorX;
    fY = m_fCursorY;
  }

  const Mat4& GetView() const { return m_matView; }
  const Mat4& GetProjection() const { return m_matProjection; }
  const Mat4& GetWorld() const { return m_matWorld; }
  Vec3 GetEye() const { return m_vEye; }
  Vec3 GetTarget() const { return m_vTarget; }
  float GetYaw() const { return m_fYaw; }
  float GetPitch() const { return m_fPitch; }
  float GetDistance() const { return m_fDistance; }
  bool GetNearBoardFlag() const { return m_bNearBoard; }
  const CameraBoard& GetBoard() const { return m_Board; }

 private:
  void TakePathView(const Mat4& view);
  void SmoothMouse(const CameraFrame& frame);
  void FirstLookValues();
  void TurnFreeLook();
  void TurnOrbit();
  void KeepFreeLookEyeUp(Vec3 direction);
  void CastPickRay(const CameraFrame& frame);

  Mat4 m_matView, m_matProjection;
  float m_fOffsetX = 0, m_fOffsetY = 0, m_fSmoothing = 2.0f;
  Vec3 m_vSetEye, m_vSetTarget, m_vEye, m_vTarget;
  float m_fYaw = 0, m_fPitch = 0;
  float m_fYawDelta = 0, m_fPitchDelta = 0;
  float m_fFov = 0, m_fAspect = 0, m_fNear = 0, m_fFar = 0;
  float m_fSensitivity = 0.0025f, m_fZoomStep = 30.0f;
  Mat4 m_matWorld;
  float m_fDistance = 0;
  bool m_bViewSaved = false;
  Vec3 m_vSavedEye, m_vSavedTarget;
  float m_fSavedYaw = 0, m_fSavedPitch = 0;
  bool m_bNearBoard = false;
  bool m_bPickValid = false;
  float m_fPickX = NO_PICK, m_fPickZ = NO_PICK;
  Vec3 m_vRayDirection, m_vRayOrigin;
  float m_fCursorX = 0, m_fCursorY = 0;
  Plane m_arrFrustum[6];

  CameraBoard m_Board;
  float m_fNearBoardRadius = 2800.0f;
  bool m_bBackgammon = false;
  // Worked out at the first look step.
  bool m_bLookReady = false;
  float m_fMinDistance = 0, m_fMaxDistance = 5000.0f;
  Vec3 m_vOrbitTarget;
};
