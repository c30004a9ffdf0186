// A thousand games of each solitaire played at random as the card table lets a player play:
// every card stays in exactly one pile, every point comes from a rule of the game (checked
// against a small model of its point table), and every game ends, solved or by the time
// limit; the three games that cannot go on for ever reach a table with no move left.
// Sections: the player and its point model, random play, the end of the games that run
// out, the games.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "solvane/cards/card_fixture.h"
#include "solvane/cards/fourteen_game.h"
#include "solvane/cards/freecell_game.h"
#include "solvane/cards/get_eleven_game.h"
#include "solvane/cards/klondike_game.h"
#include "solvane/cards/spider_game.h"
#include "solvane/cards/triple_peaks_game.h"

namespace {

constexpr int NUM_GAMES = 1000;
constexpr int TIME_LIMIT_ACTIONS = 300;  // stands in for the session's time limit

std::unique_ptr<CardGame> MakeGame(uint32_t nKind, SoloHost& host) {
  switch (nKind) {
    case GAME_TYPE_FREECELL:
      return std::make_unique<FreeCellGame>(host);
    case GAME_TYPE_KLONDIKE:
      return std::make_unique<KlondikeGame>(host);
    case GAME_TYPE_SPIDER:
      return std::make_unique<SpiderGame>(host);
    case GAME_TYPE_TRIPLE_PEAKS:
      return std::make_unique<TriplePeaksGame>(host);
    case GAME_TYPE_FOURTEEN:
      return std::make_unique<FourteenGame>(host);
    default:
      return std::make_unique<GetElevenGame>(host);
  }
}

int32_t CountOf(const CardGame& game, int32_t nType) {
  int32_t n = 0;
  for (int32_t p = 0; p < game.GetPileCount(); ++p)
    if (game.GetPile(p)->m_nType == nType)
      n += static_cast<int32_t>(game.GetPile(p)->m_arrCards.size());
  return n;
}

// ---- the player and its point model --------------------------------------------------
// One action and the points the game's own table gives it, from what the table looked like.
class Player {
 public:
  Player(CardGame& game, FakeSoloHost& host) : m_Game(game), m_Host(host) {}

  // The table hands a drop to the game only over another pile.
  void Drag(Card* pCard, CardPile* pTarget) {
    // The pick-up test comes first because the last condition reads the card's pile. A random
    // target may well be the card's own pile, and then nothing happens.
    if (!CanPickUp(pCard) || !pTarget || pTarget == pCard->m_pPile) return;
    // Read before TryMove, since an accepted move changes the card's pile.
    const int32_t nSourceType = pCard->m_pPile->m_nType;
    const Before before = Look();
    // A refused drop must score nothing. DragPoints is not called for it, because that would
    // advance the streak or mark the card as shifted.
    if (!m_Game.TryMove(pCard, pTarget)) return Settle(before, 0);
    Settle(before, DragPoints(nSourceType, pTarget->m_nType, pCard->m_nId));
  }

  void Click(CardPile* pPile) {
    if (!pPile || pPile->IsCovered()) return;
    const Before before = Look();
    // Worked out before the click, because the points depend on what the click changes: a
    // face-down top card, an empty stock, a filled waste.
    const int32_t nPoints = ClickPoints(pPile);
    m_Game.OnPileClicked(pPile);
    Settle(before, nPoints);
  }

 private:
  // The score count marks where this action's entries begin; the foundation count shows how many
  // cards the action sent away.
  struct Before {
    size_t nScores;
    int32_t nOnFoundations;
  };
  Before Look() const { return {m_Host.m_arrScores.size(), CountOf(m_Game, PILE_FOUNDATION)}; }

  // The card table runs the rules' step after every action; Spider's runs and GetEleven's
  // sets score there.
  void Settle(const Before& before, int32_t nExpected) {
    // This must run before the foundations are counted again, or the cards it removes would be
    // missed.
    m_Game.AfterAction();
    const int32_t nGone = CountOf(m_Game, PILE_FOUNDATION) - before.nOnFoundations;
    // Whole runs only: 13 cards gone give 1000, 26 give 2000. GetEleven below pays a flat 100
    // however many cards the set had.
    if (m_Game.GetKind() == GAME_TYPE_SPIDER) nExpected += 1000 * (nGone / 13);
    if (m_Game.GetKind() == GAME_TYPE_GET_ELEVEN && nGone > 0) nExpected += 100;
    int32_t nScored = 0;
    for (size_t i = before.nScores; i < m_Host.m_arrScores.size(); ++i)
      nScored += m_Host.m_arrScores[i];
    // The entries are summed, so a score of 0 and no score at all count as the same. A failed
    // ASSERT leaves only this function, so the callers have to check for it themselves.
    ASSERT_EQ(nScored, nExpected) << m_Game.GetName();
  }

