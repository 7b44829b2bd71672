/*
 * Closes the loop around the brain without the engine: each Step hands it a fresh Senses snapshot
 * and the box world, keeps the returned command in last, and turns, moves, reloads, heals and
 * fires by it. BoxWorld answers the brain's ray questions with Probe and Clear, while the sim's
 * own movement tests the same boxes with Inside. Tests may change the public fields between steps,
 * for instance to pin the position, and the next snapshot carries the change to the brain.
 */
#pragma once
// A small level for trying the bot's decisions: boxes for walls, a body that moves and turns by
// the bot's commands, soldiers that die from its shots.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "game/bot/BotBrain.h"
#include "game/bot/BotTypes.h"

namespace bottest {

struct Box {
  glm::vec3 min, max;
};

class BoxWorld : public game::BotWorld {
 public:
  std::vector<Box> boxes;
  mutable int queries = 0;

  // Entry distance of the ray into the box, or infinity.
  static float Hit(const Box& b, const glm::vec3& o, const glm::vec3& d) {
    // Slab test: [t0, t1] is the stretch of the ray inside all axes looked at so far. Starting t0
    // at 0 makes an origin inside the box return 0 and drops boxes behind it. From z = 0 along +z,
    // a wall from 9 to 11 narrows it to [9, 11] and gives 9.
    float t0 = 0.0f, t1 = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
      // Parallel to these two faces, so dividing by d is no use: the ray misses if it starts
      // outside them and is unaffected otherwise.
      if (std::fabs(d[i]) < 1e-8f) {
        if (o[i] < b.min[i] || o[i] > b.max[i]) return std::numeric_limits<float>::infinity();
        continue;
      }
      float a = (b.min[i] - o[i]) / d[i], c = (b.max[i] - o[i]) / d[i];
      if (a > c) std::swap(a, c);
      t0 = std::max(t0, a);
      t1 = std::min(t1, c);
      if (t0 > t1) return std::numeric_limits<float>::infinity();
    }
    return t0;
  }
  float Probe(const glm::vec3& o, const glm::vec3& d, float maxDistance) const override {
    ++queries;
    float best = maxDistance;
    for (auto& b : boxes) best = std::min(best, Hit(b, o, d));
    return best;
  }
  bool Clear(const glm::vec3& a, const glm::vec3& b) const override {
    const float len = glm::distance(a, b);
    if (len < 1e-5f) return true;
    // Probe caps its answer at len, so reaching len means nothing stood in between.
    return Probe(a, (b - a) / len, len) >= len;
  }
  // The body is a square footprint of half-width radius reaching from p.y to 1 above, so a box
  // wholly above or below that does not block.
  bool Inside(const glm::vec3& p, float radius) const {
    for (auto& b : boxes)
      if (p.x > b.min.x - radius && p.x < b.max.x + radius && p.z > b.min.z - radius &&
          p.z < b.max.z + radius && p.y + 1.0f > b.min.y && p.y < b.max.y)
        return true;
    return false;
  }
};

struct Soldier {
  game::BotContact contact;
  float hitPoints = 50.0f;
  float speed = 0.0f;  // walks at the player when above 0 (zombies)
};

// The player's body and gun, driven by the bot's commands the way the kit would.
struct Sim {
  BoxWorld world;
  game::BotBrain brain;
  std::vector<Soldier> enemies;
  std::vector<game::BotContact> allies;
  glm::vec3 position{0.0f};
  float yaw = 0.0f, pitch = 0.0f;  // degrees; yaw turns towards +x from +z
  float health = 100.0f;
  int magazine = 30, reserve = 90, grenades = 0, medkits = 0;
  float reloadLeft = 0.0f, nextShot = 0.0f;
  std::optional<glm::vec3> bomb;
  float bombRadius = 1.5f;
  float dt = 1.0f / 60.0f;
  float time = 0.0f;
  int shots = 0, kills = 0;
  std::uintptr_t nextId = 1;
  game::BotCommand last;

  glm::vec3 Forward() const {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
  }
  glm::vec3 Right() const {
    const float y = glm::radians(yaw);
    return {std::cos(y), 0.0f, -std::sin(y)};
  }
  glm::vec3 Eye() const { return position + glm::vec3(0.0f, 1.6f, 0.0f); }

