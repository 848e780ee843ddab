// The game's named timers (the timer screen `TimerFrm`): army walking, map
// scrolling, the end-turn icon, the loading bar, repeat buttons, the cheat box.
//
// Timers run on game time. The window advances it with the real clock; the
// console advances it on `tick` and `wait`, so a script runs the same way on any
// machine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace liege::ui {

class Timers {
 public:
  struct Timer {
    std::string name;
    int intervalMs = 100;
    bool enabled = false;
    std::int64_t dueMs = 0;
    std::function<void()> tick;
  };

  Timer& Add(std::string name, int intervalMs, std::function<void()> tick);
  // The timer of that name ticks with `tick` from now on; it is added when the
  // timer screen does not have it yet (a screen made again keeps its timers).
  Timer& Keep(std::string_view name, int intervalMs, std::function<void()> tick);
  Timer* Find(std::string_view name);
  // Enabling a stopped timer starts its interval anew.
  void Enable(std::string_view name, bool on);
  bool IsEnabled(std::string_view name) const;
  bool AnyEnabled() const;

  // One tick of the named timer now, if it is enabled. False if it is not.
  bool Fire(std::string_view name);
  // Advances game time, firing every timer that falls due, in time order.
  void Advance(std::int64_t ms);
  // Milliseconds until the next enabled timer falls due; -1 when none runs.
  std::int64_t UntilNext() const;
  // Runs enabled timers until none is left or `maxTicks` ticks have fired.
  // Returns the number of ticks.
  int RunUntilIdle(int maxTicks);

  std::int64_t Now() const { return nowMs_; }
  const std::vector<std::unique_ptr<Timer>>& All() const { return timers_; }

 private:
  std::vector<std::unique_ptr<Timer>> timers_;
  std::int64_t nowMs_ = 0;
};

}  // namespace liege::ui
