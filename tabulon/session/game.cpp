/*
 * Builds a session from the lobby's setup record, resets it for each new game and answers for its
 * sides, colours and scores. Creation is one fixed chain: the shared seeds are shuffled, they seed
 * the process's generator, the first side is chosen, and colours follow from that side. The mover
 * is held in m_nActiveSide, and the colour lookups depend on AssignColours having run for it. View
 * and interface are optional, so calls to them are guarded.
 */
#include "tabulon/session/game.h"

#include <bit>

#include "engine/random/random_mt.h"
#include "engine/setup/setup_record.h"
#include "tabulon/board/board_types.h"
#include "tabulon/clock/session_clock.h"
#include "tabulon/match/offer_desk.h"
#include "tabulon/record/bgf_record.h"
#include "tabulon/session/game_hosts.h"
#include "tabulon/session/interface_port.h"
#include "tabulon/session/lobby_port.h"

namespace {

bool IsBoardGameKind(uint32_t nKind) {
  switch (nKind) {
    case GAME_TYPE_CHESS:
    case GAME_TYPE_CHECKERS:
    case GAME_TYPE_HALMA:
    case GAME_TYPE_BACKGAMMON:
    case GAME_TYPE_GO:
    case GAME_TYPE_REVERSI:
    case GAME_TYPE_GOMOKU:
      return true;
    default:
      return false;
  }
}

}  // namespace

Game* Game::Instance() {
  static Game s_Instance;
  return &s_Instance;
}

// The clock is stopped before the game object goes, so the side to move is charged.
Game::~Game() {
  // The answer timers stop as well, because their lapses reach m_pOffers through GameHosts.
  StopLeadTimer();
  StopDoubleTimer();
  StopDrawTimer();
  // The board game can reach the view through GetMotions, so it is released while the view still
  // exists.
  m_pBoardGame.reset();
  m_pView.reset();
  m_pLastRecord.reset();
}

bool Game::IsNetMode() const { return m_pLobby && m_pLobby->IsNetMode(); }

// Refusals come before any member changes: the new game object stays in a local until the seeds
// and the first side are settled.
bool Game::CreateGame(const SetupRecord& setup) {
  if (setup.nFirstShooter > 1 || !IsBoardGameKind(setup.nGameKind)) return false;
  std::unique_ptr<BoardGame> pGame = CreateBoardGame(static_cast<int>(setup.nGameKind), *m_pHosts);
  if (!pGame) return false;
  m_nSeed = setup.nGameId;
  m_nFirstShooter = setup.nFirstShooter;
  m_arrSeeds.assign(std::begin(setup.arrSeeds), std::end(setup.arrSeeds));
  ShuffleSeeds(m_nSeed);
  RandomMT::Instance()->SeedFromList(m_arrSeeds.data(), m_arrSeeds.size());
  // Needs the generator freshly seeded and m_nFirstShooter set; for backgammon it uses up the
  // first draw.
  ChooseFirstSide(static_cast<int>(setup.nGameKind));
  m_pBoardGame = std::move(pGame);
  m_pBoardGame->SetHost(this);
  if (m_pViewFactory) m_pView = m_pViewFactory(m_pBoardGame->GetKind());
  m_bFunMoney = setup.bFunMoney;
  m_nStake = setup.nStake;
  m_nDoubleState = static_cast<int32_t>(setup.nDoubleState);
  m_nRating[0] = static_cast<int32_t>(setup.nSide0Rating);
  m_nRating[1] = static_cast<int32_t>(setup.nSide1Rating);
  if (setup.nTournamentLevels != 0) {
    m_nTournamentLevel = static_cast<int32_t>(setup.nTournamentLevel);
    m_nTournamentLevels = static_cast<int32_t>(setup.nTournamentLevels);
  }
  // Colours are assigned in here from m_nActiveSide, so the first side must already be chosen, and
  // the board is set up only once both sides are filled in.
  ReadSides(setup);
  m_pBoardGame->LoadDefaultSetup();
  return true;
}

// In backgammon both clients draw the same number but hold different first-shooter values, so they
// name the same player from opposite seats: an even draw gives side 0 where the value is 0 and
// side 1 where it is 1.
void Game::ChooseFirstSide(int nKind) {
  if (nKind == GAME_TYPE_BACKGAMMON) {
    m_nActiveSide = static_cast<int32_t>(
        (RandomMT::Instance()->Next() + static_cast<uint32_t>(m_nFirstShooter)) & 1);
  } else {
    m_nActiveSide = m_nFirstShooter;
  }
}

void Game::ReadSides(const SetupRecord& setup) {
  m_nSecondsPerGame = setup.nSecondsPerGame;
  for (PlayerInfo& player : m_arrPlayers) player.m_nTimeLeft = m_nSecondsPerGame;
  m_arrPlayers[0].m_strName = SetupRecord::GetName(setup.szSide0Name);
  m_arrPlayers[1].m_strName = SetupRecord::GetName(setup.szSide1Name);
  AssignColours(static_cast<int>(setup.nGameKind));
  // Watching makes both sides remote, which is what IsSpectator tests; network play makes only
  // side 1 remote, and other modes leave both local.
  m_arrPlayers[0].m_bRemote = setup.nMode == MODE_WATCHING;
  m_arrPlayers[1].m_bRemote = setup.nMode == MODE_NETWORK || setup.nMode == MODE_WATCHING;
  if (setup.nMode == MODE_WATCHING) m_strSpectatorName = SetupRecord::GetName(setup.szWatcherName);
}

