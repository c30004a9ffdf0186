#include "engine/base/application_error.h"

#include <gtest/gtest.h>

TEST(ApplicationError, NewCodeReplacesAndMaskKeepsOnlyTheMiddleBits) {
  ApplicationError* pError = ApplicationError::Instance();
  pError->SetCode(ERR_NO_LOBBY_WINDOW);
  pError->SetCode(ERR_DEVICE_MULTISAMPLING);
  EXPECT_EQ(pError->GetCode(), ERR_DEVICE_MULTISAMPLING);

  struct Case {
    uint32_t nCode, nMask, nResult;
  };
  const Case arrCases[] = {
      {0x1FFFFFFFu, ERR_MASK_DEVICE_RETRY, 0x01000000u},
      {0x10000900u, ERR_MASK_DEVICE_RETRY, 0u},  // the DirectX version bits go
      {0xFFFFFFFFu, 0xFFFFFFFFu, 0x0FFF0000u},   // the group nibble never survives
      {0x12345678u, 0x00F00000u, 0x00300000u},
  };
  for (const Case& c : arrCases) {
    pError->SetCode(c.nCode);
    pError->MaskCode(c.nMask);
    EXPECT_EQ(pError->GetCode(), c.nResult) << std::hex << c.nCode;
  }
  pError->SetCode(ERR_NONE);
}
