#include "tabulon/app/tabulon_steps_win32.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/structured_exception_win32.h"
#include "engine/camera/camera.h"
#include "engine/cinematograph/cinematograph_win32.h"
#include "engine/mouse/mouse_input.h"
#include "engine/netplay/netplay.h"
#include "engine/render/render_system_win32.h"
#include "engine/render_context/render_context_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/room/pub_hall_win32.h"
#include "engine/settings/game_property.h"
#include "engine/setup/start_options.h"
#include "engine/sound/sound_device_win32.h"
#include "engine/sound/sound_library_win32.h"
#include "engine/sound/sound_player.h"
#include "engine/startup/pin_to_one_cpu_win32.h"
#include "engine/timers/expiry_relay.h"
#include "engine/timers/tick_clock_win32.h"
#include "engine/timers/timer_queue_win32.h"
#include "engine/trace/trace_log.h"
#include "interface/chat/chat_filter.h"
#include "interface/chat/pane_chat.h"
#include "interface/controls/ui_control_button.h"
#include "interface/host/ui_host_win32.h"
#include "interface/panes/info_item.h"
#include "interface/ui/ui_window_manager.h"
#include "tabulon/app/fly_in_choice.h"
#include "tabulon/app/game_kinds.h"
#include "tabulon/app/start_look.h"
#include "tabulon/app/tabulon_view_win32.h"

// A structured exception inside the steps becomes a false result.
bool TabulonSteps::RunGuarded(const std::function<void()>& fnSteps) {
  return ::RunGuarded(fnSteps);
}

void TabulonSteps::InitAdvertiser() { PubHallInitAds(); }

void TabulonSteps::PinToOneCpu() { ::PinToOneCpu(); }

bool TabulonSteps::ReadSetup(SetupRecord& record) { return NetPlay::Instance()->ReadSetup(record); }

void TabulonSteps::ChooseResourceLibrary(const SetupRecord& record) {
  ResourceLibrary* pLibrary = ResourceLibrary::Instance();
  pLibrary->SetGameKinds(TabulonGameKinds());
  pLibrary->SelectGameLibrary(record.nGameKind);
}

void TabulonSteps::GetStartOptions(SetupRecord& record) {
  ::GetStartOptions(record.arrOptions);
  ResourceLibrary::Instance()->SetLowGraphics(record.arrOptions[OPT_LOW_GRAPHICS] != 0);
}

// The session answers the lobby link through its adapter from here on.
bool TabulonSteps::CreateGame(const SetupRecord& record) {
  m_Kind = FindGameKind(TabulonGameKinds(), record.nGameKind);
  Game* pGame = Game::Instance();
  pGame->SetLobby(&m_lobbyPort);
  m_pInterface =
      std::make_unique<UserInterface>(*pGame, m_uiLobby, m_uiPlatform, *GameProperty::Instance());
  pGame->SetInterface(m_pInterface.get());
  pGame->SetTimers(*TimerQueueWin32::Instance(), *TickClockWin32::Instance(),
                   *ExpiryRelay::Instance());
  pGame->SetViewFactory(&MakeTabulonView);
  m_lobbySession.SetQuit([] { RenderSystem::Instance()->Quit(); });
  NetPlay::Instance()->SetSession(&m_lobbySession);
  m_bGameCreated = pGame->CreateGame(record);
  if (m_bGameCreated)  // while the opponent moves, the mouse only turns the camera
    MouseInput::Instance()->SetLocalTurnQuery(
        [] { return Game::Instance()->IsCurrentPlayerLocal(); });
  return m_bGameCreated;
}

// A game whose board the view cannot lay out is refused.
bool TabulonSteps::PrepareView() {
  GameView* pView = Game::Instance()->GetView();
  return pView && pView->CreateGeometry();
}

void TabulonSteps::SetCameraLimits() { PubHallSetLimits(m_Kind); }

