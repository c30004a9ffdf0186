// The engine services the render code reaches through this one seam: the error store,
// the registry settings, the frame timer and the structured-exception guard. The
// program connects them at start-up; until it does, codes are kept here, settings read
// as their defaults and passes run unguarded.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/error_sink.h"

// Registry settings the render code reads or writes (their property ids).
constexpr int SETTING_FULL_SCREEN = 0;
constexpr int SETTING_ANTIALIAS = 7;
constexpr int SETTING_LOW_MEMORY = 20;

// Keeps the code when no error store is connected.
class StoredErrorSink : public ErrorSink {
 public:
  void SetCode(uint32_t nCode) override { m_nCode = nCode; }
  void MaskCode(uint32_t nMask) override { m_nCode &= nMask & 0x0FFF0000u; }
  uint32_t GetCode() const { return m_nCode; }

 private:
  uint32_t m_nCode = 0;
};

struct RenderServices {
  ErrorSink* pErrors = nullptr;
  std::function<uint32_t(int nSetting)> GetSetting;
  std::function<void(int nSetting, uint32_t nValue)> WriteSetting;
  std::function<float()> TakeFrameStep;
  std::function<void(bool bPaused)> PauseFrameTimer;
  // Runs a pass; false when a structured exception ended it.
  std::function<bool(const std::function<void()>&)> GuardPass;
  // Interface hooks of the render window: messages first offered to the interface and
  // the mouse, and the close box, which opens the exit window instead of closing.
  std::function<bool(void* hWnd, uint32_t nMsg, uintptr_t wParam, intptr_t lParam)> RouteMessage;
  std::function<void()> OpenExitWindow;
  unsigned nGameKind = 5;

  ErrorSink& Errors() { return pErrors ? *pErrors : m_StoredErrors; }
  uint32_t Setting(int nSetting, uint32_t nDefault) const {
    return GetSetting ? GetSetting(nSetting) : nDefault;
  }
  void Write(int nSetting, uint32_t nValue) const {
    if (WriteSetting)
      WriteSetting(nSetting, nValue);
  }
  StoredErrorSink m_StoredErrors;
};
