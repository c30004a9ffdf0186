// Index: building (panes by mode, windows in use) · the frame · panes · windows · the
// session's port · what the panes ask.
#include "tabulon/ui/user_interface.h"

#include "engine/settings/game_property.h"
#include "interface/chat/pane_chat.h"
#include "interface/chat/pane_smile_select.h"
#include "interface/chat/smiley_table.h"
#include "interface/panes/gui_ctrl_button.h"
#include "interface/panes/pane_timer.h"
#include "interface/ui/ui_window_manager.h"
#include "tabulon/backgammon/backgammon_game.h"
#include "tabulon/board/board_types.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/board_panes.h"
#include "tabulon/ui/ui_ports.h"

namespace {

UIWindowManager* Manager() { return UIWindowManager::Instance(); }

}  // namespace

// Only references are kept, so all four objects must outlive the interface. The windows receive
// m_context in their initializers, which is why it is declared ahead of them in the class.
UserInterface::UserInterface(Game& game, UiLobby& lobby, UiPlatform& platform,
                             GameProperty& properties)
    : m_game(game),
      m_lobby(lobby),
      m_platform(platform),
      m_properties(properties),
      m_context{game, lobby, platform},
      m_wndSettings(properties) {}

// Release may already have been called; a second run finds an empty listener list and empty slots.
UserInterface::~UserInterface() { Release(); }

// The order matters: the slots are filled before the panes are created, and the chat listener is
// added last because GetIndicatorPane returns null while the window tree is empty.
void UserInterface::Init(bool bShowPanes) {
  m_bShowPanes = bShowPanes;
  CreatePanes();
  // Creation follows the slot ids, not the order in which CreatePanes filled the slots, and skips
  // the slots this mode leaves empty.
  for (auto& pPane : m_arrIndicators)
    if (pPane) pPane->Create();
  Manager()->CreateDarkFullScreen();
  BuildWindowList();
  // The query captures this object, so the manager must not call it after the interface is gone.
  Manager()->SetGameOverQuery([this] { return m_game.IsGameOver(); });
  Manager()->UpdateLayout();
  // The listener holds a bare pointer to the pane, which stays valid because Release drops the
  // listeners before the panes. Offline there is no chat pane, and printed lines reach only
  // listeners added elsewhere.
  if (auto* pChat = static_cast<PaneChat*>(GetIndicatorPane(PANE_CHAT)))
    AddChatListener(pChat, [pChat](const std::string& strLine) { pChat->PrintLine(strLine); });
}

// Fills the slots according to the game kind, network mode, tournament and watching. Other code
// may ask for any pane id, since the access methods ignore an empty slot.
void UserInterface::CreatePanes() {
  PaneHost& host = *this;
  const PaneTextHost& view = *this;
  const int32_t nKind = m_game.GetGameKind();
  if (nKind == GAME_TYPE_BACKGAMMON || nKind == GAME_TYPE_GO || nKind == GAME_TYPE_REVERSI)
    SetIndicatorPane(PANE_TURN, std::make_unique<PaneScore>(m_game));
  else
    SetIndicatorPane(PANE_TURN, std::make_unique<PaneTurn>(m_game));
  SetIndicatorPane(PANE_TIMER, std::make_unique<PaneTimer>(host));
  if (m_lobby.IsNetMode()) {
    CreateChatPanes();
    // A tournament shows its level and the next round where other network games show the doubling
    // state. The double and draw buttons exist only outside tournaments and only for players.
    if (m_game.IsTournament()) {
      SetIndicatorPane(PANE_INFO_LEVEL, std::make_unique<InfoItemLevel>(host, m_game));
      SetIndicatorPane(PANE_TEXT, std::make_unique<PaneText>(host, view, "NEXT ROUND"));
    } else {
      SetIndicatorPane(PANE_INFO_DOUBLING, std::make_unique<InfoItemDoubling>(host));
      if (!m_game.IsSpectator()) {
        SetIndicatorPane(BTN_DOUBLE, std::make_unique<GuiCtrlButton>(host, BTN_DOUBLE));
        SetIndicatorPane(BTN_DRAW, std::make_unique<GuiCtrlButton>(host, BTN_DRAW));
      }
    }
    SetIndicatorPane(PANE_INFO_GAME_ID, std::make_unique<InfoItemGameId>(host));
  }
  SetIndicatorPane(BTN_WINMODE, std::make_unique<GuiCtrlButtonWinMode>(host, BTN_WINMODE));
  SetIndicatorPane(BTN_SURRENDER, std::make_unique<GuiCtrlButtonSurrender>(host, BTN_SURRENDER));
  // These are made in every mode, offline included, although the chat pane they serve exists only
  // in network mode.
  for (int32_t nId :
       {BTN_CHAT_LOCK, BTN_SMILES, BTN_CHAT_MUTE, BTN_CHAT_MINIMIZE, BTN_SMILES_PANEL})
    SetIndicatorPane(nId, std::make_unique<GuiCtrlButton>(host, nId));
  // The three board buttons take their enabled state from IsClientButtonEnabled and send their
  // commands to the board game through ProcessCommand.
  if (nKind == GAME_TYPE_BACKGAMMON) {
    SetIndicatorPane(PANE_MESSAGE, std::make_unique<PaneMessage>(host, m_game, m_platform));
    for (int32_t nId : {BTN_BGM_MOVE, BTN_BGM_ROLL, BTN_BGM_UNDO})
      SetIndicatorPane(nId, std::make_unique<GuiCtrlButton>(host, nId));
  }
}