// The room, the camera and the fly-in are placed round the game view's board.
void TabulonSteps::BuildScene(uint8_t nRoomType) {
  GameView* pView = Game::Instance()->GetView();
  if (!pView) return;
  CameraBoard board;
  pView->GetBoardCenter(board.fCentreX, board.fCentreZ);
  pView->GetBoardExtent(board.fWidth, board.fHeight);
  PubHallBuild(m_Kind, nRoomType, board, [pView] { pView->Build(); });
}
// A machine without sound runs silently; the trace says why.
void TabulonSteps::LoadSounds() {
  UseDirectSound();
  SoundPlayer::Instance()->Load(*SoundLibraryWin32::Instance());
}
// The interface takes the render window's messages first and drains its events in the
// frame's interface step; the close box opens the exit window while no other is open.
void TabulonSteps::BuildInterface(const SetupRecord& record) {
  UserInterface* pInterface = m_pInterface.get();
  if (!pInterface || !m_bGameCreated) return;
  RenderSystem* pSystem = RenderSystem::Instance();
  InstallInterface(*pSystem, [this, pInterface] {
    pInterface->Update();
    TraceWindows();
  });
  pSystem->Services().OpenExitWindow = [pInterface] {
    if (!UIWindowManager::Instance()->IsModalActive()) pInterface->OpenWindowById(WND_EXIT);
  };
  pInterface->Init(record.arrOptions[OPT_SHOW_PANES] != 0);
  if (TraceLog::Instance()->IsOn()) pInterface->AddChatListener(this, TraceChatLine);
}

// Every line the chat listeners print ("chat <line>"), control bytes shown as '^' and a
// letter so that the trace stays one line each, for tests that chat from outside.
void TabulonSteps::TraceChatLine(const std::string& strLine) {
  std::string strShown;
  for (char c : strLine) {
    if (static_cast<unsigned char>(c) >= 0x20) {
      strShown += c;
    } else {
      strShown += '^';
      strShown += static_cast<char>('@' + c);
    }
  }
  LUDO_TRACE("chat %s", strShown.c_str());
}

// The open modal window's id (0 for none) whenever it changes, for tests that drive the
// screen from outside.
void TabulonSteps::TraceWindows() {
  if (!TraceLog::Instance()->IsOn()) return;
  int32_t nModal = 0;
  const UIPaneFramed* pOpen = nullptr;
  for (UIPaneFramed* pWindow : m_pInterface->GetWindows())
    if (pWindow->m_pWndMain->TestFlags(UIF_ACTIVE) && pWindow->m_pWndMain->IsVisible()) {
      nModal = pWindow->m_pWndMain->GetID();
      pOpen = pWindow;
    }
  if (nModal != m_nTracedModal) {
    m_nTracedModal = nModal;
    LUDO_TRACE("window %d", nModal);
    if (pOpen) TraceWindowFace(*pOpen);
  }
  TraceStake();
  TraceSmiley();
  TraceButtons();
}

// The smiley the chat pane shows ("smiley <id>", -1 for none) whenever it changes.
void TabulonSteps::TraceSmiley() {
  const auto* pChat = dynamic_cast<const PaneChat*>(m_pInterface->GetIndicatorPane(PANE_CHAT));
  if (!pChat || !pChat->m_pItemSmileFace) return;
  const UIElement& face = *pChat->m_pItemSmileFace;
  const int32_t nShown = face.m_bVisible ? face.m_nCurrentCell : -1;
  if (nShown == m_nTracedSmiley) return;
  m_nTracedSmiley = nShown;
  LUDO_TRACE("smiley %d", nShown);
}

// The control buttons on screen whenever they change: a button takes a press only while
// it shows, so a test clicks one once it is listed here.
void TabulonSteps::TraceButtons() {
  std::string strLine = "buttons";
  for (int32_t nId = BTN_WINMODE; nId <= BTN_SMILES_PANEL; ++nId)
    if (m_pInterface->IsVisibleIndicatorPane(nId)) strLine += " " + std::to_string(nId);
  if (strLine == m_strTracedButtons) return;
  m_strTracedButtons = strLine;
  LUDO_TRACE("%s", strLine.c_str());
}

