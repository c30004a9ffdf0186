#pragma once

// One running animation of one render item: a move along an arc, a removal (rising and
// fading), an appearance (sinking in and fading in) or a reversi flip. Each frame's step
// places the item and the shadow that follows it.

#include "engine/vecmath/vec_math.h"

class RenderItem;

// How dark and how far a moving piece's shadow may get, by game.
struct ShadowRange {
  float fLow = 0.1f;
  float fHigh = 1.0f;
};

struct MotionPath {
  float fStartX = 0, fStartZ = 0;
  float fEndX = 0, fEndZ = 0;
  float fHeight = 0;
  float fElapsed = 0;  // negative: a delay before the motion starts
  float fDuration = 1;
};

class TokenMotion {
 public:
  TokenMotion(RenderItem* pItem, const MotionPath& path, bool bHideAtEnd);
  virtual ~TokenMotion() = default;

  // The pose at t (0 to 1]; bRunning is false in the last step, which draws the end pose.
  virtual void Evaluate(Vec3& position, Vec3& angles, bool bRunning, float t) = 0;
  // Advances by fStep seconds and places item and shadow; false once the end pose was drawn.
  bool Step(float fStep, const ShadowRange& range);

  RenderItem* GetItem() const { return m_pItem; }
  void SetShadow(RenderItem* pShadow) { m_pShadow = pShadow; }
  RenderItem* GetShadow() const { return m_pShadow; }
  bool HidesAtEnd() const { return m_bHideAtEnd; }
  const MotionPath& GetPath() const { return m_path; }

 protected:
  RenderItem* m_pItem;
  RenderItem* m_pShadow = nullptr;
  MotionPath m_path;
  bool m_bHideAtEnd;

 private:
  void PlaceShadow(Vec3 position, Vec3 angles, const ShadowRange& range);
};

class MoveMotion : public TokenMotion {
 public:
  MoveMotion(RenderItem* pItem, const MotionPath& path) : TokenMotion(pItem, path, false) {}
  void Evaluate(Vec3& position, Vec3& angles, bool bRunning, float t) override;
};

class VanishMotion : public TokenMotion {
 public:
  VanishMotion(RenderItem* pItem, const MotionPath& path) : TokenMotion(pItem, path, false) {}
  void Evaluate(Vec3& position, Vec3& angles, bool bRunning, float t) override;
};

class AppearMotion : public TokenMotion {
 public:
  AppearMotion(RenderItem* pItem, const MotionPath& path) : TokenMotion(pItem, path, true) {}
  void Evaluate(Vec3& position, Vec3& angles, bool bRunning, float t) override;
};

class FlipMotion : public TokenMotion {
 public:
  FlipMotion(RenderItem* pItem, const MotionPath& path) : TokenMotion(pItem, path, true) {}
  void Evaluate(Vec3& position, Vec3& angles, bool bRunning, float t) override;
};

// Row-major matrices of the scene from the math library's.
void CopyMatrix(const Mat4& from, float* pTo);
