/*
 * Loads the fonts and answers which font and glyph draw a code point. A chain is a list of slot
 * numbers, and a slot pairs a loaded font with an embolden flag, so one face can serve both
 * regular and bold. The constructor starts FreeType and builds the chains, which then stay fixed;
 * Resolve can therefore remember each Lookup result for good. If no regular font loads, both
 * chains stay empty and lookups come back invalid.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace engine {

FontSetup FontSetup::Default(const FontSearchPaths& where) {
  FontSetup setup;
  const std::string latin = FindFontFile("DejaVuSans.ttf", where);
  const std::string latinBold = FindFontFile("DejaVuSans-Bold.ttf", where);
  const std::string cjk = FindFontFile("wqy-microhei.ttc", where);
  if (latin.empty()) Log::Warning("text: DejaVuSans.ttf not found; Latin text falls back");
  if (latinBold.empty()) Log::Warning("text: DejaVuSans-Bold.ttf not found; bold is synthesised");
  if (cjk.empty())
    Log::Warning("text: wqy-microhei.ttc not found; Chinese and Japanese text is missing");
  // Order is priority: where both fonts have a glyph, the Latin one wins, and the CJK font fills
  // in the rest.
  if (!latin.empty()) setup.regular.push_back({latin, 0, false});
  if (!cjk.empty()) setup.regular.push_back({cjk, 0, false});
  if (!latinBold.empty()) {
    setup.bold.push_back({latinBold, 0, false});
  } else if (!latin.empty()) {
    setup.bold.push_back({latin, 0, true});
  }
  // The CJK face has no bold file in this setup, so its bold is always synthetic.
  if (!cjk.empty()) setup.bold.push_back({cjk, 0, true});
  return setup;
}

void FontLibrary::FtLibraryDeleter::operator()(FT_LibraryRec_* lib) const {
  if (lib) FT_Done_FreeType(lib);
}

FontLibrary::FontLibrary(const FontSetup& setup) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0 || !lib) {
    Log::Error("text: FreeType failed to start; text will not render");
    return;
  }
  // Ownership is taken before any chain is built, because BuildChain() passes _ft to Font::Load().
  _ft.reset(lib);
  _regular = BuildChain(setup.regular, false);
  if (_regular.empty()) {
    Log::Warning("text: no usable font; text will not render");
    return;
  }
  if (!setup.bold.empty()) _bold = BuildChain(setup.bold, false);
  // Covers both an empty bold list and one where nothing loaded. The regular faces are already
  // open, so this adds emboldened slots that point to the same fonts.
  if (_bold.empty()) _bold = BuildChain(setup.regular, true);
}

FontLibrary::~FontLibrary() {
  // Faces before the library that made them.
  _fonts.clear();
}

std::vector<int> FontLibrary::BuildChain(const std::vector<FontSource>& sources,
                                         bool forceEmbolden) {
  std::vector<int> chain;
  for (const FontSource& src : sources) {
    // The limit spans both chains: 60 regular slots leave room for 4 bold ones.
    if (_slots.size() >= kMaxSlots) {
      Log::Warning("text: too many fonts; " + src.path + " and later ones are ignored");
      break;
    }
    // An index equal to the font count means "not loaded yet"; a match on path and face number
    // replaces it.
    std::size_t index = _fonts.size();
    for (std::size_t i = 0; i < _fonts.size(); ++i) {
      if (_fonts[i]->Path() == src.path && _fonts[i]->FaceIndex() == src.faceIndex) index = i;
    }
    if (index == _fonts.size()) {
      const std::string id = src.path + "#" + std::to_string(src.faceIndex);
      // The bold chain may name the same broken file as the regular one, and this skips a second
      // attempt and warning.
      if (_failed.count(id)) continue;  // warned about once already
      std::unique_ptr<Font> font = Font::Load(_ft.get(), src.path, src.faceIndex);
      if (!font) {
        _failed.insert(id);
        continue;
      }
      _fonts.push_back(std::move(font));
    }
    _slots.push_back({index, src.embolden || forceEmbolden});
    chain.push_back(static_cast<int>(_slots.size()) - 1);
  }
  return chain;
}

// Glyph 0 means a font lacks the code point, so the search moves on. If no font has it, the result
// is glyph 0 of the first slot, which is still Valid().
GlyphRef FontLibrary::Lookup(char32_t cp, const std::vector<int>& chain) const {
  for (int slot : chain) {
    const unsigned gi = SlotFont(slot).GlyphIndex(cp);
    if (gi != 0) return {slot, gi};
  }
  return chain.empty() ? GlyphRef{} : GlyphRef{chain.front(), 0};
}

GlyphRef FontLibrary::Resolve(char32_t cp, bool bold) {
  const std::vector<int>& chain = bold ? _bold : _regular;
  if (chain.empty()) return {};
  if (cp < 128) {
    // A reference into the table, so the assignment below fills the cache. Missing glyphs are
    // stored as well, being valid refs.
    GlyphRef& hit = (bold ? _asciiBold : _asciiRegular)[cp];
    if (!hit.Valid()) hit = Lookup(cp, chain);
    return hit;
  }
  auto& cache = bold ? _cacheBold : _cacheRegular;
  auto it = cache.find(cp);
  if (it != cache.end()) return it->second;
  const GlyphRef ref = Lookup(cp, chain);
  cache.emplace(cp, ref);
  return ref;
}

GlyphRef FontLibrary::Replacement(bool bold) const {
  const std::vector<int>& chain = bold ? _bold : _regular;
  return chain.empty() ? GlyphRef{} : GlyphRef{chain.front(), 0};
}

}  // namespace engine
