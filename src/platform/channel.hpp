// A bounded first-in first-out queue with close, for handing work between threads.
// Every operation is safe from any thread. The waits that also watch a Context choose at random
// when the context has ended and the queue could serve the call as well.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <random>

#include "platform/context.hpp"

namespace bc2pg {

template <class T>
class Channel {
 public:
  // What a context-watching wait ended with.
  enum class Outcome { done, closed, context_ended };

  explicit Channel(size_t capacity) : capacity_(capacity) {}
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Puts `v` at the back, waiting while the queue is full; false when the queue is closed.
  bool put(T v) {
    std::unique_lock lock(mu_);
    not_full_.wait(lock, [&] { return closed_ || items_.size() < capacity_; });
    if (closed_) return false;
    items_.push_back(std::move(v));
    not_empty_.notify_one();
    return true;
  }

  // Puts `v` unless `ctx` ends first: done when put, context_ended when the context ended,
  // closed when the queue is closed.
  Outcome put(const Context& ctx, T v) {
    std::unique_lock lock(mu_);
    for (;;) {
      if (closed_) return Outcome::closed;
      bool room = items_.size() < capacity_;
      bool ended = ctx.done();
      if (room && !(ended && coin())) {
        items_.push_back(std::move(v));
        not_empty_.notify_one();
        return Outcome::done;
      }
      if (ended) return Outcome::context_ended;
      not_full_.wait_for(lock, poll_interval);
    }
  }

  // The front element, waiting while the queue is empty and open; nothing once it is closed
  // and empty.
  std::optional<T> receive() {
    std::unique_lock lock(mu_);
    not_empty_.wait(lock, [&] { return closed_ || !items_.empty(); });
    return take_front();
  }

  // The front element into `out` (done), or closed once the queue is closed and empty, or
  // context_ended when `ctx` has ended.
  Outcome receive(const Context& ctx, std::optional<T>& out) {
    std::unique_lock lock(mu_);
    for (;;) {
      bool ready = !items_.empty();
      bool ended = ctx.done();
      if (ready && !(ended && coin())) {
        out = take_front();
        return Outcome::done;
      }
      if (ended && !(closed_ && !ready && coin())) return Outcome::context_ended;
      if (closed_ && !ready) return Outcome::closed;
      not_empty_.wait_for(lock, poll_interval);
    }
  }

  // No further puts; what is queued can still be received. Idempotent.
  void close() {
    {
      std::lock_guard lock(mu_);
      closed_ = true;
    }
    not_empty_.notify_all();
    not_full_.notify_all();
  }

  size_t size() const {
    std::lock_guard lock(mu_);
    return items_.size();
  }

 private:
  // A Context offers no wake-up hook, so the waits that watch one look at it this often.
  static constexpr std::chrono::milliseconds poll_interval{5};

  std::optional<T> take_front() {
    if (items_.empty()) return std::nullopt;
    T v = std::move(items_.front());
    items_.pop_front();
    not_full_.notify_one();
    return v;
  }

  static bool coin() {
    thread_local std::minstd_rand gen{std::random_device{}()};
    return (gen() & 1) != 0;
  }

  const size_t capacity_;
  mutable std::mutex mu_;
  std::condition_variable not_empty_;
  std::condition_variable not_full_;
  std::deque<T> items_;
  bool closed_ = false;
};

}  // namespace bc2pg
