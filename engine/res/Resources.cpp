/*
 * Maps extensionless resource paths to files by trying the roots in order, and turns JSON ones
 * into object trees. Locate is the single-item lookup beneath LoadText and LoadTemplate, and
 * Instantiate builds on LoadTemplate. The root list and the parsed templates live in one shared
 * State without a lock, so changing the roots also empties the cache. Failed template loads are
 * logged and come back as null; a failed text load is a silent nullopt.
 */
#include "engine/res/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/res/ContentBuilder.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct State {
  std::vector<std::string> roots = Resources::DefaultRoots();
  std::map<std::string, std::shared_ptr<const nlohmann::json>> templates;
};

// A function-local static is made on first call, so other static initialisers can use resources
// without depending on file order.
State& S() {
  static State s;
  return s;
}

// The match is case-sensitive, so "Hit.WAV" gets Any, which here means an unknown type.
ResourceKind KindOf(const fs::path& file) {
  const auto ext = file.extension().string();
  if (ext == ".json") return ResourceKind::Template;
  if (ext == ".txt") return ResourceKind::Text;
  if (ext == ".wav") return ResourceKind::Clip;
  if (ext == ".png") return ResourceKind::Picture;
  if (ext == ".mat") return ResourceKind::Material;
  return ResourceKind::Any;
}

// Any has two meanings: as `have` it is an unrecognised file and never matches, as `want` it
// accepts each recognised kind. The order of the first two tests keeps stray files out of a
// wildcard request. Text also takes templates because a JSON file can be read as raw text.
bool Matches(ResourceKind want, ResourceKind have) {
  if (have == ResourceKind::Any) return false;  // stray files are not resources
  if (want == ResourceKind::Any) return true;
  if (want == ResourceKind::Text)
    return have == ResourceKind::Text || have == ResourceKind::Template;
  return want == have;
}

// Resource paths come from content and code, but never walk out of a root.
bool SafePath(const std::string& path) {
  // Joining a path that starts with '/' onto a root would discard the root. The ".." test below is
  // a plain substring search, so a name like "a..b" is refused as well.
  if (path.empty() || path.front() == '/') return false;
  return path.find("..") == std::string::npos && path.find('\0') == std::string::npos;
}

}  // namespace

std::vector<std::string> Resources::DefaultRoots() {
  return {std::string(NF_CONTENT_DIR) + "/Resources", NF_GENERATED_DIR};
}

void Resources::SetRoots(std::vector<std::string> roots) {
  S().roots = std::move(roots);
  // Cache keys are resource paths without their root, so old entries would otherwise keep
  // answering for the new roots.
  ClearCache();
}

const std::vector<std::string>& Resources::Roots() { return S().roots; }

// Root order wins over extension order, and a file of the wrong kind does not end the search. With
// Hit.txt and Hit.wav in one root, asking for Any finds the text, while asking for Clip passes
// over it and finds the sound.
std::optional<ResourceItem> Resources::Locate(const std::string& path, ResourceKind kind) {
  if (!SafePath(path)) return std::nullopt;
  static const char* kExts[] = {".json", ".txt", ".wav", ".png", ".mat"};
  for (auto& root : S().roots) {
    for (const char* ext : kExts) {
      fs::path f = fs::path(root) / (path + ext);
      std::error_code ec;
      if (!fs::is_regular_file(f, ec)) continue;
      ResourceKind k = KindOf(f);
      if (!Matches(kind, k)) continue;
      return ResourceItem{f.stem().string(), path, f.string(), k};
    }
  }
  return std::nullopt;
}

// Unlike Locate, this keeps same-named items from different roots, so a name can appear more than
// once. A folder absent from a root is skipped, and an empty folder name lists the top of the
// roots.
std::vector<ResourceItem> Resources::LoadAll(const std::string& folderIn, ResourceKind kind) {
  std::string folder = folderIn;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  std::vector<ResourceItem> out;
  if (!folder.empty() && !SafePath(folder)) return out;
  for (auto& root : S().roots) {
    fs::path dir = fs::path(root) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto& e : fs::directory_iterator(dir, ec)) {
      if (!e.is_regular_file()) continue;
      ResourceKind k = KindOf(e.path());
      if (!Matches(kind, k)) continue;
      std::string name = e.path().stem().string();
      // With an empty folder the bare name is used, since "/name" would be rejected by SafePath
      // when passed back to Locate.
      out.push_back({name, folder.empty() ? name : std::string(folder).append("/").append(name),
                     e.path().string(), k});
    }
  }
  // Stable: an item found in an earlier root stays ahead of a same-named later one.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return out;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto item = Locate(path, ResourceKind::Text);
  if (!item) return std::nullopt;
  std::ifstream in(item->file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::shared_ptr<const nlohmann::json> Resources::LoadTemplate(const std::string& path) {
  auto& cache = S().templates;
  // Only successful parses are stored, so a missing or malformed template is looked up and logged
  // again on each request.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto item = Locate(path, ResourceKind::Template);
  if (!item) {
    Log::Error("resource not found: " + path);
    return nullptr;
  }
  std::ifstream in(item->file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  auto doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("resource is not a valid template: " + item->file);
    return nullptr;
  }
  auto shared = std::make_shared<const nlohmann::json>(std::move(doc));
  cache[path] = shared;
  return shared;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent,
                                   bool worldPositionStays) {
  // Field readers hold references into this document until Resolve is done, so the pointer has to
  // outlive the builder.
  auto tpl = LoadTemplate(path);
  if (!tpl) return nullptr;
  ContentErrors errors;
  ContentBuilder builder(errors, path);
  auto obj = builder.Build(*tpl);
  if (obj) builder.Resolve(nullptr);
  // Content errors are logged but do not stop the instance from being returned.
  for (auto& e : errors.list) Log::Error("content: " + e);
  if (!obj) return nullptr;
  GameObject* raw = obj.get();
  if (parent) {
    raw->transform()->SetParent(parent, worldPositionStays);
  } else {
    // A parentless instance joins the world before it is woken. With a parent, nothing here wakes
    // it explicitly; it is only attached. Either way the caller gets a raw pointer that owns
    // nothing.
    World::Instance().AddRoot(obj);
    World::Instance().WakeTree(*raw);
  }
  return raw;
}

// Documents already handed out stay alive through their shared pointers; the next LoadTemplate
// parses the file anew.
void Resources::ClearCache() { S().templates.clear(); }

}  // namespace engine
