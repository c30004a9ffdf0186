// Tabulon's playing-screen interface: the hub between the player and the session. It
// makes the panes and control buttons of the mode, the game windows in use, drains the
// interface's event queue once per frame and turns each event into an action: opening a
// window, a window button's command (ProcessControlNotify), a control button's command
// (ProcessCommand), a chat line sent or shown. It is the only place where a button
// reaches the session, the lobby link, the settings and the render window.
//
// Sources: user_interface.cpp (building, panes, windows, the frame), ui_dispatch.cpp (the
// two command tables, applying the settings), ui_chat.cpp (sending and showing chat lines).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ui_ids.h"
#include "interface/panes/gui_window_settings.h"
#include "interface/panes/pane_host.h"
#include "interface/panes/pane_text.h"
#include "interface/panes/window_buttons.h"
#include "tabulon/session/interface_port.h"
#include "tabulon/ui/game_windows.h"

class Game;
class GameProperty;
class IndicatorPane;
class UiLobby;
class UiPlatform;
struct UIEvent;

class UserInterface final : public InterfacePort, private PaneHost, private PaneTextHost {
 public:
  UserInterface(Game& game, UiLobby& lobby, UiPlatform& platform, GameProperty& properties);
  ~UserInterface() override;

  // Once, after the room scene: the show-panes flag is start option byte 4.
  void Init(bool bShowPanes);
  void Update();
  void Release();

  // Panes (nothing for an id out of range, an empty slot or before the tree exists).
  void SetIndicatorPane(int32_t nId, std::unique_ptr<IndicatorPane> pPane);
  IndicatorPane* GetIndicatorPane(int32_t nId) const;
  void UpdateIndicatorPane(int nId) override;
  void PopupIndicatorPane(int nId, int nParam) override;
  void ShowIndicatorPane(int32_t nId, bool bShow);
  bool IsVisibleIndicatorPane(int32_t nId) const;

  // Windows (only those in use for this game can be found).
  UIPaneFramed* FindWindow(int32_t nId) const;
  void ShowWindowObject(UIPaneFramed* pWindow, bool bShow);
  void ShowWindow(int nId, bool bShow) override;
  void UpdateWindow(int nId) override;
  void OpenWindow(UIPaneFramed* pWindow);
  void OpenWindowById(int nId) override;
  const std::vector<UIPaneFramed*>& GetWindows() const { return m_arrWindows; }

  // The rest of the session's port.
  void QueueEvent(int nKind, int nCode) override;
  void StopSoundEvent(int nEvent) override;
  void HideModalWindows() override;
  void BringToForeground() override;
  void StopFireworks() override;

  // Chat: receivers of the lines, newest first.
  using ChatPrint = std::function<void(const std::string&)>;
  void AddChatListener(const void* pTarget, ChatPrint fnPrint);
  void RemoveChatListeners(const void* pTarget);
  void SendChatText(const std::string& strText);
  void PrintChatLine(const std::string& strText);
  // True when a line may go out; unset, every line may.
  void SetChatFilter(std::function<bool(const std::string&)> fnAccept) {
    m_fnChatFilter = std::move(fnAccept);
  }

  bool ProcessControlNotify(int32_t nCode, int32_t nParam);
  bool ProcessCommand(int32_t nCode);
  bool IsShowPanes() const override { return m_bShowPanes; }

  int32_t m_nChatRefusals = 0;
  uint32_t m_dwChatBlockTick = 0;
  // A block that starts while the tick count reads 0 is still a block.
  bool m_bChatBlocked = false;

 private:
  struct ChatListener {
    const void* pTarget;
    ChatPrint fnPrint;
  };

  void CreatePanes();
  void CreateChatPanes();
  void BuildWindowList();
  void HandleEvent(const UIEvent& event);
  void CloseWindowById(int32_t nId);
  void CloseAll();
  void HideWindowById(int32_t nId);
  void ApplySettings();
  void ToggleChatMinimized();
  void ToggleSmileyPanel();
  bool IsWatching() const;

  // What the shared panes ask (PaneHost) and the text pane (PaneTextHost).
  bool IsNetMode() const override;
  bool IsTournament() const override;
  bool IsSpectator() const override;
  int32_t GetGameKind() const override;
  bool IsGameOver() const override;
  bool IsCurrentPlayerLocal() const override;
  int32_t GetTimerState() const override;
  int32_t GetCurrentTimeLeft() const override;
  void GetNextGameStake(int32_t& nFunMoney, int32_t& nStake) const override;
  int32_t GetDoubleState() const override;
  uint32_t GetSeed() const override;
  bool IsClientButtonEnabled(int32_t nId) const override;
  bool IsPaneVisible(int32_t nPane) const override { return IsVisibleIndicatorPane(nPane); }
  uint32_t GetProperty(uint32_t nId) const override;
  int32_t GetInfoRowStart() const override;
  bool IsFlyInPlaying() const override;
  void UpdatePane(int32_t nPane) override { UpdateIndicatorPane(nPane); }
  std::string GetPlayerName() const override;
  std::string GetOpponentName() const override;
  double GetSeconds() const override;
  float GetFrameStep() const override;
  void PlaySound(int32_t nEvent, float fVolume) override;
  void StopSound(int32_t nEvent) override;
  bool IsSoundPlaying(int32_t nEvent) const override;
  bool IsViewBusy() const override;

  Game& m_game;
  UiLobby& m_lobby;
  UiPlatform& m_platform;
  GameProperty& m_properties;
  bool m_bShowPanes = true;
  std::array<std::unique_ptr<IndicatorPane>, NUM_PANES> m_arrIndicators;

  // The eighteen windows, in the order they are built.
  WindowContext m_context;
  GuiWindowExit m_wndExit{m_context};
  GuiWindowGameOver m_wndGameOver{m_context};
  GuiWindowNextGame m_wndNextGame{m_context};
  GuiWindowMenu m_wndMainMenu{m_context, WND_MAIN_MENU};
  GuiWindowResign m_wndResign;
  GuiWindowMenu m_wndDoubleStakes{m_context, WND_DOUBLE_STAKES};
  GuiWindowOfferAnswer m_wndDoubleOffered{m_context, true};
  GuiWindowWaiting m_wndDoubleSent{WND_DOUBLE_SENT};
  GuiWindowWaiting m_wndNetRestore{WND_NET_RESTORE};
  GuiWindowWaiting m_wndWaitNextGame{WND_WAIT_NEXT_GAME};
  GuiWindowNotice m_wndNextGameRefused{m_context, WND_NEXT_GAME_REFUSED};
  GuiWindowSettings m_wndSettings;
  GuiWindowRoundFinished m_wndRoundFinished{m_context};
  GuiWindowNotice m_wndMessage{m_context, WND_MESSAGE};
  GuiWindowPromotion m_wndPromotion;
  GuiWindowMenu m_wndOfferDraw{m_context, WND_OFFER_DRAW};
  GuiWindowOfferAnswer m_wndDrawOffered{m_context, false};
  GuiWindowWaiting m_wndDrawSent{WND_DRAW_SENT};
  std::vector<UIPaneFramed*> m_arrWindows;

  std::vector<ChatListener> m_arrChatListeners;
  std::function<bool(const std::string&)> m_fnChatFilter;
};
