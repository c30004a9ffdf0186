#pragma once
// A falling tetromino: a square cell grid of its shape, with a rotation state whose
// offsets keep the shape turning about its visual centre.
#include <cstdint>

#include "arcadion/action/cell_field.h"

enum BlocksKind : int32_t {
  PIECE_I,
  PIECE_O,
  PIECE_T,
  PIECE_S,
  PIECE_Z,
  PIECE_J,
  PIECE_L,
  NUM_PIECE_KINDS,
  PIECE_NONE = NUM_PIECE_KINDS,
};

class BlocksPiece : public CellField {
 public:
  BlocksPiece() : BlocksPiece(PIECE_I) {}
  explicit BlocksPiece(int32_t nKind);

  void Rotate(int32_t& x, int32_t& y);
  void RotateBack(int32_t& x, int32_t& y);

  int32_t GetPieceKind() const { return m_nKind; }
  int32_t GetSize() const { return GetWidth(); }
  int32_t GetRotation() const { return m_nRotation; }

  static int32_t SizeOf(int32_t nKind);
  static int32_t ColourOf(int32_t nKind) { return nKind + 1; }

 private:
  void ApplyOffset(int32_t& x, int32_t& y, int32_t nSign) const;

  int32_t m_nKind = PIECE_I;
  int32_t m_nRotation = 0;
};
