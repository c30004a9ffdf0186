// Chat lines: what the player sends (filtered, blocked for a minute after too many junk
// lines) and what the listeners print.
#include <algorithm>

#include "engine/settings/game_property.h"
#include "tabulon/session/game.h"
#include "tabulon/ui/ui_ports.h"
#include "tabulon/ui/user_interface.h"

namespace {

constexpr uint32_t BLOCK_SECONDS = 60;
constexpr int32_t REFUSALS_BEFORE_BLOCK = 5;
constexpr int32_t CHAT_KIND_PLAIN = 0, CHAT_KIND_LOCKED = 2, CHAT_KIND_WATCHER = 3;

}  // namespace

void UserInterface::AddChatListener(const void* pTarget, ChatPrint fnPrint) {
  m_arrChatListeners.insert(m_arrChatListeners.begin(), {pTarget, std::move(fnPrint)});
}

void UserInterface::RemoveChatListeners(const void* pTarget) {
  std::erase_if(m_arrChatListeners,
                [pTarget](const ChatListener& listener) { return listener.pTarget == pTarget; });
}

void UserInterface::PrintChatLine(const std::string& strText) {
  for (const ChatListener& listener : m_arrChatListeners) listener.fnPrint(strText);
}

// Nothing goes out while blocked, and a blocked line is not counted. The refusals are
// never forgiven: after the sixth, every refused line starts a new block.
void UserInterface::SendChatText(const std::string& strText) {
  if (strText.empty()) return;
  if (m_bChatBlocked) {
    if ((m_platform.GetTickCount() - m_dwChatBlockTick) / 1000 < BLOCK_SECONDS)
      return PrintChatLine("!!!: Your chat is temporarily BLOCKED");
    m_bChatBlocked = false;
    m_dwChatBlockTick = 0;
  }
  if (!m_fnChatFilter || m_fnChatFilter(strText)) {
    PrintChatLine("me: " + strText);
    if (!m_lobby.IsNetMode()) return;
    const int32_t nKind = IsWatching()                                   ? CHAT_KIND_WATCHER
                          : m_properties.GetValue(PROP_CHAT_LOCKED) != 0 ? CHAT_KIND_LOCKED
                                                                         : CHAT_KIND_PLAIN;
    return m_lobby.SendChat(strText, nKind);
  }
  PrintChatLine("!!: Please DO NOT send junk or abusive    messages");
  if (++m_nChatRefusals > REFUSALS_BEFORE_BLOCK) {
    m_bChatBlocked = true;
    m_dwChatBlockTick = m_platform.GetTickCount();
  }
}
