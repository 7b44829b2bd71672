// The catalogue: the built-in document, the cache it is kept in and rebuilt from, refused
// documents, and the icons it finds for each game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Pixmap.h"
#include "engine/res/Resources.h"
#include "game/frame/EventDispatcher.h"
#include "game/frame/EventStringEnum.h"
#include "game/promotion/PromotionDocument.h"
#include "tests/e2e/GameRun.h"
#include "tests/game/promotion/PromotionFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testutil::kBuiltInOthers;
using testutil::PromoDocument;
using testutil::PromoGame;

// Reads the shipped document straight from the resources, to compare with the cache file byte for
// byte. A missing resource gives an empty text.
std::string BuiltIn() {
  return engine::Resources::LoadText(PromotionGameManager::kLocalJsonResource).value_or("");
}

class CatalogueTest : public testutil::PromotionTest {};

// Starts on an empty data folder, so the catalogue has to fall back on the built-in document and
// write it to the cache. List, icons and cache file are then checked against that one source.
TEST_F(CatalogueTest, TheBuiltInDocumentGivesFiveGamesWithTheirPaintedIcons) {
  MakeCatalogue();
  // No cache yet: the built-in document seeds it.
  EXPECT_TRUE(Logged(" not saved")) << LogText();
  EXPECT_EQ(CatalogueIds(), kBuiltInOthers) << "this game's own entry is left out";
  for (const auto& game : catalogue->HighlyPromotionGameInfoList()) {
    EXPECT_TRUE(
        engine::Resources::Locate(game.highlyGameIconTexture, engine::ResourceKind::Picture))
        << game.highlyGameIconTexture;
    EXPECT_EQ(game.showWeight, 1);
  }
  EXPECT_EQ(e2e::ReadFile(CacheFile()), BuiltIn());
  EXPECT_EQ(CacheFile(), data.String() + "/Cache/JsonData/HighlyPromotionLocalJson.txt");
}

TEST_F(CatalogueTest, AnAppliedDocumentIsCachedAsUtf8AndTheCatalogueFollowsAFifthOfASecondLater) {
  MakeCatalogue();
  // The middle entry is this game itself, so three entries must give a list of two with the order
  // of the others kept.
  const std::string text =
      PromoDocument({{"天空车队 Sky Convoy", "org.ninefronts.skyconvoy", "SkyConvoy.png"},
                     {"Nine Fronts", "org.ninefronts.game", "NineFronts.png"},
                     {"Dust Rally", "org.ninefronts.dustrally", "DustRally.png"}});
  catalogue->ApplyJsonData(true, text);
  EXPECT_EQ(e2e::ReadFile(CacheFile()), text) << "the bytes as they came, CJK included";
  RunFor(0.15);
  EXPECT_EQ(CatalogueIds(), kBuiltInOthers) << "not yet rebuilt";
  // Until the rebuild the old list is still served, and the flag says that the new data isn't
  // ready.
  EXPECT_FALSE(catalogue->IsHighlyPromotionDataDownLoad());
  RunFor(0.1);
  EXPECT_TRUE(catalogue->IsHighlyPromotionDataDownLoad());
  EXPECT_EQ(CatalogueIds(),
            (std::vector<std::string>{"org.ninefronts.skyconvoy", "org.ninefronts.dustrally"}));
  EXPECT_EQ(catalogue->HighlyPromotionGameInfoList()[0].gameName, "天空车队 Sky Convoy");
}

TEST_F(CatalogueTest, TheNextStartRebuildsTheCatalogueFromTheCache) {
  MakeCatalogue();
  Apply(PromoDocument({{"Harbor Siege", "org.ninefronts.harborsiege", "HarborSiege.png"},
                       {"Mech Foundry", "org.ninefronts.mechfoundry", "MechFoundry.png"}}));
  // A new run on the same data folder.
  Clean();
  // The data path is the same as before, so the cache written by the first run is what the second
  // one finds.
  engine::Application::SetDataPath(data.String());
  engine::Log::SetObserver(
      [this](engine::Log::Level, std::string_view text) { log.emplace_back(text); });
  // Emptied so that the message looked for below can come only from the second run.
  log.clear();
  MakeCatalogue();
  EXPECT_TRUE(Logged("Already Had")) << LogText();
  // Two games, not the built-in five, show that the list came from the cache.
  EXPECT_EQ(CatalogueIds(),
            (std::vector<std::string>{"org.ninefronts.harborsiege", "org.ninefronts.mechfoundry"}));
}

// Four documents are refused for different reasons: a picture name that climbs out, a package id
// with shell text in it, a size over the limit and JSON that breaks off. After each one the list
// and the cache file must be as they were.
TEST_F(CatalogueTest, AMaliciousDocumentChangesNothingAndIsLogged) {
  MakeCatalogue();
  // Taken once before the loop, so a change made by any row would also show in the rows after it.
  const std::string before = e2e::ReadFile(CacheFile());
  const std::string bad[] = {
      PromoDocument({{"Escape", "org.ninefronts.escape", "../../../prefs.sqlite3.png"}}),
      PromoDocument({{"Bad id", "org.ninefronts.x\";rm -rf ~", "SkyConvoy.png"}}),
      PromoDocument({{"Sky", "org.ninefronts.skyconvoy", "SkyConvoy.png"}}) +
          std::string(300 * 1024, '\n'),
      "{\"ShowInterval\": 3, \"AdContent\": [",
  };
  for (const std::string& text : bad) {
    // Without this the refusal logged for one row would satisfy the check of the next.
    log.clear();
    Apply(text);
    EXPECT_TRUE(Logged("promotion: document refused")) << LogText();
    EXPECT_EQ(CatalogueIds(), kBuiltInOthers);
    EXPECT_EQ(e2e::ReadFile(CacheFile()), before);
  }
  // Three steps up from Cache/Texture/Highly is the data folder, which is where the first picture
  // name would have led.
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite3.png"));
}