// The chat pane first, the smiley selector after the info items of rating and money.
void UserInterface::CreateChatPanes() {
  PaneHost& host = *this;
  SetIndicatorPane(PANE_CHAT, std::make_unique<PaneChat>(host));
  SetIndicatorPane(PANE_INFO_RATING, std::make_unique<InfoItemRating>(host, m_game));
  SetIndicatorPane(PANE_INFO_MONEY, std::make_unique<InfoItemMoney>(host));
  SetIndicatorPane(PANE_SMILES, std::make_unique<PaneSmileSelect>(host));
}

// Windows outside this list are never created, and FindWindow does not see them, so commands for
// them do nothing. An offline chess game gets the eleven common windows, the promotion window and
// the four for players, sixteen in all.
void UserInterface::BuildWindowList() {
  m_arrWindows = {&m_wndExit,       &m_wndGameOver,    &m_wndNextGame,     &m_wndDoubleOffered,
                  &m_wndDoubleSent, &m_wndNetRestore,  &m_wndWaitNextGame, &m_wndNextGameRefused,
                  &m_wndSettings,   &m_wndDrawOffered, &m_wndDrawSent};
  if (m_game.GetGameKind() == GAME_TYPE_CHESS) m_arrWindows.push_back(&m_wndPromotion);
  if (m_lobby.IsNetMode() && m_game.IsTournament()) {
    m_arrWindows.push_back(&m_wndRoundFinished);
    m_arrWindows.push_back(&m_wndMessage);
  }
  if (!IsWatching())
    for (UIPaneFramed* pWindow : std::initializer_list<UIPaneFramed*>{
             &m_wndDoubleStakes, &m_wndMainMenu, &m_wndResign, &m_wndOfferDraw})
      m_arrWindows.push_back(pWindow);
  // Creation runs once the list is complete and in its order, so moving an entry also changes the
  // order in which the windows are created.
  for (UIPaneFramed* pWindow : m_arrWindows) pWindow->Create();
}

// Events are handled before panes and windows are updated, so the effects of a click are already
// drawn from in the same frame.
void UserInterface::Update() {
  if (Manager()->GetTree().IsEmpty()) return;
  // The loop runs until the queue has nothing left, so an event that a handler posts to it need
  // not wait for the next frame.
  UIEvent event;
  while (Manager()->PopEvent(event)) HandleEvent(event);
  for (auto& pPane : m_arrIndicators)
    if (pPane && pPane->m_bActive) pPane->Update();
  for (UIPaneFramed* pWindow : m_arrWindows)
    if (pWindow->m_bRunning) pWindow->Update();
}

