#include <cstring>

#include "interface/controls/control_test_fixture.h"
#include "interface/controls/ui_control_edit.h"

namespace {

constexpr uint32_t SCAN_LEFT_ARROW = 0x4B;
constexpr uint32_t VKEY_LEFT_ARROW = 0x25;

// A field 100 pixels wide: with 8-pixel characters and 3 pixels kept free at each side, 11
// characters are visible at once.
class EditBoxTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    UIControlEdit::SetScanCodeMap(
        [](uint32_t nScan) { return nScan == SCAN_LEFT_ARROW ? VKEY_LEFT_ARROW : 0u; });
    m_pEdit = Manager()->CreateEditBox(m_pWindow, true);
    ASSERT_TRUE(m_pEdit->Create(UIS_LEFT | UIS_TOP, {10, 10}, {0, 0, 100, 20}, {}));
    m_pEdit->SetID(35);
    m_pEdit->SetFlags(UIF_ACTIVE);  // inside an open window only active controls hear
    Open();
  }
  void TearDown() override {
    UIControlEdit::SetScanCodeMap(nullptr);
    ControlTest::TearDown();
  }
  bool Char(uint8_t nChar, uint32_t nScan = 0x1E) {
    return m_pEdit->OnMessage(UIMSG_CHAR, nChar, intptr_t(nScan << 16)) == UI_HANDLED;
  }
  void Type(const std::string& str) {
    for (char ch : str) Char(uint8_t(ch));
  }
  // Keys by letter: < left, > right, H home, E end, B backspace, D delete; else typed.
  void Play(const std::string& strScript) {
    for (char ch : strScript) {
      const char* szKeys = "<>HEBD";
      const uint32_t arrKeys[] = {UIKEY_LEFT, UIKEY_RIGHT, UIKEY_HOME,
                                  UIKEY_END,  UIKEY_BACK,  UIKEY_DELETE};
      const char* pKey = std::strchr(szKeys, ch);
      if (pKey && ch)
        EXPECT_TRUE(Key(arrKeys[pKey - szKeys])) << ch;
      else
        Char(uint8_t(ch));
    }
  }
  UIControlEdit* m_pEdit = nullptr;
};

TEST_F(EditBoxTest, KeysMoveTheCaretAndTheVisiblePartFollowsIt) {
  struct Case {
    const char* szScript;
    const char* szText;
    const char* szVisible;
    int32_t nFirst, nCaret;
  };
  const Case cases[] = {
      {"hello", "hello", "hello", 0, 5},
      // Typing at the end keeps the end in view: characters leave at the front.
      {"abcdefghijklmnop", "abcdefghijklmnop", "fghijklmnop", 5, 11},
      {"abcdefghijklmnopH", "abcdefghijklmnop", "abcdefghijk", 0, 0},
      {"abcdefghijklmnopHE", "abcdefghijklmnop", "fghijklmnop", 5, 11},
      {"abcdefghijklmnop<<<<<<<<<<<<", "abcdefghijklmnop", "efghijklmno", 4, 0},
      {"abcdefghijklmnopH>>>>>>>>>>>>", "abcdefghijklmnop", "bcdefghijkl", 1, 11},
      {"abcH", "abc", "abc", 0, 0},
      {"abcHB", "abc", "abc", 0, 0},  // nothing before the caret: still handled
      {"abc<<B", "bc", "bc", 0, 0},
      {"abcHD", "bc", "bc", 0, 0},
      {"abcD", "abc", "abc", 0, 3},
      {"abc<X", "abXc", "abXc", 0, 3},
  };
  for (const Case& c : cases) {
    m_pEdit->SetText("");
    Play(c.szScript);
    EXPECT_EQ(m_pEdit->GetText(), c.szText) << c.szScript;
    EXPECT_EQ(m_pEdit->GetVisibleText(), c.szVisible) << c.szScript;
    EXPECT_EQ(m_pEdit->GetFirstVisible(), c.nFirst) << c.szScript;
    EXPECT_EQ(m_pEdit->GetCaret(), c.nCaret) << c.szScript;
    const int32_t nCaretX = m_pEdit->m_pItemText->m_arrLines[0].m_nX + 8 * c.nCaret - 1;
    EXPECT_EQ(m_pEdit->m_pItemCaret->m_nX, nCaretX) << c.szScript;
  }
}

TEST_F(EditBoxTest, CharactersAreCheckedAsUnsignedBytesAgainstTheLimits) {
  m_pEdit->SetLimits("", 0, 5);
  EXPECT_FALSE(Char(0x1F));
  EXPECT_FALSE(Char('\t'));
  EXPECT_TRUE(Char(0xE9));  // an accented letter of the code page is text
  EXPECT_TRUE(Char(' '));
  EXPECT_FALSE(Char('x', SCAN_LEFT_ARROW));  // typed on a control key of the game
  Type("abcdef");
  EXPECT_EQ(m_pEdit->GetText(), "\xE9 abc");
}

// 210 pixels and 2 rows: "Bob: " and the text may take up to 414 pixels (51 characters).
TEST_F(EditBoxTest, APrefixedLineMustFitInFewerRowsThanTheLimit) {
  UIControlEdit* pWide = Manager()->CreateEditBox(m_pWindow, true);
  ASSERT_TRUE(pWide->Create(UIS_LEFT | UIS_TOP, {10, 40}, {0, 0, 210, 20}, {}));
  pWide->SetLimits("Bob", 2, 100);
  Manager()->UpdateLayout();
  for (int i = 0; i < 60; ++i) pWide->OnMessage(UIMSG_CHAR, 'a', 0);
  EXPECT_EQ(pWide->GetText().size(), 46u);
  pWide->SetLimits("", 0, 100);
  for (int i = 0; i < 60; ++i) pWide->OnMessage(UIMSG_CHAR, 'a', 0);
  EXPECT_EQ(pWide->GetText().size(), 100u);
}

TEST_F(EditBoxTest, EnterPostsTheLineAndEmptiesTheField) {
  EXPECT_TRUE(Key(UIKEY_RETURN));
  EXPECT_TRUE(DrainEvents().empty());
  Type("hi there");
  EXPECT_TRUE(Key(UIKEY_RETURN));
  EXPECT_EQ(DrainEvents(), std::vector<std::string>{"3:35:0:hi there"});
  EXPECT_EQ(m_pEdit->GetText(), "");
  EXPECT_EQ(m_pEdit->GetVisibleText(), "");
}

TEST_F(EditBoxTest, AHiddenFieldTakesNoKeys) {
  Type("secret");
  m_pEdit->SetVisible(false);
  EXPECT_EQ(m_pEdit->OnMessage(UIMSG_CHAR, 'x', 0), UI_IGNORED);
  EXPECT_EQ(m_pEdit->OnMessage(UIMSG_KEYDOWN, UIKEY_RETURN, 0), UI_IGNORED);
  EXPECT_TRUE(DrainEvents().empty());
  m_pEdit->SetVisible(true);
  m_pWindow->SetVisible(false);  // a hidden window hides its field too
  EXPECT_EQ(m_pEdit->OnMessage(UIMSG_KEYDOWN, UIKEY_RETURN, 0), UI_IGNORED);
  EXPECT_EQ(m_pEdit->GetText(), "secret");
}

}  // namespace