// The title of a window that opened and the commands of its buttons that take a click.
void TabulonSteps::TraceWindowFace(const UIPaneFramed& window) {
  std::string strTitle;
  if (window.m_pItemTextContainer) window.m_pItemTextContainer->GetLineText(0, strTitle);
  for (char& c : strTitle)  // one trace line, whatever lines the title spans
    if (c == '\r' || c == '\n') c = ' ';
  LUDO_TRACE("opened title %s", strTitle.c_str());
  std::string strLine = "opened buttons";
  for (const UIControlButton* pButton : window.m_arrButtons)
    if (pButton && !pButton->TestFlags(UIF_DISABLED))
      strLine += " " + std::to_string(pButton->GetID());
  LUDO_TRACE("%s", strLine.c_str());
}

// The doubling word and the stake the money item shows, whenever either changes.
void TabulonSteps::TraceStake() {
  const auto* pMoney =
      dynamic_cast<const InfoItemMoney*>(m_pInterface->GetIndicatorPane(PANE_INFO_MONEY));
  std::string strShown;
  if (!pMoney || !pMoney->m_pItemAmount || !pMoney->m_pItemAmount->GetLineText(0, strShown)) return;
  const std::string strLine =
      "stake " + std::to_string(Game::Instance()->GetDoubleState()) + " " + strShown;
  if (strLine == m_strTracedStake) return;
  m_strTracedStake = strLine;
  LUDO_TRACE("%s", strLine.c_str());
}
// Only network games have a chat; the interface sends only the lines the filter accepts.
void TabulonSteps::LoadWordFilter() {
  ChatFilter& filter = ChatFilter::Instance();
  if (!filter.LoadWordList()) LUDO_TRACE("chat word list not built");
  if (m_pInterface)
    m_pInterface->SetChatFilter(
        [&filter](const std::string& strLine) { return filter.Check(strLine); });
}

// The lobby link's step runs inside every frame: first the expiries the session's timers
// decided, then at most one received command.
bool TabulonSteps::CreateRenderSystem(const SetupRecord& record) {
  RenderSystem* pSystem = RenderSystem::Instance();
  pSystem->Services().Kind = FindGameKind(TabulonGameKinds(), record.nGameKind);
  // The frame benchmark measures other client areas: LUDO_CLIENT_SIZE=640x480.
  int nWidth = 0, nHeight = 0;
  const char* szSize = std::getenv("LUDO_CLIENT_SIZE");
  if (szSize && std::sscanf(szSize, "%dx%d", &nWidth, &nHeight) == 2 && nWidth > 0 && nHeight > 0 &&
      nWidth <= 4096 && nHeight <= 4096)
    pSystem->SetClientSize(nWidth, nHeight);
  pSystem->GetFrameUpdate().SetHook(STEP_LOBBY, [](float fStep) {
    ExpiryRelay::Instance()->CarryOut();
    NetPlay::Instance()->Update(fStep);
  });
  return pSystem->Create(record.arrOptions);
}

void TabulonSteps::StartRendering() {
  PubHallStart(*RenderSystem::Instance());
  HWND hWindow = RenderContext::Instance()->GetWindow();
  SoundPlayer::Instance()->Start(reinterpret_cast<uintptr_t>(hWindow));
  StartGameView();
  // A test that turns the camera to a fixed look does without the fly-in.
  if (std::optional<StartLook> look = ParseStartLook(std::getenv("LUDO_LOOK"))) {
    Cinematograph::Instance()->StopIf(Cinematograph::PLAY_ROOM_ENTER);
    ApplyStartLook(*Camera::Instance(), *look);
  }
}

// The view steps after the camera has cast its pick ray; no cell is picked while the
// pieces move.
void TabulonSteps::StartGameView() {
  PubHallSetPickBlock([] {
    const GameView* pView = Game::Instance()->GetView();
    return pView && pView->IsBusy();
  });
  RenderSystem::Instance()->GetFrameUpdate().SetHook(STEP_GAME_VIEW, [](float fStep) {
    if (GameView* pView = Game::Instance()->GetView()) pView->Update(fStep);
    TracePosition();
    TraceBackgammonScreen();
  });
}

