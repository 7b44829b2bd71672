#pragma once
// Templates, pictures and clips by resource path. A template operation returns the template's
// path, ready for engine::Resources::Instantiate; a picture operation returns the picture's
// path as image widgets take it. Both give "" (after an error line) when the resource is
// missing.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/GameTypes.h"

namespace game {

class ResourceManager {
 public:
  static ResourceManager& GetInstance();

  static constexpr const char* localUIPath = "UIInterface/";

  std::string GetWindowPrefab(UIType type);
  std::string GetUIWindowPanelPrefab();
  std::string GetTips();
  std::string GetMapLevelToggle();

  // Star picture of a game type (Normal, Team, Zombie, Defuse), kept after the first load.
  std::string GetMapStarSpriteByGameType(GameType type);
  // Frames of the blinking promotion button, sorted by name.
  std::vector<std::string> GetBlingBlingSprites();
  // Medal of a leaderboard rank; ranks outside 1..3 take the nearest medal.
  std::string GetLeaderBoardRankIMg(int rank);
  std::string GetLeaderBoardTitleImg(bool isHeadShot);
  // Head icon `index` (from 1); 0 or less, or a number without a picture, is the unknown head.
  std::string GetHeadSprite(int index);
  // Where head `index` lives: "HeadSprite/HeadSprites/HeadSprite07" (two digits at least).
  static std::string HeadSpritePath(int index);
  std::vector<std::string> GetHeadSprites();
  // Country codes that have a flag, kept after the first non-empty load.
  const std::vector<std::string>& GetCountryCodeList();
  // Flag of a two-letter (or similar) code; a code that is not plain letters, digits, '-' or
  // '_' is refused with a warning.
  std::string GetPlayerCountryImg(const std::string& code);
  // Every clip of "Music/" that reads; unreadable files are skipped (with a warning).
  std::vector<std::shared_ptr<const engine::AudioClip>> GetAllAudioClip();
  // Sky materials of "Game/Sky", kept after the first non-empty load.
  const std::vector<std::string>& SkyBoxList();
  // The weapon description document; nullopt when it is missing.
  std::optional<std::string> LoadWeaponMessageThings();

  // Forgets the kept stars, country codes and skies (tests, or resource roots that changed).
  void ClearCache();

  // The picture a holder at `path` shows: a picture file is itself; a holder template gives
  // the sprite of its Image. "" with an error line when there is nothing to read.
  static std::string LoadPicture(const std::string& path);

 private:
  ResourceManager() = default;
  static std::string CheckedTemplate(const std::string& path);
  static std::vector<std::string> LoadPictures(const std::string& folder);

  std::string _normalTypeStarSprite;
  std::string _defuseTypeStarSprite;
  std::string _teamTypeStarSprite;
  std::string _zombieTypeStarSprite;
  std::vector<std::string> _countryCodeList;
  std::vector<std::string> skyBoxList;
};

}  // namespace game
