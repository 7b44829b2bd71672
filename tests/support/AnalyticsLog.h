#pragma once
// The events of an analytics file, read back line by line, and the local analytics stand-in
// installed and started on a file of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace testsupport {

// Every line of the file, parsed; a line that does not parse fails the test.
inline std::vector<nlohmann::json> AnalyticsLines(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
    lines.push_back(std::move(parsed));
  }
  return lines;
}

inline std::vector<std::string> AnalyticsEvents(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& l : AnalyticsLines(path)) names.push_back(l.value("event", std::string()));
  return names;
}

class AnalyticsLog {
 public:
  explicit AnalyticsLog(std::string path) : service({std::move(path)}) {
    service.TakeDefaultApp();
    sdk::Analytics::SetCurrent(&service);
  }
  ~AnalyticsLog() { sdk::Analytics::SetCurrent(nullptr); }
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  std::vector<nlohmann::json> Lines() const { return AnalyticsLines(service.Path()); }
  std::vector<std::string> Events() const { return AnalyticsEvents(service.Path()); }

  sdk::LocalAnalytics service;
};

}  // namespace testsupport
