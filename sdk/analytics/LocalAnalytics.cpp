/*
 * Appends events as JSON lines to a rotating file and answers dependency checks from a frame hook.
 * The constructor registers the hook, the hook calls Pump, and Pump runs the callbacks queued in
 * earlier frames. LogEvent writes only after TakeDefaultApp has set the started flag; before that,
 * events are dropped and the first one is reported.
 */
#include "sdk/analytics/LocalAnalytics.h"

#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace sdk {

// _file is built from _config rather than from the moved-from parameter, so _config must stay
// declared before _file in the class.
LocalAnalytics::LocalAnalytics(Config config)
    : _config(std::move(config)), _file(_config.path, _config.limit, _config.keep) {
  _hook = engine::World::Instance().AddFrameHook([this] { Pump(); });
}

// The hook captures this, so it must not outlive the object. Answers still queued are dropped with
// it.
LocalAnalytics::~LocalAnalytics() { engine::World::Instance().RemoveFrameHook(_hook); }

void LocalAnalytics::CheckAndFixDependenciesAsync(DependencyCallback done) {
  if (done) _pending.push_back({engine::Time::frameCount(), std::move(done)});
}

void LocalAnalytics::Pump() {
  const std::int64_t frame = engine::Time::frameCount();
  std::vector<Pending> due;
  for (auto it = _pending.begin(); it != _pending.end();) {
    // Strictly earlier: a check asked in frame 10 is answered in frame 11 at the soonest, even if
    // Pump runs again during frame 10.
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = _pending.erase(it);
    } else {
      ++it;
    }
  }
  // Taken out first: an answer may ask again.
  for (auto& p : due) p.done(_config.dependencies);
}

void LocalAnalytics::TakeDefaultApp() {
  if (_started) return;
  _started = true;
  engine::Log::Info("analytics: started; events go to " + _config.path);
}

std::string LocalAnalytics::FormatTime(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  int millis = static_cast<int>(ms % 1000);
  // One millisecond before the epoch gives seconds 0 and millis -1, which become -1 and 999:
  // 1969-12-31T23:59:59.999Z.
  if (millis < 0) {  // before 1970: the second below and what is left of it
    millis += 1000;
    --seconds;
  }
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char out[48];
  std::snprintf(out, sizeof out, "%.*s.%03dZ", static_cast<int>(n), text, millis);
  return out;
}

std::string LocalAnalytics::FormatLine(std::chrono::system_clock::time_point time,
                                       const std::string& name,
                                       const std::vector<AnalyticsParameter>& parameters) {
  // Parameters keep the order they were given in.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A name given twice keeps its first position and takes the last value.
  for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  nlohmann::ordered_json line;
  line["time"] = FormatTime(time);
  line["event"] = name;
  line["params"] = std::move(params);
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

void LocalAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
  if (!_started) {
    if (!_toldDropped)
      engine::Log::Warning("analytics: '" + name.substr(0, 40) +
                           "' logged before the service started; dropped");
    _toldDropped = true;
    return;
  }
  if (name.empty()) {
    engine::Log::Warning("analytics: an event without a name; dropped");
    return;
  }
  const bool written = _file.Append(FormatLine(std::chrono::system_clock::now(), name, parameters));
  // One line per outage, not one per event.
  if (!written && !_writeFailing) engine::Log::Warning("analytics: cannot write " + _config.path);
  if (written && _writeFailing) engine::Log::Info("analytics: writing " + _config.path + " again");
  _writeFailing = !written;
}

}  // namespace sdk
