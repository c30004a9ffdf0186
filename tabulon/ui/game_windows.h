// Tabulon's modal game windows (the resign and settings windows are the interface's own):
// the exit question, the results, the menus with their enabling rules, the answers to the
// opponent's offers with their countdowns, the waiting notices, the tournament windows and
// the pawn-promotion choice.
//
// Sources: game_windows.cpp (exit, results, notices, promotion), menu_windows.cpp (menus
// and offer answers), wait_windows.cpp (waiting notices, round finished).
#pragma once

#include <string>

#include "engine/vecmath/vec_math.h"
#include "interface/frame/ui_pane_framed.h"
#include "tabulon/ui/result_texts.h"

class Game;
class UiLobby;
class UiPlatform;
class UIElement;
class RenderMeshItem;
class RenderResource;

struct WindowContext {
  Game& game;
  UiLobby& lobby;
  UiPlatform& platform;
};

// The facts of the result text as the session and the lobby link hold them now.
ResultFacts ReadResultFacts(const WindowContext& context);
// The player can act: network mode, this client plays the side to move, the board is still.
bool CanPlayerAct(const WindowContext& context);

class GuiWindowExit : public UIPaneFramed {
 public:
  explicit GuiWindowExit(const WindowContext& context) : m_context(context) {}
  bool Create() override;
  void Update() override;

 private:
  WindowContext m_context;
};

class GuiWindowGameOver : public UIPaneFramed {
 public:
  explicit GuiWindowGameOver(const WindowContext& context) : m_context(context) {}
  bool Create() override;
  void Update() override;
  std::string BuildResultText() const { return ::BuildResultText(ReadResultFacts(m_context)); }

 protected:
  WindowContext m_context;
};

class GuiWindowNextGame : public GuiWindowGameOver {
 public:
  using GuiWindowGameOver::GuiWindowGameOver;
  bool Create() override;
  void Update() override;
};

// A notice with one "Close" button: the refused next game and the tournament's end.
class GuiWindowNotice : public UIPaneFramed {
 public:
  GuiWindowNotice(const WindowContext& context, int32_t nId) : m_context(context), m_nId(nId) {}
  bool Create() override;
  void Update() override;

 private:
  WindowContext m_context;
  int32_t m_nId;
};

class GuiWindowPromotion : public UIPaneFramed {
 public:
  bool Create() override;
};

// The main menu, the double-the-stakes menu and the offer-a-draw menu.
class GuiWindowMenu : public UIPaneFramed {
 public:
  GuiWindowMenu(const WindowContext& context, int32_t nId) : m_context(context), m_nId(nId) {}
  bool Create() override;
  void Update() override;

 private:
  WindowContext m_context;
  int32_t m_nId;
};

// The answer to the opponent's double or draw, with a countdown while the offer waits.
class GuiWindowOfferAnswer : public UIPaneFramed {
 public:
  GuiWindowOfferAnswer(const WindowContext& context, bool bDouble);
  bool Create() override;
  void Update() override;

  UIElement* m_pItemInfo = nullptr;

 private:
  WindowContext m_context;
  bool m_bDouble;
  bool m_bWatchRunning = false;
  double m_fWatchStart = 0;
};

// The notices that wait for the opponent or the network, their text pulsing.
class GuiWindowWaiting : public UIPaneFramed {
 public:
  explicit GuiWindowWaiting(int32_t nId);
  bool Create() override;
  void Update() override { UpdateWaitAnimation(); }

 private:
  int32_t m_nId;
};

// Waits for the tournament's results with the cup turning above the board.
class GuiWindowRoundFinished : public UIPaneFramed {
 public:
  explicit GuiWindowRoundFinished(const WindowContext& context);
  bool Create() override;
  void Update() override;

  RenderMeshItem* m_pItemCup = nullptr;
  RenderMeshItem* m_pItemShadow = nullptr;
  // Kept for the whole run: the cup keeps its angle when shown again.
  float m_fYaw = 0;

 private:
  RenderMeshItem* MakeCupItem(RenderResource* pMesh, const char* szTechnique);
  WindowContext m_context;
};

// The cup's shadow: the D3DX shadow matrix that flattens points onto the plane through
// (0, 1200, 0) facing up, away from the light (50, 3000, -1000, 0.1).
Mat4 CupShadowMatrix();
