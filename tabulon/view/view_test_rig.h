#pragma once

// A board view on a real chess game with the session, the mouse and the resources played
// by the test: the pick point and the select button are set per frame, the game's cell
// operations, the ends of the motions and the turn ends are recorded.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/stub_render_resource.h"
#include "engine/room/scene_builder.h"
#include "engine/scene/render_item.h"
#include "tabulon/board/board_game_host.h"
#include "tabulon/chess/chess_game.h"
#include "tabulon/view/board_view.h"
#include "tabulon/view/view_ports.h"

class FakeViewResources : public RoomResources {
 public:
  RenderResource* Get(const std::string& strName) {
    auto& p = m_mapThings[strName];
    if (!p) p = std::make_unique<StubRenderResource>(strName);
    return p.get();
  }
  RenderResource* GetMesh(const std::string& strName) override { return Get(strName); }
  RenderResource* GetTexture(const std::string& strName) override { return Get(strName); }
  RenderResource* GetEffect(const std::string& strName) override { return Get(strName); }
  void SetCurrentEffect(RenderResource*) override {}

  std::map<std::string, std::unique_ptr<StubRenderResource>> m_mapThings;
};

// Chess whose cell operations are recorded ("press 1,2", "drag 3,4 from 1,2", "click 1,2",
// "cancel") and, unless bRecordOnly, carried out.
class RecordingChess : public ChessGame {
 public:
  void OnCellPress(int x, int y) override {
    m_arrCalls.push_back("press " + Cell(x, y));
    if (!m_bRecordOnly) ChessGame::OnCellPress(x, y);
  }
  void OnCellDrag(int x, int y, int nPressedX, int nPressedY) override {
    m_arrCalls.push_back("drag " + Cell(x, y) + " from " + Cell(nPressedX, nPressedY));
    if (!m_bRecordOnly) ChessGame::OnCellDrag(x, y, nPressedX, nPressedY);
  }
  void OnCellClick(int x, int y) override {
    m_arrCalls.push_back("click " + Cell(x, y));
    if (!m_bRecordOnly) ChessGame::OnCellClick(x, y);
  }
  void CancelCellPress() override {
    m_arrCalls.push_back("cancel");
    if (!m_bRecordOnly) ChessGame::CancelCellPress();
  }
  static std::string Cell(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  bool m_bRecordOnly = true;
  std::vector<std::string> m_arrCalls;
};

class ViewRig : public BoardGameHost, public BoardViewHost, public BoardInput {
 public:
  explicit ViewRig(int nViewKind = GAME_TYPE_CHESS, int nDraw = 16384)
      : m_nViewKind(nViewKind), m_nDraw(nDraw) {
    m_game.SetHost(this);
    m_game.LoadDefaultSetup();
    m_pView = std::make_unique<BoardView>(*this, *this, m_resources, m_pRoot);
    m_pView->CreateGeometry();
    m_pView->Build();
  }
  ~ViewRig() override {
    m_pView.reset();
    m_pRoot->DestroyTree();
  }

  // One frame with the pick point (none: nothing under the cursor) and the button.
  void Frame(std::optional<std::pair<float, float>> pick, bool bHeld, float fStep = 0.125f) {
    m_pick = pick;
    m_bHeld = bHeld;
    m_pView->Update(fStep);
  }
  // Frames without input until the motions are over; the number of frames.
  int RunMotions(float fStep = 0.125f) {
    int nFrames = 0;
    while (m_pView->IsBusy() && nFrames < 1000) Frame(std::nullopt, false, fStep), ++nFrames;
    return nFrames;
  }
  BoardView& View() { return *m_pView; }
  BoardMarks& Marks() { return m_pView->GetMarks(); }

  // BoardGameHost: the mover alternates as the turns end.
  int GetMoverColour() const override { return m_nMover; }
  bool TryStopLeadTimer() override { return true; }
  void OnTurnEnd(int nResult, int nColour) override {
    m_arrTurnEnds.push_back({nResult, nColour});
    m_nMover = nColour;
  }
  void OpenWindowById(int nWindow) override { m_arrWindows.push_back(nWindow); }
  TokenMotions* GetMotions() override { return &m_pView->GetMarks(); }
  void UpdateSelectionMark() override { m_pView->UpdateSelectionMark(); }
  int GetScore(int nColour) const override { return m_arrScores[nColour & 1]; }
  void SetScore(int nColour, int nScore) override { m_arrScores[nColour & 1] = nScore; }
  int GetPlyCount() const override { return static_cast<int>(m_arrTurnEnds.size()); }

  // BoardViewHost: a local game, whose motions' end closes the turn.
  GridGame* GetGridGame() override { return &m_game; }
  int GetGameKind() override { return m_nViewKind; }
  void OnMotionsEnded() override {
    ++m_nMotionEnds;
    m_game.EndTurn(0);
  }
  int DrawLookRandom() override { return m_nDraw; }
  void UpdatePromotion() override { ++m_nPromotionPolls; }

  // BoardInput.
  bool GetPickPoint(float& fX, float& fZ) override {
    if (!m_pick) return false;
    fX = m_pick->first;
    fZ = m_pick->second;
    return true;
  }
  bool IsSelectHeld() override { return m_bHeld; }
  void SetMouseLook(bool bOn) override { m_arrMouseLook.push_back(bOn); }

  int m_nViewKind;
  int m_nDraw;
  int m_arrScores[2] = {0, 0};
  RecordingChess m_game;
  FakeViewResources m_resources;
  RenderGroup* m_pRoot = new RenderGroup;
  std::unique_ptr<BoardView> m_pView;
  std::optional<std::pair<float, float>> m_pick;
  bool m_bHeld = false;
  int m_nMover = COLOUR_WHITE;
  int m_nMotionEnds = 0;
  int m_nPromotionPolls = 0;
  std::vector<std::pair<int, int>> m_arrTurnEnds;
  std::vector<int> m_arrWindows;
  std::vector<bool> m_arrMouseLook;
};

// The centre of a chess cell as a pick point.
inline std::pair<float, float> ChessCell(int x, int y) {
  return {200.0f * x + 100, 200.0f * y + 100};
}
