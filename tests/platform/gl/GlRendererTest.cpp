/*
 * Renders small frames through OpenGL and compares single pixels of the image read back with
 * colours worked out by hand. A test fills a RenderFrame with UI quads or a 3D scene, Draw renders
 * it on the shared window and returns the pixels, and Near compares them with some tolerance for
 * rounding. LookAt and Project use the same image size, so a world point can be turned into the
 * pixel to examine. Textures and the box mesh live in global registries that outlast a test,
 * except in the last test, which brings its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/TextureRegistry.h"
#include "platform/gl/GlRenderer.h"
#include "tests/platform/gl/GlTestWindow.h"
#include "tests/support/TempDir.h"

namespace platform::testing {
namespace {

using engine::Pixmap;
using engine::RenderFrame;

// Frame, the camera's aspect ratio and Project share this size; if they differed, projected points
// would miss their pixels. The centre is (160, 120).
constexpr int kW = 320, kH = 240;

glm::ivec4 Px(const Pixmap& img, int x, int y) {
  const std::uint8_t* p = img.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult Near(glm::ivec4 got, glm::ivec3 want, int tolerance = 3) {
  // Compares red, green and blue but not alpha. With the default tolerance a wanted 128 accepts
  // 125 to 131.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(got[i] - want[i]) > tolerance) {
      return ::testing::AssertionFailure()
             << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
             << want.g << "," << want.b << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// The up vector is +Y, so the view direction must not be vertical: the cross product inside lookAt
// would be zero.
engine::Camera3D LookAt(glm::vec3 eye, glm::vec3 target) {
  engine::Camera3D c;
  c.position = eye;
  c.view = glm::lookAt(eye, target, {0.0f, 1.0f, 0.0f});
  c.projection = glm::perspective(glm::radians(60.0f), float(kW) / float(kH), 0.1f, 500.0f);
  return c;
}

// Where a world point lands in the image (top-left origin).
glm::ivec2 Project(const engine::Camera3D& c, glm::vec3 p) {
  // Valid for points in front of the camera, where clip.w is positive. Seen from the origin along
  // -Z, (-1.5, 0, -4.5) has ndc.x = -0.433 and lands at (90, 120). Y is flipped because image rows
  // count downwards.
  const glm::vec4 clip = c.projection * c.view * glm::vec4(p, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kW),
          static_cast<int>((0.5f - ndc.y * 0.5f) * kH)};
}

// Scales first and moves second, so p stays the centre. Box has edges of 1, so with scale 2 its
// faces lie 1 from p.
glm::mat4 At(glm::vec3 p, float scale = 1.0f) {
  return glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(scale));
}

class GlRendererTest : public GlWindowSuite {
 protected:
  // The 3D scene is left untouched here; tests that need it set scene.enabled themselves.
  static RenderFrame Frame(glm::vec4 clear = {0, 0, 0, 1}) {
    RenderFrame f;
    f.size = {kW, kH};
    f.clearColor = clear;
    return f;
  }
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed read is
  // reported, and the image is returned all the same.
  static Pixmap Draw(const RenderFrame& f) {
    Window().GetRenderer().Render(f);
    Pixmap img;
    EXPECT_TRUE(Window().GetRenderer().ReadPixels(img));
    EXPECT_EQ(img.width, f.size.x);
    EXPECT_EQ(img.height, f.size.y);
    return img;
  }
  // Registered on first use and kept, so the tests share one id instead of adding a mesh each.
  static engine::MeshId Box() {
    static engine::MeshId id = engine::MeshRegistry::Global().Add(engine::MakeBox(glm::vec3(1)));
    return id;
  }
};

TEST_F(GlRendererTest, UiQuadCoversExactlyItsRectTopLeftOrigin) {
  RenderFrame f = Frame();
  f.ui.AddRect({40, 30, 50, 20}, {1, 0, 0, 1});
  const Pixmap img = Draw(f);
  // The rect covers x 40 to 89 and y 30 to 49, so these are its first and last pixels and one
  // inside.
  for (glm::ivec2 p : {glm::ivec2{40, 30}, {89, 49}, {65, 40}}) {
    EXPECT_TRUE(Near(Px(img, p.x, p.y), {255, 0, 0})) << p.x << "," << p.y;
  }
  // One pixel beyond each edge. The last point, row 199, mirrors row 40 and would be red if the
  // image came out upside down.
  for (glm::ivec2 p : {glm::ivec2{39, 30}, {40, 29}, {90, 49}, {89, 50}, {65, kH - 41}}) {
    EXPECT_TRUE(Near(Px(img, p.x, p.y), {0, 0, 0})) << p.x << "," << p.y;
  }
  EXPECT_EQ(Px(img, 0, 0).a, 255);
}

TEST_F(GlRendererTest, AlphaTextureBlendsByCoverage) {
  auto& textures = engine::TextureRegistry::Global();
  // Two texels stretched over 100 pixels: full coverage on the left half, 128 of 255 on the right.
  // The pixels read at 25 and 75 lie at the texel centres, away from the border between them.
  const engine::TextureId atlas =
      textures.Create(2, 1, engine::TextureFormat::A8, {255, 128}, false);
  RenderFrame f = Frame({0, 0, 1, 1});
  f.ui.AddRect({0, 0, 100, 50}, {1, 0, 0, 1}, atlas, {0, 0}, {1, 1}, true);
  const Pixmap img = Draw(f);
  EXPECT_TRUE(Near(Px(img, 25, 25), {255, 0, 0}));
  // Coverage 128/255 keeps 128 of the red and lets 127 of the blue background through.
  EXPECT_TRUE(Near(Px(img, 75, 25), {128, 0, 127}));
  EXPECT_TRUE(Near(Px(img, 150, 25), {0, 0, 255}));
  textures.Destroy(atlas);
}

TEST_F(GlRendererTest, TextureChangesReachTheScreen) {
  auto& textures = engine::TextureRegistry::Global();
  const engine::TextureId id =
      textures.Create(1, 1, engine::TextureFormat::RGBA8, {255, 0, 0, 255}, false);
  // Draws with the same id every time, so a change in the picture can only come from the registry.
  auto draw = [&] {
    RenderFrame f = Frame();
    f.ui.AddRect({0, 0, 100, 100}, glm::vec4(1), id);
    return Draw(f);
  };
  EXPECT_TRUE(Near(Px(draw(), 50, 50), {255, 0, 0}));
  textures.Update(id, {0, 255, 0, 255});
  EXPECT_TRUE(Near(Px(draw(), 50, 50), {0, 255, 0}));
  // This update also changes the size, from 1x1 to 2x1, under the same id; the renderer has to
  // resize its copy and not just refill it.
  textures.Update(id, 2, 1, {0, 255, 0, 255, 0, 0, 255, 255});
  const Pixmap grown = draw();
  EXPECT_TRUE(Near(Px(grown, 25, 50), {0, 255, 0}));
  EXPECT_TRUE(Near(Px(grown, 75, 50), {0, 0, 255}));
  // A destroyed texture draws white rather than a stale picture.
  textures.Destroy(id);
  EXPECT_TRUE(Near(Px(draw(), 50, 50), {255, 255, 255}));
}

TEST_F(GlRendererTest, ClipRectCutsAQuadAndEndsWithItsBatch) {
  RenderFrame f = Frame();
  // Holds x, y, width and height, so pixels 20 to 49 remain in both directions.
  const glm::vec4 clip{20, 20, 30, 30};
  f.ui.AddRect({0, 0, 200, 200}, {1, 0, 0, 1}, 0, {0, 0}, {1, 1}, false, &clip);
  // Has no clip rect and lies wholly outside the previous one, so it would vanish if that clip
  // stayed in force.
  f.ui.AddRect({100, 100, 50, 50}, {0, 0, 1, 1});
  const Pixmap img = Draw(f);
  EXPECT_TRUE(Near(Px(img, 20, 20), {255, 0, 0}));
  EXPECT_TRUE(Near(Px(img, 49, 49), {255, 0, 0}));
  EXPECT_TRUE(Near(Px(img, 50, 50), {0, 0, 0}));
  EXPECT_TRUE(Near(Px(img, 19, 30), {0, 0, 0}));
  EXPECT_TRUE(Near(Px(img, 30, 19), {0, 0, 0}));
  EXPECT_TRUE(Near(Px(img, 140, 140), {0, 0, 255}));
}

TEST_F(GlRendererTest, BoxLitFromAboveHasABrighterTopThanSide) {
  RenderFrame f = Frame();
  f.scene.enabled = true;
  f.scene.camera = LookAt({0, 3, 5}, {0, 0, 0});
  f.scene.light.direction = {0, -1, 0};
  f.scene.light.ambient = glm::vec3(0.2f);
  engine::MeshDraw box{Box(), At({0, 0, 0}, 2.0f), {}};
  box.material.color = {0.8f, 0.8f, 0.8f, 1};
  f.scene.meshes.push_back(box);
  const Pixmap img = Draw(f);
  // With scale 2 the centre of the top face is (0, 1, 0) and that of the face towards the camera
  // is (0, 0, 1).
  const glm::ivec2 top = Project(f.scene.camera, {0, 1, 0});
  const glm::ivec2 side = Project(f.scene.camera, {0, 0, 1});
  // The top gets ambient and full direct light: 0.8 x (0.2 + 1) x 255 = 244.8. The side is
  // parallel to the light and gets ambient alone: 0.8 x 0.2 x 255 = 40.8.
  EXPECT_TRUE(Near(Px(img, top.x, top.y), {245, 245, 245}, 4));
  EXPECT_TRUE(Near(Px(img, side.x, side.y), {41, 41, 41}, 4));
  EXPECT_TRUE(Near(Px(img, 2, 2), {0, 0, 0}));
}

TEST_F(GlRendererTest, FogTintsDistantObjectsOnly) {
  for (bool fog : {false, true}) {
    SCOPED_TRACE(fog ? "fog on" : "fog off");
    RenderFrame f = Frame();
    f.scene.enabled = true;
    f.scene.camera = LookAt({0, 0, 0}, {0, 0, -1});
    f.scene.fog = {fog, {0, 0, 1}, 10.0f, 100.0f};
    engine::Material red;
    red.color = {1, 0, 0, 1};
    // Without lighting the boxes are pure red, so a change of colour comes from the fog alone.
    red.unlit = true;
    f.scene.meshes.push_back({Box(), At({-1.5f, 0, -5}), red});
    f.scene.meshes.push_back({Box(), At({25, 0, -80}, 10.0f), red});
    const Pixmap img = Draw(f);
    // Both points are centres of the faces towards the camera: -5 + 0.5 and -80 + 5. They land at
    // x 90 and 229, so neither box covers the other.
    const glm::ivec2 near = Project(f.scene.camera, {-1.5f, 0, -4.5f});
    const glm::ivec2 far = Project(f.scene.camera, {25, 0, -75});
    EXPECT_TRUE(Near(Px(img, near.x, near.y), {255, 0, 0}));
    const glm::ivec4 distant = Px(img, far.x, far.y);
    if (fog) {
      // A linear ramp from 10 to 100 at depth 75 would give 65/90 = 0.72 fog, about blue 184 and
      // red 71. The wide limits leave room for how distance is measured.
      EXPECT_GT(distant.b, 150);
      EXPECT_LT(distant.r, 100);
    } else {
      EXPECT_TRUE(Near(distant, {255, 0, 0}));
    }
  }
}

TEST_F(GlRendererTest, SkyGradientRunsFromBottomToTopWithSun) {
  RenderFrame f = Frame({0, 0, 0, 1});
  f.scene.enabled = true;
  f.scene.camera = LookAt({0, 0, 0}, {0, 0, -1});
  f.scene.sky.enabled = true;
  f.scene.sky.top = {0, 0, 1};
  f.scene.sky.horizon = {0, 1, 0};
  f.scene.sky.bottom = {1, 0, 0};
  // A black sun adds nothing, which gives a plain gradient to compare the sunny one with.
  f.scene.sky.sunColor = glm::vec3(0);
  const Pixmap plain = Draw(f);
  const glm::ivec4 top = Px(plain, kW / 2, 0), mid = Px(plain, kW / 2, kH / 2),
                   bottom = Px(plain, kW / 2, kH - 1);
  // With a 60 degree field of view the top row looks only 30 degrees up, so it shows a blend and
  // not the pure top colour. Hence margins instead of exact values.
  EXPECT_GT(top.b, top.r + 100);
  EXPECT_GT(bottom.r, bottom.b + 100);
  EXPECT_GT(mid.g, 200);

  // Light travelling along +Z puts the sun straight ahead.
  f.scene.sky.sunDirection = {0, 0, 1};
  f.scene.sky.sunColor = {1, 1, 1};
  const Pixmap sunny = Draw(f);
  EXPECT_GT(Px(sunny, kW / 2, kH / 2).r, mid.r + 200);
  // The top row is 30 degrees from the sun, so the glow must have all but faded there.
  EXPECT_TRUE(Near(Px(sunny, kW / 2, 0), {top.r, top.g, top.b}, 12));
}

// One row of the table below: build fills the scene, and expected is the colour at the image
// centre.
struct CenterCase {
  const char* name;
  glm::vec4 clear;
  std::function<void(engine::Scene3D&)> build;
  glm::ivec3 expected;
};

TEST_F(GlRendererTest, BlendedSceneItemsCompositeInDepthOrder) {
  const auto billboard = [](glm::vec3 p, glm::vec4 color, bool additive = false) {
    engine::BillboardDraw b;
    b.position = p;
    b.size = {1, 1};
    b.color = color;
    b.additive = additive;
    return b;
  };
  const std::vector<CenterCase> cases = {
      {"half transparent billboard",
       {1, 1, 1, 1},
       [&](engine::Scene3D& s) {
         s.billboards.push_back(billboard({0, 0, -3}, {1, 0, 0, 0.5f}));
       },
       {255, 128, 128}},
      {"billboards sorted far to near",
       {1, 1, 1, 1},
       [&](engine::Scene3D& s) {
         // The nearer blue one is added first, so drawing in list order would leave red on top.
         s.billboards.push_back(billboard({0, 0, -3}, {0, 0, 1, 1}));
         s.billboards.push_back(billboard({0, 0, -6}, {1, 0, 0, 1}));
       },
       {0, 0, 255}},
      {"additive billboard",
       {1, 0, 0, 1},
       [&](engine::Scene3D& s) {
         // Adding green to the red background gives yellow; ordinary blending at alpha 1 would
         // give plain green.
         s.billboards.push_back(billboard({0, 0, -3}, {0, 1, 0, 1}, true));
       },
       {255, 255, 0}},
      {"billboard hidden behind a mesh",
       {0, 0, 0, 1},
       [&](engine::Scene3D& s) {
         engine::Material m;
         m.unlit = true;
         m.color = {0, 1, 0, 1};
         s.meshes.push_back({Box(), At({0, 0, -3}), m});
         s.billboards.push_back(billboard({0, 0, -6}, {1, 0, 0, 1}));
       },
       {0, 255, 0}},
      {"line faces the camera",
       {0, 0, 0, 1},
       [&](engine::Scene3D& s) {
         // At distance 3 a width of 0.2 is about 14 pixels high, enough to cover the centre.
         s.lines.push_back({{-1, 0, -3}, {1, 0, -3}, 0.2f, {1, 1, 0, 1}});
       },
       {255, 255, 0}},
      {"transparent mesh over opaque",
       {0, 0, 0, 1},
       [&](engine::Scene3D& s) {
         engine::Material glass, wall;
         glass.unlit = wall.unlit = true;
         glass.color = {0, 0, 1, 0.5f};
         wall.color = {1, 0, 0, 1};
         // The glass is added before the wall behind it. Drawn in that order, it would blend with
         // the black background and not with the red.
         s.meshes.push_back({Box(), At({0, 0, -3}), glass});
         s.meshes.push_back({Box(), At({0, 0, -8}, 3.0f), wall});
       },
       {128, 0, 127}},
      // Wrong culling would show the lit box's far face from inside: ambient only.
      {"mirrored model still shows its front faces",
       {0, 0, 0, 1},
       [&](engine::Scene3D& s) {
         s.light.direction = {0, 0, -1};
         // A scale of -1 on one axis reverses the winding of the triangles, so the renderer has to
         // swap which side it culls.
         s.meshes.push_back({Box(), glm::scale(At({0, 0, -3}), {-1, 1, 1}), {}});
       },
       {255, 255, 255}},
      {"unknown mesh and texture are harmless",
       {0, 0, 0, 1},
       [&](engine::Scene3D& s) {
         engine::Material m;
         m.unlit = true;
         m.texture = 999999;
         // An unknown mesh id draws nothing; the box after it has an unknown texture id and comes
         // out white.
         s.meshes.push_back({999999, At({0, 0, -3}), m});
         s.meshes.push_back({Box(), At({0, 0, -3}), m});
       },
       {255, 255, 255}},
  };
  for (const CenterCase& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFrame f = Frame(c.clear);
    f.scene.enabled = true;
    f.scene.camera = LookAt({0, 0, 0}, {0, 0, -1});
    c.build(f.scene);
    const Pixmap img = Draw(f);
    EXPECT_TRUE(Near(Px(img, kW / 2, kH / 2), c.expected));
    // The corner must keep the clear colour, which shows that the item did not spill over the
    // whole image.
    EXPECT_TRUE(
        Near(Px(img, 2, 2), {int(c.clear.r * 255), int(c.clear.g * 255), int(c.clear.b * 255)}));
  }
}

TEST_F(GlRendererTest, ScreenshotPngMatchesReadPixels) {
  RenderFrame f = Frame({0.2f, 0.3f, 0.4f, 1});
  f.ui.AddRect({10, 10, 30, 60}, {1, 0.5f, 0, 1});
  f.ui.AddRect({200, 150, 80, 20}, {0, 1, 1, 0.5f});
  const Pixmap shot = Draw(f);
  const auto path = testsupport::CurrentTestDir() / "shot.png";
  ASSERT_TRUE(engine::SavePng(path.string(), shot));
  Pixmap back;
  ASSERT_TRUE(engine::LoadPng(path.string(), back));
  EXPECT_EQ(back.width, shot.width);
  EXPECT_EQ(back.height, shot.height);
  // PNG is lossless, so the bytes must match exactly, with no tolerance.
  EXPECT_TRUE(back.rgba == shot.rgba);
}

TEST_F(GlRendererTest, FreshRendererFollowsFrameSizeAndOwnRegistries) {
  // Declared before the renderer so that they are destroyed after it: it goes on reading them
  // while it lives, as the texture created later shows.
  engine::TextureRegistry textures;
  engine::MeshRegistry meshes;
  std::string error;
  auto renderer = GlRenderer::Create(&error, 0, textures, meshes);
  ASSERT_NE(renderer, nullptr) << error;
  Pixmap img;
  // Nothing has been rendered yet, so there is no image to read. A frame of size 0 x 0 must give
  // the same answer.
  EXPECT_FALSE(renderer->ReadPixels(img));

  RenderFrame f = Frame({0, 1, 0, 1});
  f.size = {0, 0};  // minimised
  renderer->Render(f);
  EXPECT_FALSE(renderer->ReadPixels(img));

  const engine::TextureId red =
      textures.Create(1, 1, engine::TextureFormat::RGBA8, {255, 0, 0, 255});
  // Goes up in size and then down to odd dimensions, so the renderer has to follow in both
  // directions.
  for (glm::ivec2 size : {glm::ivec2{160, 120}, glm::ivec2{kW, kH}, glm::ivec2{33, 17}}) {
    f.size = size;
    // The frame is reused, and without this the quads of earlier rounds would pile up.
    f.ui.Clear();
    f.ui.AddRect({0, 0, 8, 8}, glm::vec4(1), red);
    renderer->Render(f);
    ASSERT_TRUE(renderer->ReadPixels(img));
    EXPECT_EQ(img.width, size.x);
    EXPECT_EQ(img.height, size.y);
    EXPECT_TRUE(Near(Px(img, 4, 4), {255, 0, 0}));
    // The last pixel is green only if the clear reached the full new size.
    EXPECT_TRUE(Near(Px(img, size.x - 1, size.y - 1), {0, 255, 0}));
  }
  // Three frames at three sizes used one texture, so it has to be cached once and not once per
  // size.
  EXPECT_EQ(renderer->CachedTextureCount(), 1u);
}

}  // namespace
}  // namespace platform::testing
