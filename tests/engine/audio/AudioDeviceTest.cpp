/*
 * Checks that AudioDevice::Current can be used with no device installed, falling back to a silent
 * one that starts no voices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "platform/null/NullAudioDevice.h"

namespace engine {
namespace {

TEST(AudioDeviceTest, CurrentIsAlwaysUsable) {
  AudioDevice::SetCurrent(nullptr);
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(100, 1);
  // Before the app installs a device, calls are accepted and nothing plays.
  AudioDevice& silent = AudioDevice::Current();
  const VoiceId v = silent.Play(clip, {});
  EXPECT_EQ(v, kNoVoice);
  EXPECT_FALSE(silent.IsPlaying(v));
  silent.Update(0.1f);
  silent.PauseAll(true);

  platform::NullAudioDevice null;
  AudioDevice::SetCurrent(&null);
  EXPECT_EQ(&AudioDevice::Current(), &null);
  EXPECT_NE(AudioDevice::Current().Play(clip, {}), kNoVoice);
  EXPECT_EQ(null.Plays().size(), 1u);

  // The local device is uninstalled before it is destroyed, so Current is not left pointing at a
  // dead object. The same silent device must return.
  AudioDevice::SetCurrent(nullptr);
  EXPECT_EQ(&AudioDevice::Current(), &silent);
}

}  // namespace
}  // namespace engine
