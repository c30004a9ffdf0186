#pragma once
// What Blocks asks of its scene. The renderer fills it later; until then, and in tests,
// this base draws nothing.
#include <cstdint>

#include "arcadion/action/cell_field.h"

struct BlocksGhost {
  int32_t nKind = 0;
  bool bValid = false;
  int32_t nSize = 0;
  int32_t nRotation = 0;
  int32_t x = 0;
  int32_t y = 0;
};

struct BlocksFrame {
  const CellField* pField = nullptr;
  const BlocksGhost* pGhost = nullptr;
  int32_t nScore = 0;
  int32_t nLevel = 0;
  int32_t nLinesToNextLevel = 0;
};

class BlocksView {
 public:
  virtual ~BlocksView() = default;
  virtual void BuildScene() {}
  virtual void ShowNextKinds(const int32_t (&)[3]) {}
  virtual void BurstCell(int32_t /*x*/, int32_t /*y*/, int32_t /*nValue*/) {}
  virtual void DrawDropTrail(int32_t /*x*/, int32_t /*nFromRow*/, int32_t /*nToRow*/) {}
  virtual void Update(const BlocksFrame&, float /*fStep*/) {}
  virtual void NextBlockTexture() {}
  virtual void NextBackground() {}
  virtual void NextCameraPreset() {}
  virtual void GetCameraPreset(float& fX, float& fY, float& fZ) const { fX = fY = fZ = 0.0f; }
  // The field column under the cursor, when the cursor is over the field.
  virtual bool GetCursorColumn(float& /*fColumn*/) const { return false; }
};
