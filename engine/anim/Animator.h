#pragma once
// Named states of fixed length played on an object: each may move the object (local position
// and rotation from one key to the next) and fire named events at set times to the object's
// AnimationEventReceiver components. Triggers and bools switch states by name.
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // Returns true when it knew the event.
  virtual bool OnAnimationEvent(std::string_view name) = 0;
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // 0 at the start, 1 after one play-through, growing past it
  float length = 0.0f;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
  NF_COMPONENT(Animator)
 public:
  struct Event {
    float time = 0.0f;
    std::string name;
  };
  struct State {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    bool moves = false;
    glm::vec3 fromPosition{0.0f}, toPosition{0.0f};
    glm::vec3 fromRotation{0.0f}, toRotation{0.0f};  // euler degrees
    std::vector<Event> events;
    std::string next;     // state played once this one ends (not looping)
    std::string trigger;  // SetTrigger(trigger) jumps here
  };
  std::vector<State> states;
  std::string defaultState;
  float speed = 1.0f;

  void Play(std::string_view state);
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  void Read(FieldReader& r) override;
  void OnEnable() override;
  void Update() override;

 private:
  int _state = -1;
  float _elapsed = 0.0f;  // seconds into the current state, scaled by speed
  std::map<std::string, bool, std::less<>> _bools;
};

}  // namespace engine
