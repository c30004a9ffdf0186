// The base of the modal game windows: a panel of 16-pixel cells, a frame of eight tiles
// around a background of four (plain, title band, separator), a text container for one or
// two lines, and the buttons a window registers. Each window class builds its panel once in
// Create through CreateFrame and refreshes its texts in Update.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interface/controls/ui_control_button.h"

class UIControlBase;
class UIElement;
class UIElementGroup;

constexpr int32_t FRAME_CELL = 16;
constexpr uint32_t FRAME_TINT = 0xE6FFFFFF;
constexpr uint32_t FRAME_TITLE_COLOUR = 0x7D5E6846;
constexpr uint32_t FRAME_TEXT_COLOUR = 0x91BDD39A;

struct FrameGrid {
  int32_t nCols = 0, nRows = 0;
};

// Tiles of "txtr_gui_wnd_frame" and "txtr_gui_wnd_fillbgr".
enum FRAME_TILE : int32_t {
  TILE_TOP_LEFT,
  TILE_TOP,
  TILE_TOP_RIGHT,
  TILE_LEFT,
  TILE_RIGHT,
  TILE_BOTTOM_LEFT,
  TILE_BOTTOM,
  TILE_BOTTOM_RIGHT
};
enum FILL_TILE : int32_t { FILL_PLAIN, FILL_TITLE, FILL_SEPARATOR };

class UIPaneFramed {
 public:
  UIPaneFramed() = default;
  UIPaneFramed(const UIPaneFramed&) = delete;
  UIPaneFramed& operator=(const UIPaneFramed&) = delete;
  virtual ~UIPaneFramed() = default;
  virtual bool Create() = 0;
  virtual void Update() {}

  // False only when the main control cannot be made.
  bool CreateFrame(int32_t nWindowId, FrameGrid grid, bool bTitled);
  void FillBackground(UIControlBase* pControl, int32_t nCols, int32_t nRows, uint32_t nTint,
                      bool bTitled);
  void SetCellsState(int32_t nFirstColumn, int32_t nRow);
  void SetText(const std::string& strText, bool bFirst);
  void EnableButton(int32_t nCommandId, bool bDisabled);
  UIControlBase* GetMainWindow() const { return m_pWndMain; }
  // The waiting windows' Update: pulses the text's alpha while the window is visible.
  void UpdateWaitAnimation() { UpdateWaitAnimation(s_fnMilliseconds ? s_fnMilliseconds() : 0); }
  void UpdateWaitAnimation(uint32_t nTimeMs);
  // The system time in milliseconds (timeGetTime on Windows).
  static void SetMillisecondClock(std::function<uint32_t()> fnClock) {
    s_fnMilliseconds = std::move(fnClock);
  }
  bool IsRunning() const { return m_bRunning; }

  bool m_bRunning = false;
  UIControlBase* m_pWndMain = nullptr;
  UIElement* m_pItemTextContainer = nullptr;
  std::vector<UIControlButton*> m_arrButtons;
  uint32_t m_nFrameTint = FRAME_TINT;
  uint32_t m_nTitleColour = FRAME_TITLE_COLOUR;
  uint32_t m_nTextColour = FRAME_TEXT_COLOUR;
  std::vector<UIElementGroup*> m_arrBackgroundRows;

 private:
  UIElementGroup* MakeRun(const char* szTexture, int32_t nX, int32_t nY, int32_t nCount,
                          int32_t nMode, int32_t nTiles, uint32_t nTint, UIControlBase* pControl);
  void MakeFrameRuns(FrameGrid grid);
  void MakeTextContainer(FrameGrid grid, bool bTitled);
  static inline std::function<uint32_t()> s_fnMilliseconds;
};

// The waiting pulse's alpha at a time: 120 to 240, a period of about 2.09 s.
uint32_t WaitAnimationAlpha(uint32_t nTimeMs);
