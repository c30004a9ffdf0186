/*
 * Checks on the shared instance that a new code replaces the old one and how masking narrows it.
 */
#include "engine/base/application_error.h"

#include <gtest/gtest.h>

TEST(ApplicationError, NewCodeReplacesAndMaskKeepsTheGroupAndTheMaskedBits) {
  ApplicationError* pError = ApplicationError::Instance();
  pError->SetCode(ERR_NO_LOBBY_WINDOW);
  pError->SetCode(ERR_DEVICE_MULTISAMPLING);
  EXPECT_EQ(pError->GetCode(), ERR_DEVICE_MULTISAMPLING);

  struct Case {
    uint32_t nCode, nMask, nResult;
  };
  // In the last case the mask keeps only the 3 of 0x12345678, and the group 1 stays: 0x10300000.
  const Case arrCases[] = {
      {0x1FFFFFFFu, ERR_MASK_DEVICE_RETRY, 0x11000000u},
      {0x10000900u, ERR_MASK_DEVICE_RETRY, 0x10000000u},  // the DirectX version bits go
      {ERR_DEVICE_MULTISAMPLING, ERR_MASK_DEVICE_RETRY, 0x50000000u},
      {ERR_NONE, ERR_MASK_DEVICE_RETRY, ERR_D3D_CREATE},  // a failed device never exits 0
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFF0000u},
      {0x12345678u, 0x00F00000u, 0x10300000u},
  };
  for (const Case& c : arrCases) {
    pError->SetCode(c.nCode);
    pError->MaskCode(c.nMask);
    EXPECT_EQ(pError->GetCode(), c.nResult) << std::hex << c.nCode;
  }
  // The instance outlives the test, so the code is put back.
  pError->SetCode(ERR_NONE);
}
