#pragma once
// Names of the game's bus events. Listeners and triggers of one name must agree on the
// argument types below:
//
//   OnSensitivityValueChanged        (float sensitivity)
//   OnChooseMap                      (string sceneName, int mapNumber, bool locked)
//   OnMoneyNumChanged                (int oldBalance)
//   OnPromotionAdsOn                 (bool on)
//   OnSelectedMapChanged             (string mapName)
//   OnExplodePickUp                  (bool picked)
//   every other event                ()

namespace game {

struct EventStringEnum {
  static constexpr const char* OnSensitivityValueChanged = "ON_SENSITIVITY_VALUE_CHANGED_EVENT";
  static constexpr const char* OnChooseMap = "ON_CHOOSE_MAP_EVENT";
  static constexpr const char* OnVolumeChanged = "ON_VOLUME_CHANGED";
  static constexpr const char* OnMusicChanged = "ON_MUSIC_CHANGED";
  static constexpr const char* OnMoneyNumChanged = "ON_MONEYNUM_CHANGED";
  static constexpr const char* OnPickUpWeaponItem = "ON_PICK_UP_WEAPON_ITEM";
  static constexpr const char* OnPromotionAdsOn = "ON_Promotion_Ads_On";
  static constexpr const char* OnPlayFabLeaderBoardChanged = "On_OnPlayFabLeaderBoardChanged";
  static constexpr const char* OnLeaderboardPlayerInfoChanged = "On_OnLeaderboardPlayerInfoChanged";
  static constexpr const char* OnPlayFabLoginSuccess = "On_OnPlayFabLoginSuccess";
  static constexpr const char* OnPlayFabHeadDownloadSuccess = "On_OnPlayFabHeadDownloadSuccess";
  static constexpr const char* OnSelfInfoChanged = "On_OnSelfInfoChanged";
  static constexpr const char* OnUnlockMapByMoney = "On_OnUnlockMapByCost";
  static constexpr const char* OnSelectedMapChanged = "On_OnSelectedMapChanged";
  static constexpr const char* OnHighlyRecommentedDataDownload =
      "On_HighlyRecommented_DataDownload";
  static constexpr const char* OnCommonRecommentedIconChanged = "On_CommonRecommented_IconChanged";
  static constexpr const char* OnGameFinish = "On_Game_Finish";
  static constexpr const char* OnUnlockWeaponChanged = "On_Unlock_Num_Changed";
  static constexpr const char* OnExplodePickUp = "On_Explode_PickUp";
};

}  // namespace game
