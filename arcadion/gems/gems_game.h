#pragma once
// Gems ("Jumbelo!"): swap neighbouring slot-machine symbols into runs of three, which turn
// into coins and make room for new pieces from above. Runs of Sevens leave Jokers, of
// Clovers and Jokers empty pots that swallow their column when clicked. The bar drains with
// time and fills with every gem; the rules step only when the queued animations have ended.
#include <cstdint>
#include <string>

#include "arcadion/action/action_game.h"
#include "arcadion/action/cell_field.h"
#include "arcadion/action/key_binding_list.h"
#include "arcadion/gems/gems_board.h"
#include "arcadion/gems/gems_score.h"
#include "arcadion/gems/gems_view.h"

enum GemsState : int32_t {
  GEMS_PLAYING = 0,
  GEMS_STOPPED = 2,
};

class GemsGame : public ActionGame {
 public:
  static constexpr uint32_t IDLE_DELAY = 20000;
  static constexpr uint32_t HINT_DELAY = 15000;

  // The view may be null: the game then draws nothing but keeps the animation timing.
  GemsGame(ActionHost& host, GemsView* pView);

  int32_t GetScore() const override { return static_cast<int32_t>(m_Score.GetScore()); }
  uint32_t GetKind() const override { return GAME_TYPE_GEMS; }
  std::string GetName() const override { return m_strName; }
  int32_t GetSplashBitmapId() const override { return 138; }
  std::string GetResultText(std::string& strScore) const override;
  void BuildScene() override { m_pView->BuildScene(m_Field.GetWidth(), m_Field.GetHeight()); }
  void Init() override;
  void Stop() override;
  void OnKeyMessage() override;
  void OnCommand(int32_t nCommand) override;
  void Update(float fStep) override;
  void GetCameraPreset(float& fX, float& fY, float& fZ) const override {
    m_pView->GetCameraPreset(fX, fY, fZ);
  }

  // A click or drag onto a neighbour of the selection; false when the swap was undone.
  bool TrySwap(CellPos ptSelected, CellPos ptHover);
  // Clicking an empty pot: the column above it drops into it as coins.
  bool EmptyPot(CellPos ptPot);

  int32_t GetState() const { return m_nState; }
  const CellField& GetField() const { return m_Field; }
  CellField& GetField() { return m_Field; }
  const GemsScore& GetTally() const { return m_Score; }
  GemsScore& GetTally() { return m_Score; }
  const GemsAnimQueue& GetQueue() const { return m_pView->GetQueue(); }
  uint32_t GetAnimClock() const { return m_nAnimClock; }
  uint32_t GetAnimEnd() const { return m_nAnimEnd; }
  bool AnimationsEnded() const { return m_nAnimClock == m_nAnimEnd; }
  CellPos GetSelected() const { return m_ptSelected; }
  CellPos GetHover() const { return m_ptHover; }
  CellPos GetHint() const { return m_ptHint; }
  bool IsCascadeCheckDue() const { return m_bCheckRuns; }

 private:
  bool CollectRuns(CellPos ptJoker);
  void RefillAndQueue();
  void AdvanceAnimClock(float fStep);
  void StepPlaying(float fStep, uint32_t dwNow);
  bool StepRules(float fStep);
  void StepTimers(uint32_t dwNow);
  void UpdateHeartbeat(uint32_t dwNow);
  void HandleInput();
  bool HandleSelectButton(uint32_t dwNow);
  int32_t RandomPiece() { return m_Host.Random() % NUM_RANDOM_GEMS; }
  GemFocus Focus() const { return {m_ptHover, m_ptSelected}; }

  int32_t m_nState = GEMS_PLAYING;
  std::string m_strName = "Jumbelo!";
  CellField m_Field{GEMS_WIDTH, GEMS_HEIGHT};
  GemsView* m_pView;
  GemsScore m_Score;
  uint32_t m_nAnimEnd = 0;
  uint32_t m_nAnimClock = 0;
  double m_dAnimFraction = 0.0;  // milliseconds the clock has not yet counted
  CellPos m_ptSelected = NO_CELL;
  CellPos m_ptHover = NO_CELL;
  CellPos m_ptHint = NO_CELL;
  bool m_bButtonUsed = false;
  bool m_bCheckRuns = false;
  uint32_t m_nLastActionTick = 0;
  uint32_t m_nLastIdleTick = 0;
  uint32_t m_nLastMoveTick = 0;
  uint32_t m_nLastHintTick = 0;
  KeyBindingList m_keysSelect;
  KeyBindingList m_keysCamera;
  KeyBindingList m_keysMute;
  ActionHost& m_Host;
  GemsView m_NullView;
};
