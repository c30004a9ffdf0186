#pragma once
// The card client's game object and its view, as the session and the interface see them.
#include <cstdint>
#include <string>

enum SoloGameKind : uint32_t {
  GAME_TYPE_FREECELL = 17,
  GAME_TYPE_KLONDIKE = 18,
  GAME_TYPE_SPIDER = 19,
  GAME_TYPE_SAPPER = 20,
  GAME_TYPE_TRIPLE_PEAKS = 23,
  GAME_TYPE_COLOR_LINES = 24,
  GAME_TYPE_FOURTEEN = 25,
  GAME_TYPE_GET_ELEVEN = 26,
  GAME_TYPE_MAHJONG = 27,
};

// What the games ask of the client around them: the millisecond clock, the seeded
// generator that every rule draws from, and the session's score.
class SoloHost {
 public:
  virtual ~SoloHost() = default;
  virtual uint32_t GetTime() = 0;     // timeGetTime milliseconds
  virtual uint32_t NextRandom() = 0;  // the process-wide MT19937, seeded from the lobby
  virtual void AddScore(int32_t nPoints) = 0;
  // The session's game over: ColorLines ends itself when no room is left for new balls.
  virtual void GameOver(uint32_t nReason, int32_t nValue, bool bNetMessage,
                        const uint32_t* pExtra) = 0;
  // An interface window by id: Sapper shows "Press any key to continue..." over its board.
  virtual void ShowWindow(int32_t nWindowId, bool bShow) = 0;
  // The camera's path player: mode 2 is the celebration after a won Sapper game.
  virtual void PlayCameraPath(int32_t nMode) = 0;
};

class SoloGame {
 public:
  SoloGame(SoloHost& host, uint32_t nKind, std::string strTitle)
      : m_nKind(nKind), m_strTitle(std::move(strTitle)), m_Host(host) {}
  virtual ~SoloGame() = default;
  SoloGame(const SoloGame&) = delete;
  SoloGame& operator=(const SoloGame&) = delete;

  virtual std::string GetName() const { return m_strTitle; }
  virtual uint32_t GetKind() const { return m_nKind; }
  virtual bool IsSolved() const { return m_bSolved; }
  virtual bool IsFinished() const { return m_bFinished; }
  virtual uint32_t GetFinishTime() const { return m_dwFinishTime; }
  virtual int32_t GetHintsLeft() const { return m_nHintsLeft; }
  // Not guarded: a second call stamps the later time.
  virtual void MarkFinished() {
    m_dwFinishTime = m_Host.GetTime();
    m_bFinished = true;
  }
  virtual void ShowHint() {}
  virtual void Reset() {}
  virtual void NewGame() = 0;
  virtual void OpenTable() {}
  virtual bool CheckSolved() { return m_bSolved; }
  virtual void AfterAction() {}
  virtual int32_t GetSolvingBonus() const { return 0; }

 protected:
  SoloHost& GetHost() const { return m_Host; }
  void SetSolved(bool bSolved) { m_bSolved = bSolved; }
  void SetName(std::string strTitle) { m_strTitle = std::move(strTitle); }
  void SetHintsLeft(int32_t nHints) { m_nHintsLeft = nHints; }

 private:
  uint32_t m_nKind;
  std::string m_strTitle;
  bool m_bSolved = false;
  bool m_bFinished = false;
  uint32_t m_dwFinishTime = 0;
  int32_t m_nHintsLeft = 0;
  SoloHost& m_Host;
};

// The view of a game: the card table, or the ColorLines, Sapper or Mahjong board.
class SoloRenderer {
 public:
  virtual ~SoloRenderer() = default;
  virtual void BuildScene() {}
  virtual void Update(float /*fStep*/) {}
  // True while the view plays something that a lobby command or a pick must not cut.
  virtual bool IsBusy() const { return false; }
};
