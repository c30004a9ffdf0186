#pragma once
// A client's view of the ad service, for probes and the substitute lobby: find the
// service's window, send it a command, and read a published block the way a game client
// reads it (read-only, checked against the size of its mapping).

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/adblock/ad_block.h"

struct AdBlockCopy {
  std::vector<uint32_t> arrCellIds;
  std::vector<uint8_t> arrImage;
};

// The service's message-only window; null when the service does not run.
HWND FindAdService();

// Sends WM_PROVIDER_COMMAND (quit, query, reload) and gives the answer; false when the
// service is not there or does not answer within 5 seconds.
bool SendAdServiceCommand(uint32_t nCommand, LRESULT& nAnswer);

// Sends WM_PROVIDER_TRACK for a cell with its screen share and angle in hundredths.
bool SendAdServiceTrack(uint32_t nCellId, uint16_t nShare, uint16_t nAngle);

// Opens block nIndex ("sharedata_%d") read-only, checks it, copies out its cell ids and
// its image, and closes it again. ADBLOCK_TOO_SMALL also when the block cannot be opened.
AdBlockStatus ReadAdBlock(int nIndex, AdBlockCopy& block);
