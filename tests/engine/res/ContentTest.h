#pragma once
// Content tests write their scenes and templates into a temp folder that stands in for the
// content folder, and use the small components below.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/res/ComponentRegistry.h"
#include "engine/res/FieldReader.h"
#include "engine/res/Resources.h"
#include "engine/res/SceneFiles.h"
#include "tests/engine/core/EngineTest.h"
#include "tests/support/TempDir.h"

namespace engine::enginetest {

enum class Gait { Idle, Run };

// Reads one field of each kind; "count" is required.
class FieldsProbe : public Component {
  NF_COMPONENT(FieldsProbe)
 public:
  int count = -1;
  float speed = 0.0f;
  std::string label;
  bool armed = false;
  glm::vec3 offset{0.0f};
  glm::vec4 tint{0.0f};
  std::vector<int> steps;
  Gait gait = Gait::Idle;
  void Read(FieldReader& r) override {
    r.Require("count", count);
    NF_FIELDS(r, speed, label, armed, offset, tint, steps);
    r.GetEnum<Gait>("gait", gait, [](std::string_view s) -> std::optional<Gait> {
      if (s == "Idle") return Gait::Idle;
      if (s == "Run") return Gait::Run;
      return std::nullopt;
    });
  }
};

// Optional references of each kind.
class LinkProbe : public Component {
  NF_COMPONENT(LinkProbe)
 public:
  Ref<GameObject> target;
  Ref<FieldsProbe> fields;
  std::vector<Ref<GameObject>> list;
  void Read(FieldReader& r) override { NF_FIELDS(r, target, fields, list); }
};

class RequiredRefProbe : public Component {
  NF_COMPONENT(RequiredRefProbe)
 public:
  Ref<GameObject> must;
  // The last argument makes the reference required, so leaving it out is reported as a missing
  // reference.
  void Read(FieldReader& r) override { r.Ref("must", must, true); }
};

// Looks up a child named "Muzzle" somewhere below its object.
class MuzzleProbe : public Component {
  NF_COMPONENT(MuzzleProbe)
};

class ContentTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ComponentRegistry::Register<CallProbe>();
    ComponentRegistry::Register<FieldsProbe>();
    ComponentRegistry::Register<LinkProbe>();
    ComponentRegistry::Register<RequiredRefProbe>();
    ComponentRegistry::Register<MuzzleProbe>({"Muzzle"});

    dir = testsupport::CurrentTestDir() / "content";
    std::filesystem::create_directories(dir / "Resources");
    std::filesystem::create_directories(dir / "Scenes");
    Resources::SetRoots({(dir / "Resources").string()});
    SetScenesFolder((dir / "Scenes").string());
  }
  void Write(const std::filesystem::path& rel, const std::string& text) {
    const auto file = dir / rel;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // A template at a resource path ("Units/Tank").
  void WriteTemplate(const std::string& path, const std::string& json) {
    Write("Resources/" + path + ".json", json);
  }
  void WriteScene(const std::string& name, const std::string& json) {
    Write("Scenes/" + name + ".json", json);
  }

  std::filesystem::path dir;
};

}  // namespace engine::enginetest
