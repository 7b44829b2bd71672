#include "game/ui/ResourceManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "game/data/WeaponMessage.h"
#include "game/frame/GameConst.h"
#include "game/ui/UIResourceDefines.h"

namespace game {
namespace {

using engine::ResourceKind;
using engine::Resources;

// The sprite of the first Image on a holder's root object.
std::optional<std::string> HeldSprite(const nlohmann::json& doc) {
  auto comps = doc.find("components");
  if (comps == doc.end() || !comps->is_array()) return std::nullopt;
  for (auto& c : *comps) {
    if (!c.is_object() || c.value("type", std::string()) != "Image") continue;
    auto sprite = c.find("sprite");
    if (sprite != c.end() && sprite->is_string()) return sprite->get<std::string>();
    // The first Image decides: when it has no sprite string the search ends, and later Images are
    // not tried.
    return std::nullopt;
  }
  return std::nullopt;
}

// Which resource root a file came from; roots earlier in the list win over later ones.
// The longest matching root wins, so a root nested in another is still told apart.
std::size_t RootIndex(const std::string& file) {
  const auto& roots = Resources::Roots();
  // Starting one past the last index makes a file that lies under none of the roots sort behind
  // all the others.
  std::size_t best = roots.size(), bestLength = 0;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    std::string dir = roots[i];
    if (dir.empty()) continue;
    // The closing slash stops a root "data" from matching a file in "data2/".
    if (dir.back() != '/') dir += '/';
    // Searching backwards from position 0 makes this a prefix test. With roots "a" and "a/b", the
    // file "a/b/c.wav" first matches "a/" (length 2), then "a/b/" (length 4), so index 1 is
    // returned.
    if (file.rfind(dir, 0) == 0 && dir.size() > bestLength) {
      best = i;
      bestLength = dir.size();
    }
  }
  return best;
}

// Accepts 1 to 16 characters from a fixed ASCII set. Dots and slashes are not in it, so a code
// like "../x" can never become part of a path.
bool PlainCode(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
  });
}

}  // namespace

ResourceManager& ResourceManager::GetInstance() {
  static ResourceManager urmIst;
  return urmIst;
}

std::string ResourceManager::CheckedTemplate(const std::string& path) {
  // An empty path is answered here without asking the loader.
  if (path.empty()) return {};
  // Logs the missing or malformed template itself.
  return Resources::LoadTemplate(path) ? path : std::string();
}

std::string ResourceManager::LoadPicture(const std::string& path) {
  // Located as any kind, because the path may name either a picture file or a template that holds
  // one; the kind found decides how it is read.
  auto item = Resources::Locate(path, ResourceKind::Any);
  if (!item) {
    engine::Log::Error("picture not found: " + path);
    return {};
  }
  if (item->kind == ResourceKind::Picture) return path;
  if (item->kind == ResourceKind::Template) {
    if (auto doc = Resources::LoadTemplate(path)) {
      if (auto sprite = HeldSprite(*doc)) return *sprite;
      engine::Log::Error("picture holder has no Image sprite: " + path);
    }
    return {};
  }
  engine::Log::Error("not a picture: " + path);
  return {};
}

std::vector<std::string> ResourceManager::LoadPictures(const std::string& folder) {
  std::vector<std::string> out;
  for (auto& item : Resources::LoadAll(folder)) {
    // Other kinds are passed over here, since LoadPicture would log an error for each of them.
    if (item.kind != ResourceKind::Picture && item.kind != ResourceKind::Template) continue;
    auto picture = LoadPicture(item.path);
    if (!picture.empty()) out.push_back(std::move(picture));
  }
  return out;
}

std::string ResourceManager::GetWindowPrefab(UIType type) {
  return CheckedTemplate(UIResourceDefines::GetUIPath(type));
}

std::string ResourceManager::GetUIWindowPanelPrefab() {
  return CheckedTemplate(std::string(UIResourceDefines::UIWindowPanelPath));
}

std::string ResourceManager::GetTips() { return CheckedTemplate("UIInterface/Common/Tips"); }

std::string ResourceManager::GetMapLevelToggle() {
  return CheckedTemplate(std::string(localUIPath) + "Toggle_Map");
}

std::string ResourceManager::GetMapStarSpriteByGameType(GameType type) {
  // The switch only chooses which member serves as the cache; the load below it is shared by all
  // four types.
  std::string* cache = nullptr;
  switch (type) {
    case GameType::Normal:
      cache = &_normalTypeStarSprite;
      break;
    case GameType::Team:
      cache = &_teamTypeStarSprite;
      break;
    case GameType::Zombie:
      cache = &_zombieTypeStarSprite;
      break;
    case GameType::Defuse:
      cache = &_defuseTypeStarSprite;
      break;
    default:
      engine::Log::Error("no map star picture for game type " +
                         std::to_string(static_cast<int>(type)));
      return {};
  }
  // The resource has to be named just as EnumName spells the type, so changing that spelling also
  // changes which picture is looked up.
  if (cache->empty()) *cache = LoadPicture("MapTypeStar/" + std::string(EnumName(type)));
  return *cache;
}