// The colour of this client's seat, the position after every ply and the end of the game,
// for tests that play from outside.
void TabulonSteps::TracePosition() {
  static int32_t s_nTracedPly = 0;
  static bool s_bTracedOver = false, s_bTracedSeat = false;
  const Game* pGame = Game::Instance();
  if (!TraceLog::Instance()->IsOn() || !pGame->GetBoardGame()) return;
  if (!s_bTracedSeat) {  // the colour this client's seat plays
    s_bTracedSeat = true;
    LUDO_TRACE("seat %d", pGame->GetPlayerInfo(0).m_nColour);
  }
  if (pGame->GetPlyCount() != s_nTracedPly && !(pGame->GetView() && pGame->GetView()->IsBusy())) {
    s_nTracedPly = pGame->GetPlyCount();
    LUDO_TRACE("position %d %s", s_nTracedPly, pGame->GetBoardGame()->SavePosition().c_str());
  }
  if (pGame->IsGameOver() && !s_bTracedOver) {
    s_bTracedOver = true;
    LUDO_TRACE("game over %d %d", pGame->GetGameOverReason(), pGame->GetWinner());
  }
}

// The flight lands on the seat of the side moving first, round the board the camera was
// given; the session starts when it lands, unless play has started at once.
void TabulonSteps::SetupFlyIn() {
  const FLY_IN_PATH nPath = ChooseFlyInPath(m_Kind.nKind, Game::Instance()->GetActiveSide());
  CinematographSetupFlyIn(nPath, Camera::Instance()->GetBoard().fCentreX, [] {
    LUDO_TRACE("play starts");
    Game::Instance()->StartPlay();
  });
}

bool TabulonSteps::IsFlyInForLocalSide() {
  return Cinematograph::Instance()->IsPlaying(Cinematograph::PLAY_ROOM_ENTER) &&
         Game::Instance()->IsCurrentPlayerLocal();
}

void TabulonSteps::StartFlyIn() {
  SoundPlayer::Instance()->PlayEvent(SOUND_EVENT_FLY_IN, 1.0f);
  Cinematograph::Instance()->SetFlag(true);
}

void TabulonSteps::StartPlay() {
  Cinematograph::Instance()->SetFlag(false);
  if (!m_bGameCreated) return;
  LUDO_TRACE("play starts");
  Game::Instance()->StartPlay();
}
void TabulonSteps::RunMessageLoop() { RenderSystem::Instance()->Run(); }

bool TabulonSteps::IsNetMode() { return NetPlay::Instance()->IsNetMode(); }
int32_t TabulonSteps::GetLinkState() { return NetPlay::Instance()->GetLinkState(); }
bool TabulonSteps::IsGameOver() { return m_bGameCreated && Game::Instance()->IsGameOver(); }

void TabulonSteps::Resign() {
  if (m_bGameCreated) Game::Instance()->GameOver(GAME_OVER_RESIGNED, 1, false, nullptr);
}

void TabulonSteps::CountGame() {
  GameProperty* pProperties = GameProperty::Instance();
  pProperties->SetValue(pProperties->GetValue(PROP_COUNTER_GAMES) + 1, PROP_COUNTER_GAMES, true);
}

void TabulonSteps::SendAdStats() {
  std::vector<uint32_t> arrStatistics;
  PubHallStatistics(arrStatistics);
  NetPlay::Instance()->SendAdStats(arrStatistics);
}

void TabulonSteps::RequestAdReload() { PubHallRequestReload(); }
void TabulonSteps::SendExitCode() { NetPlay::Instance()->SendExitCode(); }
void TabulonSteps::DestroyReceiverWindow() { NetPlay::Instance()->DestroyReceiverWindow(); }
void TabulonSteps::FreeInterface() {
  if (m_pInterface) m_pInterface->Release();
}
void TabulonSteps::StopSound() { SoundPlayer::Instance()->Shutdown(); }
