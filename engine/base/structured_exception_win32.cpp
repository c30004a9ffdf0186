#include "engine/base/structured_exception_win32.h"

#include <windows.h>

#include <mutex>

namespace {

// One per active guard, on the guard's own stack; the innermost is in a TLS slot
// (not a thread_local, whose first use may allocate -- not inside a fault).
struct GuardFrame {
  void* arrJump[5];  // __builtin_setjmp's buffer
  GuardFrame* pOuter;
  uintptr_t nRecoveryStack;
  StructuredException exception;
};

DWORD g_dwTlsSlot = TLS_OUT_OF_INDEXES;
LPTOP_LEVEL_EXCEPTION_FILTER g_pfnPreviousFilter = nullptr;
std::once_flag g_Installed;

GuardFrame* Innermost() {
  const DWORD dwLastError = GetLastError();  // TlsGetValue clears it
  auto* pFrame = static_cast<GuardFrame*>(TlsGetValue(g_dwTlsSlot));
  SetLastError(dwLastError);
  return pFrame;
}

[[noreturn]] void ResumeAtGuard() { __builtin_longjmp(Innermost()->arrJump, 1); }

LONG WINAPI GuardFilter(EXCEPTION_POINTERS* pPointers) {
  GuardFrame* pFrame = Innermost();
  const EXCEPTION_RECORD* pRecord = pPointers->ExceptionRecord;
  if (!pFrame || pRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW ||
      (pRecord->ExceptionFlags & EXCEPTION_NONCONTINUABLE))
    return g_pfnPreviousFilter ? g_pfnPreviousFilter(pPointers) : EXCEPTION_CONTINUE_SEARCH;

  StructuredException& exception = pFrame->exception;
  exception.nCode = pRecord->ExceptionCode;
  exception.nAddress = reinterpret_cast<uint64_t>(pRecord->ExceptionAddress);
  for (DWORD i = 0; i < 2; ++i)
    exception.arrInfo[i] = i < pRecord->NumberParameters ? pRecord->ExceptionInformation[i] : 0;
  // Continue in ResumeAtGuard as if it had been called on the guard's stack.
  pPointers->ContextRecord->Rsp = pFrame->nRecoveryStack;
  pPointers->ContextRecord->Rip = reinterpret_cast<DWORD64>(&ResumeAtGuard);
  return EXCEPTION_CONTINUE_EXECUTION;
}

void Install() {
  g_dwTlsSlot = TlsAlloc();
  g_pfnPreviousFilter = SetUnhandledExceptionFilter(GuardFilter);
}

// An address just below the caller's frame: stack that is free once the guarded
// call has been abandoned.
__attribute__((noinline)) uintptr_t StackBelowCaller() {
  volatile char chMark = 0;
  return reinterpret_cast<uintptr_t>(&chMark);
}

__attribute__((noinline)) bool CallCatchingCpp(GuardedCall pfnCall, void* pContext) {
  try {
    pfnCall(pContext);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

__attribute__((noinline)) bool RunGuardedCall(GuardedCall pfnCall, void* pContext,
                                              StructuredException* pException) {
  std::call_once(g_Installed, Install);
  GuardFrame frame{};
  frame.pOuter = Innermost();
  // 16-byte aligned less the return address a call would have pushed.
  frame.nRecoveryStack = ((StackBelowCaller() - 256) & ~uintptr_t(15)) - 8;
  TlsSetValue(g_dwTlsSlot, &frame);

  volatile bool bCompleted = false;  // read again after the jump back
  if (__builtin_setjmp(frame.arrJump) == 0) {
    bCompleted = CallCatchingCpp(pfnCall, pContext);
    if (!bCompleted) frame.exception.nCode = SEH_CPP_EXCEPTION;
  }
  TlsSetValue(g_dwTlsSlot, frame.pOuter);
  if (!bCompleted && pException) *pException = frame.exception;
  return bCompleted;
}
