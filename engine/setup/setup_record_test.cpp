/*
 * Checks the setup record's memory layout and its name fields. The layout tests compare whole
 * records byte by byte with a reference file packed by a separate script, so a moved, resized or
 * wrongly defaulted field shows up as a differing offset. The name tests work on raw 16-byte
 * fields and cover the unterminated and the overlong case.
 */
#include "engine/setup/setup_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>

namespace {

using RecordBytes = std::array<uint8_t, sizeof(SetupRecord)>;

// The records packed by make_setup_reference.py: the defaults, then a filled record.
std::array<RecordBytes, 2> ReadReference() {
  std::array<RecordBytes, 2> arrRecords{};
  std::ifstream file(SETUP_REFERENCE_FILE, std::ios::binary);
  file.read(reinterpret_cast<char*>(arrRecords.data()), sizeof(arrRecords));
  // After a short read the rest of the array stays zero and the comparisons still run, but this
  // line reports the cause.
  EXPECT_EQ(file.gcount(), static_cast<std::streamsize>(sizeof(arrRecords)));
  return arrRecords;
}

RecordBytes BytesOf(const SetupRecord& record) {
  RecordBytes arrBytes;
  std::memcpy(arrBytes.data(), &record, sizeof(record));
  return arrBytes;
}

void ExpectSameBytes(const RecordBytes& arrActual, const RecordBytes& arrExpected) {
  for (size_t i = 0; i < arrActual.size(); ++i)
    EXPECT_EQ(arrActual[i], arrExpected[i]) << "at offset " << i;
}

// Must set the same values as the script's second record. The reserved bytes are not set here and
// stay zero from the constructor.
SetupRecord FilledRecord() {
  SetupRecord record;
  record.nGameKind = 10;
  record.nMode = MODE_WATCHING;
  SetupRecord::SetName(record.szSide0Name, "White");
  // 15 characters, the longest name that still leaves room for the NUL.
  SetupRecord::SetName(record.szSide1Name, "Fifteen chars!!");
  SetupRecord::SetName(record.szWatcherName, "Watcher");
  record.nSide0Rating = 1500;
  record.nSide1Rating = 1623;
  record.nFirstShooter = 1;
  record.NumOfSets = 3;
  record.nRoomType = 1;
  record.bFunMoney = 1;
  record.nStake = 12345;
  record.nSecondsPerGame = 900;
  record.nDoubleState = 1;
  record.nTournamentLevel = 2;
  record.nTournamentLevels = 5;
  record.nGameId = 0xDEADBEEF;
  // Every seed differs, and its low byte differs from the others: seed 1 is 0x01010108, seed 23 is
  // 0x1717171E. Swapped seeds or bytes would show.
  for (uint32_t i = 0; i < SETUP_NUM_SEEDS; ++i) record.arrSeeds[i] = i * 0x01010101u + 7;
  for (uint8_t i = 0; i < NUM_OPTIONS; ++i) record.arrOptions[i] = i + 1;
  return record;
}

}  // namespace

TEST(SetupRecord, DefaultsMatchTheIndependentlyPackedRecord) {
  ExpectSameBytes(BytesOf(SetupRecord()), ReadReference()[0]);
}

TEST(SetupRecord, FilledRecordMatchesTheIndependentlyPackedRecord) {
  ExpectSameBytes(BytesOf(FilledRecord()), ReadReference()[1]);
}

TEST(SetupRecord, EachClientNamesItsDefaultGameKind) {
  SetupRecord record(21);
  EXPECT_EQ(record.nGameKind, 21u);
  EXPECT_EQ(record.NumOfSets, 1);
  EXPECT_EQ(record.arrOptions[OPT_CAM_AFTER_SHOT], 2);
}

TEST(SetupRecord, NamesAreReadWithinTheirSixteenBytes) {
  struct Case {
    const char* szBytes;  // exactly 16 bytes are copied into the field
    const char* szName;
  };
  const Case arrCases[] = {
      {"\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", ""},
      {"Anna\0\0\0\0\0\0\0\0\0\0\0", "Anna"},
      {"ab\0cdefghijklmn", "ab"},                    // text after the NUL is not the name
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},      // unterminated: stops at the field's end
      {"\xC4rger\0\0\0\0\0\0\0\0\0\0", "\xC4rger"},  // ANSI bytes pass unchanged
  };
  for (const Case& c : arrCases) {
    struct {
      char szField[SETUP_NAME_SIZE];
      char szNext[4] = {'X', 'Y', 'Z', '\0'};  // must never leak into the name
    } fields;
    // Literals with 15 written characters supply their own NUL as the 16th byte; the unterminated
    // case has 16 and its NUL is not copied. Reading past that field would give a name ending in
    // "PXYZ".
    std::memcpy(fields.szField, c.szBytes, SETUP_NAME_SIZE);
    EXPECT_EQ(SetupRecord::GetName(fields.szField), c.szName);
  }
}

TEST(SetupRecord, SetNameKeepsTheFieldTerminated) {
  char szField[SETUP_NAME_SIZE];
  // Junk in every byte, so a terminator can only come from SetName.
  std::memset(szField, 'x', sizeof(szField));
  // 16 characters, one too many: the "!" is dropped.
  SetupRecord::SetName(szField, "Sixteen letters!");
  EXPECT_EQ(SetupRecord::GetName(szField), "Sixteen letters");
  EXPECT_EQ(szField[15], '\0');
  SetupRecord::SetName(szField, "Bo");
  EXPECT_EQ(SetupRecord::GetName(szField), "Bo");
  // This byte held the second "e" of "Sixteen".
  EXPECT_EQ(szField[5], '\0');  // the old text is cleared, not left behind the NUL
}
