#pragma once

#include <cstdint>

// Runs a callable and turns a structured exception in it (access violation, illegal
// instruction, division by zero, an exception raised with RaiseException) into a
// result, as __try/__except does for compilers that have it; GCC has not.
//
//   StructuredException exception;
//   if (!RunGuarded([&] { RunStartUp(); }, &exception))
//     ApplicationError::Instance()->SetCode(ERR_SEH_STARTUP);
//
// How: a process-wide unhandled-exception filter (installed on first use, chaining
// to the one it replaces) looks for the innermost guard of the faulting thread. An
// exception that a deeper frame handles itself -- a system DLL probing memory, a
// C++ catch -- never reaches it, just as with __except. For a guarded thread the
// filter records the exception and resumes the thread at a stub that jumps back to
// the guard (__builtin_setjmp / __builtin_longjmp), which then returns false.
//
// Limits, by design of the jump:
// - Frames between the fault and the guard are abandoned, not unwound: destructors
//   and cleanup blocks in them do not run, and locks or objects they held stay as
//   they were. Use a guard where the caller records the failure and winds up, or
//   resets what it depends on.
// - A stack overflow and an exception raised as non-continuable are not caught;
//   they end the process as they would without a guard.
// - Under a debugger, the debugger sees the exception first, as with __except.
// - It relies on being the process's unhandled-exception filter: code that installs
//   another filter later without chaining to the one it replaces disables guards.
// A C++ exception leaving the callable is caught as well and reported with the code
// SEH_CPP_EXCEPTION, so a guard never lets anything through.
struct StructuredException {
  uint32_t nCode = 0;        // e.g. 0xC0000005 for an access violation
  uint64_t nAddress = 0;     // the instruction that raised it
  uint64_t arrInfo[2] = {};  // access violation: 0 read, 1 write, 8 execute; the address touched
};

// The code under which a C++ exception travels as a structured exception.
constexpr uint32_t SEH_CPP_EXCEPTION = 0xE06D7363;

using GuardedCall = void (*)(void* pContext);

// True when the call ran to its end; false when an exception ended it (told in
// *pException when given).
bool RunGuardedCall(GuardedCall pfnCall, void* pContext, StructuredException* pException);

template <class F>
bool RunGuarded(F&& fn, StructuredException* pException = nullptr) {
  auto call = [&fn] { fn(); };
  return RunGuardedCall([](void* pCall) { (*static_cast<decltype(call)*>(pCall))(); }, &call,
                        pException);
}
