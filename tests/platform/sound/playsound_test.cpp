/*
 * Runs PlaySound and the sound:: functions around it against replaceable sinks. A blocking sink
 * holds a sound open so that a test can look at it while it plays, and a recording sink keeps the
 * samples for comparison. Some tests set no factory and choose a device by name instead. Factory,
 * device name and playing sound are shared by all the tests, so the fixture resets them after each
 * one.
 */
#include "platform/sound/playsound.h"

#include "tests/platform/sound/fakesinks.h"
#include "tests/platform/sound/testwaves.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using fakesinks::BlockingSink;
using fakesinks::EventLog;
using testwaves::Bytes;

// Keeps every frame written.
class RecordingSink final : public sound::SoundSink {
public:
  RecordingSink(std::vector<std::int16_t>& samples, bool& drained, int channels)
      : samples_(samples), drained_(drained), channels_(channels) {}
  bool write(const std::int16_t* frames, std::size_t count) override {
    // The count is in frames, so the range is count * channels_ samples long: 2 stereo frames
    // append 4 values.
    samples_.insert(samples_.end(), frames, frames + count * std::size_t(channels_));
    return true;
  }
  void drain() override { drained_ = true; }
  void interrupt() override {}

private:
  // The factory gives the sink away by unique_ptr, so the results go into the test's own
  // variables, which must outlive the sink.
  std::vector<std::int16_t>& samples_;
  bool& drained_;
  int channels_;
};

class PlaySoundTest : public testing::Test {
protected:
  // The sound is stopped first, because a blocking sink refers to log_ and leaves its write only
  // when interrupted. The factory, which may capture the fixture or a test's locals, is emptied
  // next.
  void TearDown() override {
    PlaySound(nullptr, 0, 0);
    sound::setSoundSinkFactory({});
    sound::setSoundDevice("");
  }

  void useBlockingSinks() {
    // Sinks are numbered from 1 in the order they are opened, which gives log entries such as
    // "write 2".
    sound::setSoundSinkFactory([this](const std::string&, int, int) {
      return std::make_unique<BlockingSink>(log_, std::to_string(++opened_));
    });
  }

  EventLog log_;
  // Stays 0 until the factory is called, so a test can show that a sound was refused before a sink
  // was opened.
  int opened_ = 0;
  // 6000 mono frames of one byte at 6000 per second: one second of silence, as 0x80 is the
  // midpoint of unsigned 8-bit samples.
  const Bytes wave_ = testwaves::pcmWave(1, 6000, 8, Bytes(6000, 0x80));
};

TEST_F(PlaySoundTest, StartingASoundStopsTheOneBefore) {
  useBlockingSinks();
  // Equal bytes at different addresses, because the playing buffer is identified by its pointer.
  const Bytes first = wave_;
  const Bytes second = wave_;
  ASSERT_TRUE(PlaySound(first.data(), first.size(), SND_MEMORY | SND_ASYNC));
  // Without this wait the sound could be stopped before its first write, and "write 1" might be
  // missing from the log.
  ASSERT_TRUE(log_.waitFor("write 1"));
  EXPECT_EQ(sound::playingSoundBuffer(), first.data());

  ASSERT_TRUE(PlaySound(second.data(), second.size(), SND_MEMORY | SND_ASYNC));
  // The second sound may already be writing.
  EXPECT_EQ(log_.firstEvents(4), (std::vector<std::string>{"open 1", "write 1", "close 1", "open 2"}));
  EXPECT_EQ(sound::playingSoundBuffer(), second.data());

  EXPECT_TRUE(PlaySound(nullptr, 0, 0));
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
  // The sink is already closed when the stopping call returns; a later close would leave another
  // event last.
  EXPECT_EQ(log_.events().back(), "close 2");
}

TEST_F(PlaySoundTest, StopsOnlyTheSoundOfTheGivenBuffer) {
  useBlockingSinks();
  const Bytes other = wave_;
  ASSERT_TRUE(PlaySound(wave_.data(), wave_.size(), SND_MEMORY | SND_ASYNC));
  sound::stopSoundPlayingFrom(other.data());
  EXPECT_EQ(sound::playingSoundBuffer(), wave_.data());
  sound::stopSoundPlayingFrom(wave_.data());
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
  EXPECT_EQ(log_.events().back(), "close 1");
}

