#pragma once
// The action client's session: owns the one game object, the player's record and the time
// limit of the whole game, ends the game once and reports the result to the lobby.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "arcadion/action/action_game.h"
#include "engine/session_core/session_core.h"

// Makes the game object for a game kind; null for a kind the client does not play.
using ActionGameFactory = std::function<std::unique_ptr<ActionGame>(uint32_t nKind)>;

class Game : public SessionCore {
 public:
  // The program installs its services before the first Instance call.
  static void Install(const SessionServices& services, ActionGameFactory fnFactory);
  static Game* Instance();

  Game(const SessionServices& services, ActionGameFactory fnFactory);
  ~Game() override;

  void CreateGame(const SessionSetup& setup);
  void StartPlay();
  void GameOver(uint32_t nReason, int32_t nValue, bool bNetMessage,
                const uint32_t* pExtra) override;
  const char* GetGameTitle();
  ActionGame* GetGame() const { return m_pGame.get(); }
  uint32_t GetGameOverReason();
  // Without a game object (an unsupported kind) the setup record's kind.
  uint32_t GetGameKind() const;
  void ForwardKeyMessage();

 private:
  std::unique_ptr<ActionGame> m_pGame;
  ActionGameFactory m_fnFactory;
  uint32_t m_nSetupKind = 0;
  char m_szTitle[256] = {};
};
