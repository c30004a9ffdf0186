#pragma once
#include <cstdint>

// One word for the doubling offer and one for the draw offer. On the wire both travel
// seat-coded: an offer sent as OFFER_SENT arrives at the opponent as OFFER_RECEIVED, while
// OFFER_REFUSED and OFFER_ACCEPTED arrive unchanged.
enum OfferState : int32_t {
  OFFER_NONE = 0,  // no offer possible (a game without doubling; not this side's turn)
  OFFER_ALLOWED = 1,
  OFFER_SENT = 16,
  OFFER_RECEIVED = 17,
  OFFER_REFUSED = 255,
  OFFER_ACCEPTED = -1,
};

// Why a game ended (m_nGameOverReason).
enum GameOverReason : int32_t {
  GAME_OVER_FINISHED = 0,
  GAME_OVER_RESIGNED = 1,
  GAME_OVER_TIMEOUT = 2,
  GAME_OVER_DISCONNECTED = 3,
  GAME_OVER_TERMINATED = 7,
};

constexpr int32_t WINNER_NONE = -1;
constexpr int32_t WINNER_DRAW = 255;
