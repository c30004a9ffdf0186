// The main thread's message loop: serve waiting window messages in batches and run one
// frame between batches, closing the render context when frames keep failing or
// passes keep faulting. The Win32 side supplies the port; tests supply a script.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render_base/error_sink.h"

// Passes counted per batch: at most MAX_MSG_LOOP - 1 messages are served between frames.
constexpr int MAX_MSG_LOOP = 100;
// A failed frame adds 2, a good one takes 1 away; above this the context is closed.
constexpr int FRAME_FAILURE_LIMIT = 100;
// Faulting passes tolerated before the context is closed.
constexpr int PASS_FAULT_LIMIT = 10;

class LoopPort {
 public:
  enum PeekResult { PEEK_NONE, PEEK_DISPATCHED, PEEK_QUIT };

  virtual ~LoopPort() = default;
  // Takes one waiting message; dispatches it unless it is the quit message.
  virtual PeekResult PeekAndDispatch(uint32_t& nQuitCode) = 0;
  // One frame step of the render context; false when it failed.
  virtual bool RunFrame() = 0;
  // Runs one pass; false when a structured exception ended it.
  virtual bool RunGuarded(const std::function<void()>& pass) = 0;
  // Closes the render context, which leads to the quit message.
  virtual void CloseContext() = 0;
};

class MessageLoop {
 public:
  MessageLoop(LoopPort& port, ErrorSink& errors) : m_Port(port), m_Errors(errors) {}

  // Runs until the quit message; gives its code.
  uint32_t Run();

 private:
  void RunPass();
  void CountFrame(bool bSucceeded);
  void Close();

  LoopPort& m_Port;
  ErrorSink& m_Errors;
  int m_nPasses = 0;
  int m_nFailures = 0;
  int m_nFaults = 0;
  bool m_bQuit = false;
  bool m_bClosed = false;
  uint32_t m_nQuitCode = 0;
};
