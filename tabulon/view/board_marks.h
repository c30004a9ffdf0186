#pragma once

// The pieces on the table: one mesh item per token (a mirror of the game's tokens while
// nothing moves), a shadow item per cell, and the token motions with which moves,
// captures, placements and flips are shown. The grid game starts motions through the
// TokenMotions calls; the frame step runs them and, when the last one has ended, hands
// the turn back to the session.
//
// Sources: board_marks.cpp (build, items, shadows, sync), board_marks_motions.cpp (the
// starts of the four motions, the frame step).

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tabulon/board/board_game_host.h"
#include "tabulon/view/token_motion.h"

class BoardGeometry;
class BoardViewHost;
class GridGame;
class RenderGroup;
class RenderItem;
class RenderMeshItem;
class RenderResource;
class RoomResources;
class Token;
struct CellPos;

// One game's pieces: their models, textures, techniques and shadows.
struct TokenSetDesc {
  std::string strModelPrefix;
  std::vector<std::string> arrPieceNames;
  std::string strFirstTexture, strSecondTexture;
  std::string strReflectionTexture;  // may be empty
  std::string strCommonTechnique, strAlphaTechnique;
  bool bSingleFaced = true;
  std::vector<std::string> arrShadowNames;
};

// The pieces of a grid game kind; false for a kind without pieces of its own.
bool DescribeTokenSet(int nGameKind, TokenSetDesc& desc);

// What the marks build on; set once by the view before Build.
struct MarksContext {
  RoomResources* pResources = nullptr;
  RenderGroup* pRoot = nullptr;
  RenderGroup* pMarksGroup = nullptr;  // "GroupBoardMarks": the cell shadows go in it
  const BoardGeometry* pGeometry = nullptr;
  BoardViewHost* pHost = nullptr;
  int nGameKind = 0;
};

class BoardMarks : public TokenMotions {
 public:
  BoardMarks();
  ~BoardMarks() override;
  BoardMarks(const BoardMarks&) = delete;
  BoardMarks& operator=(const BoardMarks&) = delete;

  void Build(const MarksContext& context, const TokenSetDesc& desc);
  void StartMove(Token& token, Cell nFrom, Cell nTo, bool bCaptured) override;
  void StartRemove(Token& token, Cell nCell) override;
  void StartCreate(Token& token, Cell nCell) override;
  void StartFlip(Token& token, Cell nCell, int nOrder) override;
  // The frame step: motions, or the mirror of the tokens when none runs.
  void Update(float fStep);
  bool IsBusy() const { return !m_arrMotions.empty(); }
  // A new game: motions dropped without closing a turn; the next step mirrors the tokens.
  void DropMotions();
  void Sync();

  // The trimmed mean of the last 100 frame times after appending fStep.
  float SmoothStep(float fStep);
  RenderMeshItem* GetTokenItem(int nTokenId) const;
  RenderItem* GetCellShadow(int nCell) const;
  const std::vector<std::unique_ptr<TokenMotion>>& GetMotions() const { return m_arrMotions; }
  // The piece's turn in degrees, drawn the first time the view meets the token.
  int GetYaw(const Token& token);

 private:
  RenderMeshItem* CreateTokenItem(const Token& token, bool bAlpha);
  RenderMeshItem* ItemOf(const Token& token);
  void PlaceTokenItem(RenderItem& item, const Token& token);
  void AttachShadow(TokenMotion* pMotion, const Token& token, bool bVisible);
  void AddMotion(std::unique_ptr<TokenMotion> pMotion);
  void CellCentre(int nCell, float& fX, float& fZ) const;
  float ArcHeightOver(int nFrom, int nTo, float fHeight) const;
  void EndMotions();
  void BuildGroups(const TokenSetDesc& desc);
  void BuildShadows(const TokenSetDesc& desc);

  MarksContext m_context;
  bool m_bSingleFaced = true;
  RenderGroup* m_pWhiteGroup = nullptr;
  RenderGroup* m_pBlackGroup = nullptr;
  RenderGroup* m_pWhiteAlphaGroup = nullptr;
  RenderGroup* m_pBlackAlphaGroup = nullptr;
  RenderResource* m_pFirstTexture = nullptr;
  RenderResource* m_pSecondTexture = nullptr;
  std::map<int, RenderMeshItem*> m_mapTokenItems;
  std::map<std::string, RenderResource*> m_mapModels;
  std::vector<std::unique_ptr<TokenMotion>> m_arrMotions;
  std::vector<RenderItem*> m_arrHideAtEnd;
  std::vector<RenderMeshItem*> m_arrCellShadows;
  std::map<std::string, RenderResource*> m_mapShadowTextures;
  std::deque<float> m_arrFrameTimes;
  std::unordered_map<int, int> m_mapYaws;
  ShadowRange m_shadowRange;
};
