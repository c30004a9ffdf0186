// Index: creation · printing a line · control characters · the smiley · the frame.
#include "interface/chat/pane_chat.h"

#include "engine/base/ui_ids.h"
#include "engine/settings/game_property.h"
#include "interface/chat/smiley_table.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_text_list.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t LINE_COLOUR = 0xFFC8C8C8;
constexpr int32_t HISTORY_LIMIT = 100;

UIWindowManager* Manager() { return UIWindowManager::Instance(); }

// Accepts null because the pictures stay null when Create stops early, while PrintLine and Update
// may still run.
void SetShown(UIElement* pElement, bool bShown) {
  if (pElement) pElement->m_bVisible = bShown;
}

}  // namespace

// Each piece needs the one before it: without the window, the list or the edit box the
// rest is not made.
void PaneChat::Create() {
  m_pWnd = Manager()->CreateControl(nullptr, true);
  if (!m_pWnd) return;
  m_pWnd->Create(UIS_LEFT | UIS_BOTTOM, {2, 2}, {0, 0, 246, 107});
  if (!CreateList() || !CreateEdit()) return;
  CreateFigures();
  Show(m_host.GetProperty(PROP_CHAT_PANE) != 0 && m_host.GetProperty(PROP_CHAT_MINIMIZED) == 0);
}

bool PaneChat::CreateList() {
  m_pTextList = CreateTextList(m_pWnd->GetRenderGroup(), "");
  if (!m_pTextList) return false;
  m_pTextList->SetTexture(GetUITexture("txtr_gui_chat_panel"));
  m_pTextList->SetLayout({0, 0, 246, 107}, 0xBEFFDCEB, {256, 128}, 1, 0);
  m_pTextList->AddString(7, GetUIFont("font_arial_12"), LINE_COLOUR, TEXT_SINGLELINE, SHADOW_PLAIN);
  m_pTextList->ArrangeStrings({20, 2, 208, 12}, 12);
  m_pTextList->SetDefaultColor(LINE_COLOUR);
  // The opponent's name is read once, here, so the host must know it before the pane is created.
  m_pTextList->SetNameColor(m_host.GetOpponentName(), 0xFFFACF73);
  m_pTextList->SetNameColor("INFO", 0xFF00B4B4);
  m_pTextList->SetNameColor("me", 0xFF8C8C8C);
  m_pTextList->SetNameColor("!!", 0xFF969600);
  m_pTextList->SetNameColor("!!!", 0xFF790000);
  m_pWnd->AddElement(m_pTextList);
  return true;
}

bool PaneChat::CreateEdit() {
  m_pEdit = Manager()->CreateEditBox(m_pWnd, true);
  if (!m_pEdit) return false;
  m_pEdit->Create(UIS_LEFT | UIS_BOTTOM, {17, 0}, {0, 0, 210, 16}, {});
  m_pEdit->SetBackgroundTexture(nullptr);
  m_pEdit->SetBackgroundColor(0x00000000);
  m_pEdit->SetID(CMD_CHAT_EDIT);
  m_pEdit->SetLimits(m_host.GetPlayerName(), 2, 100);
  return true;
}

// The pictures start hidden and are raised later by SignalRemoteLine and ShowSmiley. The scroll
// bar is optional: without it the remaining pictures are still made.
void PaneChat::CreateFigures() {
  m_pItemSignal = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemSignal->SetTexture(GetUITexture("txtr_gui_man8_see"));
  m_pItemSignal->SetLayout({0, -73, 103, 100}, 0xFFFFFFFF, {128, 128}, 1, 0);
  SetShown(m_pItemSignal, false);
  m_pWnd->AddElement(m_pItemSignal);
  m_pScrollBar = Manager()->CreateScrollBar(m_pWnd, true);
  if (m_pScrollBar) {
    m_pScrollBar->Create(UIS_RIGHT | UIS_TOP, {4, 4}, 82);
    m_pScrollBar->SetFlags(UIF_FREE_MOUSE);
    m_pScrollBar->SetListener(m_pTextList);
    m_pTextList->AttachScrollBar(m_pScrollBar, HISTORY_LIMIT);
  }
  m_pItemSmileBody = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemSmileBody->SetTexture(GetUITexture("txtr_gui_smile_body"));
  m_pItemSmileBody->SetLayout({180, 73, 48, 32}, 0xFFFFFFFF, {64, 0}, 1, 0);
  SetShown(m_pItemSmileBody, false);
  m_pWnd->AddElement(m_pItemSmileBody);
  m_pItemSmileFace = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemSmileFace->SetTexture(GetUITexture(SmileyTable::Instance().GetFaceTexture()));
  m_pItemSmileFace->SetLayout({187, 55, 32, 32}, 0xFFFFFFFF, {}, 8, 0);
  SetShown(m_pItemSmileFace, false);
  m_pWnd->AddElement(m_pItemSmileFace);
}

