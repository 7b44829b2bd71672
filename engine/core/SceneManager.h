#pragma once
// Scene loading over the build list. Single loads happen at the end of the
// frame that asked for them; asynchronous loads read the scene over a few
// frames and stop at 0.9 progress while activation is held back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  // Builds the named scene's objects (detached, not yet woken) into `into`.
  using Builder = std::function<bool(const std::string& name, Scene& into)>;

  static void SetBuildList(std::vector<std::string> names);
  static const std::vector<std::string>& BuildList();
  static bool InBuildList(const std::string& name);
  static void SetBuilder(Builder builder);

  static const std::string& ActiveSceneName();
  // Replaces the current scene at the end of this frame. A name not in the
  // build list is refused with an error line, as an engine would.
  static bool LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Real seconds an asynchronous load takes to reach 0.9 (tests set it).
  static void SetAsyncLoadSeconds(float seconds);

  // Called by the world at the end of each frame.
  static void ProcessPending();
  static void Reset();
  // Loads at once (start-up and tests).
  static bool LoadNow(const std::string& name);
};

}  // namespace engine
