/*
 * Builds the prompt's settings from JSON records. Each member is checked by itself: a missing one
 * keeps its default silently, one of the wrong type keeps it with a warning, and neither stops the
 * rest from being read.
 */
#include "game/menus/RateUsSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace game {
namespace {

void WarnRateUsMember(const char* member) {
  engine::Log::Warning(std::string("rate-us settings: '") + member +
                       "' has the wrong type; the default is kept");
}

void ReadRateUsText(const nlohmann::json& record, const char* member, std::string& out) {
  auto it = record.find(member);
  if (it == record.end()) return;
  if (it->is_string())
    out = it->get<std::string>();
  else
    WarnRateUsMember(member);
}

}  // namespace

RateUsSettings RateUsSettings::FromJson(const nlohmann::json& record) {
  RateUsSettings s;
  // Checked first, as the lookups by member name below are meant for an object.
  if (!record.is_object()) {
    WarnRateUsMember("rateUsSettings");
    return s;
  }
  if (auto it = record.find("numberOfStarsToAcceptReview"); it != record.end()) {
    // Integers count as numbers too, so 4 becomes 4.0. A NaN limit would make
    // RateUsManager::IsRate false for every rating.
    if (it->is_number() && std::isfinite(it->get<double>()))
      s.numberOfStarsToAcceptReview = it->get<float>();
    else
      WarnRateUsMember("numberOfStarsToAcceptReview");
  }
  ReadRateUsText(record, "email", s.email);
  ReadRateUsText(record, "subject", s.subject);
  ReadRateUsText(record, "body", s.body);
  if (auto it = record.find("isRateUsFoldoutOpened"); it != record.end()) {
    if (it->is_boolean())
      s.isRateUsFoldoutOpened = it->get<bool>();
    else
      WarnRateUsMember("isRateUsFoldoutOpened");
  }
  return s;
}

CommonAppSettings CommonAppSettings::FromJson(const nlohmann::json& record) {
  CommonAppSettings s;
  if (record.is_object())
    ReadRateUsText(record, "appId", s.appId);
  else
    WarnRateUsMember("commonAppSettings");
  return s;
}

const std::string& CommonAppSettings::AppId() const {
  // With no id configured, the app's own package identifier is used, so the store page still has
  // an id to open.
  return appId.empty() ? engine::Application::PackageIdentifier() : appId;
}

}  // namespace game
