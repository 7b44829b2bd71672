#pragma once
// The rate-us prompt's data: the rating a review needs and the e-mail a poor rating writes. Set
// with the dialog in its layout; members left out keep these defaults.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

struct RateUsSettings {
  float numberOfStarsToAcceptReview = 4.0f;
  std::string email;  // the support address
  std::string subject = "My Subject";
  std::string body = "My Body\r\nFull of non-escaped chars";
  bool isRateUsFoldoutOpened = false;

  // A member of the wrong type keeps its default, with a warning naming it.
  static RateUsSettings FromJson(const nlohmann::json& record);
};

// The store identifiers of the app. `appId` is the reverse-DNS id of the app's store page;
// empty: the application's own package identifier.
struct CommonAppSettings {
  std::string appId;

  static CommonAppSettings FromJson(const nlohmann::json& record);
  const std::string& AppId() const;
};

}  // namespace game
