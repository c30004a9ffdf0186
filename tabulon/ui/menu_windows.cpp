// Index: the menus and their enabling rules · the offer answers and their countdown.
#include "engine/base/ui_ids.h"
#include "engine/scene/draw_layer.h"
#include "interface/panes/window_buttons.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/game_windows.h"
#include "tabulon/ui/ui_ports.h"

namespace {

// Shared by the main menu and the stakes menu. The main menu spells out its own draw and back
// entries because their last number differs from the constants below.
const MenuItemSpec OFFER_DOUBLE{"Offer Double", "txtr_gui_icon_double", CMD_OFFER_DOUBLE, 60};
const MenuItemSpec OFFER_DRAW{"Offer a Draw", "txtr_gui_icon_draw", CMD_OFFER_DRAW, 60};
const MenuItemSpec BACK{"Back to Play", "txtr_gui_icon_back", CMD_BACK_TO_PLAY, 56};

// The default branch serves the draw menu and also any id not listed, which then gets the draw
// menu's own id in its specification.
MenuSpec MenuOf(int32_t nId) {
  switch (nId) {
    case WND_MAIN_MENU:
      return {WND_MAIN_MENU,
              {14, 23},
              "Main Menu",
              {OFFER_DOUBLE,
               {"Offer a Draw", "txtr_gui_icon_draw", CMD_OFFER_DRAW, 55},
               {"Resign Game", "txtr_gui_icon_endgame", CMD_RESIGN_GAME, 40},
               {"Settings", "txtr_gui_icon_settings", CMD_SETTINGS, 55},
               {"Help", "txtr_gui_icon_help", CMD_HELP, 40},
               {"Back to Play", "txtr_gui_icon_back", CMD_BACK_TO_PLAY, 60}},
              {5, 11, 17}};
    case WND_DOUBLE_STAKES:
      return {WND_DOUBLE_STAKES, {14, 11}, "Double The Stakes", {OFFER_DOUBLE, BACK}, {5}};
    default:
      return {WND_OFFER_DRAW, {14, 11}, "Offer a Draw", {OFFER_DRAW, BACK}, {5}};
  }
}

}  // namespace

bool GuiWindowMenu::Create() {
  if (!CreateMenuWindow(*this, MenuOf(m_nId))) return false;
  // Escape opens the main menu of a player.
  if (m_nId == WND_MAIN_MENU && !m_context.game.IsSpectator()) m_pWndMain->SetHotKey(UIKEY_ESCAPE);
  return true;
}

void GuiWindowMenu::Update() {
  // Asked once, so both offers are judged by the same state. Outside net mode, for a spectator or
  // on a busy board it is false and neither offer is possible.
  const bool bCanAct = CanPlayerAct(m_context);
  // Each menu skips the offer it doesn't contain; the main menu passes both tests. The flag handed
  // to EnableButton is negated: it is false exactly when the player can act and the session allows
  // the offer.
  if (m_nId != WND_OFFER_DRAW)
    EnableButton(CMD_OFFER_DOUBLE, !(bCanAct && m_context.game.IsDoublingAllowed()));
  if (m_nId != WND_DOUBLE_STAKES)
    EnableButton(CMD_OFFER_DRAW, !(bCanAct && m_context.game.IsDrawAllowed()));
}

GuiWindowOfferAnswer::GuiWindowOfferAnswer(const WindowContext& context, bool bDouble)
    : m_context(context), m_bDouble(bDouble) {
  // Set before Create runs, because Create colours the countdown line with it and Update returns
  // to it after the warning colours.
  m_nTextColour = 0x91FFE5B2;
}

bool GuiWindowOfferAnswer::Create() {
  const int32_t nId = m_bDouble ? WND_DOUBLE_OFFERED : WND_DRAW_OFFERED;
  if (!CreateFrame(nId, {19, 15}, true)) return false;
  SetText(m_bDouble ? "Offer to Double the stakes" : "Opponent offers you a draw", true);
  m_pItemInfo = GetUIElement(m_pWndMain->GetRenderGroup(), "");
  m_pItemInfo->SetLayout({16, 48, 272, 256}, 0, {}, 1, 0);
  m_pItemInfo->SetTexture(nullptr);
  m_pItemInfo->AddString(2, GetUIFont("font_arial_16"), 0x91BDD39A, TEXT_CENTER, SHADOW_PLAIN);
  m_pItemInfo->ArrangeStrings({0, 0, 0, 64}, 160);
  m_pItemInfo->SetTextColor(m_nTextColour, 1);
  m_pItemInfo->SetText(m_bDouble ? "To continue the game you must accept\r\nthe offer to double "
                                   "the stakes of the game.\r\nOtherwise, you forfeit the entire "
                                   "game."
                                 : "Your opponent has to offer the draw.\r\nYou can accept or "
                                   "decline the offer\r\nand continue play.",
                       0);
  m_pWndMain->AddElement(m_pItemInfo);
  if (m_bDouble) {
    MakeMenuButton(*this, {"Accept Double", "txtr_gui_icon_double", CMD_ACCEPT_DOUBLE, 0}, 110,
                   false);
    // Refusing a double has its own command, although the caption is the same as that of the main
    // menu's resign entry.
    MakeMenuButton(*this, {"Resign Game", "txtr_gui_icon_endgame", CMD_REFUSE_DOUBLE, 0}, 150,
                   false);
  } else {
    MakeMenuButton(*this, {"Accept Draw", "txtr_gui_icon_draw", CMD_ACCEPT_DRAW, 0}, 110, false);
    MakeMenuButton(*this, {"Continue play", "txtr_gui_icon_back", CMD_CONTINUE_PLAY, 0}, 150,
                   false);
  }
  SetCellsState(1, 11);
  m_pWndMain->SetVisible(false);
  return true;
}

// The count only informs: the session's own timers decide when the offer lapses.
void GuiWindowOfferAnswer::Update() {
  if (!m_pItemInfo) return;
  const int32_t nState =
      m_bDouble ? m_context.game.GetDoubleState() : m_context.game.GetDrawState();
  // Any other state, answered or lapsed, clears the countdown and stops the watch, so the next
  // offer starts again from its full time.
  if (nState != OFFER_RECEIVED) {
    m_pItemInfo->SetText("", 1);
    m_pItemInfo->SetTextColor(m_nTextColour, 1);
    m_bWatchRunning = false;
    m_bRunning = false;
    return;
  }
  m_bRunning = true;
  // The start is taken on the first Update that sees the offer, not when the offer arrived. Later
  // calls must keep it, or the count would never fall.
  if (!m_bWatchRunning) {
    m_pItemInfo->SetTextColor(m_nTextColour, 1);
    m_bWatchRunning = true;
    m_fWatchStart = m_context.platform.GetSeconds();
  }
  // The cast drops fractions: 12.9 seconds into a double gives 30 - 12 = 18.
  int32_t nRemaining =
      (m_bDouble ? 30 : 60) - int32_t(m_context.platform.GetSeconds() - m_fWatchStart);
  // From 9 down the colour changes every second, odd values taking the second one and even values
  // the first. This runs before the clamp below, so the line keeps blinking while it shows 0.
  if (nRemaining < 10) m_pItemInfo->SetTextColor(nRemaining % 2 == 0 ? 0x91FF7D7D : 0xB9FF7D7D, 1);
  if (nRemaining < 0) nRemaining = 0;
  m_pItemInfo->SetText("Time remaining: " + std::to_string(nRemaining) + " sec.", 1);
}
