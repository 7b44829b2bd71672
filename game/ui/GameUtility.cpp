/*
 * Delayed calls run as coroutines on the utility object that woke last, which g_ist tracks; the
 * tip, clock and sprite helpers are static and need no instance. A tip is instantiated under the
 * parent TipParent finds, reset to a neutral transform and then handed its text.
 */
#include "game/ui/GameUtility.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureRegistry.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/frame/GameManager.h"
#include "game/ui/GameUIRoot.h"
#include "game/ui/ResourceManager.h"
#include "game/ui/Tips.h"
#include "game/ui/UIMainController.h"

namespace game {
namespace {

engine::Ref<GameUtility> g_ist;
constexpr float kTipSeconds = 2.0f;

// Tries the controller's help layer, then an object named "UIRootHelp", then the active canvas
// with the highest sortingOrder; null when none exists. On equal orders the canvas visited first
// stays.
engine::Transform* TipParent() {
  if (auto* controller = UIMainController::Instance())
    if (auto* help = controller->uiRootHelp.get()) return help->transform();
  if (auto* help = engine::GameObject::Find("UIRootHelp")) return help->transform();
  engine::Canvas* top = nullptr;
  engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
    if (!g.activeInHierarchy() || g.IsDestroyPending()) return;
    if (auto* c = g.GetComponent<engine::Canvas>();
        c && (!top || c->sortingOrder > top->sortingOrder))
      top = c;
  });
  return top ? top->transform() : nullptr;
}

}  // namespace

bool GameUtility::LevelAlive() { return GameManager::Instance() != nullptr; }

GameUtility* GameUtility::GetInstance() { return g_ist.get(); }

void GameUtility::Awake() { g_ist = engine::Ref<GameUtility>(this); }

void GameUtility::OnDestroy() {
  // Clears the pointer only if it still names this object, so a utility that woke later stays
  // registered when an older one is destroyed.
  if (g_ist.get() == this) g_ist.reset();
}

engine::RoutineId GameUtility::DelayTime(float seconds, std::function<void()> callback,
                                         bool isInLevel) {
  // NaN, infinite and negative delays become 0, so the callback does not wait on a meaningless
  // time.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  return StartCoroutine(DelayRoutine(seconds, std::move(callback), isInLevel));
}

// The parameters are taken by value because the coroutine outlives the DelayTime call; references
// would dangle after the wait.
engine::Routine GameUtility::DelayRoutine(float seconds, std::function<void()> callback,
                                          bool isInLevel) {
  co_await engine::WaitForSecondsRealtime{seconds};
  if (!callback) co_return;
  // The level may have ended while we waited; its objects are gone then.
  if (isInLevel && !LevelAlive()) co_return;
  callback();
}

Tips* GameUtility::CreateDoMoveTips(const std::string& text) {
  const std::string path = ResourceManager::GetInstance().GetTips();
  if (path.empty()) return nullptr;
  engine::Transform* parent = TipParent();
  engine::GameObject* obj = engine::Resources::Instantiate(path, parent, false);
  if (!obj) return nullptr;
  if (parent) {
    auto* t = obj->transform();
    t->localScale = glm::vec3(1.0f);
    t->localPosition = glm::vec3(0.0f);
    t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  auto* tips = obj->GetComponent<Tips>();
  if (!tips) {
    engine::Log::Error("tip template " + path + " has no Tips component");
    // Without the component nothing could drive the new object, so it is destroyed instead of
    // being left on screen.
    engine::Destroy(obj);
    return nullptr;
  }
  tips->Show(text, kTipSeconds);
  return tips;
}

std::string GameUtility::SecondToMinute(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) return SecondToMinute(0);
  // INT_MAX as a float rounds up to 2147483648, so >= catches every value whose cast to int would
  // be undefined.
  if (seconds >= static_cast<float>(INT_MAX)) return SecondToMinute(INT_MAX);
  return SecondToMinute(static_cast<int>(seconds));
}

std::string GameUtility::SecondToMinute(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  // 125 gives "02:05". Minutes are not split into hours, and even INT_MAX, "35791394:07", fits the
  // buffer.
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

TextureSprite GameUtility::TextureToSprite(engine::TextureId texture) {
  TextureSprite sprite;
  sprite.texture = texture;
  const auto* data = engine::TextureRegistry::Global().Get(texture);
  if (!data) {
    engine::Log::Warning("TextureToSprite: unknown texture " + std::to_string(texture));
    // The unknown id is replaced by the white texture, while rect keeps its zero size.
    sprite.texture = engine::kWhiteTexture;
    return sprite;
  }
  sprite.rect = {0.0f, 0.0f, static_cast<float>(data->width), static_cast<float>(data->height)};
  return sprite;
}

}  // namespace game
