/*
 * Builds the framed windows' buttons and whole menus out of small spec records. CreateMenuWindow
 * must make the frame first, because the buttons are created as children of its main window; it
 * then places the items, marks the separator rows and leaves the window hidden.
 */
#include "interface/panes/window_buttons.h"

#include "engine/base/ui_ids.h"
#include "interface/ui/ui_messages.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

// Unlike a registered menu button, this one is not added to m_arrButtons, so the caller has to
// keep the returned pointer if it needs it.
UIControlButton* MakeMainButton(UIPaneFramed& window, const MainButtonSpec& spec, uint32_t nStyle) {
  UIControlButton* pButton = UIWindowManager::Instance()->CreateButton(window.m_pWndMain, true);
  if (!pButton) return nullptr;
  pButton->SetColorScheme(spec.nScheme);
  pButton->Create(nStyle, false, {spec.nX, spec.nY}, {0, 0, 128, 45}, {128, 64});
  pButton->SetButtonTexture(GetUITexture("txtr_gui_main_button"));
  pButton->SetText(spec.szCaption);
  pButton->SetID(spec.nId);
  if (spec.nHotKey) pButton->SetHotKey(spec.nHotKey);
  pButton->SetFlags(UIF_ACTIVE);
  return pButton;
}

UIControlButton* MakeMenuButton(UIPaneFramed& window, const MenuItemSpec& item, int32_t nY,
                                bool bRegister) {
  UIControlButton* pButton = UIWindowManager::Instance()->CreateButton(window.m_pWndMain, true);
  if (!pButton) return nullptr;
  // An unregistered button keeps scheme 0 and gets no Escape key, even with the back command's id.
  const bool bBack = item.nId == CMD_BACK_TO_PLAY && bRegister;
  pButton->SetColorScheme(bBack ? 1 : 0);
  pButton->Create(0x13, true, {0, nY}, {0, 0, 128, 32}, {});
  pButton->SetButtonTexture(GetUITexture("txtr_gui_menu_button"));
  pButton->SetIconTexture(GetUITexture(item.szIcon));
  pButton->SetText(item.szCaption);
  pButton->SetID(item.nId);
  if (bBack) pButton->SetHotKey(UIKEY_ESCAPE);
  pButton->SetFlags(UIF_ACTIVE);
  if (bRegister) window.m_arrButtons.push_back(pButton);
  return pButton;
}

// Each item sits at the running sum of the gaps.
bool CreateMenuWindow(UIPaneFramed& window, const MenuSpec& spec) {
  if (!window.CreateFrame(spec.nWindowId, spec.grid, true)) return false;
  window.SetText(spec.szTitle, true);
  int32_t nY = 0;
  for (const MenuItemSpec& item : spec.arrItems) {
    nY += item.nGap;
    // An item whose button cannot be made leaves its place empty; the later ones do not move up.
    MakeMenuButton(window, item, nY, true);
  }
  for (int32_t nRow : spec.arrSeparatorRows) window.SetCellsState(1, nRow);
  window.m_pWndMain->SetVisible(false);
  window.Update();
  return true;
}

bool GuiWindowResign::Create() {
  // The gaps 46 and 65 put the two items at 46 and 111.
  return CreateMenuWindow(*this, {WND_RESIGN,
                                  {14, 14},
                                  "Resign",
                                  {{"Resign Game", "txtr_gui_icon_endgame", CMD_RESIGN_GAME, 46},
                                   {"Back to Play", "txtr_gui_icon_back", CMD_BACK_TO_PLAY, 65}},
                                  {8}});
}
