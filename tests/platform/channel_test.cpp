// The bounded channel the workers use.
#include "platform/channel.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/waiting.hpp"

namespace bc2pg {
namespace {

using Int_channel = Channel<int>;

// Capacity 3 leaves room for both puts. After close, put refuses new items, but receive still
// hands out the queued ones in order and returns nullopt only once the channel is empty.
TEST(Channel, DeliversInOrderAndEndsWhenClosedAndEmpty) {
  Int_channel ch(3);
  EXPECT_TRUE(ch.put(1));
  EXPECT_TRUE(ch.put(2));
  ch.close();
  EXPECT_FALSE(ch.put(3));
  EXPECT_EQ(ch.receive(), 1);
  EXPECT_EQ(ch.receive(), 2);
  EXPECT_EQ(ch.receive(), std::nullopt);
}

TEST(Channel, ContextWaitsReportEachOutcome) {
  Int_channel ch(1);
  auto ctx = Context::background();
  // Capacity 1: the put fills the channel and the receive empties it, so neither wait blocks.
  // After close, both directions report closed instead of waiting.
  EXPECT_EQ(ch.put(ctx, 7), Int_channel::Outcome::done);
  std::optional<int> v;
  EXPECT_EQ(ch.receive(ctx, v), Int_channel::Outcome::done);
  EXPECT_EQ(v, 7);
  ch.close();
  EXPECT_EQ(ch.receive(ctx, v), Int_channel::Outcome::closed);
  EXPECT_EQ(ch.put(ctx, 8), Int_channel::Outcome::closed);
}

TEST(Channel, EndedContextStopsAWaitOnAnEmptyOpenChannel) {
  Int_channel ch(1);
  auto [ctx, cancel] = Context::with_cancel(Context::background());
  // The id of the test thread, which is the one that will block in receive.
  const pid_t receiver = ::gettid();
  // The cancel comes once the receive waits, not before it began.
  std::thread t([&, cancel = cancel] {
    EXPECT_TRUE(testing::eventually([&] { return testing::thread_sleeps(receiver); }));
    // Nothing has ended the context yet, so only the cancel that follows can make receive report
    // context_ended.
    EXPECT_FALSE(ctx.done());
    cancel();
  });
  std::optional<int> v;
  EXPECT_EQ(ch.receive(ctx, v), Int_channel::Outcome::context_ended);
  t.join();
}

TEST(Channel, EndedContextAndReadyItemAreBothChosenSometimes) {
  auto [ctx, cancel] = Context::with_cancel(Context::background());
  // The context has ended before any receive, and every round has an item ready, so either outcome
  // is possible. Over 200 rounds, each outcome must be seen at least once.
  cancel();
  int taken = 0, ended = 0;
  for (int i = 0; i < 200; ++i) {
    Int_channel ch(1);
    ch.put(i);
    std::optional<int> v;
    (ch.receive(ctx, v) == Int_channel::Outcome::done ? taken : ended)++;
  }
  EXPECT_GT(taken, 0);
  EXPECT_GT(ended, 0);
}

TEST(Channel, ManyReadersReceiveEveryItemOnce) {
  // The capacity holds all 1000 items, so the puts never block before close, and the readers stop
  // once the channel is closed and empty.
  Int_channel ch(1000);
  for (int i = 0; i < 1000; ++i) ch.put(i);
  ch.close();
  std::vector<int> seen(1000, 0);
  std::mutex mu;
  std::vector<std::jthread> readers;
  for (int r = 0; r < 4; ++r)
    readers.emplace_back([&] {
      std::optional<int> v;
      while (ch.receive(Context::background(), v) == Int_channel::Outcome::done) {
        std::lock_guard lock(mu);
        seen[*v]++;
      }
    });
  // Destroying the jthreads joins them, so all counting is finished before the counts are checked.
  readers.clear();
  for (int n : seen) EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace bc2pg
