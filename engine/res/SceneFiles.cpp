/*
 * Turns scene names into files in one configurable folder and builds scenes from them. Both the
 * builder and the listing go through Folder(), so SetScenesFolder affects later calls of either. A
 * file that is missing or fails to parse is logged and leaves the target scene untouched.
 */
#include "engine/res/SceneFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/res/ContentBuilder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& Folder() {
  static std::string f = DefaultScenesFolder();
  return f;
}
}  // namespace

void SetScenesFolder(std::string folder) { Folder() = std::move(folder); }

std::string DefaultScenesFolder() { return std::string(NF_CONTENT_DIR) + "/Scenes"; }

std::string SceneFile(const std::string& name) { return Folder() + "/" + name + ".json"; }

bool BuildSceneFromFile(const std::string& name, Scene& into) {
  std::ifstream in(SceneFile(name), std::ios::binary);
  if (!in) {
    Log::Error("scene file missing: " + SceneFile(name));
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("scene file is not valid JSON: " + SceneFile(name));
    return false;
  }
  ContentErrors errors;
  ContentBuilder builder(errors, "scene " + name);
  // The result is BuildScene's own verdict; collected content errors are logged whatever it says.
  bool ok = builder.BuildScene(doc, into);
  for (auto& e : errors.list) Log::Error("content: " + e);
  return ok;
}

std::vector<std::string> ListSceneFiles() {
  std::vector<std::string> out;
  std::error_code ec;
  // With an error code passed in, a missing folder gives an empty list instead of throwing.
  // Directory order is unspecified, hence the sort.
  for (auto& e : fs::directory_iterator(Folder(), ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
