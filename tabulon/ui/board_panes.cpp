// Index: small rules · turn pane · score pane · message pane · rating, doubling and level
// items.
#include "tabulon/ui/board_panes.h"

#include <cstdio>

#include "engine/scene/draw_layer.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_element_group.h"
#include "interface/ui/ui_element_motion.h"
#include "interface/ui/ui_resources.h"
#include "tabulon/board/board_types.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/ui_ports.h"

namespace {

constexpr uint32_t NAME_COLOUR = 0xAFC39664, MOVER_COLOUR = 0xC8F5BE7D;
// A countdown that falls below this counts as run out.
constexpr float EPSILON = 1.1920929e-07f;
constexpr int32_t SOUND_EVENT_MESSAGE = 11;

bool IsBackgammon(const Game& game) { return game.GetGameKind() == GAME_TYPE_BACKGAMMON; }

}  // namespace

const char* TurnSignTexture(int32_t nKind) {
  switch (nKind) {
    case GAME_TYPE_CHESS:
      return "txtr_gui_signs_chess";
    case GAME_TYPE_CHECKERS:
    case GAME_TYPE_REVERSI:
      return "txtr_gui_signs_checkers";
    case GAME_TYPE_HALMA:
      return "txtr_gui_signs_halma";
    case GAME_TYPE_BACKGAMMON:
      return "txtr_gui_signs_bgm";
    case GAME_TYPE_GO:
      return "txtr_gui_signs_go";
    case GAME_TYPE_GOMOKU:
      return "txtr_gui_signs_gomoku";
    default:
      return "";
  }
}

// The bounds are inclusive and the first match wins: 20 gives 0, 21 gives 1, 600 gives 3, 2000
// gives 5 and 2001 gives 6. Zero and negative ratings fall into class 0.
int32_t RatingClass(int32_t nRating) {
  const int32_t THRESHOLDS[] = {20, 100, 500, 1000, 1500, 2000};
  for (int32_t i = 0; i < 6; ++i)
    if (nRating <= THRESHOLDS[i]) return i;
  return 6;
}

// An offer looks the same whichever side made it, and a state without a case of its own reads as
// no double with tile 0.
DoublingLook DoublingLookOf(int32_t nState) {
  switch (nState) {
    case OFFER_ALLOWED:
      return {"With Dbl", 8};
    case OFFER_SENT:
    case OFFER_RECEIVED:
      return {"Doubling", 8};
    case OFFER_ACCEPTED:
      return {"Doubled", 9};
    default:
      return {"No Double", 0};
  }
}

PaneTurn::PaneTurn(const Game& game) : m_game(game) { m_bActive = false; }

// Needs m_pWnd, so Create calls it only after the window exists. The caller still has to add the
// sign to the window.
UIElement* PaneTurn::MakeSign(RenderResource* pTexture, int32_t nY) {
  UIElement* pSign = GetUIElement(m_pWnd->GetRenderGroup(), "");
  pSign->SetTexture(pTexture);
  const bool bBgm = IsBackgammon(m_game);
  pSign->SetLayout({bBgm ? 5 : 10, nY, 32, 32}, 0xFFFFFFFF, {}, 2, 0);
  return pSign;
}

void PaneTurn::Create() {
  m_arrTextures[0] = GetUITexture(m_strTexture1);
  m_arrTextures[1] = GetUITexture(m_strTexture2);
  const std::string strSign = TurnSignTexture(m_game.GetGameKind());
  // A game kind without a sign gives an empty name; its two signs are then made with no texture
  // and no lookup takes place.
  RenderResource* pSigns = strSign.empty() ? nullptr : GetUITexture(strSign);
  m_pWnd = CreatePaneControl(0x1111, {1, 1});
  // Without a window the items stay null, which is why SetActiveSide, SetSignStates and Update
  // test them before use.
  if (!m_pWnd) return;
  const bool bBgm = IsBackgammon(m_game);
  m_pItemBackgr = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemBackgr->SetTexture(m_arrTextures[0]);
  m_pItemBackgr->SetLayout({0, 0, m_nWidth, 64}, 0xC8FFFFFF, {256, 64}, 1, 0);
  m_pItemBackgr->AddString(2, GetUIFont("font_arial_18"), NAME_COLOUR,
                           TEXT_VCENTER | TEXT_SINGLELINE, SHADOW_OUTLINE);
  m_pItemBackgr->ArrangeStrings(bBgm ? ScreenRect{32, 6, 120, 20} : ScreenRect{46, 6, 128, 25},
                                bBgm ? 32 : 27);
  m_pItemBackgr->SetText(m_game.GetPlayerInfo(0).m_strName, 0);
  m_pItemBackgr->SetText(m_game.GetPlayerInfo(1).m_strName, 1);
  m_arrSigns[0] = MakeSign(pSigns, bBgm ? 5 : 7);
  m_arrSigns[1] = MakeSign(pSigns, bBgm ? 37 : 34);
  m_pWnd->AddElement(m_pItemBackgr);
  m_pWnd->AddElement(m_arrSigns[0]);
  m_pWnd->AddElement(m_arrSigns[1]);
  // Sets the texture, name colours and sign states at once, so the pane is right before its first
  // update.
  SetActiveSide(m_game.GetActiveSide());
}

