// Index: the kinds · the update rule · the button.
#include "interface/panes/gui_ctrl_button.h"

#include "engine/base/ui_ids.h"
#include "engine/settings/game_property.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr uint32_t TOP_RIGHT = 0x1112, BOTTOM_RIGHT = 0x1122, BOTTOM_LEFT = 0x1121;
// The top byte is the alpha: FAINT and BRIGHT are the same white at 185 and 255 of 255.
constexpr uint32_t FAINT = 0xB9FFFFFF, BRIGHT = 0xFFFFFFFF, CHAT = 0xC8FFFFFF, GREEN = 0xFFC8FFC8;

// One row per button that can be created from its id alone. Roll and undo have the same corner,
// offset and size, so they occupy one spot, and which of them shows rests on the host's
// IsClientButtonEnabled. An empty second picture marks a button that never swaps.
constexpr ControlButtonKind KINDS[] = {
    {BTN_WINMODE,
     0x64FFFFFF,
     0xCDD7FFD7,
     TOP_RIGHT,
     {0, 1},
     23,
     {32, 32},
     "txtr_gui_btn_winmode",
     ""},
    {BTN_DOUBLE, FAINT, BRIGHT, TOP_RIGHT, {20, 135}, 32, {}, "txtr_gui_btn_double", ""},
    {BTN_SURRENDER, FAINT, BRIGHT, TOP_RIGHT, {2, 167}, 32, {}, "txtr_gui_btn_surrend", ""},
    {BTN_DRAW, FAINT, BRIGHT, TOP_RIGHT, {38, 167}, 32, {}, "txtr_gui_btn_draw", ""},
    {BTN_BGM_MOVE, FAINT, BRIGHT, BOTTOM_RIGHT, {62, -6}, 64, {}, "txtr_gui_btn_bgm_move", ""},
    {BTN_BGM_ROLL, FAINT, BRIGHT, BOTTOM_RIGHT, {0, -6}, 64, {}, "txtr_gui_btn_bgm_roll", ""},
    {BTN_BGM_UNDO, FAINT, BRIGHT, BOTTOM_RIGHT, {0, -6}, 64, {}, "txtr_gui_btn_bgm_undo", ""},
    {BTN_CHAT_LOCK,
     CHAT,
     GREEN,
     BOTTOM_LEFT,
     {3, 58},
     16,
     {},
     "txtr_gui_chat_unlock",
     "txtr_gui_chat_locked"},
    {BTN_SMILES,
     CHAT,
     GREEN,
     BOTTOM_LEFT,
     {3, 39},
     16,
     {},
     "txtr_gui_chat_smileson",
     "txtr_gui_chat_nosmiles"},
    {BTN_CHAT_MUTE,
     CHAT,
     GREEN,
     BOTTOM_LEFT,
     {3, 21},
     16,
     {},
     "txtr_gui_chat_soundon",
     "txtr_gui_chat_mute"},
    {BTN_CHAT_MINIMIZE,
     CHAT,
     BRIGHT,
     BOTTOM_LEFT,
     {3, 3},
     16,
     {},
     "txtr_gui_chat_minimize",
     "txtr_gui_chat_restore"},
    {BTN_SMILES_PANEL,
     CHAT,
     GREEN,
     BOTTOM_LEFT,
     {230, 3},
     16,
     {},
     "txtr_gui_btn_smiles_open",
     "txtr_gui_btn_smiles_close"},
};

// The chat buttons that show a setting: its property.
int32_t PictureProperty(int32_t nId) {
  // The result is signed so that -1 can mean no property; the caller tests for >= 0.
  switch (nId) {
    case BTN_CHAT_LOCK:
      return PROP_CHAT_LOCKED;
    case BTN_SMILES:
      return PROP_CHAT_SMILES_OFF;
    case BTN_CHAT_MUTE:
      return PROP_CHAT_SND_MUTE;
    case BTN_CHAT_MINIMIZE:
      return PROP_CHAT_MINIMIZED;
    default:
      return -1;
  }
}

// Whether the game allows the action now. Doubling needs state 1, network mode and our turn
// together, while the backgammon buttons also need a running game and the client's consent for
// that very id.
bool IsEnabled(int32_t nId, const PaneHost& host) {
  if (nId == BTN_DOUBLE)
    return host.GetDoubleState() == 1 && host.IsNetMode() && host.IsCurrentPlayerLocal();
  if (nId == BTN_BGM_MOVE || nId == BTN_BGM_ROLL || nId == BTN_BGM_UNDO)
    return host.IsCurrentPlayerLocal() && !host.IsGameOver() && host.IsClientButtonEnabled(nId);
  return true;
}

