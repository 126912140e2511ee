/*
 * Converts SND1 items to wave files and back, and plays waves, through ITobbleWav, checking
 * results, return codes and error objects. Most tests use one directly created object held by the
 * fixture, which also owns the returned string and resets the process-wide sound settings
 * afterwards. Failed conversions must give E_FAIL with an error object, while null pointers and
 * playback that cannot start must leave none. The last test reaches the class through the registry
 * and the built library instead.
 */
#include "ORVEL_Addon_Tobble/registration.h"
#include "ORVEL_Addon_Tobble/tobblewav.h"
#include "platform/com/activation.h"
#include "platform/com/bstr.h"
#include "platform/com/errorinfo.h"
#include "platform/sound/playsound.h"
#include "tests/platform/sound/fakesinks.h"
#include "tests/platform/sound/testwaves.h"

#include "tests/platform/com/testenv.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testwaves::Bytes;
namespace fs = std::filesystem;

using TemporaryRegistry = comtest::ScopedRegistry;

// A BSTR's length prefix counts bytes, so inputs with zero bytes or an odd size, such as the five
// bytes of kItem, keep their exact length.
com::UniqueBstr bytestring(const Bytes& bytes) {
  return com::UniqueBstr(com::bstrfrombytes(bytes));
}

// A TobbleWav created directly, held by one reference.
struct WavObject {
  WavObject() {
    auto* object = new tobble::TobbleWav;
    // QueryInterface takes the only reference, so the single Release in release() destroys the
    // object. The playback test relies on this to end the last sound.
    object->QueryInterface(IID_ITobbleWav, reinterpret_cast<void**>(&wav));
  }
  ~WavObject() { release(); }
  // Clearing the pointer makes repeated calls harmless: a test may release early, and TearDown and
  // the destructor then call this again.
  void release() {
    if (wav)
      wav->Release();
    wav = nullptr;
  }
  ITobbleWav* wav = nullptr;
};

// 0x00 0x05: five samples; 8 8, a repeat of three; an odd-length byte string.
const Bytes kItem{0x00, 0x05, 0x88, 0x00, 0x77};
// What kItem decodes to. Level 8 becomes byte 128, and 8, 8 and the repeat give 1 + 1 + 3 = 5
// samples. The count is then reached, so the trailing 7 7 adds nothing.
const Bytes kSamples(5, 128);

class TobbleWavTest : public testing::Test {
protected:
  // Drops an error object left on this thread, so that later checks see only what the test itself
  // caused.
  void SetUp() override { SetErrorInfo(0, nullptr); }
  // The object goes first, so a sound it still plays ends before the sink factory and device are
  // reset. Both settings outlive the fixture and would otherwise leak into later tests.
  void TearDown() override {
    SysFreeString(result);
    object.release();
    PlaySound(nullptr, 0, 0);
    sound::setSoundSinkFactory({});
    sound::setSoundDevice("");
  }

  WavObject object;
  // Owned by the fixture and freed in TearDown, which accepts null. A test that hands the string
  // to another owner must set this back to null.
  BSTR result = nullptr;
};

TEST_F(TobbleWavTest, MakesAWaveFileOfAnItem) {
  const auto item = bytestring(kItem);
  ASSERT_EQ(object.wav->MakeWavFromSnd1(item.get(), &result), S_OK);
  const Bytes wave = com::bytesfrombstr(result);
  // The samples start at offset 58 with one byte each, so five samples make 63 bytes.
  ASSERT_EQ(wave.size(), 58u + 5u);
  EXPECT_EQ(Bytes(wave.begin(), wave.begin() + 4), (Bytes{'R', 'I', 'F', 'F'}));
  EXPECT_EQ(Bytes(wave.begin() + 58, wave.end()), kSamples);
}

TEST_F(TobbleWavTest, MakesAnItemOfAWaveFile) {
  // These are the samples of kItem, yet the item comes out shorter: the encoder folds all four
  // repeats into one code, where kItem spends a second literal 8. Only items already in the
  // encoder's form come back byte for byte.
  const auto wave = bytestring(testwaves::pcmWave(1, 6000, 8, kSamples));
  ASSERT_EQ(object.wav->MakeSnd1FromWav(wave.get(), &result), S_OK);
  // count 5; 8, repeat 0, digit 1 (5 - 4); the extra nibble 8.
  EXPECT_EQ(com::bytesfrombstr(result), (Bytes{0x00, 0x05, 0x80, 0x18}));
}

TEST_F(TobbleWavTest, ItemsSurviveTheWayThroughAWaveFile) {
  // Count 10: levels 1, F and 8, a repeat of 3 + 3 = 6 more 8s, then A, which makes 1 + 1 + 1 + 6
  // + 1. The second A is the extra nibble and the final 0 fills the byte.
  const auto item = bytestring({0x00, 0x0A, 0x1F, 0x80, 0x3A, 0xA0});
  ASSERT_EQ(object.wav->MakeWavFromSnd1(item.get(), &result), S_OK);
  const com::UniqueBstr wave(result);
  // The wave now belongs to the UniqueBstr; without this, TearDown would free it a second time.
  result = nullptr;
  ASSERT_EQ(object.wav->MakeSnd1FromWav(wave.get(), &result), S_OK);
  const Bytes again = com::bytesfrombstr(result);
  // The extra nibble after the last sample repeats its level.
  EXPECT_EQ(again, (Bytes{0x00, 0x0A, 0x1F, 0x80, 0x3A, 0xA0}));
}

