#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace lunora::inline engine {

struct RoutineRun;

/// What a routine waits for. Made by `Seconds`, `NextFrame` and the rest below.
struct Wait {
  enum class Kind { Time, RealTime, FixedStep, EndOfFrame, Condition, Transfer };

  Kind kind = Kind::Time;
  double due = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Suspend(*waiting.promise().run, waiting);
  }
  void await_resume() const {}

 private:
  void Suspend(RoutineRun& run, std::coroutine_handle<> waiting);
};

/// Waits for `seconds` of game time, and at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
Wait FixedStep();
Wait EndOfFrame();
/// Waits until `condition` holds. It is tested at once, and then every frame.
Wait Until(std::function<bool()> condition);

namespace detail {

struct PromiseBase {
  struct HandBack {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
      return ended.promise().caller;
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  HandBack final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  RoutineRun* run = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Outcome : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Outcome<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// A coroutine that gives a `T`. It does nothing until a component starts it, or another routine
/// awaits it and so runs it as a part of itself.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Outcome<T> {
    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
  }
  T await_resume() {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    return frame_.promise().Take();
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

/// A started routine. Awaiting it waits for its end, however that comes.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  /// Ends it. A routine that stops itself runs on to its next wait.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

}  // namespace lunora::inline engine