// Whether the screen has a place for the button. The chat buttons follow the chat pane and ignore
// the fly-in, and minimize goes by the setting so that it does not depend on the pane being
// visible. Everything else waits until the fly-in is over.
bool IsShownWhenEnabled(int32_t nId, const PaneHost& host) {
  switch (nId) {
    case BTN_CHAT_LOCK:
    case BTN_SMILES:
    case BTN_CHAT_MUTE:
    case BTN_SMILES_PANEL:
      return host.IsPaneVisible(PANE_CHAT);
    case BTN_CHAT_MINIMIZE:
      return host.IsNetMode() && host.GetProperty(PROP_CHAT_PANE) != 0;
    default:
      return !host.IsFlyInPlaying();
  }
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed.
const ControlButtonKind* FindControlButtonKind(int32_t nId) {
  for (const ControlButtonKind& kind : KINDS)
    if (kind.nId == nId) return &kind;
  return nullptr;
}

// A disabled button is simply hidden: there is no disabled look.
ControlButtonLook DecideControlButton(int32_t nId, const PaneHost& host) {
  // The picture is worked out even for a button that ends up hidden: mute set to 1 with the chat
  // pane closed gives picture 1 and bShown false. Only the exact property value 1 selects picture
  // 1; any other value gives 0.
  ControlButtonLook look;
  if (const int32_t nProperty = PictureProperty(nId); nProperty >= 0)
    look.nPicture = host.GetProperty(uint32_t(nProperty)) == 1 ? 1 : 0;
  else if (nId == BTN_SMILES_PANEL)
    look.nPicture = host.IsPaneVisible(PANE_SMILES) ? 1 : 0;
  else if (nId == BTN_SHOW_PANES)
    look.nPicture = host.IsShowPanes() ? 0 : 1;
  look.bShown = IsEnabled(nId, host) && IsShownWhenEnabled(nId, host);
  return look;
}

// An id without a row keeps the default colours from the class declaration.
GuiCtrlButton::GuiCtrlButton(PaneHost& host, int32_t nId) : m_host(host), m_nId(nId) {
  if (const ControlButtonKind* pKind = FindControlButtonKind(nId)) {
    m_nNormalColour = pKind->nNormal;
    m_nHighlightColour = pKind->nHighlight;
  }
}

void GuiCtrlButton::OnMouseEnter(UIPoint) {
  // The element is null until Create has made it, and stays null if that failed.
  if (m_pItemBackgr) m_pItemBackgr->SetColor(m_nHighlightColour);
}

void GuiCtrlButton::OnMouseLeave() {
  if (m_pItemBackgr) m_pItemBackgr->SetColor(m_nNormalColour);
}

// The press acts on the way down; the up is taken too so the game never sees half a click.
bool GuiCtrlButton::OnMouseDown(UIPoint) {
  // Id 0 posts nothing, yet the press is still taken.
  if (m_nId >= 1) UIWindowManager::Instance()->PostEvent({UIEVENT_CONTROL_BUTTON, m_nId});
  return true;
}

void GuiCtrlButton::Create() {
  const ControlButtonKind* pKind = FindControlButtonKind(m_nId);
  // Without a row no window is made; m_pWnd stays null, so Show does nothing and IsVisible answers
  // false.
  if (!pKind) return;
  Create(pKind->nStyle, pKind->offset, {0, 0, pKind->nSize, pKind->nSize}, pKind->cells,
         pKind->szPicture0, pKind->szPicture1);
}

void GuiCtrlButton::Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect, UISize cellSize,
                           const std::string& strPicture0, const std::string& strPicture1) {
  m_arrStateTextures[0] = GetUITexture(strPicture0);
  // The second texture stays null for a button with one picture, and Update relies on that to
  // leave the picture alone.
  if (!strPicture1.empty()) m_arrStateTextures[1] = GetUITexture(strPicture1);
  UIPaneWindow* pWindow = CreatePaneWindow(this);
  m_pWnd = pWindow;
  if (!pWindow) return;
  pWindow->Create(nStyle, offset, {});
  m_pItemBackgr = GetUIElement(pWindow->GetRenderGroup(), "");
  if (m_pItemBackgr) {
    m_pItemBackgr->SetTexture(m_arrStateTextures[0]);
    // The normal colour is read here, so a different one has to be set before Create.
    m_pItemBackgr->SetLayout(rect, m_nNormalColour, cellSize, 1, 0);
    pWindow->AddElement(m_pItemBackgr);
  }
  pWindow->ClearFlags(UIF_ACTIVE);
  // The button is visible from here on, until the first Update applies the rule.
  Show(true);
}

void GuiCtrlButton::SetStateTexture(int32_t nState) {
  // Any other state is ignored and the current picture stays.
  if (m_pItemBackgr && (nState == 0 || nState == 1))
    m_pItemBackgr->SetTexture(m_arrStateTextures[nState]);
}

void GuiCtrlButton::Update() {
  const ControlButtonLook look = DecideControlButton(m_nId, m_host);
  // Without this check a one-picture button could be given a null texture whenever the decision
  // asks for picture 1.
  if (m_arrStateTextures[1]) SetStateTexture(look.nPicture);
  Show(look.bShown);
}

void GuiCtrlButtonSurrender::Create() {
  // The row is used without a test for null, so the table must keep its entry for BTN_SURRENDER.
  // The empty second picture below is what makes the choice final.
  const ControlButtonKind* pKind = FindControlButtonKind(BTN_SURRENDER);
  GuiCtrlButton::Create(pKind->nStyle, pKind->offset, {0, 0, pKind->nSize, pKind->nSize}, {},
                        m_host.IsSpectator() ? "txtr_gui_btn_closeapp" : pKind->szPicture0, "");
}
