/*
 * Checks that the camera's view matrix, projection matrix and screen conversions agree with one
 * another and with the transform they come from. Make places a tagged camera, and Ndc sends a
 * world point through both matrices. The tests then compare the result with the transform's own
 * axes or with pixel positions. The last test feeds in a scaled parent and unusable lens values,
 * where the results have to stay finite.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "tests/support/WorldFixture.h"

namespace engine {
namespace {

class CameraTest : public testsupport::WorldFixture {
 protected:
  Camera* Make(glm::vec3 at, glm::vec3 euler) {
    auto* g = GameObject::Create("Cam");
    g->SetTag("MainCamera");
    g->transform()->localPosition = at;
    g->transform()->SetLocalEulerAngles(euler);
    return g->AddComponent<Camera>();
  }
  // Normalised device coordinates of a world point through the camera's own matrices.
  static glm::vec3 Ndc(const Camera& c, glm::vec3 p, float aspect) {
    // Read from right to left: world to camera space, then to clip space. The divide by w below
    // gives device coordinates, so the point must not lie in the camera's own plane, where w is
    // zero.
    const glm::vec4 clip = c.ProjectionMatrix(aspect) * c.ViewMatrix() * glm::vec4(p, 1.0f);
    return glm::vec3(clip) / clip.w;
  }
};

TEST_F(CameraTest, ForwardIsIntoTheScreenRightIsRightUpIsUp) {
  struct Case {
    // Three poses, so that a wrong sign or axis order that cancels out in the unrotated one still
    // shows in the others.
    glm::vec3 at, euler;
  } cases[] = {{{0, 0, 0}, {0, 0, 0}}, {{3, 1, -2}, {0, 90, 0}}, {{-5, 4, 7}, {20, -135, 0}}};
  for (const Case& c : cases) {
    Clean();
    Camera* cam = Make(c.at, c.euler);
    const Transform* t = cam->transform();
    // A point straight ahead has to land in the middle of the picture whatever the pose, with its
    // depth between the clip planes.
    const glm::vec3 ahead = t->position() + t->forward() * 10.0f;
    const glm::vec3 centre = Ndc(*cam, ahead, 1.5f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    // A mirrored view would pass the centre checks above but put this point at a negative x.
    EXPECT_GT(Ndc(*cam, ahead + t->right(), 1.5f).x, 0.05f) << "the transform's right shows right";
    EXPECT_GT(Ndc(*cam, ahead + t->up(), 1.5f).y, 0.05f);
    // Behind the camera is clipped (w < 0).
    const glm::vec4 behind = cam->ProjectionMatrix(1.5f) * cam->ViewMatrix() *
                             glm::vec4(t->position() - t->forward() * 5.0f, 1.0f);
    EXPECT_LT(behind.w, 0.0f);
  }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  Camera* cam = Make({2, 1.5f, -3}, {-15, 40, 0});
  cam->fieldOfView = 70.0f;
  const glm::vec2 screen(1280, 720);
  // Here x and y are pixels and z is the distance along the view, in world units.
  const glm::vec3 points[] = {
      {640, 360, 5}, {0, 0, 1}, {1280, 720, 30}, {100, 650, 0.5f}, {1000, 20, 200}};
  for (const glm::vec3& p : points) {
    const glm::vec3 world = cam->ScreenToWorldPoint(p, screen);
    const glm::vec3 back = cam->WorldToScreenPoint(world, screen);
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    EXPECT_NEAR(back.z, p.z, 1e-3f);
    // The same pixel through the projection matrices (y up, bottom-left origin).
    const glm::vec3 ndc = Ndc(*cam, world, screen.x / screen.y);
    // Maps -1..1 onto the screen width: 0 gives (0 + 1) * 0.5 * 1280 = 640, the first point's x.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * screen.x, p.x, 0.05f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * screen.y, p.y, 0.05f);
  }
  // The centre of the screen at depth d is d along the view.
  const glm::vec3 centre = cam->ScreenToWorldPoint({640, 360, 8}, screen);
  EXPECT_LT(
      glm::length(centre - (cam->transform()->position() + cam->transform()->forward() * 8.0f)),
      1e-3f);
  // Behind the camera has a negative depth.
  EXPECT_LT(
      cam->WorldToScreenPoint(cam->transform()->position() - cam->transform()->forward(), screen).z,
      0.0f);
}

TEST_F(CameraTest, ScaledParentDoesNotStretchTheViewAndBadValuesStayFinite) {
  auto* rig = GameObject::Create("Rig");
  rig->transform()->localScale = {3, 0.5f, 2};
  Camera* cam = Make({0, 0, 0}, {0, 0, 0});
  cam->transform()->SetParent(rig->transform(), false);
  // Only the upper 3x3 part is kept, which drops the translation. Its columns have length 1 when
  // the view is a pure rotation; scale taken over from the rig would change them.
  const glm::mat3 r(cam->ViewMatrix());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(glm::length(r[i]), 1.0f, 1e-5f);

  // Zero field of view, clip planes in the wrong order and a zero aspect would each upset a plain
  // perspective formula, by a division by zero or a reversed range.
  cam->fieldOfView = 0.0f;
  cam->nearClip = -1.0f;
  cam->farClip = -5.0f;
  const glm::mat4 p = cam->ProjectionMatrix(0.0f);
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(p[c][k]));
  // The camera's own position has zero depth and the screen has zero size, so both possible
  // divisors are zero at once.
  const glm::vec3 s = cam->WorldToScreenPoint(cam->transform()->position(), {0, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
}  // namespace engine
