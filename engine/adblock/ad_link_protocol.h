#pragma once
// What a game client and the ad service agree on besides the block layout: the service's
// message-only window, the messages the clients send it and the commands they carry.

#include <cstdint>

constexpr const char* AD_SERVICE_WINDOW_NAME = "ZINTARY";
constexpr const char* AD_SERVICE_WINDOW_CLASS = "BFD909E7-5BF6-4eb8-B538-EE464FBD1131";

// The worker's completion, posted to the service's own window.
constexpr uint32_t WM_PROVIDER_READY = 0x0401;
// wParam: a PROVIDER_CMD_* value; the answer is the command's result.
constexpr uint32_t WM_PROVIDER_COMMAND = 0x8001;
// wParam: the ad cell id; lParam: low word the screen share in hundredths of a percent,
// high word the viewing angle in hundredths of a degree.
constexpr uint32_t WM_PROVIDER_TRACK = 0x8002;

constexpr uint32_t PROVIDER_READY_FAILED = 1;
constexpr uint32_t PROVIDER_READY_OK = 2;

constexpr uint32_t PROVIDER_CMD_QUIT = 1;
constexpr uint32_t PROVIDER_CMD_QUERY = 2;
constexpr uint32_t PROVIDER_CMD_RELOAD = 3;

// Every cross-process call to the service gives up after this long.
constexpr uint32_t AD_SERVICE_TIMEOUT_MS = 5000;
