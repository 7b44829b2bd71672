#pragma once
// Builds every scene and template without running them and reports unknown
// types and keys, missing fields, broken references and missing child names.
#include <string>
#include <vector>

namespace engine {

std::vector<std::string> CheckAllContent();
std::vector<std::string> CheckScene(const std::string& name);
std::vector<std::string> CheckTemplate(const std::string& path);

}  // namespace engine
