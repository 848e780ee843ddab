/*
 * Keeps named timers on a game clock of their own, which only Advance and RunUntilIdle move
 * forward, and fires each due timer's tick callback. Timers are held by unique_ptr, so the
 * references that Add and Keep return stay valid as more timers are added. Enable, Fire and every
 * firing set the next due time from the current clock. The advancing loops fire one timer at a
 * time, earliest due first, and scan the list again after each tick.
 */
#include "ui/timers.hpp"

#include <algorithm>

namespace liege::ui {

Timers::Timer& Timers::Add(std::string name, int intervalMs, std::function<void()> tick) {
  auto timer = std::make_unique<Timer>();
  timer->name = std::move(name);
  // With an interval of at least 1 ms, a fired timer's due time always moves past the clock, so
  // the loops in Advance and RunUntilIdle can end.
  timer->intervalMs = std::max(1, intervalMs);
  timer->tick = std::move(tick);
  timers_.push_back(std::move(timer));
  return *timers_.back();
}

// An existing timer keeps its interval, enabled flag and due time; only its callback is replaced.
Timers::Timer& Timers::Keep(std::string_view name, int intervalMs, std::function<void()> tick) {
  if (Timer* timer = Find(name)) {
    timer->tick = std::move(tick);
    return *timer;
  }
  return Add(std::string(name), intervalMs, std::move(tick));
}

Timers::Timer* Timers::Find(std::string_view name) {
  for (auto& timer : timers_)
    if (timer->name == name) return timer.get();
  return nullptr;
}

void Timers::Enable(std::string_view name, bool on) {
  Timer* timer = Find(name);
  // Only a change from off to on resets the due time, so enabling a running timer does not push
  // its tick back.
  if (!timer || timer->enabled == on) return;
  timer->enabled = on;
  if (on) timer->dueMs = nowMs_ + timer->intervalMs;
}

bool Timers::IsEnabled(std::string_view name) const {
  for (const auto& timer : timers_)
    if (timer->name == name) return timer->enabled;
  return false;
}

bool Timers::AnyEnabled() const {
  return std::any_of(timers_.begin(), timers_.end(), [](const auto& t) { return t->enabled; });
}

bool Timers::Fire(std::string_view name) {
  Timer* timer = Find(name);
  if (!timer || !timer->enabled) return false;
  timer->dueMs = nowMs_ + timer->intervalMs;
  if (timer->tick) timer->tick();
  return true;
}

std::int64_t Timers::UntilNext() const {
  std::int64_t next = -1;
  for (const auto& timer : timers_)
    if (timer->enabled && (next < 0 || timer->dueMs - nowMs_ < next)) next = std::max<std::int64_t>(0, timer->dueMs - nowMs_);
  return next;
}

void Timers::Advance(std::int64_t ms) {
  const std::int64_t until = nowMs_ + std::max<std::int64_t>(0, ms);
  for (;;) {
    Timer* due = nullptr;
    for (auto& timer : timers_)
      if (timer->enabled && timer->dueMs <= until && (!due || timer->dueMs < due->dueMs)) due = timer.get();
    if (!due) break;
    nowMs_ = std::max(nowMs_, due->dueMs);
    due->dueMs = nowMs_ + due->intervalMs;
    if (due->tick) due->tick();
  }
  nowMs_ = std::max(nowMs_, until);
}

int Timers::RunUntilIdle(int maxTicks) {
  int ticks = 0;
  while (ticks < maxTicks) {
    Timer* due = nullptr;
    for (auto& timer : timers_)
      if (timer->enabled && (!due || timer->dueMs < due->dueMs)) due = timer.get();
    if (!due) break;
    nowMs_ = std::max(nowMs_, due->dueMs);
    due->dueMs = nowMs_ + due->intervalMs;
    if (due->tick) due->tick();
    ++ticks;
  }
  return ticks;
}

}  // namespace liege::ui
