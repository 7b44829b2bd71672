/*
 * Plays short generated clips through an OpenAL device on the null driver, so no sound hardware is
 * needed. The fixture makes a new device for each test, steps it in real time with Frames, and
 * waits for voices to finish with EndsWithin. Tests keep the ids that Play returns and ask
 * IsPlaying about them to cover stopping, looping, pausing, stealing and buffer reuse. The last
 * test stands apart and checks creation without a usable driver in a child process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/openal/OpenALAudioDevice.h"

namespace platform {
namespace {

using engine::AudioClip;
using engine::PlayParams;
using engine::VoiceId;
using namespace std::chrono_literals;

// Builds a sawtooth from -5000 to 4900 in steps of 100. Samples are interleaved, so a stereo clip
// gets twice as many for the same length.
std::shared_ptr<const AudioClip> Tone(const char* name, float seconds, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->channels = channels;
  const auto frames = static_cast<std::size_t>(seconds * clip->sampleRate);
  for (std::size_t i = 0; i < frames * channels; ++i) {
    clip->samples.push_back(static_cast<std::int16_t>((i % 100) * 100 - 5000));
  }
  return clip;
}

// The null output mixes in real time on its own thread, so the tests give it time to run. The
// waits only bound how long a broken device can hang a test; nothing checks how long anything took.
class OpenALAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the device is created, because OpenAL reads it when it picks a driver.
    // The last argument replaces a value set outside.
    setenv("ALSOFT_DRIVERS", "null", 1);
    _device = OpenALAudioDevice::Create();
    if (!_device) GTEST_SKIP() << "OpenAL's null output is not available here";
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Update alone does not move playback on, so each step really sleeps for the 10 ms it
      // reports.
      std::this_thread::sleep_for(10ms);
      _device->Update(0.01f);
    }
  }

  bool EndsWithin(VoiceId v, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The voice is checked before each step, so one that has already ended returns at once; the
    // limit matters only on failure.
    while (std::chrono::steady_clock::now() < deadline) {
      if (!_device->IsPlaying(v)) return true;
      Frames(1);
    }
    return false;
  }

  std::unique_ptr<OpenALAudioDevice> _device;
};

TEST_F(OpenALAudioDeviceTest, PlayThenStop) {
  // Five seconds is far longer than the test runs, so a voice that is no longer playing was
  // stopped and did not run out.
  const auto clip = Tone("Long", 5.0f);
  PlayParams spatial;
  spatial.spatial = true;
  spatial.position = {10, 0, -5};
  spatial.minDistance = 2;
  spatial.maxDistance = 50;
  const VoiceId flat = _device->Play(clip, {});
  // OpenAL places only mono sounds in space, so this checks that a stereo clip with spatial
  // settings still plays.
  const VoiceId placed = _device->Play(Tone("Stereo", 5.0f, 2), spatial);
  ASSERT_NE(flat, engine::kNoVoice);
  ASSERT_NE(placed, engine::kNoVoice);
  EXPECT_TRUE(_device->IsPlaying(flat));
  EXPECT_TRUE(_device->IsPlaying(placed));
  _device->SetListener({1, 2, 3}, {0, 0, -1}, {0, 1, 0});
  _device->SetVolume(flat, 0.5f);
  _device->SetPitch(flat, 1.5f);
  _device->Stop(flat);
  // No Update comes in between, so Stop has to take effect at once.
  EXPECT_FALSE(_device->IsPlaying(flat));
  EXPECT_TRUE(_device->IsPlaying(placed));
  _device->Stop(placed);
  EXPECT_FALSE(_device->IsPlaying(placed));
  EXPECT_FALSE(_device->IsPlaying(engine::kNoVoice));
}

TEST_F(OpenALAudioDeviceTest, LoopingVoiceOutlivesItsClipAndOneShotsEnd) {
  PlayParams loop;
  loop.loop = true;
  const VoiceId looping = _device->Play(Tone("Blip", 0.02f), loop);
  const VoiceId once = _device->Play(Tone("Tick", 0.02f), {});
  // At least 200 ms pass, ten times the clip's length, so a voice still playing must have looped.
  Frames(20);
  EXPECT_TRUE(_device->IsPlaying(looping));
  EXPECT_TRUE(EndsWithin(once, 5s));
  _device->SetLoop(looping, false);
  EXPECT_TRUE(EndsWithin(looping, 5s));
}

TEST_F(OpenALAudioDeviceTest, PausedVoiceWaitsAndResumes) {
  const VoiceId v = _device->Play(Tone("Short", 0.03f), {});
  _device->Pause(v);
  // At least 100 ms, over three times the clip's 30 ms.
  Frames(10);
  EXPECT_TRUE(_device->IsPlaying(v)) << "a paused voice must not run out";
  _device->PauseAll(true);
  _device->Resume(v);  // focus is still away: stays silent until it returns
  Frames(10);
  EXPECT_TRUE(_device->IsPlaying(v));
  // Resume has already cleared the voice's own pause, so lifting the global one must be enough to
  // let it finish.
  _device->PauseAll(false);
  EXPECT_TRUE(EndsWithin(v, 5s));
}

TEST_F(OpenALAudioDeviceTest, FullPoolStealsTheOldestOneShotButNeverALoop) {
  const auto clip = Tone("Long", 10.0f);
  PlayParams loop;
  loop.loop = true;
  const std::size_t pool = _device->SourceCount();
  // The checks below need a loop and at least one one-shot in the pool.
  ASSERT_GT(pool, 1u);

  std::vector<VoiceId> voices;
  voices.push_back(_device->Play(clip, loop));  // oldest of all, but looping
  // With the loop this fills the pool exactly, so the next Play has to take a source from another
  // voice.
  for (std::size_t i = 1; i < pool; ++i) voices.push_back(_device->Play(clip, {}));
  const VoiceId extra = _device->Play(clip, {});
  ASSERT_NE(extra, engine::kNoVoice);
  EXPECT_TRUE(_device->IsPlaying(extra));
  EXPECT_TRUE(_device->IsPlaying(voices[0])) << "the loop is kept";
  EXPECT_FALSE(_device->IsPlaying(voices[1])) << "the oldest one-shot makes room";
  for (std::size_t i = 2; i < voices.size(); ++i) EXPECT_TRUE(_device->IsPlaying(voices[i]));

  // One of these voices has already lost its source, so Stop is also given a stale id here.
  for (VoiceId v : voices) _device->Stop(v);
  _device->Stop(extra);
  for (std::size_t i = 0; i < pool; ++i) ASSERT_NE(_device->Play(clip, loop), engine::kNoVoice);
  EXPECT_EQ(_device->Play(clip, {}), engine::kNoVoice) << "all loops: nothing to steal";
}

TEST_F(OpenALAudioDeviceTest, BuffersAreSharedPerClipAndFreedWithIt) {
  auto clip = Tone("Shared", 0.5f);
  const VoiceId a = _device->Play(clip, {});
  const VoiceId b = _device->Play(clip, {});
  // Two voices play the same clip object from one buffer.
  EXPECT_EQ(_device->CachedBufferCount(), 1u);
  _device->Play(Tone("Other", 0.5f), {});  // its clip dies with the call, its voice holds it
  EXPECT_EQ(_device->CachedBufferCount(), 2u);

  _device->Stop(a);
  _device->Stop(b);
  clip.reset();
  // The buffer can go only after both voices and the test's own pointer have let go of the clip;
  // Update is the step that drops it.
  _device->Update(0.01f);
  EXPECT_EQ(_device->CachedBufferCount(), 1u) << "only the clip still playing keeps a buffer";

  // A null clip and one without samples are both turned down with kNoVoice.
  EXPECT_EQ(_device->Play(nullptr, {}), engine::kNoVoice);
  EXPECT_EQ(_device->Play(std::make_shared<AudioClip>(), {}), engine::kNoVoice);
}

TEST(OpenALAudioDeviceCreateTest, NoOutputGivesNullSoTheAppCanFallBack) {
  // Runs in a fresh process: OpenAL picks its outputs once per process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs only in the child, so its driver setting cannot reach other tests. Exit code 0
  // stands for a null device, and the text must appear on the child's stderr, so the failure has
  // to be logged too.
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-output", 1);
        std::exit(OpenALAudioDevice::Create() == nullptr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "OpenAL unavailable");
}

}  // namespace
}  // namespace platform
