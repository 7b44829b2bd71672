#pragma once
// Game resources by path, as "UIInterface/ShopPlane" or "Music/": templates
// (object trees), texts, clips and pictures, looked up in the resource roots
// (the content folder and the build's generated folder).
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
struct ContentErrors;

enum class ResourceKind { Template, Text, Clip, Picture, Material, Any };

struct ResourceItem {
  std::string name;  // file name without its extension
  std::string path;  // resource path, "Music/Sound_Button"
  std::string file;  // absolute file
  ResourceKind kind;
};

class Resources {
 public:
  static void SetRoots(std::vector<std::string> roots);
  static const std::vector<std::string>& Roots();
  // The roots at start-up: the content folder's Resources/, then the generated files.
  static std::vector<std::string> DefaultRoots();

  static std::optional<ResourceItem> Locate(const std::string& path,
                                            ResourceKind kind = ResourceKind::Any);
  // Every item directly in a folder ("Music/"), sorted by name.
  static std::vector<ResourceItem> LoadAll(const std::string& folder,
                                           ResourceKind kind = ResourceKind::Any);

  // The parsed template at a path (cached: the same object each time); null
  // and an error line when it is missing or malformed.
  static std::shared_ptr<const nlohmann::json> LoadTemplate(const std::string& path);
  static std::optional<std::string> LoadText(const std::string& path);

  // Makes an instance of a template; null when the template is missing.
  // worldPositionStays=false keeps the template's local layout under parent.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr,
                                 bool worldPositionStays = false);

  static void ClearCache();
};

}  // namespace engine
