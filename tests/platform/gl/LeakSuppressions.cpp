// The system's D-Bus and software GL libraries keep a few allocations for the life
// of the process. The leak checker sees them as lost; they are not ours to free.
// Only stacks through those libraries are skipped, so leaks in our code still show.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:swrast_dri.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libLLVM-15.so\n";
}
