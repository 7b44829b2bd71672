#pragma once
// Draws Text components from the shared text engine: cached layouts, outline and shadow
// copies, the caret and IME composition of the focused input field, and the glyph atlas
// kept in one A8 texture.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/TextTypes.h"

namespace engine {

class InputField;
class Text;
class TextureRegistry;
struct UIDrawList;
struct UINode;

class TextPainter {
 public:
  explicit TextPainter(TextureRegistry& textures) : _textures(textures) {}

  void Draw(const Text& text, const UINode& node, UIDrawList& out);
  // After a paint: hands the atlas pixels to the texture when they changed.
  void Upload();
  std::uint64_t AtlasEpoch() const;
  TextureId AtlasTexture();

 private:
  struct Mapper;
  const TextLayoutResult& LayoutFor(const Text& text, const TextStyle& style, glm::vec2 box);
  void DrawQuads(const std::vector<GlyphQuad>& quads, glm::vec2 offset, glm::vec4 color,
                 const Mapper& map, UIDrawList& out);
  void DrawEditing(const InputField& field, const Text& text, const TextLayoutResult& layout,
                   TextStyle style, glm::vec2 box, glm::vec4 color, const Mapper& map,
                   UIDrawList& out);

  TextureRegistry& _textures;
  TextureId _texture = kWhiteTexture;
  bool _made = false;
  std::uint64_t _uploadedVersion = 0;
};

}  // namespace engine
