/*
 * Opens the device, creates a context and makes it current, undoing the earlier steps when a later
 * one fails.
 */
#include "platform/openal/OpenALContext.h"

namespace platform {

std::unique_ptr<OpenALContext> OpenALContext::Open(std::string& why) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    why = "no audio output device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    why = "the audio device refused a context";
    alcCloseDevice(device);
    return nullptr;
  }
  if (alcMakeContextCurrent(context) != ALC_TRUE) {
    why = "the audio context could not be made current";
    alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenALContext>(new OpenALContext(device, context));
}

OpenALContext::~OpenALContext() {
  // A context must not be current when it is destroyed, and the device can be closed only after
  // its contexts are gone.
  if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(_context);
  alcCloseDevice(_device);
}

}  // namespace platform
