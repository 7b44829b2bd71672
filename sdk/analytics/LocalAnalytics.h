#pragma once
// The analytics SDK as it runs on this machine: every event is one JSON line appended to a file
// in the data folder (DATA/analytics.jsonl): {"time": UTC ISO 8601, "event": name, "params":
// {name: text or integer}}. Each line is flushed as it is written, so a crash loses at most the
// line being written; the file is kept to 1 MB with three old ones (engine::RotatingFile). The
// file is made by the first event, never before: with nothing logged nothing is written. The
// dependency check answers through a frame hook, in a later frame than the call.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RotatingFile.h"
#include "sdk/analytics/AnalyticsService.h"

namespace sdk {

class LocalAnalytics final : public AnalyticsService {
 public:
  struct Config {
    std::string path;  // the events file
    std::uintmax_t limit = engine::RotatingFile::kDefaultLimit;
    int keep = engine::RotatingFile::kDefaultKeep;
    DependencyStatus dependencies = DependencyStatus::Available;  // what the check answers
  };

  explicit LocalAnalytics(Config config);
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  void CheckAndFixDependenciesAsync(DependencyCallback done) override;
  void TakeDefaultApp() override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;

  bool Started() const { return _started; }
  const std::string& Path() const { return _config.path; }
  bool HasPendingAnswers() const { return !_pending.empty(); }

  // One event as its line of the file, newline included. Text that is not UTF-8 is kept with
  // replacement characters, so a line always parses.
  static std::string FormatLine(std::chrono::system_clock::time_point time, const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters);
  // "2024-05-01T12:34:56.789Z".
  static std::string FormatTime(std::chrono::system_clock::time_point time);

  // Hands out the answers that are due; the frame hook calls it.
  void Pump();

 private:
  struct Pending {
    std::int64_t frame;
    DependencyCallback done;
  };

  Config _config;
  engine::RotatingFile _file;
  std::vector<Pending> _pending;
  std::uint64_t _hook = 0;
  bool _started = false;
  bool _toldDropped = false;
  bool _writeFailing = false;
};

}  // namespace sdk
