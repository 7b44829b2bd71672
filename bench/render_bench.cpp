// One busy frame through the GL renderer: 600 UI quads over 50 lit meshes at 720p.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRegistry.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextureRegistry.h"

namespace {

// Builds one fixed frame description, a 3D scene with sky and fog under a layer of UI quads, which
// the benchmark then renders unchanged on every iteration. Building stays outside the timed loop,
// so the figure covers rendering and reading back. Meshes and the brick texture go into global
// registries, and their ids are function statics, so repeated calls reuse them instead of
// registering copies. Both parts of size must be above zero, as they serve as divisors.
engine::RenderFrame BusyFrame(glm::ivec2 size) {
  auto& meshes = engine::MeshRegistry::Global();
  auto& textures = engine::TextureRegistry::Global();
  static const engine::MeshId box = meshes.Add(engine::MakeBox(glm::vec3(1.0f)));
  static const engine::MeshId soldier = meshes.Add(engine::Combine(
      {{engine::MakeCapsule(0.3f, 1.7f), glm::mat4(1.0f), glm::vec4(0.4f, 0.5f, 0.3f, 1.0f)},
       {engine::MakeSphere(0.15f), glm::translate(glm::mat4(1.0f), {0, 1.0f, 0}),
        glm::vec4(0.9f, 0.7f, 0.6f, 1.0f)}}));
  static const engine::TextureId bricks = textures.CreateFromImage(
      engine::MakeBrickTexture(256, 8, 4, {0.6f, 0.25f, 0.2f, 1.0f}, {0.8f, 0.8f, 0.75f, 1.0f}));

  engine::RenderFrame f;
  f.size = size;
  engine::Scene3D& s = f.scene;
  s.enabled = true;
  s.camera.position = {0, 2, 10};
  s.camera.view = glm::lookAt(s.camera.position, {0, 0, 0}, {0, 1, 0});
  s.camera.projection =
      glm::perspective(glm::radians(70.0f), float(size.x) / float(size.y), 0.1f, 300.0f);
  s.sky.enabled = true;
  s.fog.enabled = true;
  for (int i = 0; i < 50; ++i) {
    engine::MeshDraw d;
    // Odd draws are brick boxes, even ones untextured soldiers, so mesh and texture change from
    // each draw to the next.
    d.mesh = (i % 2) ? box : soldier;
    // Ten columns two units apart and five rows going back by three: i = 23 lands at x = -3, z =
    // -6.
    d.model = glm::translate(glm::mat4(1.0f), {(i % 10) * 2.0f - 9.0f, 0, -(i / 10) * 3.0f});
    d.material.texture = (i % 2) ? bricks : engine::kWhiteTexture;
    s.meshes.push_back(d);
  }
  for (int i = 0; i < 600; ++i) {
    // Multiplying and wrapping scatters the quads repeatably: at 1280x720, i = 40 gives x = 200, y
    // = 680.
    const float x = static_cast<float>((i * 37) % size.x),
                y = static_cast<float>((i * 53) % size.y);
    // The texture switches every 100 quads, making six runs that start with white.
    f.ui.AddRect({x, y, 24, 16}, {1, 1, 1, 0.6f}, (i / 100) % 2 ? bricks : engine::kWhiteTexture);
  }
  return f;
}

void BM_RenderBusyFrame(benchmark::State& state) {
  std::string error;
  auto window = benchwindow::Open(&error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  const engine::RenderFrame frame = BusyFrame({1280, 720});
  engine::Renderer& renderer = window->GetRenderer();
  engine::Pixmap pixels;
  // The first frames compile shader variants and upload everything; time the rest.
  for (int i = 0; i < 3; ++i) renderer.Render(frame);
  // Reading back here finishes the warm-up's drawing before the timed loop begins.
  renderer.ReadPixels(pixels);
  for (auto _ : state) {
    renderer.Render(frame);
    // Reading the frame back waits for the GPU, so the time covers the drawing.
    renderer.ReadPixels(pixels);
    benchmark::DoNotOptimize(pixels.rgba.data());
  }
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
