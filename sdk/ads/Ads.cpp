/*
 * Picks the ad mediation in use: the installed one, or else a local instance made on first use.
 * Fill settings and OverlayUp go to the local instance even while another is installed. The
 * installed pointer is not owned, so it must outlive its use here.
 */
#include "sdk/ads/Ads.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "sdk/ads/LocalAdMediation.h"

namespace sdk {
namespace {

AdMediation* g_current = nullptr;

std::unique_ptr<LocalAdMediation>& LocalSlot() {
  // Made on first use, after the world it hooks into, so it is torn down before it.
  static std::unique_ptr<LocalAdMediation> local = std::make_unique<LocalAdMediation>();
  return local;
}

}  // namespace

AdMediation& Ads::Current() { return g_current ? *g_current : Local(); }

void Ads::SetCurrent(AdMediation* mediation) { g_current = mediation; }

LocalAdMediation& Ads::Local() { return *LocalSlot(); }

void Ads::SetFill(AdFill fill) { Local().SetFill(fill); }

AdFill Ads::Fill() { return Local().Fill(); }

std::optional<AdFill> Ads::ParseFill(std::string_view name) {
  if (name == "always") return AdFill::Always;
  if (name == "never") return AdFill::Never;
  if (name == "random") return AdFill::Random;
  return std::nullopt;
}

void Ads::SetFillByName(std::string_view name) {
  if (auto fill = ParseFill(name)) {
    SetFill(*fill);
    return;
  }
  // The name is cut to 32 characters to keep the log line short.
  engine::Log::Warning("Ads: unknown fill '" + std::string(name.substr(0, 32)) +
                       "' (always, never or random); using random");
  SetFill(AdFill::Random);
}

bool Ads::OverlayUp() { return Local().OverlayUp(); }

void Ads::ResetForTests() {
  g_current = nullptr;
  // The old instance goes first, so its frame hook and views are gone before the new one adds its
  // hook.
  LocalSlot().reset();
  LocalSlot() = std::make_unique<LocalAdMediation>();
}

}  // namespace sdk
