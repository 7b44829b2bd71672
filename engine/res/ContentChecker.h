#pragma once
// Builds every scene and template without running them and reports unknown
// types and keys, missing fields, broken references and missing child names.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<std::string> CheckAllContent();
std::vector<std::string> CheckScene(const std::string& name);
std::vector<std::string> CheckTemplate(const std::string& path);
// The same checks on a file's text already read; `name` and `path` only label the report.
std::vector<std::string> CheckSceneText(const std::string& name, std::string_view text);
std::vector<std::string> CheckTemplateText(const std::string& path, std::string_view text);

}  // namespace engine
