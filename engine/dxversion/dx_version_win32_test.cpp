/*
 * Runs the real Windows readers on the machine at hand, so it needs system libraries that show
 * DirectX 9. The exact minor number and letter are left open, since they depend on the
 * installation.
 */
#include "engine/dxversion/dx_version_win32.h"

#include <gtest/gtest.h>

TEST(DxVersionWin32, SystemLibrariesShowDirectX9) {
  uint32_t nMajor = 0, nMinor = 0;
  char cLetter = 0;
  ASSERT_TRUE(GetDirectXVersionViaFileVersions(nMajor, nMinor, cLetter));
  EXPECT_EQ(nMajor, 9u);
  uint32_t nVersion = 0;
  ASSERT_TRUE(GetDirectXVersion(nVersion));
  EXPECT_GE(nVersion, 0x00090000u);
  EXPECT_LT(nVersion, 0x000A0000u);
  EXPECT_EQ(LookUpDirectXFailureCode(), 0x10000000u | nVersion);
}

TEST(DxVersionWin32, UnreadableFileHasNoVersion) {
  uint64_t nVersion = 1;
  EXPECT_FALSE(GetFileVersion("C:\\no\\such\\file.dll", nVersion));
}
