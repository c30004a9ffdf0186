/*
 * Holds copied lobby commands in arrival order and hands them out one per pump, with the list
 * guarded by one lock.
 */
#include "engine/netplay/received_commands.h"

#include <cstring>

void ReceivedCommands::Append(uint32_t dwData, const void* pData, uint32_t cbData) {
  ReceivedCommand command{dwData, std::vector<uint8_t>(cbData)};
  // memcpy must not be given a null pointer even for zero bytes, and an empty body may come with
  // one.
  if (cbData != 0) std::memcpy(command.vecData.data(), pData, cbData);
  std::lock_guard lock(m_lock);
  m_listCommands.push_back(std::move(command));
}

bool ReceivedCommands::PumpOne(const std::function<bool()>& bIsBusy,
                               const std::function<void(const ReceivedCommand&)>& fnDispatch) {
  std::lock_guard lock(m_lock);
  if (m_listCommands.empty() || bIsBusy()) return false;
  const ReceivedCommand command = std::move(m_listCommands.front());
  m_listCommands.pop_front();
  fnDispatch(command);
  return true;
}

size_t ReceivedCommands::Count() const {
  std::lock_guard lock(m_lock);
  return m_listCommands.size();
}

void ReceivedCommands::Clear() {
  std::lock_guard lock(m_lock);
  m_listCommands.clear();
}
