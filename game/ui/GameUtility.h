#pragma once
// Helpers the windows and missions share: delayed calls, the deep child search, the floating
// tip and the clock text. Delayed calls run on the scene's utility object, so one must exist
// in every scene that uses them.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/ContentBuilder.h"

namespace game {

class Tips;

// A picture cut from a texture: rect is x, y, width, height in pixels; pivot is 0..1.
struct TextureSprite {
  engine::TextureId texture = engine::kWhiteTexture;
  glm::vec4 rect{0.0f};
  glm::vec2 pivot{0.0f};
};

class GameUtility : public engine::Component {
  NF_COMPONENT(GameUtility)
 public:
  // The scene's utility; null before one is created and after it is destroyed.
  static GameUtility* GetInstance();
  // A level is running: its game manager exists.
  static bool LevelAlive();

  void Awake() override;
  void OnDestroy() override;

  // Calls `callback` once after `seconds` of real time (a zero time scale does not hold it
  // back). With `isInLevel`, the call is dropped when no level is running at that moment.
  // The id can be handed to StopCoroutine.
  engine::RoutineId DelayTime(float seconds, std::function<void()> callback,
                              bool isInLevel = false);

  // First descendant named `name`, depth-first, a direct child before its cousins.
  static engine::GameObject* FindDeepChild(engine::GameObject* obj, std::string_view name) {
    return engine::FindDeepChild(obj, name);
  }
  template <class T>
  static T* FindDeepChild(engine::GameObject* obj, std::string_view name) {
    auto* child = engine::FindDeepChild(obj, name);
    return child ? child->GetComponent<T>() : nullptr;
  }

  // Shows `text` as a floating tip for 2 seconds on the help layer (else the top-most
  // canvas). Null when the tip template is missing or broken.
  static Tips* CreateDoMoveTips(const std::string& text);

  // Whole seconds as minutes:seconds, each at least two digits ("01:05", "60:00").
  // Fractions are cut off; negative or non-finite values read as 0.
  static std::string SecondToMinute(float seconds);
  static std::string SecondToMinute(int seconds);

  // A picture covering the whole texture, pivot at its lower-left corner.
  static TextureSprite TextureToSprite(engine::TextureId texture);

 private:
  static engine::Routine DelayRoutine(float seconds, std::function<void()> callback,
                                      bool isInLevel);
};

}  // namespace game
