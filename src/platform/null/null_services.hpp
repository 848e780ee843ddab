// Silent services for tests and for the console: nothing is drawn or played,
// and what was asked for last is noted so that a test can look at it. The
// console plays on for as many turns as it is fed, so nothing noted here grows
// with the length of a game: only the latest sounds and programs are kept.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/services.hpp"
#include "platform/programs/programs.hpp"

namespace liege {

// The latest `kKept` entries, oldest first, and how many there were in all.
template <class T>
class RecentList {
 public:
  static constexpr std::size_t kKept = 256;

  void push_back(T entry) {
    if (entries_.size() == kKept) entries_.pop_front();
    entries_.push_back(std::move(entry));
    ++total_;
  }
  template <class... Args>
  void emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
  }
  // Forgets the entries kept; the count goes on.
  void clear() { entries_.clear(); }

  // Every entry ever added, including those no longer kept.
  std::size_t total() const { return total_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const T& back() const { return entries_.back(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto rbegin() const { return entries_.rbegin(); }
  auto rend() const { return entries_.rend(); }

 private:
  std::deque<T> entries_;
  std::size_t total_ = 0;
};

class NullServices : public Services {
 public:
  int dotsPerInch = 96;
  int soundOutputs = 0;
  RecentList<std::pair<SoundChannel, std::string>> played;
  RecentList<std::string> started;
  // Told of each sound played and each program started (the console reports them).
  std::function<void(const std::string&)> onSound;
  std::function<void(const std::string&)> onStart;

  int ScreenDotsPerInch() const override { return dotsPerInch; }
  int SoundOutputs() const override { return soundOutputs; }
  void LoadSound(SoundChannel, const std::string&) override {}
  void PlaySound(SoundChannel channel, const std::string& file) override {
    played.emplace_back(channel, file);
    if (onSound) onSound(file);
  }
  void StopSound(SoundChannel) override {}
  void SetVolume(SoundChannel, int) override {}
  // Programs are only noted, unless `programs` is given: then they run. A
  // noted start answers `notedStart`: 0, as if the program could not be
  // started, unless a test says otherwise.
  Programs* programs = nullptr;
  ProgramId notedStart = 0;
  std::vector<std::string> lastArguments;
  ProgramId StartProgram(const std::string& file, const std::vector<std::string>& arguments) override {
    started.push_back(file);
    lastArguments = arguments;
    if (onStart) onStart(file);
    return programs ? programs->Start(file, arguments) : notedStart;
  }
  bool ProgramRunning(ProgramId id, std::chrono::milliseconds wait) override {
    return programs && programs->Running(id, wait);
  }
};

}  // namespace liege