void UserInterface::HandleEvent(const UIEvent& event) {
  switch (event.m_nKind) {
    case UIEVENT_OPEN_WINDOW:
      return OpenWindowById(event.m_nCode);
    case UIEVENT_WINDOW_BUTTON:
      ProcessControlNotify(event.m_nCode, event.m_nParam);
      return;
    case UIEVENT_EDIT_ENTER:
      // Enter in another edit field is ignored; only the chat field sends its text.
      if (event.m_nCode == CMD_CHAT_EDIT) SendChatText(event.m_strText);
      return;
    case UIEVENT_CHAT_RECEIVED:  // a peer's line never counts as a smiley the player picked
      if (event.m_nCode == 4) PrintChatLine(StripReceivedControls(event.m_strText));
      return;
    case UIEVENT_CONTROL_BUTTON:
      ProcessCommand(event.m_nCode);
      return;
    case UIEVENT_SMILEY:
      // A smiley sent this way passes the same filter and block as typed text. One from the
      // selector's own code is only printed to the listeners and does not reach the lobby.
      if (event.m_nCode == 4) SendChatText(event.m_strText);
      if (event.m_nCode == PANE_SMILES) PrintChatLine(event.m_strText);
      return;
    default:
      return;
  }
}

// Listeners go first because the chat listener points into a pane. The windows are members and
// stay until the object itself is destroyed.
void UserInterface::Release() {
  m_arrChatListeners.clear();
  for (auto& pPane : m_arrIndicators) pPane.reset();
}

// The slot takes ownership and destroys the pane it held before. With an id out of range the new
// pane is destroyed when the call returns.
void UserInterface::SetIndicatorPane(int32_t nId, std::unique_ptr<IndicatorPane> pPane) {
  if (nId >= 0 && nId < NUM_PANES) m_arrIndicators[size_t(nId)] = std::move(pPane);
}

// An empty tree gives null even for a filled slot, so panes can be stored before the tree exists
// but not reached through here.
IndicatorPane* UserInterface::GetIndicatorPane(int32_t nId) const {
  if (nId < 0 || nId >= NUM_PANES || Manager()->GetTree().IsEmpty()) return nullptr;
  return m_arrIndicators[size_t(nId)].get();
}

void UserInterface::UpdateIndicatorPane(int nId) {
  if (IndicatorPane* pPane = GetIndicatorPane(nId)) pPane->Update();
}
void UserInterface::PopupIndicatorPane(int nId, int nParam) {
  if (IndicatorPane* pPane = GetIndicatorPane(nId)) pPane->Popup(nParam);
}
void UserInterface::ShowIndicatorPane(int32_t nId, bool bShow) {
  if (IndicatorPane* pPane = GetIndicatorPane(nId)) pPane->Show(bShow);
}
bool UserInterface::IsVisibleIndicatorPane(int32_t nId) const {
  const IndicatorPane* pPane = GetIndicatorPane(nId);
  return pPane && pPane->IsVisible();
}

// The main control is checked because a listed window may not have been created yet. If two
// windows shared an id, the earlier one in the list would be returned.
UIPaneFramed* UserInterface::FindWindow(int32_t nId) const {
  for (UIPaneFramed* pWindow : m_arrWindows)
    if (pWindow->m_pWndMain && pWindow->m_pWndMain->GetID() == nId) return pWindow;
  return nullptr;
}

// Showing does not make the window modal.
void UserInterface::ShowWindowObject(UIPaneFramed* pWindow, bool bShow) {
  if (!pWindow || !pWindow->m_pWndMain) return;
  pWindow->m_pWndMain->SetVisible(bShow);
  // A window that is shown is refreshed at once instead of waiting for the next frame; one that is
  // hidden needs no refresh.
  if (bShow) pWindow->Update();
}

void UserInterface::ShowWindow(int nId, bool bShow) { ShowWindowObject(FindWindow(nId), bShow); }

void UserInterface::UpdateWindow(int nId) {
  if (UIPaneFramed* pWindow = FindWindow(nId)) pWindow->Update();
}

// Unlike ShowWindowObject, this goes through the manager's modal path. Ids of windows not in use
// arrive here as null and are dropped.
void UserInterface::OpenWindow(UIPaneFramed* pWindow) {
  if (!pWindow || !pWindow->m_pWndMain) return;
  Manager()->ShowModal(pWindow->m_pWndMain);
  pWindow->Update();
}

void UserInterface::OpenWindowById(int nId) { OpenWindow(FindWindow(nId)); }

// Only the kind and code are given; the parameter and text of the event keep their defaults. The
// event is acted on when Update drains the queue, not during this call.
void UserInterface::QueueEvent(int nKind, int nCode) { Manager()->PostEvent({nKind, nCode}); }
void UserInterface::StopSoundEvent(int nEvent) { m_platform.StopSound(nEvent); }
void UserInterface::HideModalWindows() {
  Manager()->HideModalWindows(nullptr);
  Manager()->CloseWindow(nullptr);
}
void UserInterface::BringToForeground() { m_platform.BringToForeground(); }
void UserInterface::StopFireworks() { m_platform.StopFireworks(); }

