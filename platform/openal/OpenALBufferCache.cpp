/*
 * Uploads clip samples into OpenAL buffers and finds them again by the clip's address. Acquire
 * returns the cached buffer or makes one, and Sweep deletes those whose clip has expired. The
 * cache holds clips weakly and so never keeps one alive.
 */
#include "platform/openal/OpenALBufferCache.h"

#include <AL/al.h>

#include <limits>

#include "engine/core/Log.h"

namespace platform {

OpenALBufferCache::~OpenALBufferCache() {
  for (auto& [key, entry] : _entries) alDeleteBuffers(1, &entry.buffer);
}

unsigned int OpenALBufferCache::Acquire(const std::shared_ptr<const engine::AudioClip>& clip) {
  auto it = _entries.find(clip.get());
  if (it != _entries.end()) {
    // An expired entry locks to null, which cannot equal the clip passed in, so the stale buffer
    // is deleted and a new one made below.
    if (it->second.clip.lock() == clip) return it->second.buffer;
    alDeleteBuffers(1, &it->second.buffer);
    _entries.erase(it);
  }

  const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
  // The size limit keeps the cast to ALsizei below from overflowing.
  if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0 ||
      bytes > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max())) {
    engine::Log::Warning("audio: clip '" + clip->name + "' has a format OpenAL cannot play");
    return 0;
  }
  // Drops any earlier error, which would otherwise be taken for a failure of alGenBuffers.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) {
    engine::Log::Warning("audio: no buffer for clip '" + clip->name + "'");
    return 0;
  }
  const ALenum format = clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  alBufferData(buffer, format, clip->samples.data(), static_cast<ALsizei>(bytes), clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    engine::Log::Warning("audio: OpenAL rejected the samples of clip '" + clip->name + "'");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  _entries[clip.get()] = Entry{clip, buffer};
  return buffer;
}

void OpenALBufferCache::Sweep() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.buffer);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
