// The two button forms of the game windows and the menu windows built from them: a main
// button (a wide plain button) and a menu button (an icon at its left), both centred
// horizontally and placed from the window's top.
#pragma once

#include <cstdint>
#include <vector>

#include "interface/frame/ui_pane_framed.h"

struct MainButtonSpec {
  const char* szCaption;
  int32_t nX, nY;
  int32_t nId;
  uint32_t nHotKey;  // 0: none
  int32_t nScheme;
};

struct MenuItemSpec {
  const char* szCaption;
  const char* szIcon;
  int32_t nId;
  int32_t nGap;  // from the previous item (the first: from the window's top)
};

// Null when the button cannot be made.
UIControlButton* MakeMainButton(UIPaneFramed& window, const MainButtonSpec& spec,
                                uint32_t nStyle = 0x13);
UIControlButton* MakeMenuButton(UIPaneFramed& window, const MenuItemSpec& item, int32_t nY,
                                bool bRegister);

// A titled menu of items in one column; "Back to Play" gets scheme 1 and Escape.
struct MenuSpec {
  int32_t nWindowId;
  FrameGrid grid;
  const char* szTitle;
  std::vector<MenuItemSpec> arrItems;
  std::vector<int32_t> arrSeparatorRows;
};
bool CreateMenuWindow(UIPaneFramed& window, const MenuSpec& spec);

// The resign menu, which every client shows the same way.
class GuiWindowResign : public UIPaneFramed {
 public:
  bool Create() override;
};
