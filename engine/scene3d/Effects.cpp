/*
 * Keeps a queue of timed sprites and lines and turns the live ones into draw entries. Sprite and
 * Line both go through Add, which stamps the birth time from a private clock; Update moves that
 * clock and drops expired entries, and AppendTo works out fade, position and size from age alone.
 * Add and FrameTick first check the active scene's serial and clear the queue when it has changed.
 */
#include "engine/scene3d/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Effects& Effects::Instance() {
  static Effects effects;
  return effects;
}

void Effects::Sprite(const glm::vec3& pos, glm::vec2 size, glm::vec4 color, float life,
                     bool additive, glm::vec3 velocity, float growth, TextureId texture) {
  Entry e;
  e.a = pos;
  e.size = size;
  e.color = color;
  e.life = life;
  e.additive = additive;
  e.velocity = velocity;
  e.growth = growth;
  e.texture = texture;
  Add(e);
}

void Effects::Line(const glm::vec3& a, const glm::vec3& b, float width, glm::vec4 color,
                   float life) {
  Entry e;
  e.a = a;
  e.b = b;
  e.size = {width, 0.0f};
  e.color = color;
  e.life = life;
  e.line = true;
  Add(e);
}

void Effects::Add(const Entry& in) {
  // Written as a negation so that NaN is refused too. AppendTo divides by life, so it must be
  // positive.
  if (!(in.life > 0.0f) || !std::isfinite(in.life)) return;
  // Must come before the push: a scene change noticed here clears the queue and would take the new
  // entry with it.
  WatchWorld();
  Entry e = in;
  e.born = _now;
  while (_entries.size() >= kCapacity) _entries.pop_front();
  _entries.push_back(e);
}

void Effects::Update(float dt) {
  // A zero, negative or non-finite step leaves the clock alone, but the expiry pass still runs.
  if (std::isfinite(dt) && dt > 0.0f) _now += dt;
  std::erase_if(_entries, [this](const Entry& e) { return _now - e.born >= e.life; });
}

void Effects::AppendTo(Scene3D& scene) const {
  for (const Entry& e : _entries) {
    const float age = static_cast<float>(_now - e.born);
    // With life 2 and age 0.5, left is 0.75, so an alpha of 0.8 is drawn as 0.6.
    const float left = 1.0f - std::clamp(age / e.life, 0.0f, 1.0f);
    glm::vec4 c = e.color;
    c.a *= left;
    if (c.a <= 0.0f) continue;
    if (e.line) {
      scene.lines.push_back({e.a, e.b, e.size.x, c});
      continue;
    }
    BillboardDraw b;
    b.position = e.a + e.velocity * age;
    // Negative growth shrinks the sprite to zero size at most, never below.
    b.size = glm::max(e.size + glm::vec2(e.growth * age), glm::vec2(0.0f));
    b.color = c;
    b.texture = e.texture;
    b.additive = e.additive;
    scene.billboards.push_back(b);
  }
}

std::size_t Effects::liveCount() const { return _entries.size(); }

void Effects::Clear() { _entries.clear(); }

void Effects::FollowScene() {
  // A new scene starts with a clean sky: last level's smoke does not follow.
  const std::uint64_t scene = World::Instance().ActiveScene().serial();
  if (scene == _scene) return;
  _scene = scene;
  Clear();
}

void Effects::WatchWorld() {
  FollowScene();
  _hook.Ensure();
}

void Effects::FrameTick() {
  FollowScene();
  Update(Time::deltaTime());
}

}  // namespace engine
