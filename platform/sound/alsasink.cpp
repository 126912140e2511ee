#include "platform/sound/playsound.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace sound {
namespace {

// ALSA reports a missing device on stderr as well; the caller's result says enough.
void quietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

class AlsaSink final : public SoundSink {
public:
  explicit AlsaSink(snd_pcm_t* pcm, int channels) : pcm_(pcm), channels_(channels) {}
  ~AlsaSink() override {
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
  }

  bool write(const std::int16_t* frames, std::size_t count) override {
    while (count > 0 && !interrupted_) {
      snd_pcm_sframes_t done = snd_pcm_writei(pcm_, frames, count);
      if (done < 0)
        done = snd_pcm_recover(pcm_, int(done), 1) < 0 ? -1 : 0;
      if (done < 0)
        return false;
      frames += std::size_t(done) * channels_;
      count -= std::size_t(done);
    }
    return !interrupted_;
  }

  void drain() override {
    // Polled rather than snd_pcm_drain, so that a stop is not kept waiting.
    while (!interrupted_) {
      snd_pcm_sframes_t delay = 0;
      if (snd_pcm_delay(pcm_, &delay) < 0 || delay <= 0)
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void interrupt() override { interrupted_ = true; }

private:
  snd_pcm_t* pcm_;
  int channels_;
  std::atomic<bool> interrupted_{false};
};

} // namespace

std::unique_ptr<SoundSink> openAlsaSink(const std::string& device, int channels, int rate) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { snd_lib_error_set_handler(&quietAlsaErrors); });
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, 0) < 0)
    return nullptr;
  // A tenth of a second of buffer keeps a stop quick.
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(channels),
                         unsigned(rate), 1, 100000) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSink>(pcm, channels);
}

} // namespace sound
