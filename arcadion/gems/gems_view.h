#pragma once
// What Gems asks of its slot-machine scene. The queue of animation steps lives in this
// base, so the end times the rules wait for follow the animations' durations whether or
// not a renderer draws them; the renderer derives from it and plays GetQueue(). Until it
// exists, and in tests, this base draws nothing.
#include <cstdint>

#include "arcadion/action/cell_field.h"
#include "arcadion/gems/gems_anim_queue.h"

class GemsView {
 public:
  virtual ~GemsView() = default;
  virtual void BuildScene(int32_t /*nWidth*/, int32_t /*nHeight*/) {}
  // The cell under the mouse pointer, or none.
  virtual CellPos PickCell(int32_t /*nWidth*/, int32_t /*nHeight*/) { return NO_CELL; }
  virtual void ShowHint(CellPos /*ptCell*/) {}
  virtual void RestartIdleShow() {}
  virtual void SetScore(uint32_t /*nScore*/) {}
  virtual void DrawIdle(const CellField&, CellPos /*ptHover*/, CellPos /*ptSelected*/,
                        float /*fStep*/) {}
  // fClockFraction: the part of a millisecond the animation clock holds beyond dwClock.
  virtual void DrawAnimations(uint32_t /*dwClock*/, float /*fClockFraction*/, CellPos /*ptHover*/,
                              CellPos /*ptSelected*/, float /*fStep*/) {}
  virtual void Step(float /*fProgress*/) {}
  virtual void StepStopped(float /*fStep*/) {}
  virtual void NextCameraPreset() {}
  virtual void GetCameraPreset(float& fX, float& fY, float& fZ) const { fX = fY = fZ = 0.0f; }

  GemsAnimQueue& GetQueue() { return m_Queue; }
  const GemsAnimQueue& GetQueue() const { return m_Queue; }

 private:
  GemsAnimQueue m_Queue;
};

// The cell of a point of the field plane in field space (cell (x, y) centred at
// (100 x, 100 y)); a point left of or below the field picks no cell.
CellPos PickFieldCell(float fLocalX, float fLocalZ, int32_t nWidth, int32_t nHeight);