  void AddEnemy(glm::vec3 at, bool zombie = false, float speed = 0.0f) {
    Soldier s;
    s.contact.id = nextId++;
    s.contact.position = at;
    s.contact.chest = at + glm::vec3(0.0f, 1.2f, 0.0f);
    s.contact.zombie = zombie;
    s.speed = speed;
    enemies.push_back(s);
  }

  game::BotSenses Senses() const {
    game::BotSenses s;
    s.dt = dt;
    s.position = position;
    s.eye = Eye();
    s.forward = Forward();
    s.right = Right();
    s.health = health;
    s.alive = health > 0.0f;
    s.magazine = magazine;
    s.clipSize = 30;
    s.reserve = reserve;
    s.reloading = reloadLeft > 0.0f;
    s.grenades = grenades;
    s.medkits = medkits;
    for (auto& e : enemies) s.enemies.push_back(e.contact);
    s.allies = allies;
    s.bomb = bomb;
    s.bombRadius = bombRadius;
    return s;
  }

  // Order matters: the brain sees the state from before the step, the turn comes before the move
  // and the shot so both use the new view, and zombies walk last.
  void Step() {
    last = brain.Think(Senses(), world);
    time += dt;
    yaw += last.yawDegrees;
    // The clamp keeps the view off straight up and down, so the flattened forward below never has
    // zero length and can be normalised.
    pitch = std::clamp(pitch + last.pitchDegrees, -70.0f, 80.0f);
    // Movement: 3 is a run of 7 m/s, sliding along walls.
    const glm::vec3 flatF = glm::normalize(glm::vec3(Forward().x, 0.0f, Forward().z));
    glm::vec3 step = (Right() * last.moveX + flatF * last.moveY) * (7.0f / 3.0f) * dt;
    for (glm::vec3 part : {glm::vec3(step.x, 0, 0), glm::vec3(0, 0, step.z)})
      if (!world.Inside(position + part, 0.35f)) position += part;
    if (last.reloadPress && reloadLeft <= 0.0f && reserve > 0) reloadLeft = 1.5f;
    if (reloadLeft > 0.0f) {
      reloadLeft -= dt;
      if (reloadLeft <= 0.0f) {
        // With 6 loaded and 10 in reserve, take is min(24, 10), leaving 16 and 0.
        const int take = std::min(30 - magazine, reserve);
        magazine += take;
        reserve -= take;
      }
    }
    if (last.heal && medkits > 0) {
      health = std::min(100.0f, health + 35.0f);
      --medkits;
    }
    nextShot -= dt;
    if ((last.fireHold || last.firePress) && nextShot <= 0.0f && magazine > 0 &&
        reloadLeft <= 0.0f) {
      nextShot = 0.1f;
      --magazine;
      ++shots;
      Shoot();
    }
    for (auto& e : enemies) {
      if (e.speed <= 0.0f) continue;
      glm::vec3 to = position - e.contact.position;
      to.y = 0.0f;
      if (glm::length(to) > 1.0f) {
        e.contact.position += glm::normalize(to) * e.speed * dt;
        e.contact.chest = e.contact.position + glm::vec3(0.0f, 1.2f, 0.0f);
      }
    }
  }

  void Shoot() {
    const glm::vec3 o = Eye(), d = Forward();
    int hit = -1;
    float best = 1e9f;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      const glm::vec3 c = enemies[i].contact.chest;
      // t is how far along the ray it passes closest to the chest, and a pass within 0.45 is a
      // hit. The nearest such soldier with a clear line takes it; allies are not looked at.
      const float t = glm::dot(c - o, d);
      if (t <= 0.0f || glm::distance(o + d * t, c) > 0.45f || t >= best) continue;
      if (!world.Clear(o, c)) continue;
      best = t;
      hit = static_cast<int>(i);
    }
    if (hit < 0) return;
    enemies[hit].hitPoints -= 25.0f;
    if (enemies[hit].hitPoints <= 0.0f) {
      enemies.erase(enemies.begin() + hit);
      ++kills;
    }
  }

  // Runs until `done` holds or the time is up; true when it held.
  template <class F>
  bool RunUntil(float seconds, F done) {
    // The condition is checked before each step and once after the last, so one that already holds
    // runs no step.
    const int frames = static_cast<int>(seconds / dt);
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

}  // namespace bottest
