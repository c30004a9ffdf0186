// The commands the lobby sent, waiting for the frame step to dispatch them.
//
// The receiver window appends from inside the main thread's message retrieval, and that
// includes the wait inside SendMessageTimeout: a handler that sends to the lobby while
// the pump holds the lock may receive a new command on the same thread. The lock is
// therefore re-entrant, and the pump takes its entry out of the list before dispatching
// so that an append during the dispatch cannot disturb it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

struct ReceivedCommand {
  uint32_t dwData = 0;
  std::vector<uint8_t> vecData;
};

class ReceivedCommands {
 public:
  void Append(uint32_t dwData, const void* pData, uint32_t cbData);
  // Dispatches the oldest command when there is one and bIsBusy() is false; the lock is
  // held during the dispatch. Result: whether a command was dispatched.
  bool PumpOne(const std::function<bool()>& bIsBusy,
               const std::function<void(const ReceivedCommand&)>& fnDispatch);
  size_t Count() const;
  void Clear();

 private:
  mutable std::recursive_mutex m_lock;
  std::deque<ReceivedCommand> m_listCommands;
};