// The signs follow the seat's colour: side 0 playing black swaps them.
void PaneTurn::SetSignStates() {
  // With side 0 black, sign 0 takes state 1 and sign 1 state 0; with any other colour it is the
  // other way round.
  const int32_t nFirst = m_game.GetPlayerInfo(0).m_nColour == COLOUR_BLACK ? 1 : 0;
  if (m_arrSigns[0]) m_arrSigns[0]->SetState(nFirst);
  if (m_arrSigns[1]) m_arrSigns[1]->SetState(1 - nFirst);
}

// The background texture and the brighter name colour both mark the mover. Side 0 takes the first
// texture, any other value the second.
void PaneTurn::SetActiveSide(int32_t nSide) {
  if (m_pItemBackgr) {
    m_pItemBackgr->SetTexture(m_arrTextures[nSide != 0 ? 1 : 0]);
    m_pItemBackgr->SetTextColor(nSide == 0 ? MOVER_COLOUR : NAME_COLOUR, 0);
    m_pItemBackgr->SetTextColor(nSide == 0 ? NAME_COLOUR : MOVER_COLOUR, 1);
  }
  SetSignStates();
}

// The opponent changes between the rounds of a tournament.
void PaneTurn::Update() {
  std::string strLine;
  const std::string& strName = m_game.GetPlayerInfo(1).m_strName;
  // The shown name is read back and compared, so the text is set only when the opponent has really
  // changed. Outside a tournament the name from Create stays.
  if (m_pItemBackgr && m_game.IsTournament() && m_pItemBackgr->GetLineText(1, strLine) &&
      strLine != strName)
    m_pItemBackgr->SetText(strName, 1);
  SetActiveSide(m_game.GetActiveSide());
}

PaneScore::PaneScore(const Game& game) : PaneTurn(game) {
  // These replace the turn pane's defaults and must be set before Create, because PaneTurn::Create
  // reads the texture names and the width.
  m_strTexture1 = "txtr_gui_panel_score1_1";
  m_strTexture2 = "txtr_gui_panel_score1_2";
  m_nWidth = IsBackgammon(game) ? 240 : 220;
  m_nScoreColour = IsBackgammon(game) ? 0xAFF5BE7D : 0xAFE1FFE1;
}

void PaneScore::Create() {
  // The base builds the window, background and signs; the score item is then added to the same
  // window, so this call has to come first.
  PaneTurn::Create();
  if (!m_pWnd) return;
  const bool bBgm = IsBackgammon(m_game);
  m_pItemScore = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemScore->SetTexture(nullptr);
  m_pItemScore->SetLayout(bBgm ? ScreenRect{198, 9, 31, 15} : ScreenRect{168, 10, 40, 50}, 0, {}, 1,
                          0);
  m_pItemScore->AddString(2, GetUIFont(bBgm ? "font_arial_16" : "font_arial_20"), m_nScoreColour,
                          0x122, SHADOW_NONE);
  m_pItemScore->ArrangeStrings(bBgm ? ScreenRect{0, 0, 29, 15} : ScreenRect{0, 0, 30, 25},
                               bBgm ? 31 : 27);
  m_pWnd->AddElement(m_pItemScore);
  SetActiveSide(m_game.GetActiveSide());
  if (bBgm) Show(false);  // until its first update
}

void PaneScore::Update() {
  // Undoes the hiding in Create; the scores are filled in during this same call.
  if (IsBackgammon(m_game)) Show(true);
  PaneTurn::Update();
  SetScore(0, m_game.GetPlayerInfo(0).m_nScore);
  SetScore(1, m_game.GetPlayerInfo(1).m_nScore);
}

void PaneScore::SetScore(int32_t nLine, int32_t nValue) {
  if (m_pItemScore) m_pItemScore->SetText(std::to_string(nValue), nLine);
}

PaneMessage::PaneMessage(PaneHost& host, const Game& game, const UiPlatform& platform)
    : m_host(host), m_game(game), m_platform(platform) {
  m_bActive = false;
}

void PaneMessage::Create() {
  // The order of the names fixes the index that Popup takes: 0 to 2.
  for (const char* szName : {"txtr_gui_msg_1", "txtr_gui_msg_2", "txtr_gui_msg_3"})
    m_arrPictures.push_back(GetUITexture(szName));
  m_pWnd = CreatePaneControl(0x1123, {0, -9});
  if (!m_pWnd) return;
  m_pItemPicture = CreateCachedElement(m_pWnd->GetRenderGroup(), "");
  m_pItemPicture->SetLayout({0, 0, 128, 32}, 0xFFFFFFFF, {}, 1, 0);
  m_pItemPicture->SetMotion(3, 0.0f, 1.0f, 1.0f, false);
  // A second item on the same rectangle; Popup gives it the same picture, and its motion differs
  // from the first one's.
  m_pItemGlow = CreateCachedElement(m_pWnd->GetRenderGroup(), "");
  m_pItemGlow->SetLayout({0, 0, 128, 32}, 0x32FFFFFF, {}, 1, 0);
  m_pItemGlow->SetMotion(1, 3.0f, 1.0f, 0.3f, true);
  m_pWnd->AddElement(m_pItemPicture);
  m_pWnd->AddElement(m_pItemGlow);
  Show(false);
}

