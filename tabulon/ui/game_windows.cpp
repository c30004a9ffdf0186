// Index: the facts the windows read · exit · game over and next game · notices · promotion.
#include "tabulon/ui/game_windows.h"

#include "engine/base/ui_ids.h"
#include "engine/scene/draw_layer.h"
#include "interface/panes/window_buttons.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/ui_ports.h"

namespace {

constexpr uint32_t TEXT_BOTTOM_CENTRE = TEXT_CENTER | 0x8;
constexpr uint32_t RESULT_COLOUR = 0x7DFFEBC3;

// Two lines of the untitled text container, laid on a rectangle with a spacing.
void MakeLines(UIPaneFramed& window, int32_t nCount, const char* szFont, uint32_t nArgb,
               int32_t nShadow, const ScreenRect& rect, int32_t nSpacing) {
  // The count comes from the caller: 2 for the exit and result windows, 1 for the notices. Without
  // a container nothing is styled, which is why callers test the pointer again before restyling
  // single lines.
  UIElement* pText = window.m_pItemTextContainer;
  if (!pText) return;
  pText->AddString(nCount, GetUIFont(szFont), nArgb, TEXT_BOTTOM_CENTRE, nShadow);
  pText->ArrangeStrings(rect, nSpacing);
}

// Leaves the window hidden, so Create only builds it. The rows passed in match the height of the
// text rectangles at 16 units a row: 80 / 16 = 5, 48 / 16 = 3, 96 / 16 = 6, so a change of one
// calls for a change of the other. A negative row leaves the cells as they are.
void Finish(UIPaneFramed& window, int32_t nSeparatorRow) {
  if (nSeparatorRow >= 0) window.SetCellsState(1, nSeparatorRow);
  window.m_pWndMain->SetVisible(false);
}

}  // namespace

// The values fill ResultFacts by position, so swapping the two integers, the two flags or the two
// names would still compile and give wrong texts. The names are copied, so the result doesn't
// change with the session.
ResultFacts ReadResultFacts(const WindowContext& context) {
  const Game& game = context.game;
  return {game.GetGameOverReason(),        game.GetWinner(),
          context.lobby.IsNetMode(),       game.IsSpectator(),
          game.GetPlayerInfo(0).m_strName, game.GetPlayerInfo(1).m_strName};
}

bool CanPlayerAct(const WindowContext& context) {
  const Game& game = context.game;
  // A missing view counts as a still board; only a view that reports itself busy holds the player
  // back.
  const GameView* pView = game.GetView();
  return context.lobby.IsNetMode() && game.IsCurrentPlayerLocal() && !game.IsSpectator() &&
         !(pView && pView->IsBusy());
}

bool GuiWindowExit::Create() {
  if (!CreateFrame(WND_EXIT, {17, 20}, false)) return false;
  // Menu windows give Escape to the main menu only for non-spectators, so the two conditions must
  // stay opposite. The role is read once, when the window is built.
  if (m_context.game.IsSpectator()) m_pWndMain->SetHotKey(UIKEY_ESCAPE);
  // The width follows the frame: (17 - 2) * 16 = 240. The same rule gives 272 for 19, 304 for 21
  // and 336 for 23, so resize both together.
  MakeLines(*this, 2, "font_arial_18", RESULT_COLOUR, SHADOW_NONE, {0, 0, 240, 80}, 210);
  if (m_pItemTextContainer) {
    // MakeLines creates both lines alike, so the styling of one line by its index has to come
    // after it.
    m_pItemTextContainer->SetShadow(SHADOW_OUTLINE, 0);
    m_pItemTextContainer->SetTextColor(0x4BFFFFFF, 1);
  }
  // The texts set in Update name these two keys, so a changed key needs a changed text.
  MakeMainButton(*this, {"Exit", 0, 130, CMD_EXIT, UIKEY_RETURN, 0});
  MakeMainButton(*this, {"Return", 0, 185, CMD_RETURN, UIKEY_ESCAPE, 0});
  Finish(*this, 5);
  Update();
  return true;
}

void GuiWindowExit::Update() {
  if (!m_context.lobby.IsNetMode()) {
    SetText(
        "Are you sure\r\nexit the practice tour?\r\nPress 'Enter' for exit\r\nor 'Esc' for "
        "return to game.",
        true);
    SetText("\r\nTrain to get the best results.", false);
  } else if (m_context.game.IsSpectator()) {
    SetText(
        "Are you sure\r\nexit the specator tour?\r\nPress 'Enter' for exit\r\nor 'Esc' for "
        "return to game.",
        true);
    SetText("\r\nLet's play billiard!", false);
  } else {
    SetText(
        "Are you sure\r\nyou want to cancel?\r\nYou will lose the game.\r\nPress 'Esc' for "
        "return to game.",
        true);
    SetText(
        "Warning: game is not paused.\r\nAfter that time limit has expired,\r\nyou will miss "
        "short.",
        false);
  }
}