std::vector<std::string> ResourceManager::GetBlingBlingSprites() {
  return LoadPictures(std::string(localUIPath) + "BlingBling/");
}

std::string ResourceManager::GetLeaderBoardRankIMg(int rank) {
  // Rank 0 becomes 1 and rank 7 becomes 3, so the path names one of three medals whatever the
  // caller passes.
  const int r = std::clamp(rank, 1, 3);
  return LoadPicture("LeaderBoard/Rank/Rank" + std::to_string(r));
}

std::string ResourceManager::GetLeaderBoardTitleImg(bool isHeadShot) {
  return LoadPicture(std::string("LeaderBoard/LeaderBoardTitleImg/") +
                     (isHeadShot ? "HeadShot" : "Kill"));
}

std::string ResourceManager::HeadSpritePath(int index) {
  if (index <= 0) return "HeadSprite/UnKnown/Unknown";
  // Two digits, so that the name order of the folder is the number order the picker uses.
  std::string number = std::to_string(index);
  if (number.size() < 2) number.insert(0, "0");
  return "HeadSprite/HeadSprites/HeadSprite" + number;
}

std::string ResourceManager::GetHeadSprite(int index) {
  const std::string path = HeadSpritePath(index);
  // A stored index can come from another device's record: an unknown number shows the
  // unknown head rather than nothing.
  if (index > 0 && !Resources::Locate(path, ResourceKind::Any)) {
    engine::Log::Warning("no head picture " + std::to_string(index) + ", the unknown head instead");
    return LoadPicture(HeadSpritePath(0));
  }
  return LoadPicture(path);
}

std::vector<std::string> ResourceManager::GetHeadSprites() {
  return LoadPictures("HeadSprite/HeadSprites/");
}

const std::vector<std::string>& ResourceManager::GetCountryCodeList() {
  // The result is a reference to the cached member, so a caller that needs the list beyond a
  // ClearCache has to copy it.
  if (!_countryCodeList.empty()) return _countryCodeList;
  for (auto& item : Resources::LoadAll("CountryCodeIcon/")) {
    // The same flag may sit in more than one resource root.
    if (std::find(_countryCodeList.begin(), _countryCodeList.end(), item.name) ==
        _countryCodeList.end())
      _countryCodeList.push_back(item.name);
  }
  return _countryCodeList;
}

std::string ResourceManager::GetPlayerCountryImg(const std::string& code) {
  // The code comes from the games service: it must not walk the resource folders.
  if (!PlainCode(code)) {
    // The code is cut to 32 characters so that an overlong one cannot flood the log.
    engine::Log::Warning("country code refused: '" + code.substr(0, 32) + "'");
    return {};
  }
  return LoadPicture("CountryCodeIcon/" + code);
}

std::vector<std::shared_ptr<const engine::AudioClip>> ResourceManager::GetAllAudioClip() {
  std::vector<std::shared_ptr<const engine::AudioClip>> out;
  auto items = Resources::LoadAll("Music/", ResourceKind::Clip);
  // Same-named clips from several roots come in root order, so "the first" is well defined.
  std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) {
    // Name comes first, then root index. "shot" from root 1, "shot" from root 0 and "boom" end up
    // as "boom", "shot" (root 0), "shot" (root 1). Clips equal in both keep the order LoadAll gave
    // them.
    if (a.name != b.name) return a.name < b.name;
    return RootIndex(a.file) < RootIndex(b.file);
  });
  // A file that does not load leaves no gap, so the result can be shorter than the item list and
  // positions in the two need not match.
  for (auto& item : items)
    if (auto clip = engine::LoadWav(item.file))
      out.push_back(std::make_shared<const engine::AudioClip>(std::move(*clip)));
  return out;
}

const std::vector<std::string>& ResourceManager::SkyBoxList() {
  if (skyBoxList.empty())
    for (auto& item : Resources::LoadAll("Game/Sky", ResourceKind::Material))
      skyBoxList.push_back(item.path);
  return skyBoxList;
}

std::optional<std::string> ResourceManager::LoadWeaponMessageThings() {
  auto text = Resources::LoadText("WeaponDescription/WeaponDescription");
  if (!text) {
    engine::Log::Error("weapon descriptions not found: WeaponDescription/WeaponDescription");
    return text;
  }
  // The shop looks the texts up in this dictionary; the first record of a name wins.
  ParseWeaponMessages(
      *text, [](const WeaponMessage& m) { GameConst::GetInstance().AddWeaponMessageDeci(m); });
  // The caller gets the raw text even though its records have already gone into GameConst.
  return text;
}

// References handed out earlier by GetCountryCodeList and SkyBoxList point at these vectors and
// will see them empty. Weapon messages already added to GameConst are not touched.
void ResourceManager::ClearCache() {
  _normalTypeStarSprite.clear();
  _defuseTypeStarSprite.clear();
  _teamTypeStarSprite.clear();
  _zombieTypeStarSprite.clear();
  _countryCodeList.clear();
  skyBoxList.clear();
}

}  // namespace game
