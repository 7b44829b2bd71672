#pragma once
// Scenes are JSON files under the content folder's Scenes/.
#include <string>
#include <vector>

namespace engine {

class Scene;

std::string SceneFile(const std::string& name);
// Builds a scene from its file; errors are logged. Used as the scene
// manager's builder.
bool BuildSceneFromFile(const std::string& name, Scene& into);
// Every scene file name (without extension), sorted.
std::vector<std::string> ListSceneFiles();
void SetScenesFolder(std::string folder);
// The folder at start-up: the content folder's Scenes/.
std::string DefaultScenesFolder();

}  // namespace engine