TEST_F(PlaySoundTest, SynchronousPlayWritesTheWholeSoundBeforeReturning) {
  std::vector<std::int16_t> samples;
  bool drained = false;
  int channels = 0;
  int rate = 0;
  sound::setSoundSinkFactory([&](const std::string&, int c, int r) {
    channels = c;
    rate = r;
    return std::make_unique<RecordingSink>(samples, drained, c);
  });
  const Bytes image = testwaves::pcmWave(2, 11025, 8, {0x80, 0x81, 0x7F, 0xFF});
  ASSERT_TRUE(PlaySound(image.data(), image.size(), SND_MEMORY));
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(rate, 11025);
  // Each byte becomes (byte - 128) * 256: 0x81 gives 256, 0x7F gives -256 and 0xFF gives 32512.
  EXPECT_EQ(samples, (std::vector<std::int16_t>{0, 256, -256, 127 * 256}));
  EXPECT_TRUE(drained);
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
}

TEST_F(PlaySoundTest, RefusesWhatItCannotPlay) {
  useBlockingSinks();
  const Bytes notWave{'R', 'I', 'F', 'F', 0, 0, 0, 0};
  EXPECT_FALSE(PlaySound(notWave.data(), notWave.size(), SND_MEMORY | SND_ASYNC));
  // The bytes bound the image, whatever its RIFF size says.
  EXPECT_FALSE(PlaySound(wave_.data(), 40, SND_MEMORY | SND_ASYNC));
  EXPECT_FALSE(PlaySound(wave_.data(), wave_.size(), SND_ASYNC)); // not from memory
  // The first two bytes make the format tag 0x1234, low byte first. The other fields describe
  // ordinary mono sound at 6000 frames per second with 8 bits.
  const Bytes unknownFormat = testwaves::riffImage(
      {{"fmt ", {0x34, 0x12, 1, 0, 0x70, 0x17, 0, 0, 0x70, 0x17, 0, 0, 1, 0, 8, 0}}, {"data", {1, 2, 3}}});
  EXPECT_FALSE(PlaySound(unknownFormat.data(), unknownFormat.size(), SND_MEMORY | SND_ASYNC));
  EXPECT_EQ(opened_, 0);
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
}

TEST_F(PlaySoundTest, PlaysOnAlsaNullDevice) {
  // With no factory set, the sound goes to ALSA's null device, which discards what it is given.
  sound::setSoundDevice("null");
  EXPECT_EQ(sound::soundDevice(), "null");
  ASSERT_TRUE(PlaySound(wave_.data(), wave_.size(), SND_MEMORY | SND_ASYNC));
  EXPECT_TRUE(PlaySound(nullptr, 0, 0));
  EXPECT_TRUE(PlaySound(wave_.data(), wave_.size(), SND_MEMORY));
}

TEST_F(PlaySoundTest, FailsWhenNoDeviceOpens) {
  sound::setSoundDevice("orvel_no_such_device");
  EXPECT_FALSE(PlaySound(wave_.data(), wave_.size(), SND_MEMORY | SND_ASYNC));
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
}

// Setting up playback can fail by exception (no memory, no thread left, a
// device layer that throws); PlaySound reports that as a sound it cannot play.
TEST_F(PlaySoundTest, AThrowingSetUpIsASoundThatCannotPlay) {
  sound::setSoundSinkFactory([](const std::string&, int, int) -> std::unique_ptr<sound::SoundSink> {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  bool played = true;
  EXPECT_NO_THROW(played = PlaySound(wave_.data(), wave_.size(), SND_MEMORY | SND_ASYNC));
  EXPECT_FALSE(played);
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
}

TEST_F(PlaySoundTest, DeviceComesFromTheEnvironmentUnlessSet) {
  ::setenv("ORVEL_ALSA_DEVICE", "null", 1);
  // The variable is looked up on each call: the same function gives "null" now and "default" once
  // the variable is removed.
  EXPECT_EQ(sound::soundDevice(), "null");
  ::unsetenv("ORVEL_ALSA_DEVICE");
  EXPECT_EQ(sound::soundDevice(), "default");
}

} // namespace
