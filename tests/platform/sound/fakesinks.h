#pragma once

// Sinks that stand in for the sound device in playback tests.

#include "platform/sound/playsound.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakesinks {

// Everything the fake sinks saw, in order.
class EventLog {
public:
  void add(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }
  std::vector<std::string> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<std::string> firstEvents(std::size_t count) {
    auto all = events();
    all.resize(std::min(count, all.size()));
    return all;
  }
  bool waitFor(const std::string& event) {
    for (int i = 0; i < 2000; ++i) {
      for (const auto& e : events())
        if (e == event)
          return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

private:
  std::mutex mutex_;
  std::vector<std::string> events_;
};

// Blocks in its first write until the sound is stopped, so a sound plays
// for as long as the test needs.
class BlockingSink final : public sound::SoundSink {
public:
  BlockingSink(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {
    log_.add("open " + name_);
  }
  ~BlockingSink() override { log_.add("close " + name_); }
  bool write(const std::int16_t*, std::size_t) override {
    log_.add("write " + name_);
    while (!interrupted_)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
  }
  void drain() override {}
  void interrupt() override { interrupted_ = true; }

private:
  EventLog& log_;
  std::string name_;
  std::atomic<bool> interrupted_{false};
};

} // namespace fakesinks
