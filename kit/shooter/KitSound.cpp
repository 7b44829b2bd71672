/*
 * Turns a resource path into a played one-shot clip. The play calls only differ in the parameters
 * they fill in; both go through PlayWith, which applies the sound switch and fetches the clip from
 * one cache keyed by path. The cache keeps failures as well as loaded clips.
 */
#include "kit/shooter/KitSound.h"

#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "kit/shooter/ShooterHost.h"

namespace kit {
namespace {

// A missing clip is remembered as null so it is reported once, not every shot.
std::map<std::string, std::shared_ptr<const engine::AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<const engine::AudioClip>> cache;
  return cache;
}

std::shared_ptr<const engine::AudioClip> Clip(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<const engine::AudioClip> clip;
  if (auto item = engine::Resources::Locate(path, engine::ResourceKind::Clip)) {
    if (auto loaded = engine::LoadWav(item->file))
      clip = std::make_shared<const engine::AudioClip>(std::move(*loaded));
  } else {
    engine::Log::Warning("shooter kit: no sound clip '" + path + "'");
  }
  // A file that is found but cannot be loaded leaves the clip null too, and is stored like a
  // missing one, so later calls return at the lookup without touching the disk.
  cache[path] = clip;
  return clip;
}

void PlayWith(const std::string& path, const engine::PlayParams& p) {
  // The switch is tested before the lookup, so a muted game loads no clips.
  if (path.empty() || !KitSound::Allowed()) return;
  if (auto clip = Clip(path)) engine::AudioDevice::Current().Play(clip, p);
}

}  // namespace

bool KitSound::Allowed() { return ShooterHost::Get().SoundOn(); }

void KitSound::Play(const std::string& path, const glm::vec3& position, float volume) {
  engine::PlayParams p;
  p.volume = volume;
  p.spatial = true;
  p.position = position;
  PlayWith(path, p);
}

void KitSound::Play2D(const std::string& path, float volume) {
  engine::PlayParams p;
  p.volume = volume;
  PlayWith(path, p);
}

// Forgets failures too: the next play of a missing path searches again and warns again.
void KitSound::ClearCache() { Cache().clear(); }

}  // namespace kit
