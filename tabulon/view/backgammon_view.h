#pragma once

// The view of backgammon: it lays the 30 chips out from the game's points every idle frame,
// lets the player hover, pick up, drag and drop chips and press and hold the dice to throw
// them, marks the two targets of the chip under the mouse, flies the chips of every move
// and hit and throws the dice, starts the opening roll and the first turn at the right
// moment, and holds the lobby's commands back while anything is still to be shown.
//
// Sources: backgammon_view.cpp (frame step, chip layout and flights, the end of motions,
// busy), backgammon_view_input.cpp (picking, presses, drops, target marks),
// backgammon_view_dice.cpp (dice places and throws), backgammon_scene.cpp (items, shadows).

#include <array>
#include <cstdint>

#include "tabulon/session/game_view.h"
#include "tabulon/view/backgammon_layout.h"
#include "tabulon/view/backgammon_motions.h"

class BackgammonGame;
class BackgammonInput;
class BackgammonViewHost;
class RenderGroup;
class RenderItem;
class RenderMeshItem;
class RenderResource;
class RoomResources;
class UIElement;

constexpr int BG_VIEW_CHIPS = 30;  // 0 .. 14 white (colour 2), 15 .. 29 red (colour 1)

// The shadows of one chip and of one die (backgammon_scene.cpp).
struct ChipShadowSet {
  RenderMeshItem* pGround = nullptr;
  RenderMeshItem* pBottom = nullptr;
  RenderMeshItem* pBar = nullptr;
  RenderMeshItem* pBearOff = nullptr;
  std::array<RenderMeshItem*, 2> arrTop = {nullptr, nullptr};
};
struct DieShadowSet {
  RenderMeshItem* pGround = nullptr;
  RenderMeshItem* pBottom = nullptr;
};

class BackgammonView : public GameView {
 public:
  BackgammonView(BackgammonViewHost& host, BackgammonInput& input, RoomResources& resources,
                 RenderGroup* pRoot);
  ~BackgammonView() override;

  bool CreateGeometry() override { return true; }
  void Build() override;
  void Update(float fSeconds) override;
  void GetBoardCenter(float& fX, float& fZ) const override;
  void GetBoardExtent(float& fX, float& fZ) const override;
  void ResetView() override;
  bool IsBusy() const override;
  // Whether a player's click acts now: the camera has flown in, the opening has been
  // thrown and this client moves for the side to move.
  bool TakesInput() const;
  void UpdateSelectionMark() override {}
  TokenMotions* GetMotions() override { return nullptr; }
  void Pause(float fSeconds) override { m_fPause = fSeconds; }

  // For tests and the trace.
  const BackgammonLayout& GetLayout() const { return m_layout; }
  const BgChipRecord& GetChip(int i) const { return m_arrChips[i]; }
  const BgDieRecord& GetDie(int i) const { return m_arrDice[i & 1]; }
  const BgChipRecord& GetDragChip(int i) const { return m_arrDragChips[i & 1]; }
  const ChipMotion& GetChipMotion(int i) const { return m_arrChipMotions[i & 1]; }
  const DiceMotion& GetDiceMotion(int i) const { return m_arrDiceMotions[i & 1]; }
  RenderMeshItem* GetMarker(int i) const { return m_arrMarkers[i & 1]; }
  UIElement* GetGauge() const { return m_pGauge; }
  const ChipShadowSet& GetChipShadows(int i) const { return m_arrChipShadows[i]; }
  const DieShadowSet& GetDieShadows(int i) const { return m_arrDieShadows[i & 1]; }
  int GetSelectedChip() const { return m_nSelectedChip; }
  int GetSelectedDie() const { return m_nSelectedDie; }
  bool IsDragging() const { return m_bDragging; }
  bool IsAnyMotionRunning() const;
  bool StartChipMotion(int nFrom, int nTo, int nColour, int nChip, const Vec3* pStart);
  static int ChipColour(int nChip) { return nChip < 15 ? 2 : 1; }

 private:
  // backgammon_view.cpp
  void StepMotions(float fSeconds);
  void OnMotionsFinished();
  void SyncChips();
  void LayOutChips(const BackgammonGame& game);
  bool IsMoverLocal() const;
  // backgammon_view_input.cpp
  void UpdateInteraction();
  void HandleInput();
  bool PickObject(int& nChip, int& nDie, bool& bHit);
  void ClickDie();
  void DropChip();
  void ShowTargetMarkers();
  void PlaceMarker(RenderMeshItem* pMarker, int nTarget, int nColour);
  void ShowSelection(int nButton);
  void ResetPress();
  // backgammon_view_dice.cpp
  void UpdateDice();
  void PlaceDie(int i, int nValue, float fPower, int nSeed);
  void StartDiceThrow(int i, float fPower);
  // backgammon_scene.cpp
  void BuildScene();
  void BuildShadowSets(RenderGroup* const (&arrGroups)[5], RenderGroup* pDiceGround,
                       RenderGroup* pDiceBottom);
  void UpdateChipShadows();
  void UpdateDiceShadows();
  void PlaceTopShadows(int i);
  void PlaceBearOffShadows(int i);
  bool IsChipCarried(int i) const;

  BackgammonViewHost& m_host;
  BackgammonInput& m_input;
  RoomResources& m_resources;
  RenderGroup* m_pRoot;
  BackgammonLayout m_layout;

  std::array<BgChipRecord, BG_VIEW_CHIPS> m_arrChips;
  std::array<BgDieRecord, 2> m_arrDice;
  std::array<BgChipRecord, 2> m_arrDragChips;  // colour 2 first
  std::array<ChipMotion, 2> m_arrChipMotions;
  std::array<DiceMotion, 2> m_arrDiceMotions;
  std::array<TimedMotion*, 4> m_arrMotions{};

  std::array<RenderMeshItem*, 2> m_arrMarkers = {nullptr, nullptr};
  std::array<ChipShadowSet, BG_VIEW_CHIPS> m_arrChipShadows;
  std::array<DieShadowSet, 2> m_arrDieShadows;
  RenderResource* m_pWhiteDiceMesh = nullptr;
  RenderResource* m_pRedDiceMesh = nullptr;
  UIElement* m_pGauge = nullptr;

  bool m_bPressed = false;
  bool m_bDragging = false;
  uint32_t m_nPressTime = 0;
  float m_fPressX = 0, m_fPressZ = 0;
  int m_nSelectedChip = -1;
  int m_nSelectedDie = -1;
  int m_nPressButton = 0;
  uint32_t m_nHoldTime = 0;
  bool m_bHitInPress = false;
  float m_fPause = 0;
  bool m_bResyncPending = false;
  int m_nTracedChip = -1, m_nTracedDie = -1;  // the last pick the session trace named
};
