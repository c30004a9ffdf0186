// An error sink for tests: keeps the stored code and every code in order.
#pragma once

#include <vector>

#include "engine/base/application_error.h"
#include "engine/render_base/error_sink.h"

class RecordingErrorSink : public ErrorSink {
 public:
  void SetCode(uint32_t nCode) override {
    m_nCode = nCode;
    m_arrCodes.push_back(nCode);
  }
  void MaskCode(uint32_t nMask) override { m_nCode = NarrowErrorCode(m_nCode, nMask); }

  uint32_t m_nCode = 0;
  std::vector<uint32_t> m_arrCodes;
};
