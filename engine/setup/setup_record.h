#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Indexes into the setup record's options block. Start-up rewrites bytes 0 to 4 and
// 8 to 10 from the settings; bytes 5 to 7 keep what the lobby wrote (the lobby link
// sets them to 1, 0, 0 for a watching client).
enum : size_t {
  OPT_CTRL_SCHEME = 0,
  OPT_CTRL_SPEED = 1,
  OPT_SCREEN_3D_RES = 2,
  OPT_3D_ANTIALIAS = 3,
  OPT_SHOW_PANES = 4,
  OPT_LOBBY_FLAG_5 = 5,
  OPT_LOBBY_FLAG_6 = 6,
  OPT_LOBBY_FLAG_7 = 7,
  OPT_CAM_AFTER_SHOT = 8,
  OPT_SHOW_HOT_KEYS = 9,
  OPT_LOW_GRAPHICS = 10,
  NUM_OPTIONS = 11,
};

// Session modes of the record's mode word. The lobby link treats every value other
// than MODE_OFFLINE as a network game.
enum : uint32_t { MODE_OFFLINE = 0, MODE_NETWORK = 1, MODE_WATCHING = 2 };

constexpr uint32_t SETUP_DEFAULT_GAME_KIND = 5;
constexpr size_t SETUP_NAME_SIZE = 16;
constexpr size_t SETUP_NUM_SEEDS = 24;

// The session parameters the lobby writes into named shared memory before it starts
// a client: 204 bytes, little-endian, at the offsets asserted below. Every field is
// naturally aligned, so the plain struct has exactly the lobby's layout. The names
// come from another process: read them only through GetName, never as C strings.
struct SetupRecord {
  uint32_t nGameKind;
  uint32_t nMode;
  char szSide0Name[SETUP_NAME_SIZE];
  char szSide1Name[SETUP_NAME_SIZE];
  char szWatcherName[SETUP_NAME_SIZE];
  uint32_t nSide0Rating;
  uint32_t nSide1Rating;
  uint8_t nFirstShooter;
  uint8_t NumOfSets;
  uint8_t nReserved66;
  uint8_t nRoomType;
  uint8_t bFunMoney;
  uint8_t nReserved69;
  uint16_t nStake;  // hundredths of the currency unit
  uint16_t nReserved72;
  uint16_t nSecondsPerGame;  // 0: no clock
  uint32_t nDoubleState;
  uint8_t arrReserved80[4];
  uint32_t nTournamentLevel;
  uint32_t nTournamentLevels;  // 0: not a tournament game
  uint32_t nGameId;            // also the seed that shuffles the seed list
  uint32_t arrSeeds[SETUP_NUM_SEEDS];
  uint8_t arrOptions[NUM_OPTIONS];
  uint8_t nReserved203;

  // The defaults used until the lobby's record is copied over this one. Each client
  // names its own default game kind (the board games 5); the watcher name and the
  // seeds, which have no default, start zeroed.
  explicit SetupRecord(uint32_t nDefaultGameKind = SETUP_DEFAULT_GAME_KIND);

  // The text of a 16-byte name field: up to its first NUL, at most 16 characters.
  static std::string GetName(const char (&szName)[SETUP_NAME_SIZE]);
  // Writes at most 15 characters and zero-fills the rest, so the field is terminated.
  static void SetName(char (&szName)[SETUP_NAME_SIZE], std::string_view strName);
};

static_assert(std::endian::native == std::endian::little, "the record is little-endian");
static_assert(sizeof(SetupRecord) == 204);
static_assert(offsetof(SetupRecord, nMode) == 4);
static_assert(offsetof(SetupRecord, szSide0Name) == 8);
static_assert(offsetof(SetupRecord, szSide1Name) == 24);
static_assert(offsetof(SetupRecord, szWatcherName) == 40);
static_assert(offsetof(SetupRecord, nSide0Rating) == 56);
static_assert(offsetof(SetupRecord, nSide1Rating) == 60);
static_assert(offsetof(SetupRecord, nFirstShooter) == 64);
static_assert(offsetof(SetupRecord, NumOfSets) == 65);
static_assert(offsetof(SetupRecord, nReserved66) == 66);
static_assert(offsetof(SetupRecord, nRoomType) == 67);
static_assert(offsetof(SetupRecord, bFunMoney) == 68);
static_assert(offsetof(SetupRecord, nReserved69) == 69);
static_assert(offsetof(SetupRecord, nStake) == 70);
static_assert(offsetof(SetupRecord, nReserved72) == 72);
static_assert(offsetof(SetupRecord, nSecondsPerGame) == 74);
static_assert(offsetof(SetupRecord, nDoubleState) == 76);
static_assert(offsetof(SetupRecord, arrReserved80) == 80);
static_assert(offsetof(SetupRecord, nTournamentLevel) == 84);
static_assert(offsetof(SetupRecord, nTournamentLevels) == 88);
static_assert(offsetof(SetupRecord, nGameId) == 92);
static_assert(offsetof(SetupRecord, arrSeeds) == 96);
static_assert(offsetof(SetupRecord, arrOptions) == 192);
static_assert(offsetof(SetupRecord, nReserved203) == 203);
