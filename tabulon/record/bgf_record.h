#pragma once

// The game-state record that carries every move between the two clients of a network
// game (the body of the lobby's game-data command): "BGF1.0" followed, with no separators
// and no terminating NUL, by one "[Key 'value']" item per non-empty field in field order,
// e.g. BGF1.0[PlyCount '12'][ActiveColor '1'][Fen '...'][TurnAction 'P13-29'][GameResult '*'].
//
// The text comes from the peer: a record without the header is refused, a missing blank
// or quote ends the parse, and numbers are read with a checked conversion.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tabulon/board/board_types.h"
#include "tabulon/record/player_info.h"

class BoardGame;

enum BgfField : int {
  BGF_PLY_COUNT,
  BGF_ACTIVE_COLOR,
  BGF_WHITE_SCORE,
  BGF_BLACK_SCORE,
  BGF_WHITE_TIME_REMAIN,
  BGF_BLACK_TIME_REMAIN,
  BGF_WHITE_CAPTURED,
  BGF_BLACK_CAPTURED,
  BGF_FEN_SETUP,  // never filled
  BGF_FEN,
  BGF_MOVE_TEXT,  // never filled
  BGF_TURN_ACTION,
  BGF_GAME_RESULT,
  NUM_BGF_FIELDS,
};

class BgfRecord {
 public:
  BgfRecord();

  void SetInt(int nField, int32_t nValue);
  void SetString(int nField, const std::string& strValue);
  // False (and 0) when the value is empty or not a decimal number that fits.
  bool GetInt(int nField, int32_t& nValue) const;
  bool GetString(int nField, std::string& strValue) const;

  // Fills the fields from the session and the game, and writes the text form into bytes.
  void Fill(std::vector<uint8_t>& bytes, const PlayerInfo (&arrPlayers)[2], const BoardGame& game,
            int nActiveSide, int nPlyCount, const std::string& strResult);
  std::vector<uint8_t> Write() const;
  // Sets every known key found in the bytes; false (and nothing set) without the header.
  bool Parse(const uint8_t* pData, size_t nSize);
  bool Parse(const std::vector<uint8_t>& bytes) { return Parse(bytes.data(), bytes.size()); }

  // The white side is the player record of colour 2 (the first when both are), black of 1.
  static int WhiteSide(const PlayerInfo (&arrPlayers)[2]) {
    return arrPlayers[0].m_nColour == COLOUR_WHITE ? 0 : 1;
  }
  static int BlackSide(const PlayerInfo (&arrPlayers)[2]) {
    return arrPlayers[0].m_nColour == COLOUR_BLACK ? 0 : 1;
  }

 private:
  int FindKey(const std::string& strKey) const;

  std::string m_strHeader;
  std::array<std::pair<std::string, std::string>, NUM_BGF_FIELDS> m_arrFields;
};
