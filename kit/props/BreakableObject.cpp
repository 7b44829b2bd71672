/*
 * Counts damage down and, once the hit points run out, swaps the object for a handful of
 * box-shaped physics pieces. The pieces are sized from the collider's bounds, coloured from the
 * first mesh found, and handed a lifetime through their Debris component before the original is
 * destroyed.
 */
#include "kit/props/BreakableObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/res/FieldReader.h"
#include "engine/scene3d/MeshRenderer.h"
#include "kit/npc/CombatFx.h"
#include "kit/props/Debris.h"
#include "kit/shooter/KitSound.h"

namespace kit {

void BreakableObject::ApplyDamage(float damage) {
  if (_broken) return;
  hitPoints -= damage;
  if (hitPoints <= 0.0f) Break();
}

void BreakableObject::Break() {
  // Set first, so hits that arrive while the object is still around cannot break it a second time.
  _broken = true;
  engine::GameObject* self = gameObject();
  // The pieces take the size and look of what broke.
  glm::vec3 center = transform()->position();
  glm::vec3 size(0.6f);
  if (auto* col = self->GetComponent<engine::Collider>()) {
    const engine::Bounds b = col->bounds();
    center = b.center;
    // The floor keeps a flat object, such as a pane, from yielding pieces without thickness.
    size = glm::max(b.size(), glm::vec3(0.1f));
  }
  const auto* look = self->GetComponentInChildren<engine::MeshRenderer>();
  combatfx::Debris(center, std::max({size.x, size.y, size.z}));
  KitSound::Play(breakSound, center);
  // A negative count becomes zero, and 16 caps the bodies one break can add.
  const int pieces = std::clamp(debrisCount, 0, 16);
  const glm::vec3 pieceSize = size * 0.4f;
  for (int i = 0; i < pieces; ++i) {
    engine::GameObject* piece = engine::GameObject::Create(self->name() + "_piece");
    piece->SetLayer(self->layer());
    const glm::vec3 offset(engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f),
                           engine::Random::Range(-0.5f, 0.5f));
    // Centres stay within a quarter of the size from the middle; with pieces 0.4 of the size, they
    // reach at most 0.45 before rotation, inside the old bounds.
    piece->transform()->SetPosition(center + offset * size * 0.5f);
    piece->transform()->SetRotation(transform()->rotation());
    auto* box = piece->AddComponent<engine::BoxCollider>();
    box->size = pieceSize;
    if (look) {
      auto* mr = piece->AddComponent<engine::MeshRenderer>();
      mr->mesh = "box";
      mr->color = look->color;
      mr->texture = look->texture;
      mr->size = pieceSize;
    }
    auto* rb = piece->AddComponent<engine::Rigidbody>();
    rb->mass = 0.5f;
    // The same offset sets the direction, so pieces fly outwards; the vertical speed falls between
    // 0 and 3.
    rb->SetVelocity(offset * 3.0f + glm::vec3(0.0f, 1.5f, 0.0f));
    piece->AddComponent<Debris>()->life = debrisLife;
  }
  engine::Destroy(self);
}

void BreakableObject::Read(engine::FieldReader& r) {
  NF_FIELDS(r, hitPoints, breakSound, debrisCount, debrisLife);
}

}  // namespace kit
