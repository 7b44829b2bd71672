// The checks a promotion document passes before the game uses any of it.
#include <gtest/gtest.h>

#include <string>

#include "game/promotion/PromotionDocument.h"
#include "tests/game/promotion/PromotionFixture.h"

namespace game {
namespace {

using testutil::PromoDocument;
using testutil::PromoGame;

// A valid entry. It is placed ahead of each bad one below, so those rows also show that one bad
// entry refuses the whole document, not just itself.
const PromoGame kSky{"Sky Convoy", "org.ninefronts.skyconvoy", "SkyConvoy.png"};

// Numbers come both bare and as text here: the interval "4" and the weight "7" must read as 4 and
// 7. The weight of -3 doesn't refuse the document but is raised to 0.
TEST(PromotionDocument, ReadsNumbersOrTheirDecimalTextAndKeepsNamesAsTheyCame) {
  const std::string text = R"({"ShowInterval": "4", "IsStartRecommented": 1, "AdContent": [
      {"GameName": "天空车队", "GamePackageId": "org.ninefronts.skyconvoy",
       "GameTextureName": "SkyConvoy.jpg", "DisplayWeight": "7"},
      {"GameName": "Dust Rally", "GamePackageId": "org.ninefronts.dustrally",
       "GameTextureName": "DustRally.png", "DisplayWeight": -3}]})";
  std::string why;
  const auto doc = ParsePromotionDocument(text, &why);
  // An assertion, not an expectation, because the lines below dereference the result.
  ASSERT_TRUE(doc) << why;
  EXPECT_EQ(doc->showInterval, 4);
  EXPECT_EQ(doc->isStartRecommented, 1);
  ASSERT_EQ(doc->adContent.size(), 2u);
  EXPECT_EQ(doc->adContent[0].gameName, "天空车队");
  EXPECT_EQ(doc->adContent[0].weight, 7);
  EXPECT_EQ(doc->adContent[1].weight, 0) << "a negative weight is never chosen";
}

TEST(PromotionDocument, RefusesADocumentWithAnythingUnsafeOrMalformed) {
  auto withGame = [](const PromoGame& g) { return PromoDocument({kSky, g}); };
  // JSON allows trailing spaces, so this text is well formed and only its size can refuse it. The
  // padding alone is as long as the limit, and the document in front takes it over.
  const std::string huge = PromoDocument({kSky}) + std::string(kMaxPromotionDocumentBytes, ' ');
  // The reason is a fragment that must occur in the refusal, so each row fails for its own fault
  // and not for some other. The NUL row gives its length, 6, because a plain literal would end at
  // the NUL and leave just "x". The interval 99999999999 is past 2147483647, the largest 32-bit
  // int, and the weight 1001 is one above the highest allowed.
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"ShowInterval\": 3,", "not a JSON object"},
      {"an array", "[1, 2]", "not a JSON object"},
      {"over 256 KB", huge, "larger than 256 KB"},
      {"no interval", R"({"IsStartRecommented": 0, "AdContent": []})", "ShowInterval"},
      {"interval as a fraction",
       R"({"ShowInterval": "3.5", "IsStartRecommented": 0, "AdContent": []})", "ShowInterval"},
      {"interval past int",
       R"({"ShowInterval": 99999999999, "IsStartRecommented": 0, "AdContent": []})",
       "ShowInterval"},
      {"content not a list", R"({"ShowInterval": 3, "IsStartRecommented": 0, "AdContent": {}})",
       "AdContent"},
      {"entry not an object", R"({"ShowInterval": 3, "IsStartRecommented": 0, "AdContent": [7]})",
       "AdContent[0] is not an object"},
      {"name missing", R"({"ShowInterval": 3, "IsStartRecommented": 0, "AdContent": [
          {"GamePackageId": "org.a.b", "GameTextureName": "a.png", "DisplayWeight": 1}]})",
       "GameName"},
      {"picture up a folder", withGame({"X", "org.ninefronts.x", "../../prefs.png"}),
       "picture name"},
      {"picture in a folder", withGame({"X", "org.ninefronts.x", "Highly/x.png"}), "picture name"},
      {"picture by absolute path", withGame({"X", "org.ninefronts.x", "/etc/passwd.png"}),
       "picture name"},
      {"picture with a backslash", withGame({"X", "org.ninefronts.x", "..\\x.png"}),
       "picture name"},
      {"picture with NUL", withGame({"X", "org.ninefronts.x", std::string("x\0.png", 6)}),
       "picture name"},
      {"picture of another kind", withGame({"X", "org.ninefronts.x", "x.svg"}), "picture name"},
      {"picture hidden", withGame({"X", "org.ninefronts.x", ".png"}), "picture name"},
      {"id with a query", withGame({"X", "org.ninefronts.x&referrer=y", "x.png"}), "package id"},
      {"id with a space", withGame({"X", "org.ninefronts x", "x.png"}), "package id"},
      {"id of one part", withGame({"X", "ninefronts", "x.png"}), "package id"},
      {"id with an empty part", withGame({"X", "org..x", "x.png"}), "package id"},
      {"id as an address", withGame({"X", "https://evil.example/x", "x.png"}), "package id"},
      {"weight too big", withGame({"X", "org.ninefronts.x", "x.png", 1001}), "above 1000"},
  };
  for (const auto& c : cases) {
    // Made anew for each row, so a reason left from an earlier row can't satisfy this one.
    std::string why;
    EXPECT_FALSE(ParsePromotionDocument(c.text, &why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
  std::string why;
  // The weight here is a real JSON number with a fraction, where the interval row above had its
  // fraction inside a text. Neither may be rounded to a whole number.
  EXPECT_FALSE(ParsePromotionDocument(
      R"({"ShowInterval": 3, "IsStartRecommented": 0, "AdContent": [{"GameName": "X",
          "GamePackageId": "org.a.b", "GameTextureName": "a.png", "DisplayWeight": 1.5}]})",
      &why));
  EXPECT_NE(why.find("DisplayWeight"), std::string::npos) << why;
}

TEST(PromotionDocument, PictureNamesStayInTheirFolder) {
  // Spaces inside a name and letters beyond ASCII are allowed.
  for (const char* ok : {"SkyConvoy.png", "a.jpg", "Sky Convoy 2.png", "天空.png"})
    EXPECT_TRUE(IsSafePictureFileName(ok)) << ok;
  // Two dots in a row are refused even where they name no folder, as in x..y.png. The extension
  // must be in lower case and end the name, so x.PNG and a trailing space both fail.
  for (const char* bad : {"", ".png", "..png", "x..y.png", "a/b.png", "C:x.png", "x.PNG", "x.png ",
                          "x.gif", "x\n.png"})
    EXPECT_FALSE(IsSafePictureFileName(bad)) << bad;
  // 125 letters and the four characters of .png make 129. The letters and the extension are fine
  // by themselves, so the length is what refuses it.
  EXPECT_FALSE(IsSafePictureFileName(std::string(125, 'a') + ".png")) << "129 bytes";
}

}  // namespace
}  // namespace game
