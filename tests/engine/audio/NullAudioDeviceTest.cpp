/*
 * Drives a NullAudioDevice through simulated time and checks what it records and which voices it
 * still counts as playing. ClipOf makes clips of a known length and Advance feeds Update small
 * frames, so the moment a voice ends is plain arithmetic and no test waits on a real clock. End
 * times are checked a little before and a little after the expected moment, because frames are
 * 0.01 s long and float sums drift. Each test builds its own device, so time, voices and records
 * do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "platform/null/NullAudioDevice.h"

namespace platform {
namespace {

using engine::AudioClip;
using engine::PlayParams;
using engine::VoiceId;

// At 1000 frames per second, milliseconds and frames are the same number: 0.3 s of stereo is 300
// frames and 600 samples. lround keeps a product that lands just under a whole number from losing
// a frame.
std::shared_ptr<const AudioClip> ClipOf(const char* name, float seconds, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->channels = channels;
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<std::size_t>(std::lround(seconds * 1000)) * channels, 100);
  return clip;
}

// Advances in small frames, the way the game loop does.
void Advance(NullAudioDevice& device, double seconds, double frame = 0.01) {
  // The 1e-9 slack stops an extra frame when rounding leaves the running sum a hair below the
  // target.
  for (double t = 0; t + 1e-9 < seconds; t += frame) device.Update(static_cast<float>(frame));
}

TEST(NullAudioDeviceTest, RecordsEachPlayWithItsParamsAndTime) {
  NullAudioDevice device;
  Advance(device, 0.5);
  PlayParams p;
  p.volume = 0.3f;
  p.spatial = true;
  p.position = {1, 2, 3};
  const VoiceId a = device.Play(ClipOf("Shot", 1), p);
  const VoiceId b = device.Play(ClipOf("Step", 1), {});
  EXPECT_NE(a, engine::kNoVoice);
  EXPECT_NE(a, b);
  ASSERT_EQ(device.Plays().size(), 2u);
  EXPECT_EQ(device.Plays()[0].clip, "Shot");
  EXPECT_FLOAT_EQ(device.Plays()[0].params.volume, 0.3f);
  EXPECT_TRUE(device.Plays()[0].params.spatial);
  EXPECT_EQ(device.Plays()[0].params.position, glm::vec3(1, 2, 3));
  EXPECT_NEAR(device.Plays()[0].atTime, 0.5, 1e-4);
  // Later changes to a voice do not rewrite history.
  device.SetVolume(a, 1.0f);
  EXPECT_FLOAT_EQ(device.Plays()[0].params.volume, 0.3f);
  EXPECT_FLOAT_EQ(device.VoiceParams(a)->volume, 1.0f);
  device.ClearPlays();
  EXPECT_TRUE(device.Plays().empty());
  EXPECT_TRUE(device.IsPlaying(a)) << "clearing the record does not stop voices";
}

TEST(NullAudioDeviceTest, RecordKeepsTheNewestPlaysWithinItsCap) {
  NullAudioDevice device;
  const auto clip = ClipOf("Shot", 0.01f);
  // Passes the cap several times over and ends off a multiple of it, so trimming is seen more than
  // once.
  const std::size_t total = NullAudioDevice::kMaxPlays * 3 + 7;
  for (std::size_t i = 0; i < total; ++i) {
    PlayParams p;
    // The volume doubles as a tag that tells which play a record entry came from.
    p.volume = static_cast<float>(i % 100) / 100.0f;
    device.Play(clip, p);
    // Moves time on between plays; without it neighbouring entries would share a time and the
    // strict order check below would fail.
    Advance(device, 0.01);
    ASSERT_LE(device.Plays().size(), NullAudioDevice::kMaxPlays);
  }
  // Old entries may be dropped in batches, but a trim must leave at least half the cap.
  ASSERT_GE(device.Plays().size(), NullAudioDevice::kMaxPlays / 2);
  // The newest play is last, and the record still reads in play order.
  EXPECT_FLOAT_EQ(device.Plays().back().params.volume,
                  static_cast<float>((total - 1) % 100) / 100.0f);
  for (std::size_t i = 1; i < device.Plays().size(); ++i)
    ASSERT_LT(device.Plays()[i - 1].atTime, device.Plays()[i].atTime);
}

TEST(NullAudioDeviceTest, TheGamesOwnDeviceKeepsNoRecordButStillPlays) {
  NullAudioDevice device(NullAudioDevice::PlayLog::Drop);
  const VoiceId v = device.Play(ClipOf("Shot", 1), {});
  EXPECT_TRUE(device.Plays().empty());
  EXPECT_TRUE(device.IsPlaying(v));
  Advance(device, 1.1);
  EXPECT_FALSE(device.IsPlaying(v));
}

TEST(NullAudioDeviceTest, VoiceLastsItsClipLengthOverPitch) {
  struct Case {
    float pitch;
    double stillPlayingAt;
    double endedBy;
  };
  // A one-second clip lasts 1 / pitch seconds: 1.0, 0.5 and 2.0 here, each between its two check
  // times.
  for (const Case c : {Case{1.0f, 0.95, 1.05}, Case{2.0f, 0.45, 0.55}, Case{0.5f, 1.9, 2.1}}) {
    NullAudioDevice device;
    PlayParams p;
    p.pitch = c.pitch;
    const VoiceId v = device.Play(ClipOf("One", 1.0f), p);
    Advance(device, c.stillPlayingAt);
    EXPECT_TRUE(device.IsPlaying(v)) << "pitch " << c.pitch;
    // Device time carries on from the first check, so just the difference is added: 1.05 - 0.95 is
    // ten more frames.
    Advance(device, c.endedBy - c.stillPlayingAt);
    EXPECT_FALSE(device.IsPlaying(v)) << "pitch " << c.pitch;
    EXPECT_EQ(device.ActiveVoiceCount(), 0u);
  }
}

TEST(NullAudioDeviceTest, PitchChangedMidwayChangesTheRemainingTime) {
  NullAudioDevice device;
  const VoiceId v = device.Play(ClipOf("One", 1.0f), {});
  Advance(device, 0.5);
  device.SetPitch(v, 0.25f);  // half a second of clip left now takes two seconds
  // 1.9 s and then 2.1 s after the change lie on either side of the two seconds left.
  Advance(device, 1.9);
  EXPECT_TRUE(device.IsPlaying(v));
  Advance(device, 0.2);
  EXPECT_FALSE(device.IsPlaying(v));
}

TEST(NullAudioDeviceTest, LoopingPlaysUntilStoppedOrUnlooped) {
  NullAudioDevice device;
  PlayParams loop;
  loop.loop = true;
  const VoiceId music = device.Play(ClipOf("Music", 0.3f, 2), loop);
  const VoiceId ambience = device.Play(ClipOf("Wind", 0.3f), loop);
  Advance(device, 10.0);
  EXPECT_TRUE(device.IsPlaying(music));
  device.Stop(music);
  EXPECT_FALSE(device.IsPlaying(music));
  // Turning the loop off lets the current pass finish.
  Advance(device, 0.15);
  // At 10.15 s the 0.3 s loop has made 33 full passes (9.9 s) and is 0.25 s into the next, so
  // about 0.05 s remains and the 0.2 s step below outlasts it.
  device.SetLoop(ambience, false);
  EXPECT_TRUE(device.IsPlaying(ambience));
  Advance(device, 0.2);
  EXPECT_FALSE(device.IsPlaying(ambience));
}

TEST(NullAudioDeviceTest, PauseFreezesAndPauseAllKeepsSinglePauses) {
  NullAudioDevice device;
  const VoiceId a = device.Play(ClipOf("A", 1.0f), {});
  const VoiceId b = device.Play(ClipOf("B", 1.0f), {});
  Advance(device, 0.5);
  device.Pause(a);
  Advance(device, 5.0);
  EXPECT_TRUE(device.IsPlaying(a)) << "a paused voice is held, not ended";
  EXPECT_TRUE(device.IsPaused(a));
  EXPECT_FALSE(device.IsPlaying(b));

  const VoiceId c = device.Play(ClipOf("C", 1.0f), {});
  device.PauseAll(true);
  EXPECT_TRUE(device.IsPaused(c));
  Advance(device, 5.0);
  EXPECT_TRUE(device.IsPlaying(c));
  device.PauseAll(false);
  EXPECT_TRUE(device.IsPaused(a)) << "focus coming back must not resume a voice paused on its own";
  EXPECT_FALSE(device.IsPaused(c));

  device.Resume(a);
  // The voice was paused halfway, so 0.5 s is left: 0.45 s does not finish it and another 0.1 s
  // does.
  Advance(device, 0.45);
  EXPECT_TRUE(device.IsPlaying(a));
  Advance(device, 0.1);
  EXPECT_FALSE(device.IsPlaying(a));
  // The sum of all the advances: 0.5 + 5 + 5 + 0.45 + 0.1.
  EXPECT_NEAR(device.Time(), 11.05, 1e-3) << "device time runs on while paused";
}

TEST(NullAudioDeviceTest, BadInputIsHarmless) {
  NullAudioDevice device;
  int warnings = 0;
  engine::Log::SetObserver([&](engine::Log::Level level, std::string_view) {
    if (level == engine::Log::Level::Warning) ++warnings;
  });
  EXPECT_EQ(device.Play(nullptr, {}), engine::kNoVoice);
  EXPECT_EQ(device.Play(std::make_shared<AudioClip>(), {}), engine::kNoVoice);
  // The observer holds a reference to a local, so it has to be removed before the test returns.
  // The two refused plays, a null clip and one without samples, must have warned once each.
  engine::Log::SetObserver({});
  EXPECT_EQ(warnings, 2);
  EXPECT_TRUE(device.Plays().empty());

  // Unknown voices are ignored.
  for (VoiceId v : {engine::kNoVoice, VoiceId{12345}}) {
    device.Stop(v);
    device.Pause(v);
    device.Resume(v);
    device.SetVolume(v, 0.5f);
    device.SetPitch(v, 2.0f);
    device.SetLoop(v, true);
    EXPECT_FALSE(device.IsPlaying(v));
  }

  const float nan = std::numeric_limits<float>::quiet_NaN();
  PlayParams odd;
  odd.volume = -3;
  odd.pitch = 0;
  odd.minDistance = nan;
  odd.maxDistance = -1;
  const VoiceId v = device.Play(ClipOf("Odd", 1.0f), odd);
  // The record holds the corrected values, not the ones passed in. A NaN would fail these checks
  // too, since comparisons with NaN are false.
  const PlayParams kept = device.Plays().back().params;
  EXPECT_EQ(kept.volume, 0.0f);
  EXPECT_GT(kept.pitch, 0.0f);
  EXPECT_GT(kept.minDistance, 0.0f);
  EXPECT_GE(kept.maxDistance, kept.minDistance);
  // A NaN pitch falls back to normal speed.
  device.SetPitch(v, nan);
  EXPECT_FLOAT_EQ(device.VoiceParams(v)->pitch, 1.0f);
  // Broken frame times do not move anything.
  device.SetPitch(v, 1.0f);
  for (float dt : {nan, -1.0f, std::numeric_limits<float>::infinity()}) device.Update(dt);
  EXPECT_TRUE(device.IsPlaying(v));
  // Exactly zero, because this device has been given no valid frame at all; an infinite step let
  // through would also have ended the voice.
  EXPECT_EQ(device.Time(), 0.0);
}

}  // namespace
}  // namespace platform