  // Call it once for each accepted move, since it also advances the model's own state.
  int32_t DragPoints(int32_t nFrom, int32_t nTo, int32_t nCardId) {
    // The insert runs only for a move between two piles of the same kind and succeeds once per
    // card. A card going from column to column earns 1 the first time and 0 later; for a carried
    // run only the card held counts.
    const bool bFirstShift = (nFrom == nTo && (nTo == PILE_TABLEAU || nTo == PILE_SPREAD)) &&
                             m_setShifted.insert(nCardId).second;
    switch (m_Game.GetKind()) {
      case GAME_TYPE_FREECELL:
        return nTo == PILE_FOUNDATION                      ? 100
               : bFirstShift                               ? 1
               : nTo == PILE_CELL && nFrom == PILE_TABLEAU ? -1
                                                           : 0;
      case GAME_TYPE_KLONDIKE:
        // Tested before the other cases so that leaving a foundation costs 150 wherever the card
        // goes, except onto another foundation.
        if (nFrom == PILE_FOUNDATION) return nTo == PILE_FOUNDATION ? 0 : -150;
        return nTo == PILE_FOUNDATION                       ? 100
               : nFrom == PILE_WASTE && nTo == PILE_TABLEAU ? 50
               : bFirstShift                                ? 1
                                                            : 0;
      case GAME_TYPE_SPIDER:
        return bFirstShift ? 1 : 0;
      case GAME_TYPE_TRIPLE_PEAKS:
        // Raised before it is used, so moves in a row earn 20, 40, 60 and so on until a stock
        // click sets the streak back to 0.
        return 20 * ++m_nStreak;
      case GAME_TYPE_FOURTEEN:
        return 100;
      default:
        return 0;
    }
  }

  // Like DragPoints this changes the model: it counts Klondike's redeals and ends the Triple Peaks
  // streak, so it must run exactly once per click.
  int32_t ClickPoints(const CardPile* pPile) {
    const bool bFaceDownTop = pPile->GetTop() && !pPile->GetTop()->m_bFaceUp;
    const bool bStock = pPile->m_nType == PILE_STOCK;
    switch (m_Game.GetKind()) {
      case GAME_TYPE_KLONDIKE:
        if (pPile->m_nType == PILE_TABLEAU) return bFaceDownTop ? 50 : 0;
        if (bStock && pPile->IsEmpty() && CountOf(m_Game, PILE_WASTE) > 0)
          return ++m_nRedeals > 3 ? -200 : 0;
        return 0;
      case GAME_TYPE_SPIDER:
        return pPile->m_nType == PILE_TABLEAU && bFaceDownTop ? 20 : 0;
      case GAME_TYPE_TRIPLE_PEAKS:
        // Clicking an empty stock costs nothing and leaves the streak running.
        if (!bStock || pPile->IsEmpty()) return 0;
        m_nStreak = 0;
        return -5;
      case GAME_TYPE_GET_ELEVEN:
        // The stock click costs a point only when the spread already holds a card, so a click with
        // an empty spread is free.
        return bStock && !pPile->IsEmpty() && CountOf(m_Game, PILE_SPREAD) > 0 ? -1 : 0;
      default:
        return 0;
    }
  }