void PaneMessage::Popup(int32_t nIndex) {
  // An index out of range, a missing texture or a window that was not created shows nothing and
  // leaves a running message alone. The sound below is played in those cases too.
  if (nIndex >= 0 && size_t(nIndex) < m_arrPictures.size() && m_arrPictures[size_t(nIndex)] &&
      m_pItemPicture && m_pItemGlow) {
    // Seconds left on show; a new message during an old one starts the full time again.
    m_fRemaining = 10.0f;
    Show(true);
    m_bActive = true;
    for (UIElementAnimated* pItem : {m_pItemPicture, m_pItemGlow}) {
      pItem->SetTexture(m_arrPictures[size_t(nIndex)]);
      pItem->StartMotion();
    }
  }
  m_host.PlaySound(SOUND_EVENT_MESSAGE, 1.0f);
}

void PaneMessage::Update() {
  // A pause returns before the subtraction, so the message keeps its remaining time until play
  // goes on.
  if (m_game.IsPaused()) return;
  m_fRemaining -= m_host.GetFrameStep();
  // Held input or the end of the game hides the message early. With frame steps of 0.5 it
  // otherwise goes after 20 updates.
  if (m_platform.IsInputHeld() || m_game.IsGameOver() || m_fRemaining < EPSILON) {
    Show(false);
    m_fRemaining = 0;
    m_bActive = false;
  }
}

void InfoItemRating::Create() {
  // If the frame cannot be made, the icons stay null and Update skips them.
  if (!CreateFrame(4, 90, 10)) return;
  SetTiles(14, 2);
  RenderResource* pIcons = GetUITexture("txtr_rating_set");
  for (int32_t nSide = 0; nSide < 2; ++nSide) {
    // One icon group for each side, at x 10 and x 100, with eight states cut from the shared
    // texture. Both start hidden; the Update at the end shows those that are due.
    UIElementGroup* pIcon = CreateElementGroup(m_pWnd->GetRenderGroup(), "");
    pIcon->SetTexture(pIcons, 0);
    pIcon->CreateStates({nSide == 0 ? 10 : 100, 3, 16, 16}, 0xE1FFFFFF, STATES_ACROSS, {}, 1, 8);
    m_pWnd->AddElement(pIcon);
    pIcon->HideAll();
    m_arrIcons[nSide] = pIcon;
  }
  Update();
}

void InfoItemRating::Update() {
  int nRatings[2] = {0, 0};
  m_game.GetRatings(nRatings[0], nRatings[1]);
  char szText[64];
  std::snprintf(szText, sizeof(szText), "%d | %d", nRatings[0], nRatings[1]);
  SetCaption(szText);
  for (int32_t nSide = 0; nSide < 2; ++nSide) {
    UIElementGroup* pIcon = m_arrIcons[nSide];
    if (!pIcon) continue;
    const int32_t nClass = RatingClass(nRatings[nSide]);
    // Class 0 has no icon, so the tiles start at class 1: a rating of 600 is class 3 and shows
    // tile 2. The highest class, 6, shows tile 5, within the eight states.
    if (nClass >= 1) {
      pIcon->ShowState(0);
      pIcon->SetElementState(0, nClass - 1);
    } else {
      pIcon->HideAll();
    }
  }
}

void InfoItemDoubling::Create() {
  // The frame is chosen once, from the doubling state at creation; later changes of state alter
  // only the caption and the tile.
  const bool bFrame = m_host.GetDoubleState() != 0 ? CreateFrame(3, 57, 22) : CreateFrame(3, 78, 0);
  if (!bFrame) return;
  SetTiles(0, 2);
  Update();
}

void InfoItemDoubling::Update() {
  const DoublingLook look = DoublingLookOf(m_host.GetDoubleState());
  SetCaption(look.szCaption);
  if (m_pItemTiles) m_pItemTiles->SetElementState(0, look.nTile);
}

void InfoItemLevel::Create() {
  if (!CreateFrame(4, 33, 17)) return;
  SetTiles(6, 2);
  SetCaption("Level:");
  // The value item must exist before Update, which returns early without it.
  m_pItemValue = MakeValue(64, 70, 0xA5F8FF9C, SHADOW_NONE);
  Update();
}

void InfoItemLevel::Update() {
  // Outside a tournament the value is left as it is, and only the caption set in Create shows.
  if (!m_game.IsTournament() || !m_pItemValue) return;
  int nLevel = 0, nLevels = 0;
  m_game.GetTournamentLevels(nLevel, nLevels);
  char szText[64];
  std::snprintf(szText, sizeof(szText), "%d / %d", nLevel, nLevels);
  m_pItemValue->SetText(szText, 0);
}
