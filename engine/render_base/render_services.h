// The hooks through which the render code reaches what lies above it or is not yet
// there: the interface's and the mouse input's share of the window messages, the exit
// window, a stand-in for the structured-exception guard of a loop pass (tests), and what
// the game kind means (the splash picture, the mouse bindings).
// Codes go to the application's error store unless a test sets its own sink.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_kind/game_kind.h"
#include "engine/render_base/error_sink.h"

struct RenderServices {
  ErrorSink* pErrors = nullptr;
  // Runs a pass; false when a structured exception ended it. Unset: the engine's guard.
  std::function<bool(const std::function<void()>&)> GuardPass;
  using MessageHook =
      std::function<bool(void* hWnd, uint32_t nMsg, uintptr_t wParam, intptr_t lParam)>;
  // Interface hooks of the render window: the messages it takes (true) before anything
  // else sees them, and the close box, which opens the exit window instead of closing.
  MessageHook RouteMessage;
  std::function<void()> OpenExitWindow;
  // The interface lays itself out on a new back buffer (width, height in pixels).
  std::function<void(uint32_t, uint32_t)> LayOutInterface;
  // The mouse input's share: what the interface leaves (set by the render system).
  MessageHook MouseMessage;
  GameKindMeaning Kind;  // the client sets its kind's row; unset: a board game

  // Offers a window message to the interface, then to the mouse input; true when taken.
  bool OfferMessage(void* hWnd, uint32_t nMsg, uintptr_t wParam, intptr_t lParam) {
    if (RouteMessage && RouteMessage(hWnd, nMsg, wParam, lParam)) return true;
    return MouseMessage && MouseMessage(hWnd, nMsg, wParam, lParam);
  }

  ErrorSink& Errors() { return pErrors ? *pErrors : m_ApplicationErrors; }
  ApplicationErrorSink m_ApplicationErrors;
};
