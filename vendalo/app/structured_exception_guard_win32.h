#pragma once
// SEAM: the engine's structured-exception helper (engine/base/structured_exception_win32.h)
// turns an access violation or the like inside a callable into a caught result. Until it
// is available to this program, RunGuarded only runs the callable, and a structured
// exception ends the process the way Windows ends it. Swap the body for the engine's call
// when it lands; the callers need no change.

#include <utility>

// Runs fnBody; false when a structured exception ended it.
template <class F>
bool RunGuarded(F&& fnBody) {
  std::forward<F>(fnBody)();
  return true;
}
