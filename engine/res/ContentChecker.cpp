#include "engine/res/ContentChecker.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"

namespace fs = std::filesystem;

namespace engine {

std::vector<std::string> CheckScene(const std::string& name) {
  ContentErrors errors;
  std::ifstream in(SceneFile(name), std::ios::binary);
  if (!in) return {"scene " + name + ": file missing"};
  std::ostringstream ss;
  ss << in.rdbuf();
  auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded()) return {"scene " + name + ": not valid JSON"};
  // A scratch scene: built, resolved, then dropped without waking anything.
  Scene scratch(name);
  ContentBuilder builder(errors, "scene " + name);
  builder.BuildScene(doc, scratch);
  return errors.list;
}

std::vector<std::string> CheckTemplate(const std::string& path) {
  ContentErrors errors;
  auto tpl = Resources::LoadTemplate(path);
  if (!tpl) return {"template " + path + ": missing or not valid JSON"};
  // Text resources are JSON too; only object entries are templates.
  if (!tpl->contains("name")) return {};
  ContentBuilder builder(errors, path);
  auto obj = builder.Build(*tpl);
  builder.Resolve(nullptr);
  return errors.list;
}

std::vector<std::string> CheckAllContent() {
  std::vector<std::string> all;
  for (auto& s : ListSceneFiles())
    for (auto& e : CheckScene(s)) all.push_back(e);
  const fs::path root = fs::path(NF_CONTENT_DIR) / "Resources";
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(root, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    auto rel = fs::relative(e.path(), root).replace_extension("").generic_string();
    for (auto& err : CheckTemplate(rel)) all.push_back(err);
  }
  return all;
}

}  // namespace engine
