#pragma once
// Where the game finds its analytics SDK: the installed one (the local stand-in or a test's),
// else one that is not on this device: its check answers that at once, as there is nothing to
// wait for, and it logs nothing.
#include "sdk/analytics/AnalyticsService.h"

namespace sdk {

class Analytics {
 public:
  Analytics() = delete;

  static AnalyticsService& Current();
  static void SetCurrent(AnalyticsService* service);  // not owned; nullptr: back to the default

  static void ResetForTests();
};

}  // namespace sdk
