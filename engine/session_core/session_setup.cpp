/*
 * Copies the lobby's setup record into the solo clients' own fields, widening or narrowing each
 * where needed.
 */
#include "engine/session_core/session_setup.h"

SessionSetup ReadSessionSetup(const SetupRecord& record) {
  SessionSetup setup;
  setup.nGameKind = record.nGameKind;
  setup.strSide0Name = SetupRecord::GetName(record.szSide0Name);
  setup.nFirstShooter = record.nFirstShooter;
  setup.nNumOfSets = record.NumOfSets;
  setup.nPlayMode = record.bFunMoney;
  setup.nNextStake = record.nStake;
  // Masking keeps the low 16 bits, so 0x00AB1234 gives 0x1234.
  setup.nStake = static_cast<int32_t>(record.nSide0Rating & 0xFFFFu);
  setup.nSecondsPerGame = record.nSecondsPerGame;
  setup.nGameId = static_cast<int32_t>(record.nGameId);
  return setup;
}
