#pragma once
// What Columns asks of its scene. The renderer fills it later; until then, and in tests,
// this base draws nothing.
#include <cstdint>

#include "arcadion/action/cell_field.h"

struct ColumnsFrame {
  const CellField* pField = nullptr;
  const CellField* pColumn = nullptr;  // 1 x 3, row 0 the top cube; empty cubes are 0
  int32_t x = 0;
  float fY = 0.0f;  // the top cube's row, between two rows while the column moves
  float fCycleOffset = 0.0f;
  int32_t nScore = 0;
  int32_t nLevel = 0;
  int32_t nLinesToNextLevel = 0;
};

class ColumnsView {
 public:
  virtual ~ColumnsView() = default;
  virtual void BuildScene() {}
  virtual void ShowNextColours(const int32_t (&)[3]) {}
  virtual void BurstCell(int32_t /*x*/, int32_t /*y*/, int32_t /*nValue*/) {}
  virtual void DrawDropTrail(int32_t /*x*/, int32_t /*nFromRow*/, int32_t /*nToRow*/) {}
  virtual void Update(const ColumnsFrame&, float /*fStep*/) {}
  virtual void NextCubeTexture() {}
  virtual void NextCameraPreset() {}
  virtual void GetCameraPreset(float& fX, float& fY, float& fZ) const { fX = fY = fZ = 0.0f; }
  // The field column under the cursor, when the cursor is over the field.
  virtual bool GetCursorColumn(float& /*fColumn*/) const { return false; }
};
