// Where the render code stores its error codes: the application's error store in the
// programs, a recorder in tests.
#pragma once

#include <cstdint>

#include "engine/base/application_error.h"

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void SetCode(uint32_t nCode) = 0;
  // Keeps only the bits set both in nMask and in 0x0FFF0000.
  virtual void MaskCode(uint32_t nMask) = 0;
};

class ApplicationErrorSink : public ErrorSink {
 public:
  void SetCode(uint32_t nCode) override { ApplicationError::Instance()->SetCode(nCode); }
  void MaskCode(uint32_t nMask) override { ApplicationError::Instance()->MaskCode(nMask); }
};
