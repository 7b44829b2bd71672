/*
 * Collects 2D quads, triangles and embedded 3D views into shared arrays, cut into batches that
 * hold either one run of indices with the same state or one view. AddRect goes through AddQuad,
 * and both AddQuad and AddTriangles ask BatchFor for the batch to extend before they append
 * geometry. Stored indices are absolute positions in the shared vertex array. Batches are kept in
 * draw order, so only the last one can grow.
 */
#include "engine/render/UIDrawList.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// The reference points into the batches vector, so it holds only until that vector next changes.
// Callers must raise indexCount by exactly the number of indices they append.
UIBatch& UIDrawList::BatchFor(TextureId tex, bool alphaTex, const glm::vec4* clip) {
  const std::uint32_t end = static_cast<std::uint32_t>(indices.size());
  if (!batches.empty()) {
    UIBatch& last = batches.back();
    const bool sameClip = last.clip == (clip != nullptr) && (!clip || last.clipRect == *clip);
    // A view batch is not extended, so triangles added after a 3D view draw over it. The index
    // test keeps a run contiguous: with firstIndex 0 and indexCount 12 it can grow only while the
    // index array holds 12 entries.
    if (last.view < 0 && last.texture == tex && last.alphaTexture == alphaTex && sameClip &&
        last.firstIndex + last.indexCount == end) {
      return last;
    }
  }
  UIBatch b;
  b.texture = tex;
  b.alphaTexture = alphaTex;
  b.clip = clip != nullptr;
  if (clip) b.clipRect = *clip;
  b.firstIndex = end;
  batches.push_back(b);
  return batches.back();
}

void UIDrawList::AddQuad(const glm::vec2 corners[4], glm::vec2 uvMin, glm::vec2 uvMax,
                         glm::vec4 color, TextureId tex, bool alphaTex, const glm::vec4* clip) {
  UIBatch& batch = BatchFor(tex, alphaTex, clip);
  const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({corners[0], uvMin, color});
  vertices.push_back({corners[1], {uvMax.x, uvMin.y}, color});
  vertices.push_back({corners[2], uvMax, color});
  vertices.push_back({corners[3], {uvMin.x, uvMax.y}, color});
  // With base 8 this appends 8, 9, 10 and 8, 10, 11: two triangles sharing the diagonal from
  // corner 0 to corner 2.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  batch.indexCount += 6;
}

void UIDrawList::AddRect(glm::vec4 rect, glm::vec4 color, TextureId tex, glm::vec2 uvMin,
                         glm::vec2 uvMax, bool alphaTex, const glm::vec4* clip) {
  const glm::vec2 corners[4] = {{rect.x, rect.y},
                                {rect.x + rect.z, rect.y},
                                {rect.x + rect.z, rect.y + rect.w},
                                {rect.x, rect.y + rect.w}};
  AddQuad(corners, uvMin, uvMax, color, tex, alphaTex, clip);
}

void UIDrawList::AddTriangles(std::span<const UIVertex> verts,
                              std::span<const std::uint32_t> triIndices, TextureId tex,
                              bool alphaTex, const glm::vec4* clip) {
  // Seven indices give whole = 6, so a trailing partial triangle is left out.
  const std::size_t whole = triIndices.size() - triIndices.size() % 3;
  if (whole != triIndices.size()) {
    Log::Warning("ui: " + std::to_string(triIndices.size()) +
                 " triangle indices is not a whole number of triangles");
  }
  if (whole == 0) return;
  UIBatch& batch = BatchFor(tex, alphaTex, clip);
  const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
  // The vertices go in unfiltered, even if some triangles are dropped, so the caller's index n
  // lands at base + n.
  vertices.insert(vertices.end(), verts.begin(), verts.end());
  std::size_t dropped = 0;
  for (std::size_t i = 0; i < whole; i += 3) {
    const std::uint32_t a = triIndices[i], b = triIndices[i + 1], c = triIndices[i + 2];
    if (a >= verts.size() || b >= verts.size() || c >= verts.size()) {
      ++dropped;
      continue;
    }
    indices.insert(indices.end(), {base + a, base + b, base + c});
    batch.indexCount += 3;
  }
  if (dropped > 0) {
    Log::Warning("ui: dropped " + std::to_string(dropped) + " triangles outside their vertices");
  }
  // Nothing survived: leave no empty batch or stray vertices behind.
  if (dropped * 3 == whole) vertices.resize(base);
  // A zero count means BatchFor has just made this batch, since an extended one already has
  // indices. It is still the last one, so pop_back removes the right batch.
  if (batch.indexCount == 0) batches.pop_back();
}

void UIDrawList::AddView(glm::vec4 rect, std::shared_ptr<const Scene3D> scene,
                         const glm::vec4* clip) {
  // The negated comparison also refuses a NaN size, which a plain "<= 0" test would let through.
  if (!scene || !(rect.z > 0.0f) || !(rect.w > 0.0f)) return;
  UIBatch b;
  b.clip = clip != nullptr;
  if (clip) b.clipRect = *clip;
  b.firstIndex = static_cast<std::uint32_t>(indices.size());
  b.view = static_cast<std::int32_t>(views.size());
  views.push_back({rect, std::move(scene)});
  batches.push_back(b);
}

void UIDrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  views.clear();
}

}  // namespace engine
