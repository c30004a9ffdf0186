// The info panel: a row of small framed items along the top of the screen in network mode
// (ratings, money at stake, doubling or tournament level, game id). The items sit left to
// right in the order they are made, from a first x the client chooses.
#pragma once

#include <string>

#include "interface/panes/indicator_pane.h"

class PaneHost;
class UIElement;
class UIElementGroup;

// Texts of the items, free of drawing.
std::string FormatMoney(int32_t nHundredths);
// The game id as an unsigned number in base 36 (0-9, a-z).
std::string FormatGameId(uint32_t nId);

class InfoItem : public IndicatorPane {
 public:
  explicit InfoItem(PaneHost& host) : m_host(host) { m_bActive = false; }
  // The next item's x; 0 until the first frame is made. Tests start a new row.
  static int32_t GetRowX() { return s_nRowX; }
  static void ResetRow() { s_nRowX = 0; }

  UIElementGroup* m_pItemTiles = nullptr;
  UIElement* m_pItemCaption = nullptr;

 protected:
  // False when the window or the tiles could not be made.
  bool CreateFrame(int32_t nTiles, int32_t nCaptionWidth, int32_t nCaptionX);
  void SetTiles(int32_t nFirst, int32_t nLast);
  void SetCaption(const std::string& strText);
  // An untextured one-line value element at (x, 4).
  UIElement* MakeValue(int32_t nX, int32_t nWidth, uint32_t nArgb, int32_t nShadow);

  PaneHost& m_host;

 private:
  static inline int32_t s_nRowX = 0;
};

class InfoItemMoney : public InfoItem {
 public:
  using InfoItem::InfoItem;
  void Create() override;
  void Update() override;
  UIElement* m_pItemAmount = nullptr;
};

class InfoItemGameId : public InfoItem {
 public:
  using InfoItem::InfoItem;
  void Create() override;
  void Update() override;
  UIElement* m_pItemValue = nullptr;
};
