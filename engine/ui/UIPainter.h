#pragma once
// Turns the UI trees into the frame's 2D draw list: root canvases by sorting order,
// each depth-first with children over their parent and later siblings over earlier ones.
#include <glm/glm.hpp>

#include "engine/render/UIDrawList.h"
#include "engine/ui/SpriteCache.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UILayout.h"

namespace engine {

class GameObject;
class Image;
class ModelView;
class RawImage;
class TextureRegistry;
struct UINode;

class UIPainter {
 public:
  // The game's painter, on the shared texture registry.
  static UIPainter& Instance();
  explicit UIPainter(TextureRegistry& textures) : _sprites(textures), _text(textures) {}

  // Fits every root canvas to the screen, runs the layouts and appends the UI to out.
  void Paint(UIDrawList& out, glm::ivec2 screen);
  SpriteCache& Sprites() { return _sprites; }

 private:
  void PaintTree(GameObject& g, const UINode& node, UIDrawList& out);
  void PaintImage(const Image& image, const UINode& node, glm::vec4 tint, UIDrawList& out);
  void PaintRawImage(const RawImage& image, const UINode& node, UIDrawList& out);
  void PaintModelView(const ModelView& view, const UINode& node, UIDrawList& out);

  SpriteCache _sprites;
  TextPainter _text;
};

// The frame's UI: what the window front end calls each frame (headless: 1334x750).
void PaintUI(UIDrawList& out, glm::ivec2 screen);

}  // namespace engine
