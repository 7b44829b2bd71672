#pragma once
// One OpenAL buffer per clip, made on first play and dropped once the clip itself is gone.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioClip.h"

namespace platform {

class OpenALBufferCache {
 public:
  OpenALBufferCache() = default;
  ~OpenALBufferCache();
  OpenALBufferCache(const OpenALBufferCache&) = delete;
  OpenALBufferCache& operator=(const OpenALBufferCache&) = delete;

  // The buffer holding this clip's samples; 0 if OpenAL could not take them (logged).
  unsigned int Acquire(const std::shared_ptr<const engine::AudioClip>& clip);
  // Deletes buffers whose clip no longer exists. Callers detach a buffer from every source
  // before letting go of its clip, so such buffers are never in use.
  void Sweep();
  std::size_t Size() const { return _entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<const engine::AudioClip> clip;
    unsigned int buffer = 0;
  };

  // Keyed by address, with the weak pointer telling a live clip from a new one at a reused
  // address.
  std::unordered_map<const engine::AudioClip*, Entry> _entries;
};

}  // namespace platform
