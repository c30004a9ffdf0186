// The rectangle every drawn piece of the interface has (text lines, elements, element
// groups), in back-buffer pixels.
#pragma once

#include <cstdint>

#include "engine/scene/draw_layer.h"

class UIItem {
 public:
  virtual ~UIItem() = default;
  virtual void Move(int32_t nDx, int32_t nDy) {
    m_nX += nDx;
    m_nY += nDy;
  }
  virtual void MoveTo(int32_t nX, int32_t nY) {
    if (nX != m_nX || nY != m_nY) Move(nX - m_nX, nY - m_nY);
  }
  virtual void SetRect(int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight) {
    m_nX = nX;
    m_nY = nY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
  }
  ScreenRect GetRect() const { return {m_nX, m_nY, m_nWidth, m_nHeight}; }

  int32_t m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
};
