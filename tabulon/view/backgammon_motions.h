#pragma once

// The two timed motions of the backgammon view: a chip's flight along an arc, eased in and
// out, and a die's throw with three ever lower hops, its spin and a push away from the
// other die. Both step by the frame's seconds and place their render item each step.

#include "engine/vecmath/vec_math.h"

class RenderMeshItem;

// One of the 30 chips, or a drag chip (the highlighted look of a chip under the mouse).
struct BgChipRecord {
  RenderMeshItem* pItem = nullptr;  // belongs to the scene tree
  Vec3 position;
  int nPoint = -1;  // 0 borne off, 1 .. 24, 25 the bar
  int nSlot = 0;
  float fYaw = 0;

  // On a point the chip lies flat, turned by its yaw; in the tray it stands on edge,
  // leaning toward the board's middle.
  void UpdateItem() const;
};

enum BgDieState : int { DIE_NOT_PLACED = 0, DIE_WAITING = 1, DIE_SHOWING = 2 };

struct BgDieRecord {
  int nState = DIE_NOT_PLACED;
  RenderMeshItem* pItem = nullptr;
  Vec3 position;
  Vec3 angles;  // x pitch, y yaw, z roll
};

class TimedMotion {
 public:
  virtual ~TimedMotion() = default;
  virtual void Update(float fSeconds) = 0;
  bool IsRunning() const { return m_bRunning && m_fDuration > 1.1920929e-07f; }

  bool m_bRunning = false;
  float m_fElapsed = 0;
  float m_fDuration = 1.0f;
  Vec3 m_vStart, m_vEnd;
  Vec3 m_vStartAngles, m_vEndAngles;

 protected:
  // The motion's time 0 .. 1 this step; bLast when the step reaches the end.
  float StepTime(bool& bLast) const;
  void Advance(bool bLast, float fSeconds);
};

class ChipMotion : public TimedMotion {
 public:
  void Update(float fSeconds) override;

  int m_nChip = -1;
  BgChipRecord* m_pRecord = nullptr;  // the drag chip that flies in the chip's place
};

class DiceMotion : public TimedMotion {
 public:
  void Update(float fSeconds) override;

  BgDieRecord* m_pDie = nullptr;
  float m_fPower = 0;
  int m_nSpin = 1;  // +1 while side 0 throws, -1 for side 1
  Vec3 m_vCurrent, m_vCurrentAngles;
  DiceMotion* m_pOther = nullptr;
};

// The height of a chip flight at time t from a start height to an end height: it rises to
// max(80, end) in the middle.
float ChipArcHeight(float fStartY, float fEndY, float t);
