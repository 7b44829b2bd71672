// The one reset of all static state: what a test leaves behind in any layer is gone before the
// next test starts, and every test draws the same random numbers.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/prefs/Preferences.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/GameReset.h"
#include "game/bot/BotSwitch.h"
#include "game/bot/LevelLauncher.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/GameConfig.h"
#include "game/frame/GameConst.h"
#include "game/frame/GameManager.h"
#include "game/mission/ShooterBridge.h"
#include "game/services/PlayGamesServicesManager.h"
#include "kit/npc/NpcAI.h"
#include "kit/npc/NpcRegistry.h"
#include "kit/shooter/ShooterHost.h"
#include "kit/tween/TweenEventDispatcher.h"
#include "sdk/games/Games.h"
#include "sdk/localization/Localization.h"
#include "tests/support/FakeGamesPlatform.h"

namespace {

// Installed by the test below; kept for the whole run, so nothing dangles. It never answers
// anything, so it holds no frame hook at exit.
testsupport::FakeGamesPlatform& SignedInPlatform() {
  static testsupport::FakeGamesPlatform platform;
  platform.signedIn = true;
  return platform;
}

void Nothing() {}

float FirstDraw() {
  std::mt19937_64 fresh(engine::Random::kStartSeed);
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(fresh);
}

// A little of everything a test can change, in every layer: a live soldier with the game
// answering the kit, an installed service, a registered component and layer name, a stored
// preference, the log switched off, other folders and screen, the run's selection, the bot, an
// armed launch, listeners on both buses, another language and a used random source.
void LeaveStateBehind() {
  game::InstallShooterHost();
  engine::GameObject::Create("Soldier")->AddComponent<kit::NpcAI>();
  sdk::Games::SetCurrent(&SignedInPlatform());
  engine::GameObject::Create("Games")->AddComponent<game::PlayGamesServicesManager>();
  engine::ComponentRegistry::Register<game::GameManager>();
  engine::SetLayerName(30, "Water");
  engine::Preferences::Current().SetInt("left", 1);
  engine::Log::SetEnabled(false);
  engine::Resources::SetRoots({"/nowhere"});
  engine::Canvas::SetScreenSize(10.0f, 10.0f);
  game::GameConst::GetInstance().currentMapLevel = 30;
  game::GameConfig::screenWidth = 99.0f;
  game::BotSwitch::SetWanted(true);
  game::LevelLauncher::Arm("ChooseMapBtn2", 3);
  game::EventDispatcher::GetInstance().GetEventManagerInstance().AddEventListener(
      "left", game::Listener<>::FromFunction(&Nothing));
  kit::TweenEventDispatcher::Instance().AddListener(7, [](const kit::TweenEvent&) {});
  sdk::Localization::SetCurrentLanguage("German");
  engine::Random::Value();
}

void ExpectStartState() {
  EXPECT_TRUE(kit::ShooterHost::Get().SoundOn()) << "the kit's default host";
  EXPECT_EQ(engine::GameObject::Find("Soldier"), nullptr);
  EXPECT_TRUE(kit::NpcRegistry::Instance().Alive().empty());
  EXPECT_FALSE(sdk::Games::Current().IsAuthenticated());
  EXPECT_EQ(game::PlayGamesServicesManager::Instance(), nullptr);
  EXPECT_EQ(engine::ComponentRegistry::Find("GameManager"), nullptr);
  EXPECT_EQ(engine::LayerName(30), "");
  EXPECT_FALSE(engine::Preferences::Current().HasKey("left"));
  EXPECT_TRUE(engine::Log::Enabled());
  EXPECT_EQ(engine::Resources::Roots(), engine::Resources::DefaultRoots());
  EXPECT_EQ(engine::Canvas::ScreenWidth(), engine::Canvas::kReferenceWidth);
  EXPECT_EQ(game::GameConst::GetInstance().currentMapLevel, 1);
  EXPECT_EQ(game::GameConfig::screenWidth, 0.0f);
  EXPECT_FALSE(game::BotSwitch::Wanted());
  EXPECT_FALSE(game::LevelLauncher::Armed());
  EXPECT_EQ(game::EventDispatcher::GetInstance().GetEventManagerInstance().ListenerCount("left"),
            0u);
  EXPECT_EQ(kit::TweenEventDispatcher::Instance().ListenerCount(7), 0u);
  EXPECT_EQ(sdk::Localization::CurrentLanguage(), "English");
}

TEST(GameReset, PutsBackWhatATestLeftInEveryLayer) {
  EXPECT_FLOAT_EQ(engine::Random::Value(), FirstDraw()) << "a test starts from the start seed";
  LeaveStateBehind();
  game::ResetAllStaticState();
  ExpectStartState();
  EXPECT_FLOAT_EQ(engine::Random::Value(), FirstDraw());
  // Plain values for the next test to start without (nothing that points anywhere, as the
  // process may end here).
  engine::Preferences::Current().SetInt("left", 1);
  game::GameConst::GetInstance().currentMapLevel = 30;
  sdk::Localization::SetCurrentLanguage("German");
  engine::Random::Value();
}

// Runs after the one above in a whole-binary run: the reset before each test cleared it all.
TEST(GameReset, TheNextTestStartsFromTheStartState) {
  ExpectStartState();
  EXPECT_FLOAT_EQ(engine::Random::Value(), FirstDraw());
}

}  // namespace
