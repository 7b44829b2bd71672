#pragma once
// Shared by the engine tests: an empty world, clocks, scenes and input around each test, a
// component that writes down every callback it gets, and the error lines logged meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/res/ComponentRegistry.h"

namespace engine::enginetest {

// A frame length that adds up exactly in binary, so times compare exactly.
constexpr float kStep = 0.125f;

// Callbacks as "<object>.<callback>", in the order they ran.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Hooks capture test locals; they stay off while the fixture tears the world down.
inline bool& HooksLive() {
  static bool live = false;
  return live;
}

class CallProbe : public Component {
  NF_COMPONENT(CallProbe)
 public:
  // Runs after a callback is written down; gets the callback's name.
  std::function<void(std::string_view)> hook;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(std::string_view what) {
    Calls().push_back(name() + "." + std::string(what));
    if (hook && HooksLive()) hook(what);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    HooksLive() = true;
    _logWasEnabled = Log::Enabled();
    Log::SetEnabled(true);
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    HooksLive() = false;
    Log::SetObserver({});
    Log::SetEnabled(_logWasEnabled);
    ResetEngine();
    Calls().clear();
  }

  static void ResetEngine() {
    World::Instance().Reset();
    Time::Reset();
    SceneManager::Reset();
    Input::Reset();
  }

  static void Tick(int frames = 1, float step = kStep) {
    for (int i = 0; i < frames; ++i) World::Instance().Tick(step);
  }

  // The callbacks since the last call.
  static std::vector<std::string> TakeCalls() {
    auto out = std::move(Calls());
    Calls().clear();
    return out;
  }

  // A root object with a probe; the probe wakes at once.
  static CallProbe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<CallProbe>();
  }

  bool LoggedError(std::string_view part) const {
    for (auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> errors;

 private:
  bool _logWasEnabled = true;
};

}  // namespace engine::enginetest
