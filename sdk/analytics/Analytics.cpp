/*
 * Holds one process-wide pointer to the installed analytics service and falls back to a built-in
 * one that drops events while the pointer is null.
 */
#include "sdk/analytics/Analytics.h"

namespace sdk {
namespace {

// No analytics on this device (--no-analytics): nothing starts, nothing is written.
class MissingAnalytics final : public AnalyticsService {
 public:
  void CheckAndFixDependenciesAsync(DependencyCallback done) override {
    if (done) done(DependencyStatus::UnavailableMissing);
  }
  void TakeDefaultApp() override {}
  void LogEvent(const std::string&) override {}
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
};

MissingAnalytics g_missingAnalytics;
AnalyticsService* g_analytics = nullptr;

}  // namespace

AnalyticsService& Analytics::Current() { return g_analytics ? *g_analytics : g_missingAnalytics; }

// Whoever installs a service must replace or clear it here before destroying it, or Current hands
// out a dangling reference.
void Analytics::SetCurrent(AnalyticsService* service) { g_analytics = service; }

void Analytics::ResetForTests() { g_analytics = nullptr; }

}  // namespace sdk
