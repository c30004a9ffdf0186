// The two command tables: window buttons (ProcessControlNotify) and control buttons
// (ProcessCommand), and applying the settings window.
// Index: closing and hiding · window buttons · applying the settings · control buttons ·
// the chat buttons.
#include "engine/settings/game_property.h"
#include "interface/panes/indicator_pane.h"
#include "interface/ui/ui_window_manager.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/ui_ports.h"
#include "tabulon/ui/user_interface.h"

namespace {

UIWindowManager* Manager() { return UIWindowManager::Instance(); }

}  // namespace

// Ids of windows that are not in use for this game are ignored. FindWindow returns only windows
// that have a main control, so CloseWindow never gets null from here.
void UserInterface::CloseWindowById(int32_t nId) {
  if (UIPaneFramed* pWindow = FindWindow(nId)) Manager()->CloseWindow(pWindow->m_pWndMain);
}

void UserInterface::CloseAll() { HideModalWindows(); }

// Hidden without closing: the main control turns invisible and inactive.
void UserInterface::HideWindowById(int32_t nId) {
  // The window stays in the list and can still be found. ShowWindow makes it visible again but
  // does not give the active flag back; OpenWindow goes through ShowModal instead.
  UIPaneFramed* pWindow = FindWindow(nId);
  if (!pWindow || !pWindow->m_pWndMain) return;
  pWindow->m_pWndMain->SetVisible(false);
  pWindow->m_pWndMain->ClearFlags(UIF_ACTIVE);
}

// A finished network game is not resigned again: Exit then closes, and a refusal of a
// double that comes too late does nothing.
bool UserInterface::ProcessControlNotify(int32_t nCode, int32_t nParam) {
  // True only for someone who plays over the network. Offline play and watching have nothing to
  // resign, so Exit quits at once for them.
  const bool bPlayer = m_lobby.IsNetMode() && !IsWatching();
  switch (nCode) {
    case CMD_OFFER_DOUBLE:
      if (IsWatching()) break;
      CloseAll();
      // The waiting window appears only when the session answers 1. It is shown without being made
      // modal.
      if (m_game.OfferDouble() == 1) ShowWindow(WND_DOUBLE_SENT, true);
      break;
    case CMD_RESIGN_GAME:
      Manager()->HideModalWindows(nullptr);
      OpenWindowById(WND_EXIT);
      break;
    case CMD_SETTINGS:
      OpenWindowById(WND_SETTINGS);
      break;
    case CMD_BACK_TO_PLAY:
      CloseAll();
      break;
    case CMD_ACCEPT_DOUBLE:
      // Both items follow the accepted double, as on the side that offered it: the stake
      // doubles and the doubling item no longer says a double may still be offered.
      CloseWindowById(WND_DOUBLE_OFFERED);
      if (m_game.AnswerDouble() == 1) {
        UpdateIndicatorPane(PANE_INFO_MONEY);
        UpdateIndicatorPane(PANE_INFO_DOUBLING);
      }
      break;
    case CMD_REFUSE_DOUBLE:
      HideWindowById(WND_DOUBLE_OFFERED);
      m_game.RefuseDouble();
      break;
    case CMD_OFFER_DRAW:
      if (IsWatching()) break;
      CloseAll();
      if (m_game.OfferDraw() == 1) ShowWindow(WND_DRAW_SENT, true);
      break;
    case CMD_ACCEPT_DRAW:
    case CMD_CONTINUE_PLAY:
      CloseWindowById(WND_DRAW_OFFERED);
      // Both buttons close the offer and answer it; only CMD_ACCEPT_DRAW passes true, so
      // continuing to play is a refusal.
      m_game.AnswerDraw(nCode == CMD_ACCEPT_DRAW);
      break;
    case CMD_EXIT:
      // The recursive call ends in CMD_CLOSE, which quits. It is taken offline, when watching and
      // once the game is over.
      if (!bPlayer || m_game.IsGameOver()) return ProcessControlNotify(CMD_CLOSE, nParam);
      // The player's own side is 0, so resigning names side 1 as the winner. The program does not
      // quit here.
      m_game.GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
      HideWindowById(WND_EXIT);
      break;
    case CMD_RETURN:
      CloseWindowById(WND_EXIT);
      break;
    case CMD_CLOSE:
      m_platform.Quit();
      break;
    case CMD_NEXT_GAME_YES:
      CloseWindowById(WND_NEXT_GAME);
      // The question is closed before the answer goes out, and the waiting window then stands in
      // its place until something else hides it.
      m_lobby.SendNextGameAnswer(true);
      ShowWindow(WND_WAIT_NEXT_GAME, true);
      break;
    case CMD_NEXT_GAME_NO:
      m_lobby.SendNextGameAnswer(false);
      m_platform.Quit();
      break;
    case CMD_APPLY:
      ApplySettings();
      break;
    case CMD_CANCEL:
      CloseWindowById(WND_SETTINGS);
      break;
    case CMD_PROMOTE:
      CloseWindowById(WND_PROMOTION);
      // The button's parameter carries the choice to the session. The other commands make no use
      // of it.
      m_game.AnswerPromotion(nParam);
      break;
    default:
      break;
  }
  // Unknown codes also return true, so the result does not tell whether a command was handled.
  return true;
}

