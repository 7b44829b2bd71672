/*
 * Publishes the level's manager through a global reference and switches the weapon chooser and the
 * shop panel on. Enabling it hides the chooser and stops the in-game music, and disabling it
 * clears the shared isGameEnd flag.
 */
#include "game/frame/GameManager.h"

#include "engine/core/Time.h"
#include "engine/res/FieldReader.h"
#include "game/frame/GameConst.h"
#include "game/hud/WeaponChooseInGame.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {
engine::Ref<GameManager> g_instance;
}

GameManager* GameManager::Instance() { return g_instance.get(); }

void GameManager::Read(engine::FieldReader& r) { NF_FIELDS(r, weaponChooseInGame, _shopPlane); }

void GameManager::Awake() { g_instance = engine::Ref<GameManager>(this); }

void GameManager::OnEnable() {
  ShowWeaponChooseInGame(false);
  if (auto* audio = AudioManager::Instance()) audio->StopPlayGameingMusic();
}

void GameManager::OnDisable() { GameConst::GetInstance().isGameEnd = false; }

void GameManager::OnDestroy() {
  // Awake lets a newer instance take over the reference, so an older one that is destroyed later
  // must not clear it.
  if (g_instance.get() == this) g_instance.reset();
}

void GameManager::OnClickBuyBtn() {
  engine::Time::SetTimeScale(0.0f);
  if (auto* shop = _shopPlane.get()) shop->SetActive(true);
}

void GameManager::ShowWeaponChooseInGame(bool show) {
  isShowWeaponChoosePlane = show;
  // The level's layout may leave the reference out; the panel of the HUD is the one.
  if (!weaponChooseInGame)
    if (auto* panel = WeaponChooseInGame::Instance())
      weaponChooseInGame = engine::Ref<engine::GameObject>(panel->gameObject());
  // The panel is made active before its weapon list is refreshed; when hiding, the method returns
  // early because the list needs no refresh.
  if (auto* chooser = weaponChooseInGame.get()) chooser->SetActive(show);
  if (!show) return;
  if (auto* panel =
          weaponChooseInGame ? weaponChooseInGame->GetComponent<WeaponChooseInGame>() : nullptr)
    panel->UpdateWeaponListInfos();
}

}  // namespace game
