// Cancellation and deadlines for blocking work (waits, HTTP requests, SQL statements).
// A Context is a cheap, copyable handle; every operation on it is safe from any thread.
// A child ends when its parent ends, with the parent's error; its deadline is never later
// than its parent's.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/error.hpp"

namespace bc2pg {

class Context {
 public:
  using Clock = std::chrono::steady_clock;
  using Cancel = std::function<void()>;

  // Never cancelled, no deadline.
  static Context background();
  // A child and the function that cancels it (and its children) with "context canceled".
  static std::pair<Context, Cancel> with_cancel(const Context& parent);
  // A child that ends with "context deadline exceeded" after `timeout`, or when cancelled.
  static std::pair<Context, Cancel> with_timeout(const Context& parent, Clock::duration timeout);
  static std::pair<Context, Cancel> with_deadline(const Context& parent, Clock::time_point deadline);

  // True once the context was cancelled or its deadline passed.
  bool done() const { return err().has_value(); }
  // "context canceled" or "context deadline exceeded" once ended; nothing before.
  std::optional<Error> err() const;
  std::optional<Clock::time_point> deadline() const;
  // Waits for `d`, or less when the context ends first; returns the context's error then.
  std::optional<Error> sleep(Clock::duration d) const;

  static const std::string& canceled_text();
  static const std::string& deadline_exceeded_text();

  struct State;

 private:
  explicit Context(std::shared_ptr<State> s) : s_(std::move(s)) {}
  std::shared_ptr<State> s_;
};

}  // namespace bc2pg
