/*
 * Checks the command queue on its own, on one thread and without any window. The dispatch
 * callbacks record what they are given, so the tests can compare order, ids and bodies, and the
 * busy callback is a fixed answer for each call.
 */
#include "engine/netplay/received_commands.h"

#include <gtest/gtest.h>

#include <string>

static std::string Body(const ReceivedCommand& c) {
  return std::string(c.vecData.begin(), c.vecData.end());
}

TEST(ReceivedCommands, OneCommandPerPumpInArrivalOrder) {
  ReceivedCommands commands;
  commands.Append(134, "first", 5);
  commands.Append(136, "second", 6);
  std::vector<std::string> vecSeen;
  auto notBusy = [] { return false; };
  auto record = [&](const ReceivedCommand& c) { vecSeen.push_back(Body(c)); };
  EXPECT_TRUE(commands.PumpOne(notBusy, record));
  EXPECT_EQ(vecSeen, std::vector<std::string>{"first"});
  EXPECT_TRUE(commands.PumpOne(notBusy, record));
  // The third pump finds the queue empty and reports false without calling the recorder.
  EXPECT_FALSE(commands.PumpOne(notBusy, record));
  EXPECT_EQ(vecSeen, (std::vector<std::string>{"first", "second"}));
}

TEST(ReceivedCommands, NothingIsDispatchedWhileTheViewIsBusy) {
  ReceivedCommands commands;
  commands.Append(134, "move", 4);
  int nDispatched = 0;
  EXPECT_FALSE(commands.PumpOne([] { return true; }, [&](auto&) { ++nDispatched; }));
  EXPECT_EQ(nDispatched, 0);
  EXPECT_EQ(commands.Count(), 1u);
}

TEST(ReceivedCommands, AppendDuringDispatchIsQueuedNotLost) {
  // A handler that sends to the lobby may receive a command on the same thread while the
  // pump still holds the lock.
  ReceivedCommands commands;
  commands.Append(138, nullptr, 0);
  std::vector<uint32_t> vecIds;
  auto dispatch = [&](const ReceivedCommand& c) {
    vecIds.push_back(c.dwData);
    // This append runs inside PumpOne on the same thread, so it would deadlock without the
    // re-entrant lock. Only 138 appends, which lets the second pump leave the queue empty.
    if (c.dwData == 138) commands.Append(143, "\x11\0\0\0", 4);
  };
  EXPECT_TRUE(commands.PumpOne([] { return false; }, dispatch));
  // 138 was taken out before its dispatch, so the one left is 143.
  EXPECT_EQ(commands.Count(), 1u);
  EXPECT_TRUE(commands.PumpOne([] { return false; }, dispatch));
  EXPECT_EQ(vecIds, (std::vector<uint32_t>{138, 143}));
  EXPECT_EQ(commands.Count(), 0u);
}

TEST(ReceivedCommands, EmptyBodyKeepsItsId) {
  ReceivedCommands commands;
  commands.Append(5, nullptr, 0);
  std::vector<ReceivedCommand> vecSeen;
  EXPECT_TRUE(commands.PumpOne([] { return false; },
                               [&](const ReceivedCommand& c) { vecSeen.push_back(c); }));
  ASSERT_EQ(vecSeen.size(), 1u);
  EXPECT_EQ(vecSeen[0].dwData, 5u);
  EXPECT_TRUE(vecSeen[0].vecData.empty());
}
