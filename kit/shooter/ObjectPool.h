#pragma once
// Reusable objects by slot (shells, impacts, blood): spawn takes an inactive one or makes one
// from the slot's template; recycle hides it and puts it back.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/res/ComponentRegistry.h"

namespace kit {

class ObjectPool : public engine::Component {
  NF_COMPONENT(ObjectPool)
 public:
  struct PoolSlot {
    std::string prefab;  // resource path of the template
    int preload = 0;
    std::vector<engine::Ref<engine::GameObject>> free;
  };
  std::vector<PoolSlot> slots;  // index = slot number

  static ObjectPool* Instance();
  // Activated at the pose, parented under the pool's holder; null for an unknown slot.
  engine::GameObject* Spawn(int slot, const glm::vec3& pos, const glm::quat& rot);
  void RecycleObj(int slot, engine::GameObject* obj);
  engine::Transform* holder() const;
  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace kit
