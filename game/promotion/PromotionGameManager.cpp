/*
 * Keeps the list of promoted games, built from a JSON document cached on disk, with a built-in
 * document as the fallback. Awake builds the list from what is stored; ApplyJsonData checks new
 * text, writes it to the cache and schedules RebuildCatalogue, so new data reaches the list by way
 * of the file. A rebuild pairs entries with pictures and raises events that tell listeners to look
 * again. GetIconAdsMessageItem hands the games out in turn through adsIconIndex.
 */
#include "game/promotion/PromotionGameManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Pixmap.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/promotion/PromotionDocument.h"

namespace game {

PromotionGameManager* PromotionGameManager::instance = nullptr;

namespace {

namespace fs = std::filesystem;

// Names the same folder as TextureFolder, but relative to the data folder; RebuildCatalogue also
// uses it to tell cached pictures from shipped ones.
constexpr const char* kCachedPicturePrefix = "data:Cache/Texture/Highly/";

template <class... Args>
void TriggerPromotionEvent(const char* event, Args... args) {
  // A standard exception thrown by a listener is logged and ends here, so it cannot abort a
  // rebuild halfway through the list.
  try {
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(event, args...);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("promotion: ") + e.what());
  }
}

// True when the folder exists or was made, missing parents included; callers write the cache only
// then.
bool EnsureFolder(const std::string& path, const char* logPrefix) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  engine::Log::Info(logPrefix + path);
  fs::create_directories(path, ec);
  if (ec) engine::Log::Error("promotion: cannot make " + path + ": " + ec.message());
  return !ec;
}

}  // namespace

std::string PromotionGameManager::CacheFolder() {
  return engine::Application::DataPath() + "/Cache";
}
std::string PromotionGameManager::JsonFolder() { return CacheFolder() + "/JsonData"; }
std::string PromotionGameManager::TextureFolder() { return CacheFolder() + "/Texture/Highly"; }

