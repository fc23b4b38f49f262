/*
 * Implements the context tree: each Context shares a State node that holds its error, optional
 * deadline and weak links to its children. Ending a node sets its error once, wakes its sleepers
 * and then ends each child that is still alive with the same error. No thread watches deadlines; a
 * passed deadline becomes "context deadline exceeded" only when the error is read, so done(),
 * err() and sleep() find it then. with_cancel and with_timeout both build on with_deadline.
 */
#include "platform/context.hpp"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace bc2pg {

// A node of the context tree. `err` is set once and never cleared; children are held weakly
// so an abandoned child costs its parent one expired pointer.
struct Context::State {
  std::mutex mu;
  std::condition_variable cv;
  std::optional<Error> err;
  std::optional<Clock::time_point> deadline;
  std::vector<std::weak_ptr<State>> children;
};

namespace {

// The children are swapped out under the lock and ended after it is released, so no node's lock is
// held while a child's is taken; a second call returns at once and keeps the first error.
void end_state(const std::shared_ptr<Context::State>& s, const Error& e) {
  std::vector<std::weak_ptr<Context::State>> children;
  {
    std::lock_guard lock(s->mu);
    if (s->err) return;
    s->err = e;
    children.swap(s->children);
  }
  s->cv.notify_all();
  for (auto& w : children)
    if (auto c = w.lock()) end_state(c, e);
}

// Reads the state's error, turning a passed deadline into its error on the way.
std::optional<Error> state_err(const std::shared_ptr<Context::State>& s) {
  std::unique_lock lock(s->mu);
  if (s->err) return s->err;
  if (s->deadline && Context::Clock::now() >= *s->deadline) {
    // end_state takes this same non-recursive mutex, so holding it here would deadlock; after
    // relocking, the error read may be one another thread set first.
    lock.unlock();
    end_state(s, Error(Context::deadline_exceeded_text()));
    lock.lock();
  }
  return s->err;
}

}  // namespace

const std::string& Context::canceled_text() {
  static const std::string t = "context canceled";
  return t;
}
const std::string& Context::deadline_exceeded_text() {
  static const std::string t = "context deadline exceeded";
  return t;
}

Context Context::background() {
  static const std::shared_ptr<State> root = std::make_shared<State>();
  return Context(root);
}

std::pair<Context, Context::Cancel> Context::with_deadline(const Context& parent,
                                                           Clock::time_point deadline) {
  auto child = std::make_shared<State>();
  auto parent_deadline = parent.deadline();
  // The earlier of the two wins: a parent ending in 5 s and a request for 10 s give the child 5 s.
  child->deadline = parent_deadline && *parent_deadline < deadline ? *parent_deadline : deadline;
  std::optional<Error> parent_err;
  {
    std::lock_guard lock(parent.s_->mu);
    parent_err = parent.s_->err;
    if (!parent_err) {
      // Drop expired children now and then so a long-lived parent does not grow without bound.
      auto& ch = parent.s_->children;
      // Pruning runs only at sizes 64, 128, 256 and so on, which spreads its cost over many
      // pushes.
      if (ch.size() >= 64 && (ch.size() & (ch.size() - 1)) == 0)
        std::erase_if(ch, [](const std::weak_ptr<State>& w) { return w.expired(); });
      ch.push_back(child);
    }
  }
  // An ended parent does not register the child, which starts out ended with the parent's error;
  // no other handle to it exists yet.
  if (parent_err) child->err = parent_err;
  // Held weakly, so a cancel called after every copy of the context is gone does nothing and does
  // not keep the state alive.
  Cancel cancel = [w = std::weak_ptr<State>(child)] {
    if (auto s = w.lock()) end_state(s, Error(canceled_text()));
  };
  return {Context(child), std::move(cancel)};
}

std::pair<Context, Context::Cancel> Context::with_cancel(const Context& parent) {
  auto [ctx, cancel] = with_deadline(parent, Clock::time_point::max());
  // The child was given a deadline of time_point::max, which would be reported as a real one;
  // without a parent deadline it is cleared.
  if (!parent.deadline()) {
    std::lock_guard lock(ctx.s_->mu);
    ctx.s_->deadline.reset();
  }
  return {ctx, cancel};
}

std::pair<Context, Context::Cancel> Context::with_timeout(const Context& parent, Clock::duration timeout) {
  auto now = Clock::now();
  // Saturates at time_point::max so that a huge timeout cannot overflow now + timeout.
  auto limit = timeout >= Clock::time_point::max() - now ? Clock::time_point::max() : now + timeout;
  return with_deadline(parent, limit);
}

std::optional<Error> Context::err() const { return state_err(s_); }

std::optional<Context::Clock::time_point> Context::deadline() const {
  std::lock_guard lock(s_->mu);
  return s_->deadline;
}

std::optional<Error> Context::sleep(Clock::duration d) const {
  auto now = Clock::now();
  auto until = d >= Clock::time_point::max() - now ? Clock::time_point::max() : now + d;
  {
    std::unique_lock lock(s_->mu);
    auto limit = s_->deadline && *s_->deadline < until ? *s_->deadline : until;
    // Wakes at the earlier of `until` and the deadline, or when end_state notifies; the closing
    // err() then turns a passed deadline into its error.
    s_->cv.wait_until(lock, limit, [&] { return s_->err.has_value(); });
  }
  return err();
}

}  // namespace bc2pg
