#pragma once
// Owns the OpenAL device and the context made current on it for the whole run.
#include <AL/alc.h>

#include <memory>
#include <string>

namespace platform {

class OpenALContext {
 public:
  // Opens the default output. nullptr (with the reason in `why`) when there is none.
  static std::unique_ptr<OpenALContext> Open(std::string& why);
  ~OpenALContext();

  OpenALContext(const OpenALContext&) = delete;
  OpenALContext& operator=(const OpenALContext&) = delete;

 private:
  OpenALContext(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

  ALCdevice* _device;
  ALCcontext* _context;
};

}  // namespace platform
