#pragma once
// Reading and writing 16-bit PCM WAV files.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a 16-bit PCM WAV (mono or stereo, any rate). The clip is named after the file without
// its extension. A missing or malformed file gives nullopt and a warning naming the file.
std::optional<AudioClip> LoadWav(const std::string& path);

// Writes the clip as a 16-bit PCM WAV. Writes to a temporary file first, so a failed save
// leaves any existing file untouched. Returns false (and logs) on failure.
bool SaveWav(const std::string& path, const AudioClip& clip);

}  // namespace engine
