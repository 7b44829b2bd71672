/*
 * Plays voices on a pool of OpenAL sources made once in the constructor. Play gets a buffer from
 * the cache and a slot from FreeSlot, sets up the slot's source and gives the slot a new id; the
 * control methods find the slot by that id and do nothing once it has been released. Update has to
 * run regularly, since it frees the slots of ended voices and lets the cache drop unused buffers.
 * A voice's own pause and the device-wide pause are tracked apart, and a voice is heard only when
 * neither is on.
 */
#include "platform/openal/OpenALAudioDevice.h"

#include <AL/al.h>

#include <string>

#include "engine/core/Log.h"
#include "platform/openal/OpenALContext.h"

namespace platform {

using engine::VoiceId;

namespace {

ALint SourceState(ALuint source) {
  // Preset so that a query that fails to write a value reads as stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Create() {
  std::string why;
  std::unique_ptr<OpenALContext> context = OpenALContext::Open(why);
  if (!context) {
    engine::Log::Warning("audio: OpenAL unavailable (" + why + "); sound is off");
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<OpenALAudioDevice> device(new OpenALAudioDevice(std::move(context)));
  if (device->_slots.empty()) {
    engine::Log::Warning("audio: OpenAL gave no sources; sound is off");
    return nullptr;
  }
  engine::Log::Info("audio: OpenAL with " + std::to_string(device->_slots.size()) + " voices");
  return device;
}

OpenALAudioDevice::OpenALAudioDevice(std::unique_ptr<OpenALContext> context)
    : _context(std::move(context)) {
  // Inverse distance sounds natural up close; the clamp keeps a voice at its full volume
  // inside minDistance and stops it fading further beyond maxDistance.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  // Clears any earlier error, so the check in the loop sees only the result of alGenSources.
  alGetError();
  // Take as many sources as the device allows, up to the pool size.
  for (std::size_t i = 0; i < kMaxSources; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // The first refusal ends the pool at whatever size it has reached; Create turns an empty pool
    // into a failure.
    if (alGetError() != AL_NO_ERROR) break;
    Slot slot;
    slot.source = source;
    _slots.push_back(slot);
  }
}

// Runs before the members are destroyed, so the sources let go of their buffers first, then the
// cache deletes those buffers, and the context goes last.
OpenALAudioDevice::~OpenALAudioDevice() {
  for (Slot& slot : _slots) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    alDeleteSources(1, &slot.source);
  }
}

OpenALAudioDevice::Slot* OpenALAudioDevice::Find(VoiceId v) {
  // Free slots carry this id, so without the check a lookup of it would return a free slot as if
  // it were a voice.
  if (v == engine::kNoVoice) return nullptr;
  for (Slot& slot : _slots) {
    if (slot.id == v) return &slot;
  }
  return nullptr;
}

const OpenALAudioDevice::Slot* OpenALAudioDevice::Find(VoiceId v) const {
  return const_cast<OpenALAudioDevice*>(this)->Find(v);
}

bool OpenALAudioDevice::Finished(const Slot& slot) const {
  // A paused voice is not finished, since OpenAL reports it as paused rather than stopped.
  return slot.id != engine::kNoVoice && SourceState(slot.source) == AL_STOPPED;
}

void OpenALAudioDevice::Release(Slot& slot) {
  alSourceStop(slot.source);
  // Detach before dropping the clip, so the cache never deletes a buffer still in use.
  alSourcei(slot.source, AL_BUFFER, 0);
  slot.id = engine::kNoVoice;
  slot.clip.reset();
  slot.loop = false;
  slot.paused = false;
}

// Tries the least harmful choice first: a slot already free, then a voice that has ended but that
// Update has not collected yet, then a running one-shot. Returns null only when every slot holds a
// looping voice.
OpenALAudioDevice::Slot* OpenALAudioDevice::FreeSlot() {
  for (Slot& slot : _slots) {
    if (slot.id == engine::kNoVoice) return &slot;
  }
  for (Slot& slot : _slots) {
    if (Finished(slot)) {
      Release(slot);
      return &slot;
    }
  }
  // Every source is busy: cut the oldest one-shot, which is the least likely to be missed.
  Slot* oldest = nullptr;
  for (Slot& slot : _slots) {
    // With one-shots started 7th and 9th and a loop started 4th, the 7th is cut: loops are passed
    // over however old they are.
    if (!slot.loop && (!oldest || slot.started < oldest->started)) oldest = &slot;
  }
  if (oldest) Release(*oldest);
  return oldest;
}

VoiceId OpenALAudioDevice::Play(std::shared_ptr<const engine::AudioClip> clip,
                                const engine::PlayParams& p) {
  if (!clip || clip->FrameCount() == 0) {
    engine::Log::Warning("audio: ignoring play of " +
                         (clip ? "empty clip '" + clip->name + "'" : std::string("a null clip")));
    return engine::kNoVoice;
  }
  // Fetched before a slot is chosen, so a clip that cannot be played never costs a running voice
  // its source.
  const ALuint buffer = _buffers.Acquire(clip);
  if (buffer == 0) return engine::kNoVoice;
  Slot* slot = FreeSlot();
  if (!slot) {
    engine::Log::Warning("audio: every voice is looping; '" + clip->name + "' not played");
    return engine::kNoVoice;
  }

  const engine::PlayParams params = engine::SanitiseParams(p);
  const ALuint source = slot->source;
  // OpenAL keeps an error until it is read, so clearing it here lets the single check after
  // alSourcePlay cover the whole set-up.
  alGetError();
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_GAIN, params.volume);
  alSourcef(source, AL_PITCH, params.pitch);
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  alSource3f(source, AL_VELOCITY, 0, 0, 0);
  if (params.spatial) {
    // OpenAL positions only mono clips; a stereo one (the music) still plays flat.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSource3f(source, AL_POSITION, params.position.x, params.position.y, params.position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, params.minDistance);
    alSourcef(source, AL_MAX_DISTANCE, params.maxDistance);
    alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
  } else {
    // A position of zero relative to the listener, with no rolloff, keeps the volume the same
    // wherever the listener goes. Sources are reused, so each branch must set these values again
    // over what the last voice left.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  }
  alSourcePlay(source);
  // Started and then paused, so that the source is in the paused state PauseAll(false) looks for
  // when it restarts voices.
  if (_allPaused) alSourcePause(source);
  if (alGetError() != AL_NO_ERROR) {
    engine::Log::Warning("audio: OpenAL could not start '" + clip->name + "'");
    // The slot has no id yet and so still counts as free; only the buffer has to come off.
    alSourcei(source, AL_BUFFER, 0);
    return engine::kNoVoice;
  }

  slot->id = _nextId++;
  if (_nextId == engine::kNoVoice) _nextId = 1;
  slot->clip = std::move(clip);
  slot->loop = params.loop;
  slot->paused = false;
  // A running play number, not a time; FreeSlot compares it to find the oldest voice.
  slot->started = ++_playCount;
  return slot->id;
}

void OpenALAudioDevice::Stop(VoiceId v) {
  if (Slot* slot = Find(v)) Release(*slot);
}

void OpenALAudioDevice::Pause(VoiceId v) {
  Slot* slot = Find(v);
  if (!slot || Finished(*slot)) return;
  slot->paused = true;
  alSourcePause(slot->source);
}

void OpenALAudioDevice::Resume(VoiceId v) {
  Slot* slot = Find(v);
  if (!slot || !slot->paused) return;
  slot->paused = false;
  // While everything is paused only the flag is cleared, and PauseAll(false) restarts the voice
  // later.
  if (!_allPaused && SourceState(slot->source) == AL_PAUSED) alSourcePlay(slot->source);
}

void OpenALAudioDevice::SetVolume(VoiceId v, float volume) {
  if (Slot* slot = Find(v)) alSourcef(slot->source, AL_GAIN, engine::SanitiseVolume(volume));
}

void OpenALAudioDevice::SetPitch(VoiceId v, float pitch) {
  if (Slot* slot = Find(v)) alSourcef(slot->source, AL_PITCH, engine::SanitisePitch(pitch));
}

void OpenALAudioDevice::SetLoop(VoiceId v, bool loop) {
  if (Slot* slot = Find(v)) {
    // The slot's copy has to follow the source's setting, because FreeSlot uses it to decide which
    // voices may be cut.
    slot->loop = loop;
    alSourcei(slot->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

bool OpenALAudioDevice::IsPlaying(VoiceId v) const {
  const Slot* slot = Find(v);
  if (!slot) return false;
  const ALint state = SourceState(slot->source);
  // A paused voice still counts as playing.
  return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenALAudioDevice::SetListener(glm::vec3 pos, glm::vec3 forward, glm::vec3 up) {
  alListener3f(AL_POSITION, pos.x, pos.y, pos.z);
  alListener3f(AL_VELOCITY, 0, 0, 0);
  const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

// The delta is not needed, as OpenAL advances its sources by itself.
void OpenALAudioDevice::Update(float /*realDeltaSeconds*/) {
  for (Slot& slot : _slots) {
    // Released before the sweep: this may drop the last reference to a clip, and the sweep can
    // then delete its detached buffer in the same call.
    if (Finished(slot)) Release(slot);
  }
  _buffers.Sweep();
}

void OpenALAudioDevice::PauseAll(bool paused) {
  if (paused == _allPaused) return;
  _allPaused = paused;
  for (Slot& slot : _slots) {
    // A voice paused by its own Pause is left alone, so lifting the device-wide pause does not
    // start it.
    if (slot.id == engine::kNoVoice || slot.paused) continue;
    const ALint state = SourceState(slot.source);
    if (paused && state == AL_PLAYING) alSourcePause(slot.source);
    if (!paused && state == AL_PAUSED) alSourcePlay(slot.source);
  }
}

}  // namespace platform
