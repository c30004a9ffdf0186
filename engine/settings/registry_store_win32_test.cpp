// GameProperty over the real registry store, on a scratch key of this test run so
// that the settings other tests start clients with stay untouched.
#include "engine/settings/registry_store_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/settings/game_property.h"
#include "engine/settings/resource_string_win32.h"

namespace {

// Each test begins and ends with the scratch key deleted, so values stored by one test cannot
// reach the next. The helpers call the registry API directly and go round RegistryStore, which
// gives the tests an independent view of what the store wrote and lets them plant values it must
// refuse. Storing anything needs write access to HKEY_LOCAL_MACHINE.
class RegistryStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps two runs at the same time on separate keys.
    m_strParent = "Software\\Korvane\\SettingsTest" + std::to_string(GetCurrentProcessId());
    // Process ids are reused, so a key left by an aborted run may still be here. When there is
    // none the call fails, and that result is ignored on purpose.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_strParent.c_str());
  }
  void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, m_strParent.c_str()); }

  // One level below the deleted parent, so deleting the parent's tree takes this key with it.
  std::string KeyPath() const { return m_strParent + "\\Settings"; }

  // Stores any pairing of type and size, since the registry does not check that a REG_DWORD has 4
  // bytes. The ASSERT leaves only this helper; the calling test goes on with the failure recorded.
  void SetRaw(const char* szName, DWORD dwType, const void* pData, DWORD cbData) {
    HKEY hKey = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, KeyPath().c_str(), 0, nullptr, 0, KEY_WRITE,
                              nullptr, &hKey, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(hKey, szName, 0, dwType, static_cast<const BYTE*>(pData), cbData);
    RegCloseKey(hKey);
  }

  // The raw value: its type, size and (when 4 bytes) its number.
  bool QueryRaw(const std::string& strName, DWORD& dwType, DWORD& cbData, DWORD& dwValue) const {
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, KeyPath().c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
      return false;
    BYTE arrData[16] = {};
    // In and out: the buffer's size goes in, the stored size comes out. A value over 16 bytes does
    // not fit and makes the query fail.
    cbData = sizeof(arrData);
    LONG nResult = RegQueryValueExA(hKey, strName.c_str(), nullptr, &dwType, arrData, &cbData);
    RegCloseKey(hKey);
    // The buffer starts zeroed, so a value shorter than 4 bytes reads as if padded with zeros.
    std::memcpy(&dwValue, arrData, sizeof(dwValue));
    return nResult == ERROR_SUCCESS;
  }

  std::string m_strParent;
};

}  // namespace

TEST_F(RegistryStoreTest, SaveWritesEveryPropertyAsDwordAndLoadReadsItBack) {
  RegistryStore store(KeyPath());
  std::vector<uint32_t> arrValues;
  // Each id gets its own number with both the top and the low bytes in use: id 1 gives 0x01000065,
  // id 2 gives 0x02000066. A swapped property or a cut-off high byte would show.
  for (uint32_t nId = 0; nId < NUM_ENGINE_PROPERTIES; ++nId)
    arrValues.push_back(nId * 0x01000001u + 100);
  GameProperty writer(&store);
  ASSERT_TRUE(writer.SetValues(arrValues));

  for (uint32_t nId = 0; nId < NUM_ENGINE_PROPERTIES; ++nId) {
    DWORD dwType = 0, cbData = 0, dwValue = 0;
    ASSERT_TRUE(QueryRaw(writer.GetName(nId), dwType, cbData, dwValue)) << writer.GetName(nId);
    EXPECT_EQ(dwType, DWORD(REG_DWORD));
    EXPECT_EQ(cbData, 4u);
    EXPECT_EQ(dwValue, arrValues[nId]);
  }
  // A second object on the same store, so the values cannot come from the writer's memory.
  GameProperty reader(&store);
  for (uint32_t nId = 0; nId < NUM_ENGINE_PROPERTIES; ++nId)
    EXPECT_EQ(reader.GetValue(nId), arrValues[nId]) << reader.GetName(nId);
}

// Only CueSpeed is stored as a 4-byte REG_DWORD, so it alone may differ from its default.
TEST_F(RegistryStoreTest, LoadIgnoresValuesOfTheWrongTypeOrSize) {
  const DWORD dwCueSpeed = 40;
  const char szScheme[] = "3";
  const uint64_t nWide = 5;
  const uint16_t nShort = 9;
  SetRaw("CueSpeed", REG_DWORD, &dwCueSpeed, 4);
  SetRaw("CtrlScheme", REG_SZ, szScheme, sizeof(szScheme));
  SetRaw("CamAfterShot", REG_QWORD, &nWide, 8);
  // The type is right but the size is 8; taking just the first 4 bytes would give 5 instead of the
  // default 0.
  SetRaw("CtrlSpeed", REG_DWORD, &nWide, 8);
  SetRaw("Screen3DRes", REG_DWORD, &nShort, 2);
  // The same 4 bytes that are accepted for CueSpeed; here the type alone rules them out.
  SetRaw("IsShowPanes", REG_BINARY, &dwCueSpeed, 4);
  RegistryStore store(KeyPath());
  GameProperty properties(&store);
  EXPECT_EQ(properties.GetValue(PROP_CUE_SPEED), 40u);
  EXPECT_EQ(properties.GetValue(PROP_CTRL_SCHEME), 1u);
  EXPECT_EQ(properties.GetValue(PROP_CAM_AFTER_SHOT), 2u);
  EXPECT_EQ(properties.GetValue(PROP_CTRL_SPEED), 0u);
  EXPECT_EQ(properties.GetValue(PROP_SCREEN_3D_RES), 0u);
  EXPECT_EQ(properties.GetValue(PROP_SHOW_PANES), 1u);
}

TEST_F(RegistryStoreTest, MissingKeyKeepsTheDefaultsAndIsNotCreated) {
  RegistryStore store(KeyPath());
  GameProperty properties(&store);
  EXPECT_EQ(properties.GetValue(PROP_FULL_SCREEN), 1u);
  EXPECT_EQ(properties.GetValue(PROP_CUE_SPEED), 15u);
  HKEY hKey = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, KeyPath().c_str(), 0, KEY_READ, &hKey),
            ERROR_SUCCESS);
}

TEST_F(RegistryStoreTest, SetValueWritesOnlyThatValue) {
  RegistryStore store(KeyPath());
  GameProperty properties(&store);
  properties.SetValue(77, PROP_LAST_GAME_ID, true);
  properties.SetValue(5, PROP_CHAT_LOCKED, false);
  DWORD dwType = 0, cbData = 0, dwValue = 0;
  // This write also created the key, so the failed query for ChatLocked below means a missing
  // value, not a missing key.
  ASSERT_TRUE(QueryRaw("LastGameID", dwType, cbData, dwValue));
  EXPECT_EQ(dwValue, 77u);
  EXPECT_FALSE(QueryRaw("ChatLocked", dwType, cbData, dwValue));
}

// This test program's own string table (registry_store_win32_test.rc) names a maker
// and product of its own, so the path shows that the resources are read.
TEST(ResourceString, KeyPathComesFromTheProgramsStrings) {
  EXPECT_EQ(SettingsKeyPath(), "Software\\TestMaker\\TestProduct\\Settings");
  EXPECT_EQ(LoadResourceString(105).size(), 63u);  // longer texts are cut
  EXPECT_EQ(LoadResourceString(999), "");
}
