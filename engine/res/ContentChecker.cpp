/*
 * Runs content through ContentBuilder purely to gather what it complains about, and returns those
 * complaints as lines of text; an empty list means nothing was reported. The by-name checks fetch
 * the content themselves, while the text variants parse what they are given; both then follow the
 * same build path. CheckAllContent goes through the scene files first, then walks the resource
 * roots and joins the results. A fresh ContentErrors per check keeps one file's problems out of
 * another's list.
 */
#include "engine/res/ContentChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::vector<std::string> CheckTemplateDoc(const std::string& path, const nlohmann::json& tpl) {
  // Text resources are JSON too; only object entries are templates.
  static const char* kCheckedEntryKeys[] = {"name", "components", "children", "template"};
  // A JSON object with none of these keys counts as plain data and yields no errors; a single one,
  // say just "name", is enough to have it built as a template.
  if (std::none_of(std::begin(kCheckedEntryKeys), std::end(kCheckedEntryKeys),
                   [&](const char* k) { return tpl.contains(k); }))
    return {};
  ContentErrors errors;
  ContentBuilder builder(errors, path);
  auto obj = builder.Build(tpl);
  builder.Resolve(nullptr);
  return errors.list;
}

}  // namespace

std::vector<std::string> CheckScene(const std::string& name) {
  std::ifstream in(SceneFile(name), std::ios::binary);
  if (!in) return {"scene " + name + ": file missing"};
  std::ostringstream ss;
  ss << in.rdbuf();
  return CheckSceneText(name, ss.str());
}

std::vector<std::string> CheckSceneText(const std::string& name, std::string_view text) {
  ContentErrors errors;
  // With exceptions turned off, a syntax error gives a discarded value instead of a throw, so bad
  // text becomes one report line.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return {"scene " + name + ": not valid JSON"};
  // A scratch scene: built, resolved, then dropped without waking anything.
  Scene scratch(name);
  ContentBuilder builder(errors, "scene " + name);
  builder.BuildScene(doc, scratch);
  return errors.list;
}

std::vector<std::string> CheckTemplate(const std::string& path) {
  // This goes through the template cache, so a file edited since it was first loaded is checked in
  // its old form until the cache is cleared. CheckTemplateText parses its own text and leaves the
  // cache alone.
  auto tpl = Resources::LoadTemplate(path);
  if (!tpl) return {"template " + path + ": missing or not valid JSON"};
  return CheckTemplateDoc(path, *tpl);
}

std::vector<std::string> CheckTemplateText(const std::string& path, std::string_view text) {
  // As the resource loader reads a template.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    return {"template " + path + ": missing or not valid JSON"};
  return CheckTemplateDoc(path, doc);
}

std::vector<std::string> CheckAllContent() {
  std::vector<std::string> all;
  for (auto& s : ListSceneFiles())
    for (auto& e : CheckScene(s)) all.push_back(e);
  // The same roots the game loads from; a path in two roots is read from the first.
  std::set<std::string> seen;
  for (const auto& rootName : Resources::Roots()) {
    const fs::path root(rootName);
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    // A root that cannot be opened sets ec, so its loop body never runs and the next root follows.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      std::error_code fileEc;
      if (!it->is_regular_file(fileEc) || it->path().extension() != ".json") continue;
      // Turns a file back into a resource path: UI/Shop.json under the root becomes "UI/Shop", the
      // form LoadTemplate expects.
      auto rel = fs::relative(it->path(), root, fileEc).replace_extension("").generic_string();
      // LoadTemplate picks the first root's file for a repeated path, so without the set that
      // file's errors would be listed twice.
      if (fileEc || !seen.insert(rel).second) continue;
      for (auto& err : CheckTemplate(rel)) all.push_back(err);
    }
  }
  return all;
}

}  // namespace engine
