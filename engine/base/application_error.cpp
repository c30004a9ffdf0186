/*
 * Provides the single error code holder, created on first use.
 */
#include "engine/base/application_error.h"

ApplicationError* ApplicationError::Instance() {
  static ApplicationError s_Instance;
  return &s_Instance;
}
