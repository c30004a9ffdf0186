#pragma once

// The session of the board-games client: one object per process (Game::Instance) that owns
// the game object and its view, knows the two sides of the table (side 0 is this client's
// seat), the colours, stake, clock seconds and tournament data handed over by the lobby,
// and the shared seeds from which both clients derive the same first side.
//
// Sources by topic:
//   game.cpp          creation from the setup record, seeds, colours, game starts, accessors
//   game_factory.cpp  the game object for a game kind
//   game_turn.cpp     the end of a turn, the host side of the game object
//   game_clock.cpp    the turn clock and the answer timers, pausing
//   game_offers.cpp   offers and answers of a double and a draw
//   game_over.cpp     game over, the lobby's notices, next game, new game, tournament end
//   game_hosts.h      what the clock and the offers see of the session
//   game_record.cpp   game-state records: sending, receiving, loading

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tabulon/board/board_game.h"
#include "tabulon/board/board_game_host.h"
#include "tabulon/record/player_info.h"
#include "tabulon/session/game_view.h"
#include "tabulon/session/session_types.h"

struct SetupRecord;
class BgfRecord;
struct NewGameCommand;
class ExpiryRelay;
class GameHosts;
class OfferDesk;
class SessionClock;
class TickClock;
class TimerQueuePort;
class LobbyPort;
class InterfacePort;
class BackgammonHost;

// The game object for a kind, or none for a kind this client does not play. Backgammon
// reaches the session through its own port as well.
std::unique_ptr<BoardGame> CreateBoardGame(int nKind, BackgammonHost& backgammonHost);

class Game : public BoardGameHost {
 public:
  static Game* Instance();

  // The program uses Instance(); tests build sessions of their own (two back to back).
  Game();
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Ports, installed before CreateGame; each may stay unset (offline tests).
  void SetLobby(LobbyPort* pLobby) { m_pLobby = pLobby; }
  void SetInterface(InterfacePort* pInterface) { m_pInterface = pInterface; }
  void SetViewFactory(GameViewFactory pFactory) { m_pViewFactory = pFactory; }
  // The timer queue and tick count of the clocks, and the relay whose CarryOut the frame
  // calls; installed before CreateGame and alive as long as the session. Without them every
  // clock runs without a limit.
  void SetTimers(TimerQueuePort& queue, TickClock& ticks, ExpiryRelay& relay);

  // False, with nothing created, for a game kind this client does not play or a first-mover
  // byte other than 0 or 1: start-up then ends with an error code.
  bool CreateGame(const SetupRecord& setup);
  void StartGame();
  void StartPlay();
  void ShuffleSeeds(uint32_t nSeed);
  void SetSeeds(std::span<const uint32_t> seeds) { m_arrSeeds.assign(seeds.begin(), seeds.end()); }
  void AssignColours(int nKind);

  // Turn and game end (game_turn.cpp).
  void OnTurnEnd(int nResult, int nColour) override;
  void ResetTurnUi();
  // The view's motions have all ended: a remote side's move loads its record, a local one
  // closes the turn.
  void OnMotionsEnded();

  // Turn clock (game_clock.cpp).
  void StartLeadTimer();
  void StopLeadTimer();
  bool TryStopLeadTimer() override;
  void StopClock();
  void StopDoubleTimer();
  void StopDrawTimer();
  void SetPaused(bool bPaused);
  void Pause(uint32_t dwBit);
  void Resume();
  bool IsPaused() const;

  // Offers and answers (game_offers.cpp): 1 sent, -1 not allowed or not sent, 0 too late.
  int OfferDouble();
  int OfferDraw();
  int AnswerDouble();
  int AnswerDraw(bool bAccept);
  int RefuseDouble();
  // Lobby commands, their values already decoded to this client's seat.
  void OnDoubleState(int32_t nState);
  void OnDrawState(int32_t nState);

  // Game over and the lobby's game commands (game_over.cpp). A second local end of a game
  // that is over is ignored; the lobby's notice still counts. pTail: the three last words of
  // the lobby's result (next-game offer, its stake, its doubling state), or none.
  void GameOver(int nReason, int nWinner, bool bNetMessage, const uint32_t* pTail);
  void GameOverFromNet(int nReason, int nWinner, const uint32_t* pTail);
  void OnNextGame(uint32_t nValue);
  // The lobby link has checked the body's size; a first mover other than 0 or 1 is refused.
  void OnNewGame(const NewGameCommand& body);
  // An empty text shows "Tournament finished.".
  void OnTournamentFinished(const std::string& strText);

  // Game-state records (game_record.cpp).
  void OnMoveRecord(const std::vector<uint8_t>& bytes);
  bool ApplyRecordPosition();
  std::string BuildResultText(bool bGameOver, int nWinner) const;
  void SendRecord(const std::string& strResult);

  // A pawn promotion waits for the player's choice (the game asked for the promotion
  // window); the choice, a piece letter, closes the turn when the mover's clock allows it.
  bool IsPromotionPending() const { return m_bPromotionPending; }
  void AnswerPromotion(int nLetter);

