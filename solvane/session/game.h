#pragma once
// The card client's session: owns the game object and its view, runs the time limit, adds
// the time and solving bonuses at game over and reports the total to the lobby.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/session_core/session_core.h"
#include "solvane/solo/solo_game.h"

struct SoloPair {
  std::unique_ptr<SoloGame> pGame;
  std::unique_ptr<SoloRenderer> pRenderer;
};

// Makes the game object and its view for a game kind; both null for a kind the client does
// not play.
using SoloGameFactory = std::function<SoloPair(uint32_t nKind, SoloHost& host)>;
// The process-wide seeded generator that every rule draws from.
using SoloRandom = std::function<uint32_t()>;

class Game : public SessionCore, public SoloHost {
 public:
  static void Install(const SessionServices& services, SoloGameFactory fnFactory,
                      SoloRandom fnRandom);
  static Game* Instance();

  Game(const SessionServices& services, SoloGameFactory fnFactory, SoloRandom fnRandom);
  ~Game() override;

  void CreateGame(const SessionSetup& setup);
  void StartPlay();
  void GameOver(uint32_t nReason, int32_t nValue, bool bNetMessage,
                const uint32_t* pExtra) override;
  void ComputeBonuses();

  // SoloHost: what the games ask of the session.
  uint32_t GetTime() override { return m_Services.pClock->Milliseconds(); }
  uint32_t NextRandom() override { return m_fnRandom ? m_fnRandom() : 0; }
  void AddScore(int32_t nPoints) override { SessionCore::AddScore(nPoints); }
  void ShowWindow(int32_t nWindowId, bool bShow) override {
    m_Services.pUi->ShowWindow(nWindowId, bShow);
  }
  void PlayCameraPath(int32_t nMode) override {
    if (m_fnPlayCameraPath) m_fnPlayCameraPath(nMode);
  }
  // The camera's path player, which the program sets once it has one.
  void SetCameraPathPlayer(std::function<void(int32_t)> fnPlay) {
    m_fnPlayCameraPath = std::move(fnPlay);
  }
  // The player leaves while a network game runs: it ends as resigned at once, since no
  // key press will come to close a revealed Sapper board.
  void ResignAtShutdown();

  SoloGame* GetGame() const { return m_pGame.get(); }
  SoloRenderer* GetRenderer() const { return m_pRenderer.get(); }
  const char* GetGameTitle();
  uint32_t GetGameKind() const { return m_pGame ? m_pGame->GetKind() : m_nSetupKind; }
  uint32_t GetGameOverReason() const { return m_nGameOverReason; }
  int32_t GetTotal() const { return m_nTotal; }
  void GetPlayModeAndStake(uint32_t& nPlayMode, uint32_t& nNextStake) const;
  void ShowHint();

 private:
  int32_t ComputeTimeBonus(int32_t nScore, int32_t nElapsed) const;
  bool ShowSapperEndFirst(uint32_t nReason, bool bNetMessage);

  std::unique_ptr<SoloRenderer> m_pRenderer;
  std::unique_ptr<SoloGame> m_pGame;
  int32_t m_nTotal = 0;
  SoloGameFactory m_fnFactory;
  SoloRandom m_fnRandom;
  std::function<void(int32_t)> m_fnPlayCameraPath;
  bool m_bSapperEndShown = false;  // the first call of a two-phase Sapper end came
  bool m_bInSapperEnd = false;     // the renderer's step inside that first call runs
  bool m_bShuttingDown = false;
  uint32_t m_nSetupKind = 0;
  char m_szTitle[256] = {};
};

// The game objects of the card client by kind.
SoloPair MakeSoloGame(uint32_t nKind, SoloHost& host);
// The process-wide RandomMT, which start-up seeds from the setup record's 24 seeds before
// the game is made, so that a deal follows from the seeds the lobby sends.
SoloRandom RandomMtSource();
