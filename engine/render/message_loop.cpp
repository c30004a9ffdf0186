#include "engine/render/message_loop.h"

#include <algorithm>

uint32_t MessageLoop::Run() {
  m_nPasses = m_nFailures = m_nFaults = 0;
  m_bQuit = m_bClosed = false;
  m_nQuitCode = 0;
  while (!m_bQuit) {
    if (m_Port.RunGuarded([this] { RunPass(); })) continue;
    m_Errors.SetCode(ERR_SEH_FRAME);
    if (++m_nFaults > PASS_FAULT_LIMIT) Close();
  }
  return m_nQuitCode;
}

void MessageLoop::RunPass() {
  if (++m_nPasses < MAX_MSG_LOOP) {
    LoopPort::PeekResult result = m_Port.PeekAndDispatch(m_nQuitCode);
    if (result == LoopPort::PEEK_QUIT) m_bQuit = true;
    if (result != LoopPort::PEEK_NONE) return;
  }
  m_nPasses = 0;
  CountFrame(m_Port.RunFrame());
}

void MessageLoop::CountFrame(bool bSucceeded) {
  m_nFailures = bSucceeded ? std::max(0, m_nFailures - 1) : m_nFailures + 2;
  if (m_nFailures > FRAME_FAILURE_LIMIT) Close();
}

// Closing only starts the way to the quit message; asking twice would send a second
// close to a window that is already going.
void MessageLoop::Close() {
  if (m_bClosed) return;
  m_bClosed = true;
  m_Port.CloseContext();
}
