// Tabulon's entry point as a sequence: start-up under one structured-exception guard,
// the message loop, and the shutdown that reports the session's end to the lobby.
#pragma once

#include <cstdint>

#include "tabulon/app/client_steps.h"

// Result: the process exit code (the ApplicationError code).
uint32_t RunClient(ClientSteps& steps);