// Both clients must derive the same list, so every step is fixed: an LCG stepped once per
// set bit of the seed gives x; x mod 10 passes of a swap shuffle keyed by the seeds
// themselves; x replaces the first seed.
void Game::ShuffleSeeds(uint32_t nSeed) {
  uint32_t x = nSeed;
  // Seed 1 has one set bit: (214013 + 2531011) >> 16 is 41, so x = 41 and one pass follows. Seed 0
  // leaves x at 0 and the order unchanged.
  for (int n = std::popcount(nSeed); n > 0; --n) x = ((x * 214013u + 2531011u) >> 16) & 0x7FFFu;
  const uint32_t nPasses = x % 10;
  for (uint32_t nPass = 0; nPass < nPasses; ++nPass) {
    for (size_t i = m_arrSeeds.size(); i-- > 1;) {
      // Takes the value now at i, after earlier swaps, so the passes must run in this exact order;
      // j lies in 0..i.
      const size_t j = m_arrSeeds[i] % (i + 1);
      if (j != i) std::swap(m_arrSeeds[i], m_arrSeeds[j]);
    }
  }
  // Done after the passes, so x never serves as a shuffle key.
  if (!m_arrSeeds.empty()) m_arrSeeds[0] = x;
}

// The side to move first plays white, except in go and reversi where it plays black.
void Game::AssignColours(int nKind) {
  const bool bFirstIsBlack = nKind == GAME_TYPE_GO || nKind == GAME_TYPE_REVERSI;
  const int nFirst = bFirstIsBlack ? COLOUR_BLACK : COLOUR_WHITE;
  GetPlayerInfo(m_nActiveSide).m_nColour = nFirst;
  GetPlayerInfo(m_nActiveSide == 0 ? 1 : 0).m_nColour = OtherColour(nFirst);
}

// Seeds, stake and active side are kept, and the started and game-over flags are not touched here.
void Game::StartGame() {
  m_pLastRecord.reset();
  m_bPromotionPending = false;
  m_nDrawState = OFFER_NONE;
  m_nPlyCount = 0;
  for (PlayerInfo& player : m_arrPlayers) {
    // Backgammon keeps its pip count in m_nScore, so the zeroing comes before the board is set up
    // again.
    player.m_nScore = 0;
    player.m_nTimeLeft = m_nSecondsPerGame;
    player.m_strCaptured.clear();
  }
  if (!m_pBoardGame) return;
  AssignColours(m_pBoardGame->GetKind());
  m_pBoardGame->Reset();
  m_pBoardGame->LoadDefaultSetup();
  if (m_pView) m_pView->ResetView();
}

// Only the first call acts. The flag is set before the clock starts because the clock can read it
// through HasGameStarted; a paused session leaves the clock unstarted here.
void Game::StartPlay() {
  if (m_bGameStarted) return;
  m_bGameStarted = true;
  if (m_pInterface) m_pInterface->StopSoundEvent(SOUND_EVENT_FLY_IN);
  if (!m_bGameOver && !IsPaused()) StartLeadTimer();
}

const std::string& Game::GetPlayerName() const {
  return IsSpectator() ? m_strSpectatorName : m_arrPlayers[0].m_strName;
}

void Game::GetRatings(int& nRating0, int& nRating1) const {
  nRating0 = m_nRating[0];
  nRating1 = m_nRating[1];
}

void Game::GetNextGameStake(int& nFunMoney, int& nStake) const {
  nFunMoney = m_bFunMoney;
  nStake = m_nStake;
}

void Game::GetTournamentLevels(int& nLevel, int& nLevels) const {
  nLevel = m_nTournamentLevel;
  nLevels = m_nTournamentLevels;
}

void Game::OpenWindowById(int nWindow) {
  // Recorded even without an interface, since AnswerPromotion accepts a letter only while this
  // flag is set.
  if (nWindow == WND_PROMOTION) m_bPromotionPending = true;
  if (m_pInterface) m_pInterface->OpenWindowById(nWindow);
}

void Game::AnswerPromotion(int nLetter) {
  if (!m_bPromotionPending || !m_pBoardGame || m_bGameOver) return;
  // Cleared before the clock is asked, so a second answer is ignored even if the clock refuses
  // this one.
  m_bPromotionPending = false;
  if (TryStopLeadTimer()) m_pBoardGame->EndTurn(nLetter);
}

void Game::UpdateSelectionMark() {
  if (m_pView) m_pView->UpdateSelectionMark();
}

// A colour no side plays (a side-less test) reads 0 and keeps nothing.
int Game::GetScore(int nColour) const {
  for (const PlayerInfo& player : m_arrPlayers) {
    if (player.m_nColour == nColour) return player.m_nScore;
  }
  return 0;
}

void Game::SetScore(int nColour, int nScore) {
  for (PlayerInfo& player : m_arrPlayers) {
    if (player.m_nColour == nColour) player.m_nScore = nScore;
  }
}