struct FailureCase {
  // Also the suffix of the generated test name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  bool towave; // MakeWavFromSnd1, else MakeSnd1FromWav
  Bytes input;
  const char* message;
};

class TobbleWavFailures : public TobbleWavTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(TobbleWavFailures, ReportTheirMessageAndLeaveTheResultAlone) {
  TemporaryRegistry registry;
  ASSERT_EQ(tobble::registerserver(registry.folder().file("ORVEL_Addon_Tobble.so")), S_OK);
  const FailureCase& c = GetParam();
  const auto input = bytestring(c.input);
  // The value is only compared, never read or freed. A method that cleared its output on failure
  // would be caught, which a null start value would hide.
  BSTR untouched = reinterpret_cast<BSTR>(&result); // whatever the caller left there
  BSTR out = untouched;
  const HRESULT hr = c.towave ? object.wav->MakeWavFromSnd1(input.get(), &out)
                              : object.wav->MakeSnd1FromWav(input.get(), &out);
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(out, untouched);
  const auto error = com::takeerror();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->description, c.message);
  EXPECT_EQ(error->source, "ORVEL_Addon_Tobble.TobbleWav.1");
  EXPECT_TRUE(error->guid == GUID_NULL);
}

// The overshooting repeat follows one sample and adds at least three, although the count is 2. The
// data chunk declares 9 bytes but holds 2. 70000 samples exceed 65535, the largest count two bytes
// can state.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TobbleWavFailures,
    testing::Values(
        FailureCase{"OvershootingRepeat", true, {0x00, 0x02, 0x80, 0x01}, "Conversion from SND1 to WAV ERR!"},
        FailureCase{"NoCountWord", true, {0x05}, "Conversion from SND1 to WAV ERR!"},
        FailureCase{"NotAWaveFile", false, {'R', 'I', 'F', 'F'}, "Conversion from WAV to SND1 ERR!"},
        FailureCase{"DataPastTheEnd", false,
                    testwaves::riffImage({{"fmt ", testwaves::pcmFormat(1, 6000, 8)}, {"data", {1, 2}, 9}}),
                    "Conversion from WAV to SND1 ERR!"},
        FailureCase{"TooLongForAnItem", false, testwaves::pcmWave(1, 6000, 8, Bytes(70000, 128)),
                    "Conversion from WAV to SND1 ERR!"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TobbleWavTest, ExportedWaveFilesReadInSox) {
  if (std::system("command -v soxi >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "sox is not installed";
  const auto item = bytestring(kItem);
  ASSERT_EQ(object.wav->MakeWavFromSnd1(item.get(), &result), S_OK);
  const Bytes wave = com::bytesfrombstr(result);
  TemporaryRegistry scratch; // only for its temporary folder
  const fs::path file = scratch.folder().file("sound.wav");
  {
    // The enclosing block closes the stream, so the bytes are on disk before soxi opens the file.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
  }
  const auto soxi = [&](const char* option) {
    std::string text;
    if (FILE* pipe = popen(("soxi " + std::string(option) + " '" + file.string() + "' 2>&1").c_str(), "r")) {
      char buffer[128];
      while (fgets(buffer, sizeof buffer, pipe))
        text += buffer;
      pclose(pipe);
    }
    return text;
  };
  EXPECT_EQ(soxi("-r"), "6000\n"); // rate
  EXPECT_EQ(soxi("-c"), "1\n");    // channels
  EXPECT_EQ(soxi("-b"), "8\n");    // bits
  EXPECT_EQ(soxi("-s"), "5\n");    // samples
}

// A null argument is refused with E_POINTER before any conversion, unlike bad content, which gives
// E_FAIL and an error object.
TEST_F(TobbleWavTest, MissingPointersSetNoErrorObject) {
  const auto bytes = bytestring(kItem);
  EXPECT_EQ(object.wav->MakeWavFromSnd1(nullptr, &result), E_POINTER);
  EXPECT_EQ(object.wav->MakeWavFromSnd1(bytes.get(), nullptr), E_POINTER);
  EXPECT_EQ(object.wav->MakeSnd1FromWav(nullptr, &result), E_POINTER);
  EXPECT_EQ(object.wav->MakeSnd1FromWav(bytes.get(), nullptr), E_POINTER);
  EXPECT_EQ(object.wav->PlayWav(nullptr), E_POINTER);
  EXPECT_EQ(result, nullptr);
  EXPECT_FALSE(com::takeerror().has_value());
}

// Memory running out inside the conversion is a failed conversion, reported
// like any other, never an exception out of the class.
TEST_F(TobbleWavTest, RunningOutOfMemoryInAConversionIsAFailedConversion) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than the test leaves";
#endif
  // 1,024 channels: the decoder's working block for them (16 MiB) is more than
  // the address space that the child below leaves itself.
  const auto wave = bytestring(testwaves::pcmWave(1024, 8000, 16, Bytes(2048, 0)));
  // The child is a fresh start of the test program that runs only this test:
  // a forked copy would carry the memory that earlier tests freed but kept
  // mapped, from which the working block could come without new pages.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The first number in statm is the address space in pages, taken as 4096 bytes. Adding 8 MiB
  // leaves room for only half of the working block. The parent cannot see the child's variables,
  // so both checks travel in the exit code, and _Exit skips exit handlers that might need memory.
  EXPECT_EXIT(
      {
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        rlimit tight{};
        tight.rlim_cur = tight.rlim_max = pages * 4096ul + (8ul << 20);
        setrlimit(RLIMIT_AS, &tight);
        const HRESULT hr = object.wav->MakeSnd1FromWav(wave.get(), &result);
        std::_Exit(hr == E_FAIL && result == nullptr ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(TobbleWavTest, PlayingAgainStopsTheFirstSoundAndDestructionStopsTheLast) {
  fakesinks::EventLog log;
  // Numbers the sinks in the order they are opened, so the log tells the first sound from the
  // second.
  int opened = 0;
  sound::setSoundSinkFactory([&](const std::string&, int, int) {
    return std::make_unique<fakesinks::BlockingSink>(log, std::to_string(++opened));
  });
  const auto wave = bytestring(testwaves::pcmWave(1, 6000, 8, Bytes(6000, 0x80)));
  ASSERT_EQ(object.wav->PlayWav(wave.get()), S_OK);
  // Waiting until the first sink is writing fixes the order of the first four events; otherwise
  // the second call could come before the first write.
  ASSERT_TRUE(log.waitFor("write 1"));
  // The object plays from its own copy, not from the caller's string.
  EXPECT_NE(sound::playingSoundBuffer(), nullptr);
  EXPECT_NE(sound::playingSoundBuffer(), static_cast<const void*>(wave.get()));

  ASSERT_EQ(object.wav->PlayWav(wave.get()), S_OK);
  // The second sound may already be writing.
  EXPECT_EQ(log.firstEvents(4), (std::vector<std::string>{"open 1", "write 1", "close 1", "open 2"}));

  // Released here rather than in TearDown, so that the close can be checked and the sound ends
  // while the log still exists.
  object.release();
  EXPECT_EQ(sound::playingSoundBuffer(), nullptr);
  EXPECT_EQ(log.events().back(), "close 2");
}

TEST_F(TobbleWavTest, PlaybackThatCannotStartIsFalseSuccess) {
  const auto wave = bytestring(testwaves::pcmWave(1, 6000, 8, Bytes(600, 0x90)));
  sound::setSoundDevice("null");
  EXPECT_EQ(object.wav->PlayWav(wave.get()), S_OK);

  const auto notwave = bytestring({'n', 'o'});
  // S_FALSE passes a client's SUCCEEDED test, so only a comparison with S_OK tells that nothing
  // was played.
  EXPECT_EQ(object.wav->PlayWav(notwave.get()), S_FALSE);

  sound::setSoundDevice("orvel_no_such_device");
  EXPECT_EQ(object.wav->PlayWav(wave.get()), S_FALSE);
  EXPECT_FALSE(com::takeerror().has_value());
}

// The way a client reaches the class: by identity, through the registry and the built library.
TEST(TobbleWavLibrary, ConvertsWhenCreatedThroughTheRegistry) {
  // The library is built beside the test programs.
  const fs::path folder = comtest::bindir();
  if (!fs::exists(folder / "ORVEL_Addon_Tobble.so"))
    GTEST_SKIP() << "the codec library is not built";
  TemporaryRegistry registry;
  const auto library = fs::canonical(folder / "ORVEL_Addon_Tobble.so").string();
  ASSERT_EQ(tobble::registerserver(library), S_OK);

  ITobbleWav* wav = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_TobbleWav, nullptr, CLSCTX_INPROC_SERVER, IID_ITobbleWav,
                             reinterpret_cast<void**>(&wav)),
            S_OK);
  const auto item = bytestring(kItem);
  BSTR wave = nullptr;
  ASSERT_EQ(wav->MakeWavFromSnd1(item.get(), &wave), S_OK);
  // Counted in bytes because the length, 63, is odd.
  EXPECT_EQ(SysStringByteLen(wave), 58u + 5u);
  BSTR back = nullptr;
  ASSERT_EQ(wav->MakeSnd1FromWav(wave, &back), S_OK);
  EXPECT_EQ(com::bytesfrombstr(back), (Bytes{0x00, 0x05, 0x80, 0x18}));
  // Returned strings belong to the caller, as does the reference from CoCreateInstance released
  // below.
  SysFreeString(back);
  SysFreeString(wave);
  wav->Release();
}

} // namespace
