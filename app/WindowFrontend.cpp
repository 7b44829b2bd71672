#include "app/Frontend.h"

namespace app {

std::unique_ptr<Frontend> MakeWindowFrontend(const Options&, std::string* error) {
  if (error) *error = "This build has no window yet: run with --headless.";
  return nullptr;
}

}  // namespace app
