#pragma once
// What the game may ask of an analytics SDK: a check of what the SDK needs on this device
// (answered on the main thread in a later frame), its default app (taking it starts the SDK),
// and events by name, with or without parameters. The standard names below are the SDK's own.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther
};

// One parameter of an event: a name with a text or an integer value.
struct AnalyticsParameter {
  AnalyticsParameter(std::string n, std::string text)
      : name(std::move(n)), value(std::move(text)) {}
  AnalyticsParameter(std::string n, const char* text)
      : name(std::move(n)), value(std::string(text)) {}
  AnalyticsParameter(std::string n, std::int64_t number) : name(std::move(n)), value(number) {}
  AnalyticsParameter(std::string n, int number)
      : name(std::move(n)), value(static_cast<std::int64_t>(number)) {}

  std::string name;
  std::variant<std::string, std::int64_t> value;
};

// The SDK's standard event and parameter names.
struct AnalyticsNames {
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParameterCharacter = "character";
  static constexpr const char* kParameterLevel = "level";
};

class AnalyticsService {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;

  virtual ~AnalyticsService() = default;

  // Checks what the SDK needs and mends what it can; `done` runs on the main thread in a
  // later frame. Dropped unanswered when the service goes first.
  virtual void CheckAndFixDependenciesAsync(DependencyCallback done) = 0;
  // Takes the default app; the first take starts the SDK. Events before it are dropped.
  virtual void TakeDefaultApp() = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace sdk
