/*
 * Renders the whole sound catalogue to disk twice and examines the resulting files: names,
 * lengths, loudness, clipping, loop points and repeatability. The suite set-up does the rendering
 * once into the folders "first" and "second" and keeps whether each run succeeded. Most tests read
 * "first"; "second" is there to be compared with it. A table of expected clips drives the checks,
 * so a clip added to the synthesiser needs a row there too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "tests/support/TempDir.h"
#include "tools/synth/Catalog.h"

namespace tools::synth {
namespace {

namespace fs = std::filesystem;

// The name has no extension; PathOf adds ".wav". Both length limits are inclusive.
struct Expected {
  const char* folder;
  const char* name;
  float minSeconds, maxSeconds;
};

// What the game expects to find. Names are looked up by the game, lengths are what fits the
// use: music long enough not to grate, clicks short enough not to lag.
const std::vector<Expected>& ExpectedClips() {
  static const std::vector<Expected> clips = {
      {"Music", "Music_MainInterface", 30, 40},
      {"Music", "Music_InGame", 30, 40},
      {"Music", "Sound_Button", 0.03f, 0.3f},
      {"Music", "Sound_HeadShoot", 0.2f, 1.5f},
      {"Music", "Sound_GetCoin", 0.2f, 1.5f},
      {"Sounds", "Shot_Pistol", 0.2f, 1.5f},
      {"Sounds", "Shot_SMG", 0.15f, 1.0f},
      {"Sounds", "Shot_Rifle", 0.3f, 2.0f},
      {"Sounds", "Shot_Shotgun", 0.4f, 2.0f},
      {"Sounds", "Shot_Sniper", 0.8f, 3.0f},
      {"Sounds", "Shot_MachineGun", 0.2f, 1.2f},
      {"Sounds", "Shot_GrenadeLauncher", 0.3f, 1.5f},
      {"Sounds", "Reload", 0.5f, 2.5f},
      {"Sounds", "Empty_Click", 0.05f, 0.4f},
      {"Sounds", "Footstep_1", 0.1f, 0.5f},
      {"Sounds", "Footstep_2", 0.1f, 0.5f},
      {"Sounds", "Footstep_3", 0.1f, 0.5f},
      {"Sounds", "Footstep_4", 0.1f, 0.5f},
      {"Sounds", "Explosion_1", 1.5f, 5.0f},
      {"Sounds", "Explosion_2", 1.5f, 5.0f},
      {"Sounds", "Grenade_Pin", 0.2f, 1.0f},
      {"Sounds", "Bomb_Beep", 0.05f, 0.5f},
      {"Sounds", "Keypad_Click", 0.03f, 0.4f},
      {"Sounds", "Bomb_Defused", 0.5f, 3.0f},
      {"Sounds", "Zombie_Growl_1", 0.6f, 3.0f},
      {"Sounds", "Zombie_Growl_2", 0.6f, 3.0f},
      {"Sounds", "Zombie_Attack", 0.3f, 1.5f},
      {"Sounds", "Zombie_Death", 0.8f, 3.0f},
      {"Sounds", "Soldier_Hurt", 0.15f, 1.0f},
      {"Sounds", "Soldier_Death", 0.5f, 2.5f},
      {"Sounds", "Bullet_Impact", 0.1f, 0.8f},
      {"Sounds", "Wheel_Tick", 0.01f, 0.2f},
      {"Sounds", "Wheel_Prize", 0.5f, 2.0f},
      {"Sounds", "Coin", 0.2f, 1.2f},
      {"Sounds", "Win_Sting", 1.0f, 5.0f},
      {"Sounds", "Lose_Sting", 1.0f, 5.0f},
      {"Sounds", "Heal", 0.3f, 2.0f},
      {"Sounds", "Pickup", 0.1f, 1.0f},
      {"Sounds", "Round_Start", 0.4f, 2.0f},
      {"Sounds", "Ambient_Wind", 2.0f, 8.0f},
      {"Sounds", "Ambient_Gunfire", 2.0f, 8.0f},
      {"Sounds", "Ambient_Radio", 1.5f, 6.0f},
      {"Sounds", "Ambient_Sea", 2.0f, 8.0f},
      {"Sounds", "Ambient_Birds", 2.0f, 8.0f},
  };
  return clips;
}

// Binary mode keeps the bytes exact, with no newline translation on any system.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loudness as a share of full scale: a steady 16384 gives 0.5. An empty clip gives 0 instead of
// dividing by zero, and so fails the loudness check.
double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  for (auto v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

// Rendering takes a moment, so the suite renders twice up front and every test reads the files.
class SynthTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    _dir = std::make_unique<testsupport::TempDir>("nf-synth");
    _root = _dir->Path();
    // The results are stored, not asserted, so a failed run shows up in the tests that depend on
    // it and the others still report what they find.
    _firstOk = SynthesiseAll((_root / "first").string());
    _secondOk = SynthesiseAll((_root / "second").string());
  }
  // Runs while the suite is still the current one, so TempDir's destructor goes by the suite's
  // result and keeps both renders if one of its tests failed.
  static void TearDownTestSuite() { _dir.reset(); }

  static fs::path PathOf(const Expected& e, const char* run = "first") {
    return _root / run / e.folder / (std::string(e.name) + ".wav");
  }

  static inline std::unique_ptr<testsupport::TempDir> _dir;
  static inline fs::path _root;
  static inline bool _firstOk = false;
  static inline bool _secondOk = false;
};

TEST_F(SynthTest, WritesEveryClipTheGameLoads) {
  ASSERT_TRUE(_firstOk);
  std::set<std::string> expected[2];
  for (const Expected& e : ExpectedClips()) {
    EXPECT_TRUE(fs::is_regular_file(PathOf(e))) << e.name;
    // Index 0 is Music and 1 is Sounds, the same order as `folders` below.
    expected[std::string(e.folder) == "Music" ? 0 : 1].insert(std::string(e.name) + ".wav");
  }
  // The game loads every clip in Music/, so nothing else may land there, and no half-written
  // temporary files anywhere.
  const char* folders[2] = {"Music", "Sounds"};
  for (int f = 0; f < 2; ++f) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(_root / "first" / folders[f])) {
      found.insert(entry.path().filename().string());
    }
    // Set equality works both ways: a missing clip and an unexpected file each fail.
    EXPECT_EQ(found, expected[f]) << folders[f];
  }
}

TEST_F(SynthTest, EveryClipIsAudibleUnclippedAndTheRightShape) {
  std::uintmax_t totalBytes = 0;
  for (const Expected& e : ExpectedClips()) {
    SCOPED_TRACE(e.name);
    const auto clip = engine::LoadWav(PathOf(e).string());
    ASSERT_TRUE(clip.has_value());
    // Adds up the first run only, which is what the size limit at the end is about.
    totalBytes += fs::file_size(PathOf(e));
    EXPECT_EQ(clip->sampleRate, 44100);
    // rfind with position 0 can match only at the start, so this is a prefix test. The folder
    // would not do: Sound_Button lies in Music/ but is an effect and has to be mono.
    const bool music = std::string(e.name).rfind("Music_", 0) == 0;
    if (!music) {
      EXPECT_EQ(clip->channels, 1) << "effects are mono so they can be placed in 3D";
    }
    EXPECT_GE(clip->Length(), e.minSeconds);
    EXPECT_LE(clip->Length(), e.maxSeconds);
    // 0.02 of full scale is the level of a steady sample value of about 655.
    EXPECT_GT(Rms(clip->samples), 0.02) << "too quiet to hear next to the rest";
    // Counts samples at either end of the 16-bit range. Up to four are allowed, since a lone peak
    // may touch the limit, while real clipping leaves long runs there.
    const auto clipped = std::count_if(clip->samples.begin(), clip->samples.end(),
                                       [](std::int16_t s) { return s >= 32767 || s <= -32767; });
    EXPECT_LE(clipped, 4);
  }
  // The limit is 25 MiB, or 26,214,400 bytes, for all expected clips together.
  EXPECT_LT(totalBytes, 25u * 1024 * 1024);
}

TEST_F(SynthTest, MusicLoopsWithoutASeam) {
  for (const char* name : {"Music_MainInterface", "Music_InGame"}) {
    SCOPED_TRACE(name);
    const auto clip =
        engine::LoadWav((_root / "first" / "Music" / (std::string(name) + ".wav")).string());
    ASSERT_TRUE(clip.has_value());
    ASSERT_EQ(clip->channels, 2);
    const auto& s = clip->samples;
    const std::size_t frames = clip->FrameCount();
    // The loops below reach back 4410 frames (0.1 s at 44100 Hz) from the end. The indices are
    // unsigned, so a shorter clip would wrap below zero.
    ASSERT_GT(frames, 4410u);
    for (int ch = 0; ch < 2; ++ch) {
      // Takes the frame modulo the clip's length, so at(frames) is the first frame again, just as
      // a looping player would hear it. Samples are interleaved, hence times 2 plus the channel.
      auto at = [&](std::size_t frame) {
        return static_cast<double>(s[(frame % frames) * 2 + ch]);
      };
      // Step sizes just either side of the loop point show how fast the music is moving there;
      // the step across it must be no bigger than those, or the loop clicks.
      double largest = 0;
      for (std::size_t i = frames - 200; i < frames + 200; ++i) {
        // This is the step from the last frame to the first, the one under test; counting it would
        // let any seam excuse itself.
        if (i == frames - 1) continue;
        largest = std::max(largest, std::fabs(at(i + 1) - at(i)));
      }
      const double seam = std::fabs(at(frames) - at(frames - 1));
      // The 64 leaves room where the music is almost still: with a largest step of 100 the seam
      // may be 214, and with 0 it may be 64.
      EXPECT_LE(seam, largest * 1.5 + 64) << "channel " << ch;
      // And no sudden level change: the music neither fades out nor restarts from silence.
      double tail = 0, head = 0;
      // One pass sums the energy of the last and the first 4410 frames, the tail being read
      // backwards from the end.
      for (std::size_t i = 0; i < 4410; ++i) {
        tail += at(frames - 1 - i) * at(frames - 1 - i);
        head += at(i) * at(i);
      }
      // A ratio of energies, so 0.1 allows one side to be about a third of the other's amplitude.
      // Taking the smaller over the larger catches a fade-out and a quiet start alike.
      EXPECT_GT(std::min(head, tail) / std::max(head, tail), 0.1) << "channel " << ch;
      EXPECT_GT(std::sqrt(head / 4410) / 32768.0, 0.01) << "loop starts silent";
    }
  }
}

TEST_F(SynthTest, TwoRunsGiveTheSameBytes) {
  ASSERT_TRUE(_secondOk);
  for (const Expected& e : ExpectedClips()) {
    // The comparison covers the whole file, header included, so anything that varies between runs,
    // such as an unseeded random source, would show.
    EXPECT_EQ(ReadBytes(PathOf(e, "first")), ReadBytes(PathOf(e, "second"))) << e.name;
  }
}

// An exception that got out of SynthesiseAll would fail this test as well, so the one check covers
// both halves of its name.
TEST_F(SynthTest, UnwritableOutputFailsWithoutThrowing) {
  // A file where the output folder should be.
  const fs::path blocker = _root / "blocker";
  // The temporary stream is closed at the end of the statement, so the file exists before the
  // call. It sits beside "first" and "second", out of the folders the other tests list.
  std::ofstream(blocker) << "x";
  EXPECT_FALSE(SynthesiseAll(blocker.string()));
}

}  // namespace
}  // namespace tools::synth