  CardGame& m_Game;
  FakeSoloHost& m_Host;
  std::set<int32_t> m_setShifted;
  int32_t m_nStreak = 0;
  int32_t m_nRedeals = 0;
};

// Compares card pointers, not letters, because Spider has eight cards of each rank in one suit. A
// card in two piles fails the insert, and a lost card makes the final count too small.
void ExpectEveryCardInOnePile(const CardGame& game) {
  std::set<const Card*> setSeen;
  for (int32_t p = 0; p < game.GetPileCount(); ++p)
    for (const Card* pCard : game.GetPile(p)->m_arrCards) {
      ASSERT_TRUE(setSeen.insert(pCard).second) << pCard->GetLetters() << " lies twice";
      ASSERT_EQ(pCard->m_pPile, game.GetPile(p)) << pCard->GetLetters();
    }
  ASSERT_EQ(setSeen.size(), static_cast<size_t>(game.GetCardCount()));
}

// ---- random play -------------------------------------------------------------------------
Card* RandomPickable(const CardGame& game, uint32_t r) {
  std::vector<Card*> arrPickable;
  for (int32_t i = 0; i < game.GetCardCount(); ++i)
    if (CanPickUp(game.GetCard(i))) arrPickable.push_back(game.GetCard(i));
  return arrPickable.empty() ? nullptr : arrPickable[r % arrPickable.size()];
}

void PlayAtRandom(CardGame& game, FakeSoloHost& host, Player& player) {
  const bool bClicksOnly = game.GetKind() == GAME_TYPE_GET_ELEVEN;
  // Refused and ignored actions count too, so the loop ends after 300 rounds at the latest.
  for (int nAction = 0; nAction < TIME_LIMIT_ACTIONS && !game.CheckSolved(); ++nAction) {
    // One random number makes all the choices: the top four bits give 0 to 15, of which 0, 4, 8
    // and 12 mean a click, about one action in four; lower bits pick the pile and the card.
    const uint32_t r = host.NextRandom();
    CardPile* pPile = game.GetPile(static_cast<int32_t>((r >> 8) % game.GetPileCount()));
    if (bClicksOnly || (r >> 28) % 4 == 0)
      player.Click(pPile);
    else
      player.Drag(RandomPickable(game, r >> 12), pPile);
    // The player's assertions only leave their own function, so play is stopped here.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// ---- the end of the games that run out -----------------------------------------------------
// Plays one move that brings the game nearer its end; false when none is left.
bool PlayProgress(CardGame& game, Player& player) {
  CardPile* pStock = game.FindPile(PILE_STOCK);
  for (int32_t i = 0; i < game.GetCardCount(); ++i) {
    Card* pCard = game.GetCard(i);
    if (!CanPickUp(pCard)) continue;
    for (int32_t p = 0; p < game.GetPileCount(); ++p)
      if (game.GetPile(p) != pCard->m_pPile && game.CanDrop(pCard, game.GetPile(p))) {
        // Reported as progress without looking at the result; the caller's step limit catches a
        // game that never gets nearer its end.
        player.Drag(pCard, game.GetPile(p));
        return true;
      }
  }
  // The stock is used only when no card can be dropped anywhere, and the check for null covers
  // games that have none.
  if (pStock && !pStock->IsEmpty()) {
    player.Click(pStock);
    return true;
  }
  return false;
}

// The free cards of GetEleven whose ranks make 11 together, or none.
bool FindSet(const std::vector<Card*>& arrFree, size_t nFrom, int32_t nLeft,
             std::vector<Card*>& arrSet) {
  // Searches by trying and taking back. With free cards 6, 7, 4 and 11 wanted, it takes 6, skips
  // 7, takes 4, is left with 1, drops both, then takes 7 and 4. On failure arrSet is as it was
  // before the call.
  if (nLeft == 0) return true;
  for (size_t i = nFrom; i < arrFree.size(); ++i) {
    const int32_t nValue = arrFree[i]->GetRankValue(RANK_LETTERS);
    // The cards are in no order, so a smaller one may still follow.
    if (nValue > nLeft) continue;
    arrSet.push_back(arrFree[i]);
    // Going on from i + 1 keeps a card from being used twice.
    if (FindSet(arrFree, i + 1, nLeft - nValue, arrSet)) return true;
    arrSet.pop_back();
  }
  return false;
}

bool PlayElevenProgress(CardGame& game, Player& player) {
  std::vector<Card*> arrFree;
  for (int32_t p = 0; p < game.GetPileCount(); ++p) {
    CardPile* pPile = game.GetPile(p);
    Card* pTop = pPile->GetTop();
    if (!pTop || pPile->IsCovered() ||
        (pPile->m_nType != PILE_TABLEAU && pPile->m_nType != PILE_SPREAD))
      continue;
    if (pTop->m_bMarked) {
      player.Click(pPile);  // start from no marks; this may itself complete a set
      return true;
    }
    arrFree.push_back(pTop);
  }
  std::vector<Card*> arrSet;
  if (FindSet(arrFree, 0, 11, arrSet)) {
    // With no other marks on the table, the last of these clicks brings the total to 11.
    for (Card* pCard : arrSet) player.Click(pCard->m_pPile);
    return true;
  }
  CardPile* pStock = game.FindPile(PILE_STOCK);
  if (pStock->IsEmpty()) return false;
  player.Click(pStock);
  return true;
}

// ---- the games ---------------------------------------------------------------------------
int32_t ExpectedBonus(const CardGame& game, int32_t nShifted) {
  const int32_t nStock = CountOf(game, PILE_STOCK);
  switch (game.GetKind()) {
    case GAME_TYPE_TRIPLE_PEAKS:
      // Solved with 3 cards in the stock gives 530; unsolved with 4 cards still on the tableau
      // gives -200.
      return game.IsSolved() ? (nStock + 50) * 10 : -50 * CountOf(game, PILE_TABLEAU);
    case GAME_TYPE_FOURTEEN:
      return game.IsSolved() ? 500 : 0;
    case GAME_TYPE_GET_ELEVEN: {
      const int32_t nWaste = CountOf(game, PILE_SPREAD);
      // Each stock card costs 10, each spread card 5, and each other card not on a foundation 1.
      // An empty stock, 4 on the spread and 30 on foundations give -(0 + 20 + 18) = -38.
      return -(10 * nStock + 5 * nWaste + (52 - nStock - nWaste - CountOf(game, PILE_FOUNDATION)));
    }
    default:
      // A solved 52-card game with 12 shifted cards earns (200 - 12 + 52) * 10 = 2400.
      return game.IsSolved() ? (200 - nShifted + game.GetCardCount()) * 10 : 0;
  }
}

class SolitaireRandomPlay : public ::testing::TestWithParam<uint32_t> {};

TEST_P(SolitaireRandomPlay, EveryCardStaysInOnePileEveryPointFollowsTheRulesAndEveryGameEnds) {
  const bool bRunsOut = GetParam() == GAME_TYPE_TRIPLE_PEAKS || GetParam() == GAME_TYPE_FOURTEEN ||
                        GetParam() == GAME_TYPE_GET_ELEVEN;
  int32_t nSolved = 0;
  for (uint32_t nGame = 0; nGame < NUM_GAMES; ++nGame) {
    // Host and table are declared before the game, so they are destroyed after it.
    FakeSoloHost host;
    // Each game has its own repeatable start, so a failing game number can be played again. The
    // multiplier is odd, so no two game numbers share a state in 32-bit arithmetic.
    host.m_nState = nGame * 2654435761u + GetParam();
    RecordingTable table;
    std::unique_ptr<CardGame> pGame = MakeGame(GetParam(), host);
    pGame->SetTable(&table);
    pGame->NewGame();
    pGame->OpenTable();
    Player player(*pGame, host);
    ASSERT_NO_FATAL_FAILURE(PlayAtRandom(*pGame, host, player)) << "game " << nGame;
    if (bRunsOut && !pGame->CheckSolved()) {
      int nSteps = 0;
      auto Progress = [&] {
        return GetParam() == GAME_TYPE_GET_ELEVEN ? PlayElevenProgress(*pGame, player)
                                                  : PlayProgress(*pGame, player);
      };
      while (nSteps < 200 && !pGame->CheckSolved() && Progress()) ++nSteps;
      // The loop stops at 200 steps at the latest, so reaching that number means the game did not
      // run out.
      ASSERT_LT(nSteps, 200) << "game " << nGame << " still has moves";
    }
    ASSERT_NO_FATAL_FAILURE(ExpectEveryCardInOnePile(*pGame)) << "game " << nGame;
    nSolved += pGame->CheckSolved() ? 1 : 0;
    EXPECT_EQ(pGame->GetSolvingBonus(), ExpectedBonus(*pGame, pGame->GetShiftedCount()))
        << "game " << nGame;
  }
  if (GetParam() == GAME_TYPE_GET_ELEVEN) {
    // GetEleven ends by having no move left, never by counting as solved.
    EXPECT_EQ(nSolved, 0);
  }
  // Only written to the test report; how many random games get solved is not checked.
  RecordProperty("solved", nSolved);
}

INSTANTIATE_TEST_SUITE_P(Solitaires, SolitaireRandomPlay,
                         ::testing::Values(GAME_TYPE_FREECELL, GAME_TYPE_KLONDIKE, GAME_TYPE_SPIDER,
                                           GAME_TYPE_TRIPLE_PEAKS, GAME_TYPE_FOURTEEN,
                                           GAME_TYPE_GET_ELEVEN),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
