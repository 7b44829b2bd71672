/*
 * Paint fits the root canvases, runs the layouts and then walks each tree, appending quads,
 * triangles and model views to the draw list. The UINode handed down the walk carries the rect
 * space, clip, alpha and interactable state, so the paint methods need nothing from the parents.
 * Order in the list is order on screen: an object's graphics, then its model views, then its
 * children. Sprites and text go through the two caches the painter owns.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/UIKind.h"
#include "engine/ui/UITree.h"

namespace engine {

UIPainter& UIPainter::Instance() {
  static UIPainter painter(TextureRegistry::Global());
  return painter;
}

void PaintUI(UIDrawList& out, glm::ivec2 screen) { UIPainter::Instance().Paint(out, screen); }

void UIPainter::Paint(UIDrawList& out, glm::ivec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return;  // a minimised window
  const auto canvases = UITree::RootCanvases();
  for (Canvas* c : canvases) c->Fit(static_cast<float>(screen.x), static_cast<float>(screen.y));
  UpdateLayouts();

  // The list may already hold other drawing, so a repeat must cut back to these sizes and not to
  // empty.
  const std::size_t vertices = out.vertices.size(), indices = out.indices.size();
  const std::size_t batches = out.batches.size(), views = out.views.size();
  // Shrinking the batch list does not undo indices added to the batch that was already last, so
  // its count is kept as well.
  const std::uint32_t lastCount = batches ? out.batches.back().indexCount : 0;
  // Text that grows the glyph atlas moves the UVs of text laid out before it in the
  // same frame: paint once more so every quad belongs to the final atlas.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::uint64_t epoch = _text.AtlasEpoch();
    for (Canvas* c : canvases) PaintTree(*c->gameObject(), UITree::RootNode(*c), out);
    // The epoch stood still during the whole walk, so all its text was drawn against one atlas.
    if (_text.AtlasEpoch() == epoch) break;
    out.vertices.resize(vertices);
    out.indices.resize(indices);
    out.batches.resize(batches);
    out.views.resize(views);
    if (batches) out.batches.back().indexCount = lastCount;
  }
  // After the walk, because painting is what brings new glyphs into the atlas.
  _text.Upload();
}

void UIPainter::PaintTree(GameObject& g, const UINode& node, UIDrawList& out) {
  // Nothing shows through a mask of no area.
  if (node.clipped && (node.clip.z <= 0.0f || node.clip.w <= 0.0f)) return;
  // Gathered first, so an object with no graphics skips the button lookup and the paint loops.
  std::uint32_t kinds = 0;
  for (auto& c : g.Components()) kinds |= UIKinds::Of(*c);
  if (kinds & (kUIImage | kUIRawImage | kUIText)) {
    glm::vec4 tint(1.0f);
    if (kinds & kUIButton)
      if (auto* b = g.GetComponent<Button>(); b && b->enabled()) {
        // A button looks disabled by its own flag or by a canvas group above it. The tint reaches
        // Image components only; raw images and text keep their own colours.
        if (!b->interactable || !node.interactable)
          tint = b->disabledColor;
        else
          tint = b->pressed() ? b->pressedColor : b->normalColor;
      }
    for (auto& c : g.Components()) {
      const std::uint32_t k = UIKinds::Of(*c);
      // The bits come from the type, so each component's own state is checked here. The same bits
      // are what make the static casts below valid.
      if (!(k & kUIGraphic) || !c->enabled() || c->IsDestroyPending()) continue;
      if (k & kUIImage)
        PaintImage(*static_cast<Image*>(c.get()), node, tint, out);
      else if (k & kUIRawImage)
        PaintRawImage(*static_cast<RawImage*>(c.get()), node, out);
      else if (k & kUIText)
        _text.Draw(*static_cast<Text*>(c.get()), node, out);
    }
  }
  // Over the object's own graphics, under its children.
  if (kinds & kUIModelView)
    for (auto& c : g.Components())
      if ((UIKinds::Of(*c) & kUIModelView) && c->enabled() && !c->IsDestroyPending())
        PaintModelView(*static_cast<ModelView*>(c.get()), node, out);
  const auto& children = g.transform()->Children();
  if (children.empty()) return;
  // Worked out once for all children. A mask on this object clips them but not the graphics
  // painted above.
  const UINode base = UITree::ForChildren(node, g);
  for (auto& child : children)
    if (UITree::Walked(*child)) PaintTree(*child, UITree::Enter(base, *child), out);
}

void UIPainter::PaintImage(const Image& image, const UINode& node, glm::vec4 tint,
                           UIDrawList& out) {
  glm::vec4 color = image.color * tint;
  color.a *= node.alpha;
  if (!(color.a > 0.0f)) return;
  // Without a usable sprite the white texture leaves plain colour, and the zero size below turns
  // off the aspect fit.
  TextureId tex = kWhiteTexture;
  glm::ivec2 texSize(0);
  if (!image.sprite.empty()) {
    const auto& s = _sprites.Get(image.sprite);
    if (s.ok) {
      tex = s.texture;
      texSize = s.size;
    }
  }
  glm::vec2 lo = node.space.min, hi = node.space.max;
  // The size checks also keep the divisions below from dividing by zero.
  if (image.preserveAspect && texSize.x > 0 && texSize.y > 0 && hi.x > lo.x && hi.y > lo.y) {
    // Shrink the longer side around the centre to the picture's shape.
    const float want = static_cast<float>(texSize.x) / static_cast<float>(texSize.y);
    // A square picture in a 200 by 100 rect has want 1 against a rect ratio of 2, so the width
    // shrinks to 100 with 50 left free on each side.
    const glm::vec2 size = hi - lo, mid = (lo + hi) * 0.5f;
    glm::vec2 fit = size;
    if (size.x / size.y > want)
      fit.x = size.y * want;
    else
      fit.y = size.x / want;
    lo = mid - fit * 0.5f;
    hi = mid + fit * 0.5f;
  }
  // A full amount needs no mesh and falls through to the plain quad. The mesh is built on the rect
  // after the aspect fit, so the fill runs over the picture and not the empty margins.
  if (image.type == ImageType::Filled && !(image.fillAmount >= 1.0f)) {
    const FillMesh mesh = ImageFill::Build(lo, hi, image.fillMethod, image.fillAmount,
                                           image.fillOrigin, image.fillClockwise);
    if (mesh.indices.empty()) return;
    std::vector<UIVertex> verts;
    verts.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
      verts.push_back({node.space.ToScreen(mesh.positions[i]), mesh.uvs[i], color});
    out.AddTriangles(verts, mesh.indices, tex, false, node.Clip());
    return;
  }
  // Rect space has y up, so the top-left corner is (lo.x, hi.y); the order is clockwise from
  // there.
  const glm::vec2 c[4] = {node.space.ToScreen({lo.x, hi.y}), node.space.ToScreen(hi),
                          node.space.ToScreen({hi.x, lo.y}), node.space.ToScreen(lo)};
  out.AddQuad(c, {0.0f, 0.0f}, {1.0f, 1.0f}, color, tex, false, node.Clip());
}

void UIPainter::PaintModelView(const ModelView& view, const UINode& node, UIDrawList& out) {
  // A mesh cannot fade with its canvas group; a hidden group hides it.
  if (!(node.alpha > 0.0f)) return;
  // Bounds gives x, y, width and height; the scene is built for that width and height.
  const glm::vec4 rect = node.space.Bounds();
  out.AddView(rect, view.BuildScene({rect.z, rect.w}), node.Clip());
}

void UIPainter::PaintRawImage(const RawImage& image, const UINode& node, UIDrawList& out) {
  glm::vec4 color = image.color;
  color.a *= node.alpha;
  if (!(color.a > 0.0f)) return;
  TextureId tex = kWhiteTexture;
  if (!image.texture.empty()) {
    const auto& s = _sprites.Get(image.texture);
    if (s.ok) tex = s.texture;
  }
  // The whole rect is covered, as raw images have no aspect fit or fill here.
  const auto c = node.space.Corners();
  out.AddQuad(c.data(), {0.0f, 0.0f}, {1.0f, 1.0f}, color, tex, false, node.Clip());
}

}  // namespace engine
