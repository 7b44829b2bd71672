#pragma once
// Short-lived sprites and lines (muzzle flashes, tracers, sparks, blood, explosions) that fade
// out on their own. Game time drives them; a scene load clears them.
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>

#include "engine/core/FrameHookSlot.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Scene;

class Effects {
 public:
  // Past this many the oldest make room: a long firefight must not grow without end.
  static constexpr std::size_t kCapacity = 4000;

  static Effects& Instance();
  // `velocity` moves the sprite, `growth` widens it per second; colour alpha fades to 0.
  void Sprite(const glm::vec3& pos, glm::vec2 size, glm::vec4 color, float life,
              bool additive = true, glm::vec3 velocity = glm::vec3(0.0f), float growth = 0.0f,
              TextureId texture = kWhiteTexture);
  void Line(const glm::vec3& a, const glm::vec3& b, float width, glm::vec4 color, float life);
  // Ages everything by dt and drops what has run out. The world runs this each frame with the
  // game's delta time once the first effect was made.
  void Update(float dt);
  void AppendTo(Scene3D& scene) const;
  std::size_t liveCount() const;
  void Clear();

 private:
  struct Entry {
    glm::vec3 a{0.0f}, b{0.0f};  // sprite centre, or line ends
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f};  // sprite size, or line width in x
    float growth = 0.0f;
    float life = 0.0f;
    double born = 0.0;
    TextureId texture = kWhiteTexture;
    bool additive = true;
    bool line = false;
  };
  void Add(const Entry& e);
  void FollowScene();
  void WatchWorld();
  void FrameTick();

  std::deque<Entry> _entries;
  double _now = 0.0;
  FrameHookSlot _hook{[this] { FrameTick(); }};
  std::uint64_t _scene = 0;  // serial of the scene the effects belong to
};

}  // namespace engine
