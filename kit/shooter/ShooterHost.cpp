#include "kit/shooter/ShooterHost.h"

namespace kit {
namespace {

ShooterHost* g_host = nullptr;

ShooterHost& Defaults() {
  static ShooterHost defaults;  // holds nothing: every answer is a constant
  return defaults;
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): a game keeps the answer
bool ShooterHost::OfferRevival(PlayerController&, std::function<void(bool)>) { return false; }

bool ShooterHost::OfferPickup(const std::string&, engine::GameObject*) { return false; }

glm::vec4 ShooterHost::BloodColor() { return {0.55f, 0.02f, 0.02f, 1.0f}; }

ShooterHost& ShooterHost::Get() { return g_host ? *g_host : Defaults(); }

void ShooterHost::Set(ShooterHost* host) { g_host = host; }

}  // namespace kit