// Nothing is stored unless the check box states can be read, but the window closes in either case.
void UserInterface::ApplySettings() {
  std::vector<uint32_t> arrValues;
  if (m_wndSettings.GetCheckBoxStates(arrValues)) {
    // The old values are read before SetValues overwrites them, so the window mode and the chat
    // pane are touched only on a real change. Full screen going from 1 to 0 calls
    // SetWindowed(true); 1 staying 1 calls nothing.
    const uint32_t nFullScreen = m_properties.GetValue(PROP_FULL_SCREEN);
    const uint32_t nChatPane = m_properties.GetValue(PROP_CHAT_PANE);
    if (m_properties.SetValues(arrValues)) {
      if (m_properties.GetValue(PROP_FULL_SCREEN) != nFullScreen)
        m_platform.SetWindowed(m_properties.GetValue(PROP_FULL_SCREEN) == 0);
      if (m_properties.GetValue(PROP_CHAT_PANE) != nChatPane) {
        // Switching the chat pane on or off also clears the minimized state; otherwise a pane just
        // switched on would still count as minimized. The smiley selector is hidden both ways.
        m_properties.SetValue(0, PROP_CHAT_MINIMIZED, true);
        ShowIndicatorPane(PANE_SMILES, false);
        ShowIndicatorPane(PANE_CHAT, m_properties.GetValue(PROP_CHAT_PANE) != 0);
      }
    }
    // The setting is the inverse of the control: high quality 0 stores low graphics 1, and any
    // other value stores 0.
    m_properties.SetValue(m_wndSettings.GetHiQuality() == 0 ? 1 : 0, PROP_LOW_GRAPHICS, true);
    m_properties.SetValue(uint32_t(m_wndSettings.GetResolution()), PROP_SCREEN_3D_RES, true);
    m_properties.SetValue(uint32_t(m_wndSettings.GetAntialias()), PROP_3D_ANTIALIAS, true);
  }
  CloseWindowById(WND_SETTINGS);
}

bool UserInterface::ProcessCommand(int32_t nCode) {
  switch (nCode) {
    case BTN_WINMODE:
      m_platform.ToggleFullScreen();
      break;
    case BTN_DOUBLE:
      // Watchers have no such window in their list, so for them this command finds nothing and
      // does nothing. The same holds for the draw offer below.
      OpenWindowById(WND_DOUBLE_STAKES);
      break;
    case BTN_SURRENDER:
      // A network player is asked about resigning; offline players and watchers get the exit
      // window, since WND_RESIGN is not built for watchers.
      OpenWindowById(m_lobby.IsNetMode() && !IsWatching() ? WND_RESIGN : WND_EXIT);
      break;
    case BTN_DRAW:
      OpenWindowById(WND_OFFER_DRAW);
      break;
    case BTN_BGM_MOVE:
    case BTN_BGM_ROLL:
    case BTN_BGM_UNDO:
      if (BoardGame* pGame = m_game.GetBoardGame()) pGame->OnCommand(nCode);
      break;
    case BTN_CHAT_LOCK:
      m_properties.Toggle(PROP_CHAT_LOCKED, true);
      break;
    case BTN_SMILES:
      m_properties.Toggle(PROP_CHAT_SMILES_OFF, true);
      break;
    case BTN_CHAT_MUTE:
      m_properties.Toggle(PROP_CHAT_SND_MUTE, true);
      break;
    case BTN_CHAT_MINIMIZE:
      ToggleChatMinimized();
      break;
    case BTN_SMILES_PANEL:
      ToggleSmileyPanel();
      break;
    default:
      break;
  }
  return true;
}

void UserInterface::ToggleChatMinimized() {
  // The toggle comes first because the visibility below is worked out from the new value. With the
  // chat pane enabled and minimized at 0, it becomes 1 and the pane is hidden; the next press
  // shows it again.
  m_properties.Toggle(PROP_CHAT_MINIMIZED, true);
  ShowIndicatorPane(PANE_SMILES, false);
  ShowIndicatorPane(PANE_CHAT, m_properties.GetValue(PROP_CHAT_PANE) != 0 &&
                                   m_properties.GetValue(PROP_CHAT_MINIMIZED) == 0);
  UpdateIndicatorPane(PANE_CHAT);
}

void UserInterface::ToggleSmileyPanel() {
  // The selector cannot open without a visible chat pane. Offline there is no chat pane at all, so
  // the button does nothing.
  if (!IsVisibleIndicatorPane(PANE_CHAT)) return;
  ShowIndicatorPane(PANE_SMILES, !IsVisibleIndicatorPane(PANE_SMILES));
  UpdateIndicatorPane(PANE_CHAT);
}
