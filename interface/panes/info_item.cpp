// Index: texts · the frame · money · game id.
#include "interface/panes/info_item.h"

#include <cstdio>

#include "engine/scene/draw_layer.h"
#include "engine/scene/render_item.h"
#include "interface/panes/pane_host.h"
#include "interface/ui/ui_element.h"
#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_element_group.h"
#include "interface/ui/ui_resources.h"

namespace {

constexpr int32_t ACCEPTED = -1;  // the doubling state once a double was accepted

}  // namespace

// Integer hundredths, so that every build prints the same digits.
std::string FormatMoney(int32_t nHundredths) {
  // Widened first because the lowest 32-bit value has no positive counterpart in 32 bits. The sign
  // is printed apart from the digits, so -1234 gives "$ -12.34" and -5 keeps its sign as "$
  // -0.05".
  const int64_t n = nHundredths;
  const uint64_t nAbs = uint64_t(n < 0 ? -n : n);
  char szText[64];
  std::snprintf(szText, sizeof(szText), "$ %s%llu.%02llu", n < 0 ? "-" : "",
                static_cast<unsigned long long>(nAbs / 100),
                static_cast<unsigned long long>(nAbs % 100));
  return szText;
}

std::string FormatGameId(uint32_t nId) {
  const char* DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string strText;
  // The body runs at least once, so id 0 gives "0" and not an empty text. Digits come out lowest
  // first and are put in front: 35 is "z" and 36 is "10".
  do {
    strText.insert(strText.begin(), DIGITS[nId % 36]);
    nId /= 36;
  } while (nId);
  return strText;
}

// Builds the strip of tiles and the caption common to the info items. They line up through
// s_nRowX, so the order in which they are created is their order from left to right.
bool InfoItem::CreateFrame(int32_t nTiles, int32_t nCaptionWidth, int32_t nCaptionX) {
  // Zero means that the row has not been started, and the host then gives its left end.
  if (s_nRowX == 0) s_nRowX = m_host.GetInfoRowStart();
  m_pWnd = CreatePaneControl(0x1111, {s_nRowX, 1});
  if (!m_pWnd) return false;
  m_pItemTiles = CreateElementGroup(m_pWnd->GetRenderGroup(), "");
  if (!m_pItemTiles) return false;
  m_pItemTiles->SetTexture(GetUITexture("txtr_gui_info_panel"), 0);
  m_pItemTiles->CreateStates({0, 0, 32, 32}, 0xAFFFFFFF, STATES_ACROSS, {}, nTiles, 16);
  m_pItemCaption = GetUIElement(m_pWnd->GetRenderGroup(), "");
  m_pItemCaption->SetLayout({nCaptionX + 9, 4, nCaptionWidth, 16}, 0, {}, 1, 0);
  m_pItemCaption->SetTexture(nullptr);
  m_pItemCaption->AddString(1, GetUIFont("font_arial_15"), 0x7DFFFFFF, TEXT_CENTER | TEXT_VCENTER,
                            SHADOW_NONE);
  m_pItemCaption->ArrangeStrings({}, 0);
  m_pWnd->AddElement(m_pItemTiles);
  m_pWnd->AddElement(m_pItemCaption);
  // Moves on only after success, so a failed item leaves no gap. An item of 5 tiles starting at
  // 250 puts the next one at 410.
  s_nRowX += 32 * nTiles;
  return true;
}

// Middle pieces, the icon tile first and an end tile last.
void InfoItem::SetTiles(int32_t nFirst, int32_t nLast) {
  if (!m_pItemTiles) return;
  // Sets every tile to the middle piece first; done after the two lines below, it would wipe out
  // the icon and the end tile.
  m_pItemTiles->SetStateOfChildren(1);
  m_pItemTiles->SetElementState(0, nFirst);
  m_pItemTiles->SetStateOfLastChild(nLast);
}

void InfoItem::SetCaption(const std::string& strText) {
  if (m_pItemCaption) m_pItemCaption->SetText(strText, 0);
}

UIElement* InfoItem::MakeValue(int32_t nX, int32_t nWidth, uint32_t nArgb, int32_t nShadow) {
  // Gives null when there is no window, which the Update methods test for.
  if (!m_pWnd) return nullptr;
  UIElement* pValue = GetUIElement(m_pWnd->GetRenderGroup(), "");
  pValue->SetLayout({nX, 4, nWidth, 16}, 0, {}, 1, 0);
  pValue->SetTexture(nullptr);
  pValue->AddString(1, GetUIFont("font_arial_15"), nArgb, TEXT_VCENTER, nShadow);
  pValue->ArrangeStrings({}, 0);
  m_pWnd->AddElement(pValue);
  return pValue;
}

void InfoItemMoney::Create() {
  const bool bTournament = m_host.IsTournament();
  // A tournament shows no amount, so it gets one tile less and a wider caption.
  const bool bFrame = bTournament ? CreateFrame(4, 90, 21) : CreateFrame(5, 64, 21);
  if (!bFrame) return;
  SetTiles(0, 2);
  int32_t nFun = 0, nStake = 0;
  m_host.GetNextGameStake(nFun, nStake);
  // The caption is chosen once, while Update refreshes only the icon and the amount.
  SetCaption(std::string(nFun == 0 ? "Real" : "Fun") + (bTournament ? " Tourney" : " Bet:"));
  m_pItemAmount = MakeValue(91, 60, nFun != 0 ? 0xC8AAE093 : 0xB9F8FF9C, SHADOW_PLAIN);
  Update();
}

void InfoItemMoney::Update() {
  if (!m_pItemTiles || !m_pItemAmount) return;
  int32_t nFun = 0, nStake = 0;
  m_host.GetNextGameStake(nFun, nStake);
  // Replaces the icon tile that SetTiles put in place, so Update has to run after it.
  m_pItemTiles->SetElementState(0, nFun != 0 ? 4 : 5);
  if (m_host.IsTournament()) return;
  // Doubles only the local copy, so repeated updates do not add up: a stake of 250 shows as "$
  // 5.00" each time.
  if (m_host.GetDoubleState() == ACCEPTED) nStake *= 2;
  m_pItemAmount->SetText(FormatMoney(nStake), 0);
}

void InfoItemGameId::Create() {
  if (!CreateFrame(5, 54, 16)) return;
  SetTiles(0, 3);
  SetCaption("Game id:");
  m_pItemValue = MakeValue(79, 69, 0xA5F8FF9C, SHADOW_NONE);
  // Fills in the number at once, so the item does not wait for its first regular update.
  Update();
}

void InfoItemGameId::Update() {
  // Both are null if Create gave up early, and the update then does nothing.
  if (m_pItemCaption && m_pItemValue) m_pItemValue->SetText(FormatGameId(m_host.GetSeed()), 0);
}