TEST_F(CatalogueTest, ATamperedCacheFallsBackToTheBuiltInDocument) {
  // The catalogue hasn't been made yet, so the folder has to be created before a cache can be
  // planted in it.
  fs::create_directories(data / "Cache/JsonData");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"escaping picture", PromoDocument({{"X", "org.ninefronts.x", "../x.png"}})},
      {"not JSON", "\x89PNG garbage"},
      {"huge", std::string(kMaxPromotionDocumentBytes + 1, '{')},
  };
  for (const auto& c : cases) {
    // The stream is a temporary and closes at the end of the statement, so the whole file is on
    // disk before the catalogue reads it. Each row overwrites the cache that the row before had
    // mended.
    std::ofstream(data / "Cache/JsonData/HighlyPromotionLocalJson.txt", std::ios::binary) << c.text;
    log.clear();
    MakeCatalogue();
    // Either message will do, since a bad cache may be refused after reading or not be read at
    // all.
    EXPECT_TRUE(Logged("the built-in one is used") || Logged("not read")) << c.what << LogText();
    EXPECT_EQ(CatalogueIds(), kBuiltInOthers) << c.what;
    EXPECT_EQ(e2e::ReadFile(CacheFile()), BuiltIn()) << c.what << ": the cache is mended";
    // One catalogue is removed before the next is made, so each row has a single one waking to its
    // own cache file.
    engine::Destroy(catalogue->gameObject());
    Frames(1);
  }
}

// Five games take the different ways to an icon. Sky Convoy is found in the resources, Lantern
// among the cached pictures, and the other three have a file that can't be decoded or no file at
// all.
TEST_F(CatalogueTest, IconsComeFromTheResourcesElseFromTheCachedPicturesElseTheGameIsDropped) {
  MakeCatalogue();
  fs::create_directories(data / "Cache/Texture/Highly");
  engine::Pixmap picture;
  picture.width = picture.height = 8;
  // Four bytes for each of the 64 pixels, 256 in all, which makes a real picture that can be saved
  // and read back.
  picture.rgba.assign(8 * 8 * 4, 200);
  ASSERT_TRUE(engine::SavePng((data / "Cache/Texture/Highly/Lantern.png").string(), picture));
  std::ofstream(data / "Cache/Texture/Highly/Quarry.jpg") << "\xff\xd8\xff not decoded here";
  std::ofstream(data / "Cache/Texture/Highly/Broken.png") << "not a picture";
  // The counts below are exact, so lines logged while the built-in list was made must not be among
  // them.
  log.clear();
  Apply(PromoDocument({{"Sky Convoy", "org.ninefronts.skyconvoy", "SkyConvoy.jpg"},
                       {"Lantern", "org.ninefronts.lantern", "Lantern.png"},
                       {"Quarry", "org.ninefronts.quarry", "Quarry.jpg"},
                       {"Broken", "org.ninefronts.broken", "Broken.png"},
                       {"Nowhere", "org.ninefronts.nowhere", "Nowhere.png"}}));
  const auto& list = catalogue->HighlyPromotionGameInfoList();
  ASSERT_EQ(CatalogueIds(),
            (std::vector<std::string>{"org.ninefronts.skyconvoy", "org.ninefronts.lantern"}));
  EXPECT_EQ(list[0].highlyGameIconTexture, "HighlyPromotionIcon/SkyConvoy")
      << "matched by name without the extension";
  EXPECT_EQ(list[1].highlyGameIconTexture, "data:Cache/Texture/Highly/Lantern.png");
  EXPECT_EQ(LoggedCount("out local highly Textrue download success"), 1);
  // One line each for Quarry, Broken and Nowhere. A game without a usable icon is dropped without
  // refusing the rest of the document.
  EXPECT_EQ(LoggedCount("Image Not Load"), 3) << LogText();
}

TEST_F(CatalogueTest, TheIconButtonsListWalksTheCatalogueInOrderAndStartsAgain) {
  MakeCatalogue();
  std::vector<bool> adsOn;
  auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
  bus.AddEventListener(EventStringEnum::OnPromotionAdsOn,
                       Listener<bool>([&](bool on) { adsOn.push_back(on); }, this, 1));
  std::vector<std::string> shown;
  // Seven calls on a list of five: indexes 0 to 4, then 0 and 1 again.
  for (int i = 0; i < 7; ++i)
    shown.push_back(catalogue->GetIconAdsMessageItem()->highlyGamePackageId);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       kBuiltInOthers[0], kBuiltInOthers[1], kBuiltInOthers[2], kBuiltInOthers[3],
                       kBuiltInOthers[4], kBuiltInOthers[0], kBuiltInOthers[1]}));
  // The document is valid but holds only this game, which is left out, so the list becomes empty
  // and the item comes back as nothing instead of an old entry.
  Apply(PromoDocument({{"Nine Fronts", "org.ninefronts.game", "NineFronts.png"}}));
  EXPECT_FALSE(catalogue->GetIconAdsMessageItem()) << "only this game: nothing to show";
  ASSERT_FALSE(adsOn.empty());
  // The listeners must have been told first that there are games to show and last that there are
  // none.
  EXPECT_TRUE(adsOn.front());
  EXPECT_FALSE(adsOn.back());
}

}  // namespace
}  // namespace game
