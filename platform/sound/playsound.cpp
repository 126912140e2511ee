/*
 * Plays one WAVE image at a time on a thread of its own. The public functions here go through a
 * single Player, whose mutex guards the current Playback, the sink factory and the device name.
 * Starting a sound stops and joins the old one, locates the chunks, opens them through MemoryWave,
 * opens a sink and starts the thread that moves decoded frames into it.
 */
#include "platform/sound/playsound.h"

#include "platform/sound/memorywave.h"
#include "platform/sound/wavechunks.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace sound {
namespace {

constexpr sf_count_t kChunkFrames = 1024;

// The thread uses this object through a raw pointer, and file belongs to wave, so stop must join
// the thread before the object is destroyed.
struct Playback {
  const void* buffer = nullptr;
  std::unique_ptr<MemoryWave> wave;
  SNDFILE* file = nullptr;
  int channels = 0;
  std::unique_ptr<SoundSink> sink;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::atomic<bool> finished{false};

  void run() {
    std::vector<std::int16_t> frames(std::size_t(kChunkFrames) * channels);
    while (!stopping) {
      const sf_count_t got = sf_readf_short(file, frames.data(), kChunkFrames);
      if (got <= 0 || !sink->write(frames.data(), std::size_t(got)))
        break;
    }
    if (!stopping)
      sink->drain();
    // Set however the loop ended, so that a synchronous play waiting on it is released.
    finished = true;
    finished.notify_all();
  }

  void stop() {
    // Set before the interrupt, so that a write or drain that returns early finds the flag already
    // up. After the join the caller's bytes are no longer read.
    stopping = true;
    sink->interrupt();
    if (thread.joinable())
      thread.join();
  }
};

class Player {
public:
  ~Player() {
    std::lock_guard lock(mutex_);
    stopLocked();
  }

  bool play(const void* sound, std::size_t size, std::uint32_t flags) {
    std::unique_lock lock(mutex_);
    // Runs before any check, so a refused sound still ends the current one.
    stopLocked();
    if (sound == nullptr)
      return true;
    if ((flags & SND_MEMORY) == 0)
      return false;
    const auto chunks = findWaveChunks(static_cast<const std::uint8_t*>(sound), size);
    if (!chunks)
      return false;
    auto playback = std::make_shared<Playback>();
    playback->buffer = sound;
    playback->wave =
        std::make_unique<MemoryWave>(chunks->format, chunks->formatSize, chunks->data, chunks->dataSize);
    SF_INFO info;
    playback->file = playback->wave->open(info);
    if (playback->file == nullptr || info.channels <= 0 || info.samplerate <= 0)
      return false;
    playback->channels = info.channels;
    playback->sink = factory_ ? factory_(deviceLocked(), info.channels, info.samplerate)
                              : openAlsaSink(deviceLocked(), info.channels, info.samplerate);
    if (!playback->sink)
      return false;
    playback->thread = std::thread([p = playback.get()] { p->run(); });
    // Set only once the thread exists: if starting it throws, current_ stays empty.
    current_ = playback;
    if ((flags & SND_ASYNC) == 0) {
      // Waiting without the lock lets other threads stop this sound; the local shared_ptr keeps
      // the Playback alive if they drop current_.
      lock.unlock();
      playback->finished.wait(false);
    }
    return true;
  }

  void stopIf(const void* buffer) {
    std::lock_guard lock(mutex_);
    if (current_ && current_->buffer == buffer)
      stopLocked();
  }

  const void* playing() {
    std::lock_guard lock(mutex_);
    // current_ remains after a sound ends by itself, until the next stop, hence the check of
    // finished.
    return current_ && !current_->finished ? current_->buffer : nullptr;
  }

  void setFactory(SoundSinkFactory factory) {
    std::lock_guard lock(mutex_);
    factory_ = std::move(factory);
  }

  void setDevice(const std::string& device) {
    std::lock_guard lock(mutex_);
    device_ = device;
  }

  std::string device() {
    std::lock_guard lock(mutex_);
    return deviceLocked();
  }

private:
  void stopLocked() {
    if (current_) {
      current_->stop();
      current_.reset();
    }
  }

  // Called with mutex_ held, like stopLocked; std::mutex must not be locked again by the same
  // thread.
  std::string deviceLocked() const {
    if (!device_.empty())
      return device_;
    const char* fromEnvironment = std::getenv("ORVEL_ALSA_DEVICE");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : "default";
  }

  std::mutex mutex_;
  std::shared_ptr<Playback> current_;
  SoundSinkFactory factory_;
  std::string device_;
};

// Destroyed at process exit, where the destructor joins a thread that is still playing.
Player& player() {
  static Player instance;
  return instance;
}

} // namespace

void stopSoundPlayingFrom(const void* buffer) {
  player().stopIf(buffer);
}

const void* playingSoundBuffer() {
  return player().playing();
}

void setSoundSinkFactory(SoundSinkFactory factory) {
  player().setFactory(std::move(factory));
}

void setSoundDevice(const std::string& device) {
  player().setDevice(device);
}

std::string soundDevice() {
  return player().device();
}

} // namespace sound

bool PlaySound(const void* sound, std::size_t size, std::uint32_t flags) {
  // A C-style call: playback that cannot be set up (no memory, no thread) is a refusal, never a throw.
  try {
    return sound::player().play(sound, size, flags);
  } catch (...) {
    return false;
  }
}
