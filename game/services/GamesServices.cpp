/*
 * Holds the installed games services and falls back to do-nothing defaults.
 */
#include "game/services/GamesServices.h"

#include "engine/core/Log.h"

namespace game {
namespace {

GamesServices* g_services = nullptr;

GamesServices& Defaults() {
  static GamesServices defaults;  // holds nothing: every answer is a constant
  return defaults;
}

}  // namespace

void GamesServices::SaveToCloud() {
  engine::Log::Warning("saved locally; games services are not available for the cloud copy");
}

// Looked up on each call, so callers that keep no reference follow a later Set.
GamesServices& GamesServices::Get() { return g_services ? *g_services : Defaults(); }

void GamesServices::Set(GamesServices* services) { g_services = services; }

}  // namespace game