bool GuiWindowGameOver::Create() {
  if (!CreateFrame(WND_GAME_OVER, {19, 14}, false)) return false;
  MakeLines(*this, 2, "font_arial_18", RESULT_COLOUR, SHADOW_NONE, {0, 0, 272, 80}, 115);
  if (m_pItemTextContainer) {
    m_pItemTextContainer->SetFont(GetUIFont("font_arial_20"), 0);
    m_pItemTextContainer->SetShadow(SHADOW_OUTLINE, 0);
    m_pItemTextContainer->SetTextColor(0x4BFFFFFF, 1);
  }
  SetText("The game is over.\r\nCongratulations to the winner\r\nof the battle - Brindle404!",
          true);
  SetText("Press 'Enter' to continue.", false);
  MakeMainButton(*this, {"Close", 0, 120, CMD_CLOSE, UIKEY_RETURN, 0});
  Finish(*this, 5);
  return true;
}

void GuiWindowGameOver::Update() { SetText(BuildResultText(), true); }

// Builds its own frame and doesn't call the base Create. Both lines stay without text until
// Update, which needs the stake of the next game.
bool GuiWindowNextGame::Create() {
  if (!CreateFrame(WND_NEXT_GAME, {21, 14}, false)) return false;
  MakeLines(*this, 2, "font_arial_18", RESULT_COLOUR, SHADOW_OUTLINE, {0, 0, 304, 80}, 50);
  if (m_pItemTextContainer) {
    m_pItemTextContainer->SetFont(GetUIFont("font_arial_20"), 0);
    m_pItemTextContainer->SetTextColor(0xAFBEFFBE, 1);
  }
  MakeMainButton(*this, {"Play Game", -75, 160, CMD_NEXT_GAME_YES, UIKEY_RETURN, 1});
  MakeMainButton(*this, {"Close", 75, 160, CMD_NEXT_GAME_NO, UIKEY_ESCAPE, 0});
  Finish(*this, 5);
  return true;
}

// The winner's fireworks start when the window opens.
void GuiWindowNextGame::Update() {
  int32_t nFun = 0, nStake = 0;
  m_context.game.GetNextGameStake(nFun, nStake);
  SetText(BuildResultText(), true);
  SetText(BuildNextGameText(nFun, nStake, m_context.game.IsDoublingAllowed()), false);
  // Side 0 is the user's side in a played game. Each Update with that winner calls StartFireworks,
  // so this method suits an opening window and not a steady refresh.
  if (m_context.game.GetWinner() == 0) m_context.platform.StartFireworks();
}

bool GuiWindowNotice::Create() {
  // The id given to the constructor picks the size here and the text in Update; any id but the
  // refusal gets the larger tournament form.
  const bool bRefused = m_nId == WND_NEXT_GAME_REFUSED;
  if (!CreateFrame(m_nId, bRefused ? FrameGrid{17, 10} : FrameGrid{23, 16}, false)) return false;
  MakeLines(*this, 1, "font_arial_18", 0x91FFEBC3, SHADOW_OUTLINE,
            bRefused ? ScreenRect{0, 0, 240, 48} : ScreenRect{0, 0, 336, 96}, 0);
  MakeMainButton(*this, {"Close", 0, bRefused ? 90 : 140, CMD_CLOSE, UIKEY_RETURN, 0});
  Finish(*this, bRefused ? 3 : 6);
  Update();
  return true;
}

void GuiWindowNotice::Update() {
  if (m_nId == WND_NEXT_GAME_REFUSED)
    return SetText("Opponent refuses the offer\r\nto play the next game.", true);
  const std::string& strText = m_context.game.GetTournamentText();
  SetText(strText.empty() ? "Tournament finished." : strText, true);
}

bool GuiWindowPromotion::Create() {
  if (!CreateFrame(WND_PROMOTION, {22, 10}, true)) return false;
  SetText("Choose the piece to promote your pawn to:", true);
  struct Piece {
    const char* szCaption;
    const char* szTexture;
    char cLetter;
  };
  const Piece PIECES[] = {{"Queen", "txtr_gui_btn_queen", 'Q'},
                          {"Rook", "txtr_gui_btn_rook", 'R'},
                          {"Bishop", "txtr_gui_btn_bishop", 'B'},
                          {"Knight", "txtr_gui_btn_knight", 'N'}};
  for (int32_t k = 0; k < 4; ++k) {
    UIControlButton* pButton = UIWindowManager::Instance()->CreateButton(m_pWndMain, true);
    // The position comes from k and not from the number of buttons made, so a button that fails
    // leaves a gap and the others keep their places.
    if (!pButton) continue;
    pButton->SetColorScheme(2);
    pButton->SetCaptionBelow(true);
    // Buttons are 64 wide at a step of 70, which leaves 6 between them: they start at 36, 106, 176
    // and 246.
    pButton->Create(UIS_LEFT | UIS_VCENTER, false, {36 + 70 * k, 10}, {0, 0, 64, 64}, {});
    pButton->SetButtonTexture(GetUITexture(PIECES[k].szTexture));
    pButton->SetPressedOffset(0, 2);
    pButton->SetPressedInset(-1, -1);
    pButton->SetID(CMD_PROMOTE);
    // The four buttons share one command, so this letter is what tells the handler which piece was
    // chosen.
    pButton->SetEventParam(PIECES[k].cLetter);
    pButton->SetText(PIECES[k].szCaption);
    pButton->SetFlags(UIF_ACTIVE);
    m_arrButtons.push_back(pButton);
  }
  m_pWndMain->SetVisible(false);
  return true;
}
