// The vocabulary of the lobby link, shared by the client's NetPlay and the substitute
// lobby in tools/lobby: command ids (WM_COPYDATA's dwData), the acknowledgement value,
// link states and the names of the session's window class and setup mapping.
#pragma once

#include <cstddef>
#include <cstdint>

// The reply to every WM_COPYDATA and to the WM_NULL ping (whose wParam carries the same
// value). A 16-bit value that no default window procedure returns (they answer 0), so an
// answer from a window that is not a lobby endpoint never counts as delivered.
inline constexpr uint32_t NET_REPLY_OK = 0x4C4B;

enum NETID : uint32_t {
  NETID_EXIT_CODE = 0,
  NETID_LOBBY_STATE = 2,
  NETID_NEXT_GAME = 3,
  NETID_NEW_GAME = 4,
  NETID_TOURNAMENT_END = 5,
  NETID_AD_STATS = 6,
  NETID_MAX_INTERNAL = 128,  // ids from here up are game commands, network mode only
  NETID_GAME_DATA = 134,
  NETID_CHAT = 136,
  NETID_GAME_RESULT = 138,
  NETID_DOUBLE_STATE = 142,
  NETID_DRAW_STATE = 143,
};

// NETID_LOBBY_STATE values.
inline constexpr uint32_t LOBBY_STATE_LOST_SIDE0 = 1;
inline constexpr uint32_t LOBBY_STATE_LOST_SIDE1 = 2;
inline constexpr uint32_t LOBBY_STATE_RESTORED = 7;
inline constexpr uint32_t LOBBY_STATE_SESSION_END = 0xFFFFFFFF;

enum LinkState : int32_t {
  LINK_NONE = 0,
  LINK_UP = 1,
  LINK_RESTORING = 2,
  LINK_ENDED_BY_LOBBY = 3,
  LINK_SEND_FAILED = 4,
};

inline constexpr char RECEIVER_CLASS_PREFIX[] = "QUORVEL_RECEIVER_WINDOW_";
inline constexpr char SETUP_MAPPING_PREFIX[] = "QUORVEL_SHARED_MEMFILE_INITIAL_DATA_";

// The session key as 8-bit text, NUL included, fits in this many bytes.
inline constexpr size_t MAX_SESSION_KEY_BYTES = 256;
// Longest names the system takes: window class names hold 256 characters with the NUL,
// kernel object names MAX_PATH (260). A key that makes a longer name cannot name a lobby.
inline constexpr size_t MAX_CLASS_NAME_CHARS = 255;
inline constexpr size_t MAX_MAPPING_NAME_CHARS = 259;

inline constexpr int NET_SEND_TRIES = 5;
inline constexpr unsigned NET_SEND_TIMEOUT_MS = 5000;
