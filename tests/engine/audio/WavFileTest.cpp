/*
 * Checks LoadWav and SaveWav against real files in a per-test folder. The malformed and unusual
 * inputs are assembled byte by byte: Put16, Put32 and PutTag fill chunks, Riff wraps the chunks,
 * and Write stores the result and returns the path to load. The fixture gathers log lines above
 * Info level meanwhile, so a test can demand a warning that names the file, or no warning at all.
 * Tests that reuse the list clear it before the call they are judging.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class WavFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = testsupport::CurrentTestDir();
    // The observer captures this fixture, so TearDown must remove it before the fixture is
    // destroyed.
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level != Log::Level::Info) _warnings.emplace_back(text);
    });
  }
  void TearDown() override { Log::SetObserver({}); }

  std::string Write(const std::string& name, const Bytes& bytes) {
    std::string path = (_dir / name).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test opens the path for reading.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  bool WarnedAbout(const std::string& path) const {
    // Looks for the whole path, so a warning about a different file in the same folder does not
    // count.
    for (const auto& w : _warnings) {
      if (w.find(path) != std::string::npos) return true;
    }
    return false;
  }

  fs::path _dir;
  std::vector<std::string> _warnings;
};

// Low byte first, as WAV files store numbers: 0x7FFF becomes FF 7F.
void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
// Low half first, for the same byte order: 16 becomes 10 00 00 00.
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) {
  // Exactly four characters and no terminator, which is why the tag "fmt " needs its trailing
  // space.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The defaults describe a valid mono 16-bit PCM format, so a test names just the fields it wants
// to change. Designated initialisers follow declaration order, so reordering these fields can
// break the tests.
struct Format {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 44100;
  std::uint16_t bits = 16;
  int blockAlign = -1;  // -1: the right value
};

Bytes FmtChunk(const Format& f) {
  Bytes b;
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, f.tag);
  Put16(b, f.channels);
  Put32(b, f.rate);
  // Bytes per second; the defaults give 44100 * 1 * 16 / 8 = 88200.
  Put32(b, f.rate * f.channels * f.bits / 8);
  Put16(b, f.blockAlign >= 0 ? f.blockAlign : f.channels * f.bits / 8);
  Put16(b, f.bits);
  return b;
}

// The claimed size is separate from the payload so that a test can make the header lie. No pad
// byte is added after an odd payload.
Bytes DataChunk(const Bytes& payload, std::uint32_t claimedSize) {
  Bytes b;
  PutTag(b, "data");
  Put32(b, claimedSize);
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  PutTag(body, "WAVE");
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  PutTag(b, "RIFF");
  // The RIFF size counts the "WAVE" tag and the chunks but not the eight bytes before them. A
  // 24-byte format chunk and a 16-byte data chunk give 4 + 24 + 16 = 44, in a file of 52 bytes.
  Put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

const Bytes kFourSamples = {0x01, 0x00, 0xFF, 0x7F,
                            0x00, 0x80, 0xFE, 0xFF};  // 1, 32767, -32768, -2

TEST_F(WavFileTest, SavedClipsLoadBackExactly) {
  struct Case {
    int channels;
    int rate;
  };
  for (const Case c : {Case{1, 44100}, Case{2, 44100}, Case{1, 22050}, Case{2, 48000}}) {
    AudioClip clip;
    clip.channels = c.channels;
    clip.sampleRate = c.rate;
    // Eight samples make four stereo frames, and the values include both ends of the 16-bit range.
    clip.samples = {0, 1, -1, 32767, -32768, 1234, -4321, 7};
    if (c.channels == 1) clip.samples.pop_back();  // an odd count is fine for mono
    // The name depends on the channel count alone, so the last two cases also save over a file
    // that already exists.
    const std::string path = (_dir / ("Clip_" + std::to_string(c.channels) + ".wav")).string();
    ASSERT_TRUE(SaveWav(path, clip));
    const auto loaded = LoadWav(path);
    ASSERT_TRUE(loaded.has_value()) << path;
    EXPECT_EQ(loaded->name, "Clip_" + std::to_string(c.channels));
    EXPECT_EQ(loaded->channels, c.channels);
    EXPECT_EQ(loaded->sampleRate, c.rate);
    EXPECT_EQ(loaded->samples, clip.samples);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
  }
  EXPECT_TRUE(_warnings.empty());
}

TEST_F(WavFileTest, LengthCountsFramesNotSamples) {
  AudioClip clip;
  clip.channels = 2;
  clip.sampleRate = 1000;
  clip.samples.assign(1000, 0);
  // 1000 samples in two channels are 500 frames, which last half a second at 1000 frames per
  // second. A zero rate or channel count must give zero rather than a division by zero.
  EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
  clip.sampleRate = 0;
  EXPECT_EQ(clip.Length(), 0.0f);
  clip.channels = 0;
  EXPECT_EQ(clip.FrameCount(), 0u);
}

TEST_F(WavFileTest, ToleratesWhatRealFilesContain) {
  // Extra chunks (one of odd size, so padded), a trailing half frame, and the extensible
  // header some editors write.
  Bytes odd;
  PutTag(odd, "LIST");
  // The size says 3 and leaves out the pad byte; a reader that does not skip the pad would look
  // for the next tag one byte too early.
  Put32(odd, 3);
  odd.insert(odd.end(), {'a', 'b', 'c', 0});
  Bytes extensible;
  PutTag(extensible, "fmt ");
  // 40 bytes: the 16 of the plain format, a two-byte length, and the 22 further bytes which that
  // length announces.
  Put32(extensible, 40);
  Put16(extensible, 0xFFFE);
  Put16(extensible, 2);
  Put32(extensible, 32000);
  Put32(extensible, 32000 * 4);
  Put16(extensible, 4);
  Put16(extensible, 16);
  Put16(extensible, 22);
  Put16(extensible, 16);
  Put32(extensible, 3);
  const std::uint8_t pcmGuid[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                    0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  extensible.insert(extensible.end(), pcmGuid, pcmGuid + 16);

  // Nine bytes at four per stereo frame are two whole frames with one byte left over, which must
  // be dropped without a warning.
  Bytes halfFrame = kFourSamples;
  halfFrame.push_back(0x55);

  const auto a = LoadWav(Write("a.wav", Riff({odd, FmtChunk({}), DataChunk(kFourSamples, 8)})));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->samples, (std::vector<std::int16_t>{1, 32767, -32768, -2}));

  const auto b = LoadWav(Write("b.wav", Riff({extensible, DataChunk(kFourSamples, 8)})));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->channels, 2);
  EXPECT_EQ(b->sampleRate, 32000);
  EXPECT_EQ(b->FrameCount(), 2u);

  const auto c =
      LoadWav(Write("c.wav", Riff({FmtChunk({.channels = 2}), DataChunk(halfFrame, 9)})));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->FrameCount(), 2u);
  EXPECT_TRUE(_warnings.empty());
}

TEST_F(WavFileTest, MalformedFilesGiveNothingAndAWarningNamingTheFile) {
  const Bytes goodData = DataChunk(kFourSamples, 8);
  Bytes notWave = Riff({FmtChunk({}), goodData});
  // Byte 8 is the first letter of "WAVE", after the four-byte tag and the four-byte size.
  notWave[8] = 'A';
  Bytes shortFmt;
  PutTag(shortFmt, "fmt ");
  // The chunk itself is well formed, eight bytes claimed and eight present, but too short to hold
  // the 16 bytes of a format.
  Put32(shortFmt, 8);
  Put32(shortFmt, 0);
  Put32(shortFmt, 0);
  Bytes truncated = Riff({FmtChunk({}), goodData});
  // The data chunk still claims eight bytes, but five are left.
  truncated.resize(truncated.size() - 3);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Most cases spoil one thing in an otherwise good file. In the last one the samples start at
  // byte 44, and 44 + 0xFFFFFFF0 wraps round to 28 in 32 bits, so a bounds check done in that
  // width would be fooled.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
      {"not_wave", notWave},
      {"no_fmt", Riff({goodData})},
      {"no_data", Riff({FmtChunk({})})},
      {"short_fmt", Riff({shortFmt, goodData})},
      {"float", Riff({FmtChunk({.tag = 3, .bits = 32}), goodData})},
      {"8_bit", Riff({FmtChunk({.bits = 8}), goodData})},
      {"24_bit", Riff({FmtChunk({.bits = 24}), goodData})},
      {"3_channels", Riff({FmtChunk({.channels = 3}), goodData})},
      {"0_channels", Riff({FmtChunk({.channels = 0}), goodData})},
      {"zero_rate", Riff({FmtChunk({.rate = 0}), goodData})},
      {"huge_rate", Riff({FmtChunk({.rate = 0x7FFFFFFF}), goodData})},
      {"bad_align", Riff({FmtChunk({.blockAlign = 3}), goodData})},
      {"truncated", truncated},
      {"data_size_lies", Riff({FmtChunk({}), DataChunk(kFourSamples, 0xFFFFFFF0u)})},
  };
  for (const Case& c : cases) {
    _warnings.clear();
    const std::string path = Write(std::string(c.what) + ".wav", c.bytes);
    EXPECT_FALSE(LoadWav(path).has_value()) << c.what;
    EXPECT_TRUE(WarnedAbout(path)) << c.what;
  }
  _warnings.clear();
  const std::string missing = (_dir / "missing.wav").string();
  EXPECT_FALSE(LoadWav(missing).has_value());
  EXPECT_TRUE(WarnedAbout(missing));
  EXPECT_FALSE(LoadWav(_dir.string()).has_value()) << "a folder is not a file";
}

TEST_F(WavFileTest, RefusedSaveLeavesTheOldFileAlone) {
  AudioClip good;
  good.samples = {5, 6, 7};
  const std::string path = (_dir / "Keep.wav").string();
  ASSERT_TRUE(SaveWav(path, good));

  AudioClip surround = good;
  surround.channels = 3;
  // One whole frame of three channels, so the channel count is the reason for refusal.
  surround.samples = {1, 2, 3};
  AudioClip ragged = good;
  ragged.channels = 2;  // three samples are not whole stereo frames
  AudioClip noRate = good;
  noRate.sampleRate = 0;
  for (const AudioClip* bad : {&surround, &ragged, &noRate}) {
    _warnings.clear();
    EXPECT_FALSE(SaveWav(path, *bad));
    EXPECT_TRUE(WarnedAbout(path));
  }
  // Loaded after all the refused saves, so a write by one of them would show up as different or
  // unreadable samples.
  const auto kept = LoadWav(path);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->samples, good.samples);

  _warnings.clear();
  const std::string nowhere = (_dir / "no_such_folder" / "x.wav").string();
  EXPECT_FALSE(SaveWav(nowhere, good));
  EXPECT_TRUE(WarnedAbout(nowhere));
}

}  // namespace
}  // namespace engine
