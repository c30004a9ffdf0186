#pragma once

#include <cstdint>

#include "engine/base/singleton.h"

// The client's one error code: it becomes the process exit code and is the last
// thing sent to the lobby. The high nibble names the group of the failure.
enum : uint32_t {
  ERR_NONE = 0,
  // 0x1: the Direct3D object cannot be created; the low bits hold the DirectX version.
  ERR_D3D_CREATE = 0x10000000,
  ERR_D3D_CREATE_NO_VERSION = 0x1FFFFFFF,
  // 0x2: lobby link.
  ERR_NO_SESSION_KEY = 0x20000001,
  ERR_SESSION_KEY_TEXT = 0x20000002,
  ERR_NO_LOBBY_WINDOW = 0x20000003,
  ERR_SETUP_MEMORY = 0x20000004,
  ERR_RECEIVER_WINDOW = 0x20000005,
  ERR_UNKNOWN_GAME_KIND = 0x20000006,  // the record names a game this client does not play
  // 0x3: render window.
  ERR_REGISTER_WINDOW_CLASS = 0x30000001,
  ERR_CREATE_RENDER_WINDOW = 0x30000002,
  // 0x4: device capabilities and resources.
  ERR_NO_DEVICE_CAPS = 0x40000001,
  ERR_RESOURCES_LOW_MEMORY = 0x40000100,
  ERR_RESOURCES_FAILED = 0x40000200,
  ERR_CLIPPING = 0x40001000,
  // 0x5: the device request is refused.
  ERR_DEVICE_FORMATS = 0x50000001,
  ERR_DEVICE_DEPTH_STENCIL = 0x50000002,
  ERR_DEVICE_BACK_BUFFER = 0x50000003,
  ERR_DEVICE_MULTISAMPLING = 0x50000004,
  ERR_DEVICE_PRESENT_INTERVAL = 0x50000005,
  // 0xF: structured exceptions (start-up steps, one pass of the message loop).
  ERR_SEH_STARTUP = 0xF0000001,
  ERR_SEH_FRAME = 0xF0000002,
};

// The mask the render context narrows the code with after its last failed attempt
// to create a device.
constexpr uint32_t ERR_MASK_DEVICE_RETRY = 0x01000000;

// Narrows a stored code after the last failed attempt to create a device: of the
// detail bits only those set both in the mask and in 0x0FFF0000 stay. The group nibble
// stays too, and a code without a group becomes the Direct3D group, so that a client
// whose device could not be made never exits with 0 (success) to the lobby.
constexpr uint32_t NarrowErrorCode(uint32_t nCode, uint32_t nMask) {
  uint32_t nGroup = nCode & 0xF0000000u;
  if (nGroup == 0) nGroup = ERR_D3D_CREATE;
  return nGroup | (nCode & nMask & 0x0FFF0000u);
}

class ApplicationError : public SingletonBase {
 public:
  static ApplicationError* Instance();

  // A new code replaces the stored one.
  void SetCode(uint32_t nCode) { m_nCode = nCode; }
  void MaskCode(uint32_t nMask) { m_nCode = NarrowErrorCode(m_nCode, nMask); }
  uint32_t GetCode() const { return m_nCode; }

 private:
  ApplicationError() = default;

  uint32_t m_nCode = ERR_NONE;
};
