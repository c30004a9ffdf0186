// The hooks through which the render code reaches what lies above it or is not yet
// there: the interface's share of the window messages, the exit window, a stand-in for
// the structured-exception guard of a loop pass (tests), and the game kind (the splash
// picture).
// Codes go to the application's error store unless a test sets its own sink.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/error_sink.h"

struct RenderServices {
  ErrorSink* pErrors = nullptr;
  // Runs a pass; false when a structured exception ended it. Unset: the engine's guard.
  std::function<bool(const std::function<void()>&)> GuardPass;
  // Interface hooks of the render window: messages first offered to the interface and
  // the mouse, and the close box, which opens the exit window instead of closing.
  std::function<bool(void* hWnd, uint32_t nMsg, uintptr_t wParam, intptr_t lParam)> RouteMessage;
  std::function<void()> OpenExitWindow;
  unsigned nGameKind = 5;

  ErrorSink& Errors() { return pErrors ? *pErrors : m_ApplicationErrors; }
  ApplicationErrorSink m_ApplicationErrors;
};