bool UserInterface::IsWatching() const { return m_game.IsSpectator(); }
bool UserInterface::IsNetMode() const { return m_lobby.IsNetMode(); }
bool UserInterface::IsTournament() const { return m_game.IsTournament(); }
bool UserInterface::IsSpectator() const { return m_game.IsSpectator(); }
int32_t UserInterface::GetGameKind() const { return m_game.GetGameKind(); }
bool UserInterface::IsGameOver() const { return m_game.IsGameOver(); }
bool UserInterface::IsCurrentPlayerLocal() const { return m_game.IsCurrentPlayerLocal(); }
int32_t UserInterface::GetTimerState() const { return m_game.GetTimerState(); }
int32_t UserInterface::GetCurrentTimeLeft() const { return m_game.GetCurrentTimeLeft(); }
// The session fills plain int variables, and the values are then copied out, so the two signatures
// need not use the same integer type.
void UserInterface::GetNextGameStake(int32_t& nFunMoney, int32_t& nStake) const {
  int nFun = 0, nValue = 0;
  m_game.GetNextGameStake(nFun, nValue);
  nFunMoney = nFun;
  nStake = nValue;
}
int32_t UserInterface::GetDoubleState() const { return m_game.GetDoubleState(); }
uint32_t UserInterface::GetSeed() const { return m_game.GetSeed(); }

// Backgammon's roll shows before the dice of a turn are rolled, move once they are used
// up, undo while a move of the turn can be taken back.
bool UserInterface::IsClientButtonEnabled(int32_t nId) const {
  // The cast gives null both without a board game and for other kinds of game, and then each
  // button asked about counts as disabled.
  const auto* pGame = dynamic_cast<const BackgammonGame*>(m_game.GetBoardGame());
  if (!pGame) return false;
  if (nId == BTN_BGM_MOVE) return pGame->AreDiceUsed() || pGame->IsTurnDone();
  // Both conditions are needed: state 0 alone does not allow a roll while there are dice on the
  // board.
  if (nId == BTN_BGM_ROLL) return pGame->GetState() == 0 && pGame->IsDiceEmpty();
  if (nId == BTN_BGM_UNDO) return pGame->CanUndo();
  // In backgammon, an id other than these three has no condition here and is enabled.
  return true;
}

uint32_t UserInterface::GetProperty(uint32_t nId) const { return m_properties.GetValue(nId); }

// Right of the turn pane, or of the wider score panes.
int32_t UserInterface::GetInfoRowStart() const {
  // Backgammon starts the row at 350, go and reversi at 300, the other games at 250. The first
  // three are the kinds for which CreatePanes picks PaneScore, so a new kind with that pane needs
  // a value here too.
  const int32_t nKind = m_game.GetGameKind();
  if (nKind == GAME_TYPE_BACKGAMMON) return 350;
  return nKind == GAME_TYPE_GO || nKind == GAME_TYPE_REVERSI ? 300 : 250;
}

bool UserInterface::IsFlyInPlaying() const { return m_platform.IsFlyInPlaying(); }
std::string UserInterface::GetPlayerName() const { return m_game.GetPlayerName(); }
// Index 1 is taken as the opponent, which agrees with CMD_EXIT naming side 1 as the winner when
// the player resigns.
std::string UserInterface::GetOpponentName() const { return m_game.GetPlayerInfo(1).m_strName; }
double UserInterface::GetSeconds() const { return m_platform.GetSeconds(); }
float UserInterface::GetFrameStep() const { return m_platform.GetFrameStep(); }
void UserInterface::PlaySound(int32_t nEvent, float fVolume) {
  m_platform.PlaySound(nEvent, fVolume);
}
void UserInterface::StopSound(int32_t nEvent) { m_platform.StopSound(nEvent); }
bool UserInterface::IsSoundPlaying(int32_t nEvent) const {
  return m_platform.IsSoundPlaying(nEvent);
}
// Without a view there is nothing to wait for, so the answer is false.
bool UserInterface::IsViewBusy() const {
  const GameView* pView = m_game.GetView();
  return pView && pView->IsBusy();
}