void PromotionGameManager::Awake() {
  if (instance && instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // Both paths must be set before RebuildCatalogue, which reads and writes the cache through them.
  _cachePath = JsonFolder();
  targetFilePath = _cachePath + "/" + _highlyJsonTxtName;
  // The document the last run stored serves until this run's is applied (at start, after every
  // object has woken).
  RebuildCatalogue();
}

void PromotionGameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PromotionGameManager::ApplyJsonData(bool isHighlyPromotion, const std::string& text) {
  if (!isHighlyPromotion) {
    engine::Log::Warning("promotion: only the highlighted games' document is kept");
    return;
  }
  std::string why;
  // The parsed result is dropped: this call only decides whether the raw text may replace the
  // stored one, and the rebuild parses it again from the file.
  if (!ParsePromotionDocument(text, &why)) {
    engine::Log::Error("promotion: document refused (" + why + "); the catalogue stays as it is");
    return;
  }
  if (!EnsureFolder(_cachePath, "promotion: cache folder ")) return;
  if (!WriteCache(text)) return;
  Invoke(
      [this] {
        _isHighlyPromotionDataDownLoad = true;
        RebuildCatalogue();
      },
      kRebuildDelay);
}

// Written whole to a side file and renamed over the old one: a crash leaves one or the other.
// The text is kept as the UTF-8 it came in, so names in any script survive.
bool PromotionGameManager::WriteCache(const std::string& text) {
  const std::string side = targetFilePath + ".new";
  {
    // The inner scope closes the stream before the rename, and the flush makes a write error, such
    // as a full disk, visible to the check that follows.
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      engine::Log::Error("promotion: cannot write " + side);
      std::error_code ignored;
      fs::remove(side, ignored);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(side, targetFilePath, ec);
  if (ec) {
    engine::Log::Error("promotion: cannot replace " + targetFilePath + ": " + ec.message());
    fs::remove(side, ec);
    return false;
  }
  return true;
}

std::optional<std::string> PromotionGameManager::ReadCache() {
  std::error_code ec;
  if (!fs::is_regular_file(targetFilePath, ec)) return std::nullopt;
  engine::Log::Info("Already Had");
  // The size is tested before reading, with the parser's own limit, so an oversized file is not
  // pulled into memory.
  const auto size = fs::file_size(targetFilePath, ec);
  if (ec || size > kMaxPromotionDocumentBytes) {
    engine::Log::Error("promotion: the cached document is larger than " +
                       std::to_string(kMaxPromotionDocumentBytes / 1024) + " KB; not read");
    return std::nullopt;
  }
  std::ifstream in(targetFilePath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened leaves the stream failed without reaching its end, and counts
  // as no cache.
  if (!in && !in.eof()) return std::nullopt;
  return text.str();
}

std::string PromotionGameManager::LocalDocument() {
  const std::optional<std::string> text = engine::Resources::LoadText(kLocalJsonResource);
  if (!text) {
    engine::Log::Error(std::string("promotion: no text resource ") + kLocalJsonResource);
    return {};
  }
  engine::Log::Info(engine::ClipForLog(*text));
  return *text;
}

std::optional<std::string> PromotionGameManager::IconFor(const std::string& textureName) {
  // The document check guarantees a four-character extension, so "SkyConvoy.png" becomes
  // "SkyConvoy". A shipped picture with that name wins over a cached file.
  const std::string stem = textureName.substr(0, textureName.size() - 4);
  for (const auto& item : _highlyLocalTexture2d)
    if (item.name == stem) return item.path;
  const fs::path cached = fs::path(TextureFolder()) / textureName;
  std::error_code ec;
  if (!fs::is_regular_file(cached, ec)) return std::nullopt;
  // Decoded only to prove that the file is a usable picture; the pixels are dropped and the path
  // is returned.
  engine::Pixmap picture;
  // Only PNG can be read here; a cached JPEG counts as missing.
  if (!textureName.ends_with(".png") || !engine::LoadPng(cached.string(), picture) ||
      !picture.Valid())
    return std::nullopt;
  return std::string(kCachedPicturePrefix) + textureName;
}

void PromotionGameManager::RebuildCatalogue() {
  // Loaded before the entries are walked, because IconFor searches this list.
  _highlyLocalTexture2d = engine::Resources::LoadAll(kIconFolder, engine::ResourceKind::Picture);
  std::optional<std::string> text = ReadCache();
  std::optional<PromotionDocument> doc;
  if (text) {
    std::string why;
    doc = ParsePromotionDocument(*text, &why);
    if (!doc)
      engine::Log::Error("promotion: the cached document is refused (" + why +
                         "); the built-in one is used");
  } else {
    engine::Log::Info(" not saved");
  }
  // Covers both a missing and a refused cache. If the built-in document fails too, the returns
  // below come before the list is cleared, so the previous catalogue stays.
  if (!doc) {
    std::string local = LocalDocument();
    if (local.empty()) return;
    doc = ParsePromotionDocument(local, nullptr);
    if (!doc) {
      engine::Log::Error("promotion: the built-in document is refused");
      return;
    }
    // Stores the built-in text for the next ReadCache; a failed write does not affect this
    // rebuild, since doc is already parsed.
    if (EnsureFolder(_cachePath, "not dictionary   ")) WriteCache(local);
  }

  const std::string& self = engine::Application::PackageIdentifier();
  _highlyPromotionGameList.clear();
  for (const PromotionEntry& entry : doc->adContent) {
    HighlyPromotionGameInfo info;
    info.gameName = entry.gameName;
    info.highlyGamePackageId = entry.packageId;
    info.textureName = entry.textureName;
    info.showWeight = entry.weight;
    std::optional<std::string> icon = IconFor(entry.textureName);
    // A game without a usable picture is left out and raises no event.
    if (!icon) {
      engine::Log::Warning("Image Not Load");
      continue;
    }
    info.highlyGameIconTexture = *icon;
    // The running game is not listed, yet its entry still raises the event below. That event goes
    // out while the list is being filled, so a listener may find only the games added so far.
    if (info.highlyGamePackageId != self) _highlyPromotionGameList.push_back(info);
    if (icon->starts_with(kCachedPicturePrefix))
      engine::Log::Info("out local highly Textrue download success");
    TriggerPromotionEvent(EventStringEnum::OnHighlyRecommentedDataDownload);
  }
  engine::Log::Info("promotion: the catalogue holds " +
                    std::to_string(_highlyPromotionGameList.size()) + " of the document's " +
                    std::to_string(doc->adContent.size()) + " games");
}

std::vector<HighlyPromotionGameInfo> PromotionGameManager::GetMoreGameIconListWithOutSelf() const {
  std::vector<HighlyPromotionGameInfo> out;
  const std::string& self = engine::Application::PackageIdentifier();
  for (const auto& info : _highlyPromotionGameList)
    if (info.highlyGamePackageId != self) out.push_back(info);
  return out;
}

std::optional<HighlyPromotionGameInfo> PromotionGameManager::GetIconAdsMessageItem() {
  const std::vector<HighlyPromotionGameInfo> list = GetMoreGameIconListWithOutSelf();
  // The index is checked on each call because it moves past the end after the last game and the
  // list may have shrunk. With 3 games, the calls use 0, 1, 2, and then 3 returns to 0.
  if (adsIconIndex < 0 || adsIconIndex >= static_cast<int>(list.size())) adsIconIndex = 0;
  if (list.empty()) {
    TriggerPromotionEvent(EventStringEnum::OnPromotionAdsOn, false);
    return std::nullopt;
  }
  HighlyPromotionGameInfo item = list[static_cast<std::size_t>(adsIconIndex)];
  // Moved on before the event, so a listener that asks for a game in response gets the following
  // one.
  ++adsIconIndex;
  TriggerPromotionEvent(EventStringEnum::OnPromotionAdsOn, true);
  return item;
}

}  // namespace game
