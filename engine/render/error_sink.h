// Where the render code stores its error codes. The programs connect it to the
// application's error store; tests record what was stored.
#pragma once

#include <cstdint>

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  virtual void SetCode(uint32_t nCode) = 0;
  // Keeps only the bits set both in nMask and in 0x0FFF0000.
  virtual void MaskCode(uint32_t nMask) = 0;
};

constexpr uint32_t ERR_NO_DEVICE_CAPS = 0x40000001;
constexpr uint32_t ERR_FORMAT_REFUSED = 0x50000001;
constexpr uint32_t ERR_DEPTH_REFUSED = 0x50000002;
constexpr uint32_t ERR_BACKBUFFER_REFUSED = 0x50000003;
constexpr uint32_t ERR_MULTISAMPLE_REFUSED = 0x50000004;
constexpr uint32_t ERR_INTERVAL_REFUSED = 0x50000005;
constexpr uint32_t ERR_LOW_MEMORY_RETRY = 0x40000100;
constexpr uint32_t ERR_LOW_MEMORY_FAILED = 0x40000200;
constexpr uint32_t ERR_FRAME_EXCEPTION = 0xF0000002;
