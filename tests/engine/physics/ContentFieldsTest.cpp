/*
 * Loads physics components from JSON entries through the component registry and checks the
 * resulting fields. The fixture's Load template looks up the type by name, makes the component and
 * lets it read the entry, while a log observer gathers warnings. Out-of-range values end up as
 * warnings and wrong types as loader errors, and the tests count the two apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/FieldReader.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::physicstest {
namespace {

class ContentFieldsTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The observer captures this fixture, so it must be removed before the fixture is destroyed.
    Log::SetObserver([this](Log::Level level, std::string_view text) {
      if (level == Log::Level::Warning) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    Log::SetObserver({});
    PhysicsTest::TearDown();
  }
  // Makes the component the way the content loader does: by name, then Read.
  template <class T>
  std::shared_ptr<T> Load(nlohmann::json entry) {
    entry["type"] = T::kTypeName;
    const auto* reg = ComponentRegistry::Find(T::kTypeName);
    // ASSERT_NE would not compile here, as it returns void from a function that returns a value;
    // hence the EXPECT and the explicit return.
    EXPECT_NE(reg, nullptr);
    if (!reg) return nullptr;
    auto c = std::dynamic_pointer_cast<T>(reg->make());
    FieldReader reader(entry, "test", errors);
    c->Read(reader);
    // Overwritten by each Load, so a check covers the latest component alone; warnings and errors
    // add up over the whole test.
    unread = reader.UnreadFields();
    return c;
  }
  std::vector<std::string> warnings;
  std::vector<std::string> unread;
  ContentErrors errors;
};

TEST_F(ContentFieldsTest, ReadsEveryField) {
  RegisterPhysicsComponents();
  auto box = Load<BoxCollider>(
      {{"center", {0, 1, 0}}, {"size", {2, 3, 4}}, {"isTrigger", true}, {"enabled", false}});
  EXPECT_EQ(box->center, glm::vec3(0, 1, 0));
  EXPECT_EQ(box->size, glm::vec3(2, 3, 4));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FALSE(box->enabled());
  EXPECT_TRUE(unread.empty());

  auto capsule = Load<CapsuleCollider>({{"radius", 0.3}, {"height", 1.8}, {"direction", 2}});
  EXPECT_FLOAT_EQ(capsule->radius, 0.3f);
  EXPECT_EQ(capsule->direction, 2);

  auto rb = Load<Rigidbody>({{"mass", 5},
                             {"drag", 0.5},
                             {"useGravity", false},
                             {"isKinematic", true},
                             {"constraints", {"FreezeRotation", "FreezePositionY"}}});
  EXPECT_FLOAT_EQ(rb->mass, 5.0f);
  EXPECT_FALSE(rb->useGravity);
  EXPECT_TRUE(rb->isKinematic);
  // Names in the list are combined with OR into one mask.
  EXPECT_EQ(rb->constraints, kFreezeRotation | kFreezePositionY);
  // A plain number is taken as the mask itself.
  EXPECT_EQ(Load<Rigidbody>({{"constraints", 126}})->constraints, kFreezeAll);

  auto cc = Load<CharacterController>(
      {{"radius", 0.4}, {"height", 1.7}, {"slopeLimit", 50}, {"stepOffset", 0.35}});
  EXPECT_FLOAT_EQ(cc->slopeLimit, 50.0f);
  EXPECT_FLOAT_EQ(cc->stepOffset, 0.35f);
  EXPECT_TRUE(unread.empty());
  EXPECT_TRUE(errors.list.empty());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(ContentFieldsTest, BadValuesAreWarnedAboutAndReplaced) {
  RegisterPhysicsComponents();
  // A negative size keeps its magnitude, so -1 becomes 1.
  EXPECT_EQ(Load<BoxCollider>({{"size", {2, -1, 3}}})->size, glm::vec3(2, 1, 3));
  EXPECT_FLOAT_EQ(Load<SphereCollider>({{"radius", -2}})->radius, 0.5f);
  EXPECT_EQ(Load<CapsuleCollider>({{"direction", 7}})->direction, 1);
  EXPECT_FLOAT_EQ(Load<Rigidbody>({{"mass", 0}})->mass, 1.0f);
  // The unknown name is dropped and the valid one beside it still counts.
  EXPECT_EQ(Load<Rigidbody>({{"constraints", {"FreezeRotation", "Sideways"}}})->constraints,
            kFreezeRotation);
  // Bit 12 is 4096, outside the 126 that make up kFreezeAll, so nothing remains.
  EXPECT_EQ(Load<Rigidbody>({{"constraints", 1 << 12}})->constraints, 0);
  EXPECT_FALSE(Load<CharacterController>({{"isTrigger", true}})->isTrigger);
  EXPECT_FLOAT_EQ(Load<CharacterController>({{"stepOffset", 9}})->stepOffset, 2.0f);
  // Eight bad values so far give eight warnings; counted before the wrong-type load below, which
  // belongs to the error list.
  EXPECT_EQ(warnings.size(), 8u);
  // A wrong type is the loader's error, and the default stays.
  EXPECT_FLOAT_EQ(Load<SphereCollider>({{"radius", "big"}})->radius, 0.5f);
  EXPECT_EQ(errors.list.size(), 1u);
}

}  // namespace
}  // namespace engine::physicstest
