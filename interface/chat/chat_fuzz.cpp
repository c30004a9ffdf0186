// A received NETID_CHAT body, as the lobby link decodes it, through the chat pane and the
// word filter: nothing crashes, a received line never makes the pane send anything (the
// player's draft stays), the history keeps its limit, and the filter remembers at most its
// tail and the accepted line.
#include <cstdlib>

#include "engine/base/ui_ids.h"
#include "engine/netplay/lobby_bodies.h"
#include "engine/scene/recording_draw_layer.h"
#include "engine/settings/game_property.h"
#include "interface/chat/chat_filter.h"
#include "interface/chat/pane_chat.h"
#include "interface/chat/pane_smile_select.h"
#include "interface/chat/smiley_table.h"
#include "interface/controls/ui_control_edit.h"
#include "interface/controls/ui_text_list.h"
#include "interface/panes/fake_pane_host.h"
#include "interface/ui/stub_ui_stage.h"
#include "interface/ui/ui_window_manager.h"

namespace {

void Check(bool bHolds) {
  if (!bHolds) std::abort();
}

// The body splits at each 0xFF byte into several commands, so lines meet a pane that has
// seen others (a figure up, a smiley pending, a full history).
void Play(ByteSpan data, PaneChat& pane, FakePaneHost& host) {
  static ChatFilter* pFilter = [] {
    auto* p = new ChatFilter;
    p->LoadWordList();
    return p;
  }();
  size_t nStart = 0;
  while (nStart <= data.size()) {
    size_t nEnd = nStart;
    while (nEnd < data.size() && data[nEnd] != 0xFF) ++nEnd;
    const ByteSpan body = data.subspan(nStart, nEnd - nStart);
    host.mapVisible[PANE_SMILES] = !body.empty() && body[0] % 3 == 0;
    if (const auto chat = DecodeChat(body)) {
      const std::string strLine = ChatLineOf(*chat);
      pane.PrintLine(StripReceivedControls(strLine));
      pane.Update();
      UIEvent event;
      Check(!UIWindowManager::Instance()->PopEvent(event));
      Check(pane.m_pEdit->GetText() == "draft");
      const std::string strBefore = pFilter->GetRememberedText();
      if (pFilter->Check(chat->strText))
        Check(pFilter->GetRememberedText().size() <=
              ChatFilter::REMEMBERED_TAIL + chat->strText.size() + 1);
      else
        Check(pFilter->GetRememberedText() == strBefore);
    }
    nStart = nEnd + 1;
  }
  Check(pane.m_pTextList->m_arrHistory.size() <= 100);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  StubUIStage stage(7, 0.02f);
  UIWindowManager* pManager = UIWindowManager::Instance();
  FakePaneHost host;
  host.mapProps[PROP_CHAT_PANE] = 1;
  host.fStep = 0.5f;
  PaneChat pane(host);
  PaneSmileSelect select(host);
  pane.Create();
  select.Create();
  pManager->UpdateLayout();
  pane.m_pEdit->SetText("draft");
  Play(ByteSpan(pData, nSize), pane, host);
  RecordingDrawLayer layer;
  RenderRoot::Instance()->Render(layer);
  return 0;
}
