/*
 * Checks that the player is told once when saving starts to fail and once when it works again. A
 * file-backed preferences store replaces the fixture's own, and a second SQLite connection makes
 * its inserts fail on demand. Changes made through ArchiveData then drive the store, and the
 * toasts in the world are read after each frame.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>

#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "game/data/ArchiveData.h"
#include "game/frame/LoadingOnces.h"
#include "game/ui/SaveStatusTips.h"
#include "tests/game/menus/ShopTestFixture.h"
#include "tests/support/TempDir.h"

namespace game {
namespace {

class SaveStatusTipsTest : public testutil::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    store = std::make_unique<engine::Preferences>((dir / "prefs.sqlite3").string());
    engine::Preferences::SetCurrent(store.get());
  }
  void TearDown() override {
    // The fixture's store becomes current again before this one is destroyed, so the current
    // pointer never dangles and the base teardown still has a live store.
    engine::Preferences::SetCurrent(prefs.get());
    store.reset();
    ShopTest::TearDown();
  }
  // Another connection to the file, the way a full disk would answer every new row.
  void RefuseSaves(bool refuse) {
    sqlite3* raw = nullptr;
    sqlite3_open((dir / "prefs.sqlite3").c_str(), &raw);
    // The trigger is part of the database file, so it also binds the store's own connection. It
    // aborts each insert into prefs until it is dropped. The table must already exist, which is
    // why the store is made first.
    sqlite3_exec(raw,
                 refuse ? "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN "
                          "SELECT RAISE(ABORT, 'disk is full'); END"
                        : "DROP TRIGGER full",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
  static int Toasts() {
    int n = 0;
    engine::World::Instance().ForEachObject([&](engine::GameObject& g) {
      // Objects already marked for destruction still turn up in the walk and must not count.
      if (g.GetComponent<Tips>() && !g.IsDestroyPending()) ++n;
    });
    return n;
  }

  testsupport::TempDir dir{"save-tips"};
  std::unique_ptr<engine::Preferences> store;
};

TEST_F(SaveStatusTipsTest, TheFirstFailedSaveAndTheFirstGoodOneAfterItAreTold) {
  engine::Application::SetSystemLanguageOverride("Portuguese");
  engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
  auto& archive = ArchiveData::GetInstance();
  archive.SetPlayerMoney(10);
  Frames(2);
  EXPECT_EQ(Toasts(), 0) << "nothing to tell while saving works";

  RefuseSaves(true);
  archive.SetPlayerMoney(20);
  Frames(1);
  EXPECT_EQ(LastToast(), "Não é possível salvar o seu progresso agora");
  // Five more failing saves of one coin each: 20 - 5 = 15, and still no second toast.
  for (int i = 0; i < 5; ++i) {
    archive.UseMoney(1);
    Frames(1);
  }
  EXPECT_EQ(Toasts(), 1) << "one toast per outage";
  EXPECT_EQ(archive.GetPlayerMoney(), 15) << "play goes on with the unsaved changes";

  RefuseSaves(false);
  archive.SetGrenadeNum(3);  // the next change writes everything kept
  Frames(1);
  EXPECT_EQ(LastToast(), "O seu progresso voltou a ser salvo");
  // The failure toast is still on screen, so the recovery toast makes two.
  EXPECT_EQ(Toasts(), 2);
  EXPECT_EQ(store->UnsavedChanges(), 0u);
}

TEST_F(SaveStatusTipsTest, BothTextsExistInEveryLanguage) {
  std::set<std::string> texts;
  for (auto language :
       {GameLanguage::English, GameLanguage::ChineseSimplified, GameLanguage::ChineseTraditional,
        GameLanguage::Japanese, GameLanguage::Portuguese})
    for (bool failing : {true, false}) texts.insert(SaveStatusTips::Text(failing, language));
  // Five languages times two states. The set drops duplicates, so ten entries mean that no two
  // texts are the same.
  EXPECT_EQ(texts.size(), 10u);
  EXPECT_FALSE(texts.contains(""));
}

}  // namespace
}  // namespace game