// The control code is handled first, on a copy, so a consumed or hidden line raises no figure,
// plays no sound and enters no history. A picked smiley is posted even when the tree is empty,
// since that test comes second.
void PaneChat::PrintLine(const std::string& strText) {
  if (!m_pTextList) return;
  std::string strLine = strText;
  if (HandleControlLine(strLine) || Manager()->GetTree().IsEmpty()) return;
  // A search from position 0 matches only at the start, so "me:" later in a line does not count. A
  // face still up is not hidden here; it goes at the next Update, when a positive frame step takes
  // the zeroed time below zero.
  if (strLine.rfind("me:", 0) == 0) {
    SetShown(m_pItemSignal, false);
    m_fRemaining = 0;
    m_bActive = false;
  } else {
    SignalRemoteLine(strLine);
  }
  m_pTextList->AddLine(strLine);
}

// The figure and the sound come only when the figure was not already up; a smiley in the
// line shows for ten seconds, or once the selector closes.
void PaneChat::SignalRemoteLine(const std::string& strLine) {
  // bShown tells whether this line brings up something new, bFigure whether the figure is to be
  // visible. A plain line that finds the figure up leaves bShown false, so it neither plays the
  // sound nor restarts the ten seconds.
  bool bShown = false, bFigure = true;
  const SmileyEntry* pEntry =
      m_pItemSmileFace && m_pItemSmileBody ? SmileyTable::Instance().FindSmiley(strLine) : nullptr;
  if (pEntry && !IsSelectorVisible()) {
    // Read before ShowSmiley makes the face visible: the first smiley replaces the figure, and
    // only one that finds a face already up keeps the figure with it.
    bFigure = m_pItemSmileFace->m_bVisible;
    ShowSmiley(true, pEntry->nId);
    bShown = true;
  } else if (pEntry) {
    // One smiley waits at a time, the newest replacing an earlier one; the figure still rises for
    // the line meanwhile.
    m_nPendingSmiley = pEntry->nId;
  }
  if (!m_pItemSignal) return;
  // Compares with the figure's old visibility, so it must come before the assignment below.
  if (!bShown && bFigure) bShown = !m_pItemSignal->m_bVisible;
  m_pItemSignal->m_bVisible = bFigure;
  if (!bShown) return;
  m_bActive = true;
  m_fRemaining = CHAT_SIGNAL_SECONDS;
  if (m_host.GetProperty(PROP_CHAT_SND_MUTE) == 0) m_host.PlaySound(SOUND_EVENT_CHAT, 1.0f);
}

bool PaneChat::HandleControlLine(std::string& strLine) {
  // The code is off strLine before any case runs, so the picked event carries plain text, and a
  // line with an unhandled code is shown without it.
  switch (GetSmileyCode(strLine, true)) {
    case 0:
      return false;
    case SMILEY_CODE_PICKED: {
      std::string strSend = m_pEdit ? m_pEdit->GetText() : "";
      if (!strSend.empty()) {
        ClearInput();
        strSend += " ";
      }
      UIEvent event(UIEVENT_SMILEY, PANE_CHAT);
      event.m_strText = strSend + strLine;
      Manager()->PostEvent(event);
      return true;
    }
    case SMILEY_CODE_LOCKED:
      return m_host.IsSpectator();
    case SMILEY_CODE_WATCHER:
      return m_host.GetProperty(PROP_CHAT_LOCKED) != 0;
    default:
      return false;
  }
}

// While the selector is open, a request to show hides both pictures instead and leaves
// m_nPendingSmiley as it was. nId is not read when hiding, which is why Update can pass -1.
void PaneChat::ShowSmiley(bool bShow, int32_t nId) {
  if (!m_pItemSmileFace || !m_pItemSmileBody) return;
  const bool bVisible = bShow && !IsSelectorVisible();
  SetShown(m_pItemSmileBody, bVisible);
  SetShown(m_pItemSmileFace, bVisible);
  if (!bVisible) return;
  m_pItemSmileFace->SetState(nId);
  m_nPendingSmiley = -1;
}

void PaneChat::ClearInput() {
  if (m_pEdit) m_pEdit->SetText("");
}

void PaneChat::Update() {
  m_fRemaining -= m_host.GetFrameStep();
  // At rest the time is 0, so each positive step lands here again and repeats the hiding. A
  // pending smiley is not dropped by this, however long the selector stays open.
  if (m_fRemaining < 0) {
    SetShown(m_pItemSignal, false);
    ShowSmiley(false, -1);
    m_fRemaining = 0;
    m_bActive = false;
  }
  const bool bSelector = IsSelectorVisible();
  if (m_pTextList) m_pTextList->ShowText(!bSelector);
  if (!bSelector && m_nPendingSmiley >= 0) {
    ShowSmiley(true, m_nPendingSmiley);
    m_nPendingSmiley = -1;
    // The ten seconds count from the selector's closing, not from the line's arrival.
    m_fRemaining = CHAT_SIGNAL_SECONDS;
    m_bActive = true;
  }
}

bool PaneChat::IsSelectorVisible() const { return m_host.IsPaneVisible(PANE_SMILES); }
