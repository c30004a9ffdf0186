#pragma once

// The common class of the six square-grid games. A click becomes a list of changes
// decided by the rules; the grid game carries them out on the board, starts one motion per
// change through the host's TokenMotions, records each as one notation item, and closes
// the turn in EndTurn once the motions have ended.

#include <memory>
#include <string>
#include <vector>

#include "tabulon/board/board_game.h"
#include "tabulon/board/board_types.h"
#include "tabulon/board/game_board.h"
#include "tabulon/board/token.h"
#include "tabulon/grid/game_rules.h"

class TokenMotions;

using TokenList = std::vector<std::unique_ptr<Token>>;

enum PositionFormat : int {
  FORMAT_RANKS = 1,       // chess: rows of letters and digits
  FORMAT_CELL_LISTS = 2,  // "W" cells ":B" cells
};

// How the board view's presses and clicks become moves.
enum CellInput : int {
  INPUT_SELECT_MOVE,
  INPUT_SELECT_MOVE_CHAIN_END,  // halma: a click on the chain's piece ends the chain
  INPUT_PLACE,
};

struct GridGameSetup {
  int nKind = -1;
  int nBoardSize = 8;
  bool bCheckered = false;
  int nFormat = FORMAT_RANKS;
  char cNotationLetter = 0;
  const char* pszDefaultSetup = "";
  int nInput = INPUT_SELECT_MOVE;
  const char* pszLetters = "";  // the game's piece letters in upper case; a reader refuses others
};

class GridGame : public BoardGame {
 public:
  GridGame(const GridGameSetup& setup, std::unique_ptr<GameRules> pRules);

  int GetKind() const override { return m_nKind; }
  void Reset() override;
  void LoadDefaultSetup() override;
  bool LoadPosition(const std::string& strPosition) override;
  // Why the last LoadPosition refused its text; empty after one that read it.
  const std::string& GetLoadError() const { return m_strLoadError; }
  std::string SavePosition() const override;
  bool ApplyTurnAction(const std::string& strAction) override;
  std::string GetTurnAction() const override;
  void EndTurn(int nChoice) override;
  void OnCommand(int) override {}

  // The board view's cell input (column x, row y); virtual so that the view's tests can
  // record what it calls.
  virtual void OnCellPress(int x, int y);
  virtual void OnCellDrag(int x, int y, int nPressedX, int nPressedY);
  virtual void OnCellClick(int x, int y);
  virtual void CancelCellPress();

  // Carrying out changes: each starts its motion and (but ReplaceToken) records an item.
  void MoveToken(Token& token, Cell nFrom, Cell nTo, bool bCaptured);
  void RemoveToken(Token& token);
  void CreateToken(Cell nCell, char cLetter);
  void ReplaceToken(Token& token, char cLetter);

  GameBoard& GetBoard() { return m_board; }
  const GameBoard& GetBoard() const { return m_board; }
  TokenList& GetTokens() { return m_arrTokens; }
  const TokenList& GetTokens() const { return m_arrTokens; }
  GameRules& GetRules() { return *m_pRules; }
  const GameRules& GetRules() const { return *m_pRules; }
  int GetFormat() const { return m_nFormat; }
  char GetNotationLetter() const { return m_cNotationLetter; }
  std::vector<TurnActionItem>& GetTurnActionItems() { return m_arrTurnAction; }
  const std::vector<TurnActionItem>& GetTurnActionItems() const { return m_arrTurnAction; }
  const std::string& GetDefaultSetup() const { return m_strDefaultSetup; }
  const GridGameSetup& GetSetup() const { return m_setup; }
  // Is the letter, in either case, one of this game's pieces?
  bool IsGameLetter(char cLetter) const;
  Colour GetMoverColour() const;

 private:
  void CarryOutMove(Cell nCell);
  void CarryOutPlacement(Cell nCell);
  void PlaceAt(Cell nCell, bool bClick);
  void ReplayItem(const TurnActionItem& item, bool bCaptured);
  TokenList::iterator FindToken(const Token& token);
  TokenMotions* Motions() const;
  void MarkChainCell();

  GridGameSetup m_setup;
  int m_nKind;
  std::string m_strDefaultSetup;
  GameBoard m_board;
  TokenList m_arrTokens;
  std::unique_ptr<GameRules> m_pRules;
  int m_nFormat;
  char m_cNotationLetter;
  std::vector<TurnActionItem> m_arrTurnAction;
  int m_nInput;
  std::string m_strLoadError;
};
