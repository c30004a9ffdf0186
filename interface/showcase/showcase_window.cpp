// Index: building the window · events · description.
#include "interface/showcase/showcase_window.h"

#include "engine/scene/text_metrics.h"

#include "interface/ui/ui_element_getters.h"
#include "interface/ui/ui_resources.h"
#include "interface/ui/ui_window_manager.h"

namespace {

constexpr const char* WRAPPED_TEXT =
    "Every click and key reaches the window manager first; while this window is open the "
    "room behind it stays still.";

UIWindowManager* Manager() { return UIWindowManager::Instance(); }

}  // namespace

// CreateFrame comes first because the later steps hang their controls on m_pWndMain. After a false
// return the control pointers are still null, so Update and Describe must not be called.
bool ShowcaseWindow::Create() {
  if (!CreateFrame(SHOWCASE_WINDOW_ID, SHOWCASE_GRID, true)) return false;
  SetText("Interface test", true);
  MakeWrappedText();
  MakeButtonAndBox();
  MakeSliderAndSelector();
  MakeEditAndList();
  // The finished window starts hidden; whoever uses it brings it up with ShowModal.
  m_pWndMain->SetVisible(false);
  return true;
}

void ShowcaseWindow::MakeWrappedText() {
  m_pItemWrapped = GetUIElement(m_pWndMain->GetRenderGroup(), "");
  m_pItemWrapped->SetLayout({32, 56, 416, 40}, 0, {}, 1, 0);
  m_pItemWrapped->SetTexture(nullptr);
  m_pItemWrapped->AddString(2, GetUIFont("font_arial_16"), 0xFFE8E0C8,
                            TEXT_SINGLELINE | TEXT_NOCLIP, SHADOW_PLAIN);
  // Two lines at a pitch of 20 fill the element's height of 40.
  m_pItemWrapped->ArrangeStrings({}, 20);
  m_pWndMain->AddElement(m_pItemWrapped);
  Update();
}

// Meant to be called every frame: it returns early until the font can be measured, then wraps the
// text once. Needs the line that MakeWrappedText adds, since it reads the font from m_arrLines[0].
void ShowcaseWindow::Update() {
  const UIString& line = m_pItemWrapped->m_arrLines[0];
  if (m_bWrapped || !line.m_pFont || !TextMetrics::Current().IsFontReady(*line.m_pFont)) return;
  m_pItemWrapped->PushWrappedText(WRAPPED_TEXT);
  // Without this mark each later call would push the same text into the lines again.
  m_bWrapped = true;
}

void ShowcaseWindow::MakeButtonAndBox() {
  m_pButton = Manager()->CreateButton(m_pWndMain, true);
  m_pButton->Create(UIS_LEFT | UIS_TOP, false, {32, 104}, {0, 0, 128, 45}, {128, 64});
  m_pButton->SetButtonTexture(GetUITexture("txtr_gui_main_button"));
  m_pButton->SetText("Press me");
  m_pButton->SetID(SHOWCASE_BUTTON_ID);
  // UIF_ACTIVE is what lets a control take messages.
  m_pButton->SetFlags(UIF_ACTIVE);
  m_arrButtons.push_back(m_pButton);
  m_pCheckBox = Manager()->CreateCheckBox(m_pWndMain, true);
  m_pCheckBox->Create(UIS_LEFT | UIS_TOP, {200, 110}, {0, 0, 220, 32});
  m_pCheckBox->SetItemText("Tick me");
  m_pCheckBox->SetCheck(false);
}

void ShowcaseWindow::MakeSliderAndSelector() {
  m_pSlider = Manager()->CreateSlider(m_pWndMain, true);
  m_pSlider->Create(UIS_LEFT | UIS_TOP, {32, 160}, {0, 0}, 50, "Volume");
  m_pSelector = Manager()->CreateSelector(m_pWndMain, true);
  m_pSelector->Create(UIS_LEFT | UIS_TOP, {240, 172}, 12);
  for (const char* sz : {"Small", "Medium", "Large"}) m_pSelector->AddItem(sz);
}

// The list is made before its scroll bar, and both must exist before they are attached. The bar
// starts at x 436, 4 pixels past the list's right edge at 32 + 400, and shares its top of 252 and
// its height of 132.
void ShowcaseWindow::MakeEditAndList() {
  m_pEdit = Manager()->CreateEditBox(m_pWndMain, true);
  m_pEdit->Create(UIS_LEFT | UIS_TOP, {32, 222}, {0, 0, 300, 20}, {});
  m_pEdit->SetID(SHOWCASE_EDIT_ID);
  m_pEdit->SetLimits("You", 2, 100);
  m_pEdit->SetFlags(UIF_ACTIVE);
  m_pList = CreateTextList(m_pWndMain->GetRenderGroup(), "");
  m_pList->SetLayout({32, 252, 400, 132}, 0x40000000, {}, 1, 0);
  m_pList->SetTexture(nullptr);
  m_pList->AddString(6, GetUIFont("font_arial_16"), 0xFFFFFFFF, TEXT_SINGLELINE, SHADOW_PLAIN);
  // Six lines at a pitch of 21 take 126 of the list's 132 pixels.
  m_pList->ArrangeStrings({4, 4, 0, 20}, 21);
  // The name has to match the "You: " that HandleEvent puts before an entered line, or those lines
  // lose their colour.
  m_pList->SetNameColor("You", 0xFFFFE070);
  m_pWndMain->AddElement(m_pList);
  m_pScrollBar = Manager()->CreateScrollBar(m_pWndMain, true);
  m_pScrollBar->Create(UIS_LEFT | UIS_TOP, {436, 252}, 132);
  m_pScrollBar->SetFlags(UIF_ACTIVE);
  // The 50 is the history limit that the fuzz target checks on m_arrHistory.
  m_pList->AttachScrollBar(m_pScrollBar, 50);
}

// True means the event was this window's and has been listed; false leaves it to the caller. The
// click count rises before it is written, so the first press reads "Button pressed 1".
bool ShowcaseWindow::HandleEvent(const UIEvent& event) {
  if (event.m_nKind == UIEVENT_WINDOW_BUTTON && event.m_nCode == SHOWCASE_BUTTON_ID) {
    m_pList->AddLine("Button pressed " + std::to_string(++m_nClicks));
    return true;
  }
  if (event.m_nKind == UIEVENT_EDIT_ENTER && event.m_nCode == SHOWCASE_EDIT_ID) {
    m_pList->AddLine("You: " + event.m_strText);
    return true;
  }
  return false;
}

// Changes nothing, so it can be called every frame and compared with the last result. The closing
// bar marks where the edit text ends: an empty box gives "edit=|", and trailing blanks stay
// visible.
std::string ShowcaseWindow::Describe() const {
  return "clicks=" + std::to_string(m_nClicks) +
         " checked=" + std::to_string(m_pCheckBox->IsChecked()) +
         " slider=" + std::to_string(m_pSlider->GetPos()) +
         " selector=" + std::to_string(m_pSelector->GetCurSel()) + " edit=" + m_pEdit->GetText() +
         "|";
}
