// The panes only the board-games client has: whose turn it is (or the score, in backgammon,
// go and reversi), backgammon's message pictures, and the info items of ratings, doubling
// and tournament level.
#pragma once

#include <string>
#include <vector>

#include "interface/panes/indicator_pane.h"
#include "interface/panes/info_item.h"

class Game;
class PaneHost;
class RenderResource;
class UIElement;
class UIElementAnimated;
class UIElementGroup;

// The turn pane's sign texture for a game kind; "" for none.
const char* TurnSignTexture(int32_t nKind);
// The rating class: the index of the first threshold (20, 100, 500, 1000, 1500, 2000) at or
// above the rating, 6 above them all.
int32_t RatingClass(int32_t nRating);
// The doubling item's caption and first tile for a doubling state.
struct DoublingLook {
  const char* szCaption;
  int32_t nTile;
};
DoublingLook DoublingLookOf(int32_t nState);

class PaneTurn : public IndicatorPane {
 public:
  explicit PaneTurn(const Game& game);
  void Create() override;
  void Update() override;
  void SetActiveSide(int32_t nSide);

  UIElement* m_pItemBackgr = nullptr;
  UIElement* m_arrSigns[2] = {nullptr, nullptr};

 protected:
  const Game& m_game;
  std::string m_strTexture1 = "txtr_gui_panel_turn1_1", m_strTexture2 = "txtr_gui_panel_turn1_2";
  int32_t m_nWidth = 176;

 private:
  void SetSignStates();
  UIElement* MakeSign(RenderResource* pTexture, int32_t nY);
  RenderResource* m_arrTextures[2] = {nullptr, nullptr};
};

class PaneScore : public PaneTurn {
 public:
  explicit PaneScore(const Game& game);
  void Create() override;
  void Update() override;
  void SetScore(int32_t nLine, int32_t nValue);

  UIElement* m_pItemScore = nullptr;

 private:
  uint32_t m_nScoreColour;
};

class PaneMessage : public IndicatorPane {
 public:
  PaneMessage(PaneHost& host, const Game& game, const class UiPlatform& platform);
  void Create() override;
  void Update() override;
  void Popup(int32_t nIndex) override;

  float m_fRemaining = 0;
  UIElementAnimated* m_pItemPicture = nullptr;
  UIElementAnimated* m_pItemGlow = nullptr;
  std::vector<RenderResource*> m_arrPictures;

 private:
  PaneHost& m_host;
  const Game& m_game;
  const UiPlatform& m_platform;
};

class InfoItemRating : public InfoItem {
 public:
  InfoItemRating(PaneHost& host, const Game& game) : InfoItem(host), m_game(game) {}
  void Create() override;
  void Update() override;
  UIElementGroup* m_arrIcons[2] = {nullptr, nullptr};

 private:
  const Game& m_game;
};

class InfoItemDoubling : public InfoItem {
 public:
  using InfoItem::InfoItem;
  void Create() override;
  void Update() override;
};

class InfoItemLevel : public InfoItem {
 public:
  InfoItemLevel(PaneHost& host, const Game& game) : InfoItem(host), m_game(game) {}
  void Create() override;
  void Update() override;
  UIElement* m_pItemValue = nullptr;

 private:
  const Game& m_game;
};
