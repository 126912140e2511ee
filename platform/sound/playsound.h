#pragma once

// Playback of WAVE images from memory, standing in for PlaySound. One sound
// plays at a time in the process; starting one stops the one before.
// The player reads the caller's bytes while it plays, so the caller keeps
// them alive until the sound has been stopped or has ended.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

inline constexpr std::uint32_t SND_SYNC = 0x0000;
inline constexpr std::uint32_t SND_ASYNC = 0x0001;
inline constexpr std::uint32_t SND_NODEFAULT = 0x0002;
inline constexpr std::uint32_t SND_MEMORY = 0x0004;

// Plays `size` bytes of a WAVE image. The bytes are bounded by `size`
// rather than by the RIFF header, so a damaged header cannot make the
// player read past them. Only SND_MEMORY sounds are known. A null sound
// stops the current one and gives true. False when the image is not a WAVE
// that can be decoded, no output device opens or playback cannot be set up
// (it never throws); then nothing plays.
bool PlaySound(const void* sound, std::size_t size, std::uint32_t flags);

namespace sound {

// Stops the current sound when it plays from `buffer`; waits until the
// player no longer reads it.
void stopSoundPlayingFrom(const void* buffer);

// The buffer of the sound that is playing, or null.
const void* playingSoundBuffer();

// The output that a sound is written to, in interleaved 16-bit frames.
class SoundSink {
public:
  virtual ~SoundSink() = default;
  // Writes frames; false ends the sound.
  virtual bool write(const std::int16_t* frames, std::size_t count) = 0;
  // Waits until what was written has been heard, or the sound is stopped.
  virtual void drain() = 0;
  // Called from another thread when the sound is being stopped, so that a
  // blocked write or drain can return early.
  virtual void interrupt() = 0;
};

// Opens a sink on a device for channels and rate; null when it cannot.
using SoundSinkFactory =
    std::function<std::unique_ptr<SoundSink>(const std::string& device, int channels, int rate)>;

// Replaces the ALSA output (tests); an empty factory restores it.
void setSoundSinkFactory(SoundSinkFactory factory);

// The ALSA device that sounds play on: set here, else $ORVEL_ALSA_DEVICE,
// else "default".
void setSoundDevice(const std::string& device);
std::string soundDevice();

std::unique_ptr<SoundSink> openAlsaSink(const std::string& device, int channels, int rate);

} // namespace sound
