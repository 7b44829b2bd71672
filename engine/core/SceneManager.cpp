/*
 * Queues scene loads by name and carries them out in ProcessPending, which SetBuildList installs
 * as the world's end-of-frame hook. LoadScene leaves a single pending name and LoadSceneAsync adds
 * an entry to a list; both refuse names outside the build list, so that list must be set first.
 * Build turns a name into a scene through the builder, and the world then swaps it in. LoadNow
 * skips the queue and swaps at once.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The scene stays null until the first ProcessPending that reaches this entry; op is shared with
// the caller, who reads progress from it and may hold activation back.
struct AsyncLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> op;
  std::unique_ptr<Scene> scene;
  double startReal = 0;
};

struct SceneState {
  std::vector<std::string> buildList;
  SceneManager::Builder builder;
  std::string pending;
  std::vector<AsyncLoad> async;
  float asyncSeconds = 0.5f;
};

SceneState& Scenes() {
  static SceneState s;
  return s;
}

// A failed build is only logged: the scene is still returned, with whatever the builder put in it,
// and gets swapped in.
std::unique_ptr<Scene> Build(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  if (Scenes().builder && !Scenes().builder(name, *scene))
    Log::Error("scene '" + name + "' failed to build");
  return scene;
}

// A name outside the build list is refused, as an engine's loader does.
bool CheckInBuild(const std::string& name) {
  if (SceneManager::InBuildList(name)) return true;
  Log::Error("Scene '" + name +
             "' couldn't be loaded because it has not been added to the build list");
  return false;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<std::string> names) {
  Scenes().buildList = std::move(names);
  World::Instance().SetEndOfFrameHook([] { SceneManager::ProcessPending(); });
}

const std::vector<std::string>& SceneManager::BuildList() { return Scenes().buildList; }

bool SceneManager::InBuildList(const std::string& name) {
  auto& l = Scenes().buildList;
  return std::find(l.begin(), l.end(), name) != l.end();
}

void SceneManager::SetBuilder(Builder builder) { Scenes().builder = std::move(builder); }

const std::string& SceneManager::ActiveSceneName() {
  return World::Instance().ActiveScene().name();
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!CheckInBuild(name)) return false;
  // One slot only, so the last of several calls in a frame wins.
  Scenes().pending = name;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!CheckInBuild(name)) return nullptr;
  AsyncLoad load;
  load.name = name;
  load.op = std::make_shared<AsyncOperation>();
  load.startReal = Time::unscaledTime();
  Scenes().async.push_back(std::move(load));
  return Scenes().async.back().op;
}

void SceneManager::SetAsyncLoadSeconds(float seconds) { Scenes().asyncSeconds = seconds; }

bool SceneManager::LoadNow(const std::string& name) {
  if (!CheckInBuild(name)) return false;
  World::Instance().SwapActiveScene(Build(name));
  return true;
}

void SceneManager::ProcessPending() {
  auto& s = Scenes();
  if (!s.pending.empty()) {
    // The slot is emptied before building, so a LoadScene made by the builder is kept for the next
    // call instead of being wiped.
    std::string name = std::move(s.pending);
    s.pending.clear();
    // The dropped loads never finish: their callers' operations keep isDone false.
    s.async.clear();  // a single load replaces whatever was loading
    World::Instance().SwapActiveScene(Build(name));
    return;
  }
  for (std::size_t i = 0; i < s.async.size(); ++i) {
    auto& load = s.async[i];
    // The whole scene is built in one go here; the elapsed time below only paces the reported
    // progress.
    if (!load.scene) load.scene = Build(load.name);
    const double elapsed = Time::unscaledTime() - load.startReal;
    // Zero or negative seconds count as fully read, which also avoids dividing by zero. With 0.5
    // seconds set and 0.25 elapsed, read is 0.5 and progress 0.45.
    const float read = s.asyncSeconds <= 0 ? 1.0f : static_cast<float>(elapsed / s.asyncSeconds);
    load.op->progress = std::min(0.9f, 0.9f * std::clamp(read, 0.0f, 1.0f));
    if (read < 1.0f || !load.op->allowSceneActivation) continue;
    // Both are taken out first because load refers into the vector and is invalid after the erase.
    auto op = load.op;
    auto scene = std::move(load.scene);
    s.async.erase(s.async.begin() + static_cast<long>(i));
    World::Instance().SwapActiveScene(std::move(scene));
    op->progress = 1.0f;
    op->isDone = true;
    // At most one scene is activated per call; other finished loads wait for a later one.
    return;
  }
}

// The build list, the builder and the end-of-frame hook are left as they are.
void SceneManager::Reset() {
  auto& s = Scenes();
  s.pending.clear();
  s.async.clear();
  s.asyncSeconds = 0.5f;
}

}  // namespace engine
