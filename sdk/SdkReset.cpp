#include "sdk/SdkReset.h"

#include "sdk/ads/Ads.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/games/Games.h"
#include "sdk/localization/Localization.h"
#include "sdk/review/Review.h"
#include "sdk/webview/WebViews.h"

namespace sdk {

void ResetStaticState() {
  Ads::ResetForTests();
  Analytics::ResetForTests();
  Games::ResetForTests();
  Review::ResetForTests();
  Localization::SetCurrentLanguage("English");
  WebViews::ResetForTests();
}

}  // namespace sdk
