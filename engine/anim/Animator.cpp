/*
 * Reads named states from content data and plays one at a time, adding up scaled frame time to
 * pose the transform and fire events. OnEnable enters the first state and Update advances it.
 * Triggers, bools and a state's next all switch through Play, the one place that sets the current
 * index and rewinds the time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"

namespace engine {
namespace {

// A missing key counts as success and leaves out at its default. False means a malformed value;
// out may then be partly written, as [1, "x", 3] sets only the first component.
bool ReadVec3(const nlohmann::json& j, const char* key, glm::vec3& out) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_array() || it->size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

}  // namespace

void Animator::Read(FieldReader& r) {
  nlohmann::json list;
  if (r.Get("states", list)) {
    if (!list.is_array()) {
      Log::Error("Animator '" + name() + "': 'states' must be a list");
    } else {
      // An entry without a name is skipped, while an optional field of the wrong type just keeps
      // its default.
      for (const auto& s : list) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
          Log::Error("Animator: a state needs a 'name'");
          continue;
        }
        State st;
        st.name = s["name"].get<std::string>();
        if (s.contains("length") && s["length"].is_number()) st.length = s["length"].get<float>();
        if (s.contains("loop") && s["loop"].is_boolean()) st.loop = s["loop"].get<bool>();
        if (s.contains("moves") && s["moves"].is_boolean()) st.moves = s["moves"].get<bool>();
        // The chain stops at the first bad vector, so the ones after it keep their zero defaults.
        // The state is still added.
        bool ok = ReadVec3(s, "fromPosition", st.fromPosition) &&
                  ReadVec3(s, "toPosition", st.toPosition) &&
                  ReadVec3(s, "fromRotation", st.fromRotation) &&
                  ReadVec3(s, "toRotation", st.toRotation);
        if (!ok) Log::Error("Animator: state '" + st.name + "' has a bad pose");
        if (s.contains("next") && s["next"].is_string()) st.next = s["next"].get<std::string>();
        if (s.contains("trigger") && s["trigger"].is_string())
          st.trigger = s["trigger"].get<std::string>();
        if (auto ev = s.find("events"); ev != s.end() && ev->is_array()) {
          for (const auto& e : *ev) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
            Event event;
            event.name = e["name"].get<std::string>();
            if (e.contains("time") && e["time"].is_number()) event.time = e["time"].get<float>();
            st.events.push_back(std::move(event));
          }
        }
        states.push_back(std::move(st));
      }
    }
  }
  NF_FIELDS(r, defaultState, speed);
}

// The first state with the name wins, and playing the current state again restarts it. An unknown
// name leaves the present state running.
void Animator::Play(std::string_view stateName) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name != stateName) continue;
    _state = static_cast<int>(i);
    _elapsed = 0.0f;
    // Events at time 0 fire on the first update, like any other.
    if (states[i].moves && transform()) {
      transform()->localPosition = states[i].fromPosition;
      transform()->localRotation = glm::quat(glm::radians(states[i].fromRotation));
    }
    return;
  }
  Log::Warning("Animator '" + name() + "': no state '" + std::string(stateName) + "'");
}

void Animator::SetTrigger(std::string_view trigger) {
  for (const auto& s : states)
    if (s.trigger == trigger) {
      Play(s.name);
      return;
    }
}

void Animator::SetBool(std::string_view flag, bool value) {
  auto it = _bools.find(flag);
  // The old value is read before the new one is stored, so only a change from off to on switches
  // state. Setting true twice enters the state once, and turning the flag off does not leave it.
  const bool was = it != _bools.end() && it->second;
  _bools[std::string(flag)] = value;
  // A flag turning on enters the state it names, as a trigger would.
  if (value && !was) SetTrigger(flag);
}

bool Animator::GetBool(std::string_view flag) const {
  auto it = _bools.find(flag);
  return it != _bools.end() && it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (_state < 0 || _state >= static_cast<int>(states.size())) return info;
  const auto& s = states[static_cast<std::size_t>(_state)];
  info.name = s.name;
  info.length = s.length;
  // A state without length has played through at once.
  info.normalizedTime = s.length > 0.0f ? _elapsed / s.length : (_elapsed > 0.0f ? 2.0f : 1.0f);
  return info;
}

void Animator::OnEnable() {
  // Showing the object starts it over from its default state, as a fresh clip would.
  std::string first =
      !defaultState.empty() ? defaultState : (states.empty() ? std::string() : states[0].name);
  if (!first.empty()) Play(first);
}

void Animator::Update() {
  // The list is public and may have shrunk since Play, so the index is checked against its present
  // size.
  if (_state < 0 || _state >= static_cast<int>(states.size())) return;
  const int current = _state;
  const auto& s = states[static_cast<std::size_t>(current)];
  const float before = _elapsed;
  // A negative speed counts as 0: the state stands still and does not run backwards.
  const float after = before + Time::deltaTime() * std::max(0.0f, speed);
  _elapsed = after;

  // Events between the previous and this frame's time; a loop fires them again each lap.
  std::vector<std::string> fire;
  if (s.loop && s.length > 0.0f) {
    for (const auto& e : s.events) {
      const float t = std::clamp(e.time, 0.0f, s.length);
      // Starts from the lap that holds the previous time. With length 1, an event at 0.25, before
      // 0.9 and after 1.3, lap 0 gives 0.25, already past, and lap 1 gives 1.25, which fires.
      float lapStart = std::floor(before / s.length) * s.length;
      for (float lap = lapStart; lap <= after; lap += s.length) {
        const float at = lap + t;
        if ((at > before || (before == 0.0f && at == 0.0f)) && at <= after) fire.push_back(e.name);
      }
    }
  } else {
    for (const auto& e : s.events) {
      // An event set later than the end is pulled back to it, so time 3 in a state of length 1
      // fires at 1.
      const float at = std::min(e.time, std::max(0.0f, s.length));
      if ((at > before || (before == 0.0f && at == 0.0f)) && at <= after) fire.push_back(e.name);
    }
  }

  if (s.moves && transform()) {
    float k = s.length > 0.0f ? after / s.length : 1.0f;
    // Keeps only the part within the lap: 2.3 laps gives 0.3.
    if (s.loop) k -= std::floor(k);
    k = std::clamp(k, 0.0f, 1.0f);
    transform()->localPosition = glm::mix(s.fromPosition, s.toPosition, k);
    // Angles are mixed in degrees before the conversion, so going from 0 to 360 makes a full turn;
    // mixing quaternions would give no movement.
    transform()->localRotation = glm::quat(glm::radians(glm::mix(s.fromRotation, s.toRotation, k)));
  }

  const bool ended = !s.loop && after >= s.length;
  // Copied, like the event names, because a receiver may change the state list while events go
  // out.
  const std::string next = ended ? s.next : std::string();

  // Pose and time are already stored here, so a receiver that calls Play has the last word. If it
  // switches to another state, the remaining events and the follow-up state are dropped.
  for (const auto& n : fire) {
    // The call stands on the left of the or, so later receivers still hear an event that an
    // earlier one knew.
    bool known = false;
    if (gameObject())
      for (auto& c : gameObject()->Components())
        if (auto* rec = dynamic_cast<AnimationEventReceiver*>(c.get());
            rec && c->enabled() && !c->IsDestroyPending())
          known = rec->OnAnimationEvent(n) || known;
    if (!known) Log::Warning("Animator '" + name() + "': nobody handles event '" + n + "'");
    // A receiver may have switched the state.
    if (_state != current) return;
  }
  if (!next.empty()) Play(next);
}

}  // namespace engine
