// Cost of the physics queries and steps on a level the size of the game's: 200 boxes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameReset.h"

namespace {
using engine::Physics;

// A fixed pseudo-random sequence, so every run casts the same rays.
struct Lcg {
  std::uint32_t s = 12345;
  float Next(float lo, float hi) {
    // Unsigned arithmetic wraps, which gives the generator its modulus of 2^32.
    s = s * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and make a fraction from 0 to just under 1. A shifted
    // value of 8388608 is one half, so Next(-38, 38) returns 0.
    return lo + (hi - lo) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};

// Run at both ends of each benchmark here, so one level's boxes don't add to the next one's cost.
void Clean() { game::ResetAllStaticState(); }

engine::GameObject* AddBox(const std::string& name, const glm::vec3& at, const glm::vec3& size) {
  auto* g = engine::GameObject::Create(name);
  g->transform()->SetPosition(at);
  g->AddComponent<engine::BoxCollider>()->size = size;
  return g;
}

// A floor, an outer wall and crates and pillars scattered over 80 x 80 units.
void BuildLevel() {
  Lcg r;
  // One unit thick and centred at -0.5, so its top face is y = 0, where the crates are set by half
  // their height.
  AddBox("Floor", {0, -0.5f, 0}, {80, 1, 80});
  for (int i = 0; i < 4; ++i) {
    // i = 0 and 2 give the walls at z = 40 and -40, i = 1 and 3 those at x = 40 and -40.
    const float s = i < 2 ? 1.0f : -1.0f;
    const bool alongX = i % 2 == 0;
    AddBox("Wall", alongX ? glm::vec3(0, 2, 40 * s) : glm::vec3(40 * s, 2, 0),
           alongX ? glm::vec3(80, 4, 1) : glm::vec3(1, 4, 80));
  }
  // With the floor and four walls, 195 crates make the 200 boxes.
  for (int i = 0; i < 195; ++i) {
    const glm::vec3 size(r.Next(0.5f, 4), r.Next(0.5f, 6), r.Next(0.5f, 4));
    AddBox("Crate" + std::to_string(i), {r.Next(-38, 38), size.y * 0.5f, r.Next(-38, 38)}, size);
  }
  Physics::Instance().SyncTransforms();
}

void BM_Raycast1000On200Boxes(benchmark::State& state) {
  Clean();
  BuildLevel();
  Lcg r;
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  // Origins stay within 35 units, inside the walls at 40. Rays are drawn before the timed loop, so
  // only the casts are measured.
  for (int i = 0; i < 1000; ++i)
    rays.push_back({{r.Next(-35, 35), r.Next(0.2f, 3), r.Next(-35, 35)},
                    {r.Next(-1, 1), r.Next(-0.2f, 0.2f), r.Next(-1, 1)}});
  auto& physics = Physics::Instance();
  physics.SyncTransforms();
  int hits = 0;
  for (auto _ : state) {
    for (auto& [origin, dir] : rays) {
      engine::RaycastHit hit;
      hits += physics.Raycast(origin, dir, &hit, 100.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
  }
  // Counts single rays, so the reported rate is rays per second rather than batches.
  state.SetItemsProcessed(state.iterations() * 1000);
  Clean();
}
BENCHMARK(BM_Raycast1000On200Boxes)->Unit(benchmark::kMicrosecond);

void BM_StepWith50Bodies(benchmark::State& state) {
  Clean();
  BuildLevel();
  std::vector<engine::Rigidbody*> bodies;
  Lcg r;
  // These 50 boxes come on top of the 200 of the level, which have no rigidbody.
  for (int i = 0; i < 50; ++i) {
    auto* g = AddBox("Body" + std::to_string(i), {r.Next(-30, 30), r.Next(3, 12), r.Next(-30, 30)},
                     glm::vec3(0.6f));
    bodies.push_back(g->AddComponent<engine::Rigidbody>());
  }
  auto& physics = Physics::Instance();
  int steps = 0;
  for (auto _ : state) {
    // Everything would soon sleep; lift the bodies again now and then so the step stays busy.
    if (++steps % 100 == 0) {
      state.PauseTiming();
      for (auto* rb : bodies) {
        const glm::vec3 p = rb->transform()->position();
        // Only the height is reset, so the bodies keep their spread. Zeroing the velocity stops
        // speed from the last fall carrying into the next.
        rb->transform()->SetPosition({p.x, 8.0f, p.z});
        rb->SetVelocity({0, 0, 0});
      }
      state.ResumeTiming();
    }
    physics.Simulate(engine::Time::fixedDeltaTime());
  }
  Clean();
}
BENCHMARK(BM_StepWith50Bodies)->Unit(benchmark::kMicrosecond);

void BM_CharacterMove(benchmark::State& state) {
  Clean();
  BuildLevel();
  auto* g = engine::GameObject::Create("Player");
  g->transform()->SetPosition({0, 0.05f, 0});
  auto* cc = g->AddComponent<engine::CharacterController>();
  // Raises the controller's centre one unit above the object's origin, which starts just over the
  // floor.
  cc->center = {0, 1, 0};
  float angle = 0;
  for (auto _ : state) {
    angle += 0.05f;
    // The steady -0.1 pushes down towards the floor on every move. The differing rates of the two
    // waves make a winding path; unobstructed, x swings only about 1.6 units either way, so the
    // character stays near the middle.
    cc->Move({0.08f * std::cos(angle), -0.1f, 0.08f * std::sin(angle * 0.7f)});
  }
  Clean();
}
BENCHMARK(BM_CharacterMove)->Unit(benchmark::kMicrosecond);

}  // namespace