  // Accessors.
  BoardGame* GetBoardGame() const { return m_pBoardGame.get(); }
  GameView* GetView() const { return m_pView.get(); }
  int GetGameKind() const { return m_pBoardGame ? m_pBoardGame->GetKind() : -1; }
  const PlayerInfo& GetPlayerInfo(int nSide) const { return m_arrPlayers[nSide == 0 ? 0 : 1]; }
  PlayerInfo& GetPlayerInfo(int nSide) { return m_arrPlayers[nSide == 0 ? 0 : 1]; }
  const PlayerInfo& GetCurrentPlayer() const { return GetPlayerInfo(m_nActiveSide); }
  const PlayerInfo& GetOtherPlayer() const { return GetPlayerInfo(m_nActiveSide == 0 ? 1 : 0); }
  int GetActiveSide() const { return m_nActiveSide; }
  int GetFirstShooter() const { return m_nFirstShooter; }
  int GetPlyCount() const override { return m_nPlyCount; }
  bool IsCurrentPlayerLocal() const { return !GetCurrentPlayer().m_bRemote; }
  bool IsSpectator() const { return m_arrPlayers[0].m_bRemote && m_arrPlayers[1].m_bRemote; }
  bool IsTournament() const { return m_nTournamentLevels > 0; }
  bool IsGameOver() const { return m_bGameOver; }
  bool IsGameStarted() const { return m_bGameStarted; }
  const std::string& GetPlayerName() const;
  void GetRatings(int& nRating0, int& nRating1) const;
  uint32_t GetSeed() const { return m_nSeed; }
  const std::vector<uint32_t>& GetSeeds() const { return m_arrSeeds; }
  int GetGameOverReason() const { return m_nGameOverReason; }
  int GetWinner() const { return m_nWinner; }
  const std::string& GetTournamentText() const { return m_strTournamentText; }
  int GetCurrentTimeLeft() const { return GetCurrentPlayer().m_nTimeLeft; }
  int GetTimerState() const;
  void GetNextGameStake(int& nFunMoney, int& nStake) const;
  void GetTournamentLevels(int& nLevel, int& nLevels) const;
  int GetSecondsPerGame() const { return m_nSecondsPerGame; }
  bool IsDoublingAllowed() const { return m_nDoubleState == OFFER_ALLOWED; }
  bool IsDrawAllowed() const { return m_nDrawState == OFFER_ALLOWED; }
  int GetDoubleState() const { return m_nDoubleState; }
  int GetDrawState() const { return m_nDrawState; }

  // The host side of the game object.
  int GetMoverColour() const override { return GetCurrentPlayer().m_nColour; }
  void OpenWindowById(int nWindow) override;
  TokenMotions* GetMotions() override { return m_pView ? m_pView->GetMotions() : nullptr; }
  void UpdateSelectionMark() override;
  int GetScore(int nColour) const override;
  void SetScore(int nColour, int nScore) override;

 private:
  friend class GameHosts;
  void BuildClock(TimerQueuePort& queue, TickClock& ticks, ExpiryRelay& relay);
  void BeginNextGame();
  bool IsNetMode() const;
  void ChooseFirstSide(int nKind);
  void ReadSides(const SetupRecord& setup);
  void SetSideFromColour(int nColour);

  std::unique_ptr<BoardGame> m_pBoardGame;
  std::unique_ptr<GameView> m_pView;
  PlayerInfo m_arrPlayers[2];
  int32_t m_nFirstShooter = 0;
  int32_t m_nActiveSide = 0;
  std::unique_ptr<BgfRecord> m_pLastRecord;
  int32_t m_nPlyCount = 0;
  bool m_bGameStarted = false;
  bool m_bGameOver = false;
  bool m_bPromotionPending = false;
  int32_t m_nGameOverReason = GAME_OVER_TERMINATED;
  int32_t m_nWinner = WINNER_NONE;
  int32_t m_nCounterGameOver = 0;
  std::string m_strTournamentText;
  std::vector<uint32_t> m_arrSeeds;
  int32_t m_bFunMoney = 0;
  int32_t m_nStake = 0;
  int32_t m_nDoubleState = OFFER_NONE;
  std::string m_strSpectatorName;
  int32_t m_nRating[2] = {0, 0};
  uint32_t m_nSeed = 0;
  int32_t m_nSecondsPerGame = 0;
  int32_t m_nDrawState = OFFER_NONE;
  int32_t m_nTournamentLevel = -1;
  int32_t m_nTournamentLevels = 0;
  // The turn clock (m_hTimerLead and its word, the start ticks, m_dwPauseBits, m_bPaused),
  // the answer timers and the offers, each with its view of the session.
  std::unique_ptr<GameHosts> m_pHosts;
  std::unique_ptr<SessionClock> m_pClock;
  std::unique_ptr<OfferDesk> m_pOffers;

  LobbyPort* m_pLobby = nullptr;
  InterfacePort* m_pInterface = nullptr;
  GameViewFactory m_pViewFactory = nullptr;
};
