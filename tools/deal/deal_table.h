#pragma once
// A solitaire's deal and play as text, for tests and for players' reports: the deal that
// a game kind and the setup record's 24 seeds give, and a list of moves replayed through
// the game's own rules as the card table hands them to it.
//
// Piles are named by an upper-case letter for their type and their number among the piles
// of that type: S stock, W waste, T column or position, F foundation, C free cell, R Triple
// Peaks' waste, P spread pile (Fourteen's cells, GetEleven's waste). Cards are their suit
// and rank letters ("hA", "s0" for the ten of spades); a face-down card is written "#hA".
//
// A move is a click on a pile ("S", "T3") or a drag ("T3>F0"). The dragged card is a pile's
// top card ("T3"), the card n places from the top with the cards above it ("T3*3"), or a
// card named by its letters when the deck holds only one of it ("hA"). A target without a
// number ("F", "C") is the first pile of that type that takes the card.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/setup/setup_record.h"
#include "solvane/cards/card_game.h"

using DealSeeds = std::array<uint32_t, SETUP_NUM_SEEDS>;

// The game kind of a number or a name ("freecell", "spider" ...); none for other values.
std::optional<uint32_t> ParseSolitaireKind(const std::string& strText);
// The 24 seeds the substitute lobby sends with a game id.
DealSeeds SeedsFromGameId(uint32_t nGameId);

std::string PileName(const CardGame& game, const CardPile* pPile);
std::string TableText(const CardGame& game);

// A game dealt from seeds as the client deals it, opened as the card table opens it, with
// the score its moves earn.
class DealTable : public SoloHost {
 public:
  // Null when the kind is not a solitaire.
  static std::unique_ptr<DealTable> Deal(uint32_t nKind, const DealSeeds& seeds);

  // Plays one move; false with a reason when the text is not a move or the table or the
  // rules refuse it (nothing changes then).
  bool Play(const std::string& strMove, std::string& strError);
  std::string ResultText();

  CardGame& GetGame() const { return *m_pGame; }
  int32_t GetScore() const { return m_nScore; }

  uint32_t GetTime() override { return 0; }
  uint32_t NextRandom() override;
  void AddScore(int32_t nPoints) override { m_nScore += nPoints; }
  // The solitaires end through the session's solved check, which the replay does itself;
  // there is no window or camera to drive.
  void GameOver(uint32_t, int32_t, bool, const uint32_t*) override {}
  void ShowWindow(int32_t, bool) override {}
  void PlayCameraPath(int32_t) override {}

 private:
  DealTable() = default;
  CardPile* FindNamedPile(const std::string& strName) const;
  Card* FindSourceCard(const std::string& strSource, std::string& strError) const;
  CardPile* FindTarget(const std::string& strTarget, Card* pCard) const;
  bool Drag(const std::string& strSource, const std::string& strTarget, std::string& strError);
  bool Click(const std::string& strPile, std::string& strError);

  std::unique_ptr<CardGame> m_pGame;
  int32_t m_nScore = 0;
};
