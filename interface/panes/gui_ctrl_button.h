// The control buttons: small picture buttons on the playing screen outside the modal
// windows (window mode, resign, double, draw, backgammon's move, roll and undo, the chat
// buttons). A press posts a control-button event with the button's id; every frame the
// button decides, from the client's answers, whether it shows and which picture.
#pragma once

#include <string>

#include "interface/panes/indicator_pane.h"
#include "interface/ui/ui_element.h"

class PaneHost;
class RenderResource;
class UIElement;

// What a button shows this frame: hidden, or shown with picture 0 or 1.
struct ControlButtonLook {
  bool bShown = false;
  int32_t nPicture = 0;
};

// The update rule of the control buttons, free of any drawing.
ControlButtonLook DecideControlButton(int32_t nId, const PaneHost& host);

struct ControlButtonKind {
  int32_t nId;
  uint32_t nNormal, nHighlight;
  uint32_t nStyle;
  UIPoint offset;
  int32_t nSize;  // the quad is square
  UISize cells;
  const char* szPicture0;
  const char* szPicture1;  // "" for none
};

// The table of kinds by button id; null for an id without a control button.
const ControlButtonKind* FindControlButtonKind(int32_t nId);

class GuiCtrlButton : public IndicatorPane {
 public:
  GuiCtrlButton(PaneHost& host, int32_t nId);

  void OnMouseEnter(UIPoint point) override;
  bool OnMouseDown(UIPoint point) override;
  bool OnMouseUp(UIPoint) override { return true; }
  void OnMouseLeave() override;
  void Create() override;
  void Update() override;

  void Create(uint32_t nStyle, UIPoint offset, const ScreenRect& rect, UISize cellSize,
              const std::string& strPicture0, const std::string& strPicture1);
  void SetStateTexture(int32_t nState);
  int32_t GetId() const { return m_nId; }

  uint32_t m_nNormalColour = 0x64FFFFFF;
  uint32_t m_nHighlightColour = 0xCDD7FFD7;
  RenderResource* m_arrStateTextures[2] = {nullptr, nullptr};
  UIElement* m_pItemBackgr = nullptr;

 protected:
  PaneHost& m_host;
  int32_t m_nId;
};

// The resign button of a watcher closes the client instead: its picture is chosen once.
class GuiCtrlButtonSurrender : public GuiCtrlButton {
 public:
  GuiCtrlButtonSurrender(PaneHost& host, int32_t nId) : GuiCtrlButton(host, nId) {}
  void Create() override;
};

class GuiCtrlButtonWinMode : public GuiCtrlButton {
 public:
  GuiCtrlButtonWinMode(PaneHost& host, int32_t nId) : GuiCtrlButton(host, nId) {}
};
