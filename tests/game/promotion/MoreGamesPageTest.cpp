// The more-games page: which page loads (online, or the shipped one without network or when the
// online one fails), when the buttons show it, and that only the game's own page may open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/res/Resources.h"
#include "game/promotion/MoreGameBtn.h"
#include "game/promotion/MoreGamesControllerFull.h"
#include "game/ui/GameUtility.h"
#include "sdk/webview/BrowserWebView.h"
#include "sdk/webview/WebViews.h"
#include "tests/game/promotion/PromotionFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The full address of the shipped page, in the form the browser reports and opens it, so tests can
// compare whole strings.
const std::string kLocalPage =
    "file://" + std::string(NF_CONTENT_DIR) + "/" + MoreGamesControllerFull::kLocalPage;
const std::string kOnlinePage = "https://ninefronts.org/more-games/";

// Drives the page, a button and the shared browser together. Addresses sent to the desktop land in
// the inherited opened list, while addresses put to the online check land in checked, so a test
// can tell trying a page from showing it.
class MoreGamesTest : public testutil::PromotionTest {
 protected:
  sdk::BrowserWebView& Browser() { return sdk::WebViews::Browser(); }
  // Pretends there is a network and decides how the online page fares: a text is the failure
  // message, nullopt means it loads. Tests that don't call this expect the shipped page.
  void Online(const std::optional<std::string>& failure) {
    engine::Application::SetInternetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The failure is captured by value because the check runs in later frames, after this function
    // has returned.
    Browser().SetOnlineCheck([this, failure](const std::string& url) {
      checked.push_back(url);
      return failure;
    });
  }
  MoreGamesControllerFull* MakePage() {
    auto* obj = engine::Resources::Instantiate("UIInterface/Promotion/MoreGamesControllerFull");
    EXPECT_NE(obj, nullptr);
    page = obj ? obj->GetComponent<MoreGamesControllerFull>() : nullptr;
    return page;
  }
  // A settings-style button carrying the more-games behaviour.
  engine::Button* MakeMoreGameButton() {
    auto* obj = engine::GameObject::Create("Button_MoreGame");
    auto* button = obj->AddComponent<engine::Button>();
    obj->AddComponent<MoreGameBtn>();
    return button;
  }
  // The screen may not exist before the first showing, so a null one counts as down.
  bool ScreenUp() const { return page->screen && page->screen->activeSelf(); }

  std::vector<std::string> checked;
  MoreGamesControllerFull* page = nullptr;
};

TEST_F(MoreGamesTest, WithoutNetworkTheShippedPageLoadsAndTheButtonOpensItInTheBrowser) {
  ASSERT_NE(MakePage(), nullptr);
  auto* button = MakeMoreGameButton();
  Frames(1);
  EXPECT_FALSE(Browser().BackButtonEnabled());
  // Clicked one frame in, before the load has finished. The click must open nothing, and the same
  // button must work a frame later without being made again.
  button->Click();
  EXPECT_TRUE(opened.empty()) << "nothing has loaded yet";
  Frames(1);
  EXPECT_TRUE(page->Loaded());
  EXPECT_TRUE(page->moreGameFinishLoaded);
  EXPECT_TRUE(Logged("WebViewLoadFinish" + kLocalPage)) << LogText();
  EXPECT_TRUE(checked.empty());
  button->Click();
  EXPECT_EQ(opened, std::vector<std::string>{kLocalPage});
  EXPECT_TRUE(ScreenUp());
  GameUtility::FindDeepChild<engine::Button>(page->screen.get(), "Button_Close")->Click();
  EXPECT_FALSE(ScreenUp());
  EXPECT_FALSE(Browser().Shown());
}

TEST_F(MoreGamesTest, AFailingOnlinePageFallsBackToTheShippedOne) {
  Online(std::string("connection reset"));
  MakePage();
  auto* button = MakeMoreGameButton();
  // Enough frames for the online attempt to fail and the shipped page to load after it. The single
  // entry in checked shows that the online page is tried once and not again.
  Frames(3);
  EXPECT_EQ(checked, std::vector<std::string>{kOnlinePage});
  EXPECT_EQ(Browser().CacheCleans(), 1);
  EXPECT_TRUE(Logged("Loaded failed ,message:connection reset")) << LogText();
  EXPECT_TRUE(page->moreGameFinishLoaded);
  button->Click();
  EXPECT_EQ(opened, std::vector<std::string>{kLocalPage});
}

TEST_F(MoreGamesTest, AWorkingOnlinePageIsTheOneShown) {
  Online(std::nullopt);
  MakePage();
  Frames(3);
  ASSERT_TRUE(page->Loaded());
  page->Show();
  EXPECT_EQ(opened, std::vector<std::string>{kOnlinePage});
}

TEST_F(MoreGamesTest, ShowingBeforeAPageHasLoadedOnlyStartsALoad) {
  MakePage();
  Frames(1);
  // Puts the page back into its unloaded state, so that Show meets a page which isn't ready. It
  // must open nothing, yet a load has to be complete two frames later.
  page->SetLoaded(false);
  page->Show();
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(ScreenUp());
  Frames(2);
  EXPECT_TRUE(page->Loaded());
}

TEST_F(MoreGamesTest, AMissingShippedPageLeavesTheButtonsDoingNothingAndIsNotRetriedForever) {
  testsupport::TempDir empty("nf-no-page");
  // An empty folder takes the place of the content folder, so the shipped page, the last one to
  // fall back on, is missing too.
  Browser().SetStreamingAssetsFolder(empty.String());
  MakePage();
  auto* button = MakeMoreGameButton();
  // Ten frames leave room for repeated attempts; a retry would log the failure again and push the
  // count past 1.
  Frames(10);
  EXPECT_EQ(LoggedCount("Loaded failed ,message:no such page"), 1) << LogText();
  EXPECT_FALSE(page->moreGameFinishLoaded);
  button->Click();
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(MoreGamesControllerFull::PageReady());
}

TEST_F(MoreGamesTest, OnlyAReadablePageInsideTheContentFolderCountsAsLoaded) {
  testsupport::TempDir outside("nf-outside");
  std::ofstream(outside / "index.html") << "<html></html>";
  // The link itself sits in the data folder but leads out of it. It comes into play further down,
  // when the data folder is made the content folder.
  fs::create_symlink(outside / "index.html", data / "link.html");
  const std::string content = NF_CONTENT_DIR;
  // Pairs an address with a part of the refusal it must give. In the first row, with a content
  // folder /c, the path /c/local_www/../../x comes out as /x, outside the folder although the text
  // begins with it.
  struct Case {
    std::string url;
    const char* reason;
  } refused[] = {
      {"file://" + content + "/local_www/../../" + outside.Path().filename().string(), "outside"},
      {"file://" + (outside / "index.html").string(), "outside"},
      {"file:///etc/passwd", "outside"},
      {"file://" + content + "/local_www/missing.html", "no such page"},
      {"file://" + content + "/local_www", "no such page"},
      {"file://relative/index.html", "not an absolute"},
      {"file://" + content + "%2F..%2F..%2Fetc%2Fpasswd", "outside"},
  };
  for (const auto& c : refused) {
    // The check returns the reason for a refusal, and nothing when the page may be loaded.
    const std::optional<std::string> why = Browser().CheckLocalPage(c.url);
    ASSERT_TRUE(why) << c.url;
    EXPECT_NE(why->find(c.reason), std::string::npos) << c.url << ": " << *why;
  }
  // The message after << is evaluated only when the expectation fails, and then there is a reason
  // to dereference.
  EXPECT_FALSE(Browser().CheckLocalPage(kLocalPage)) << *Browser().CheckLocalPage(kLocalPage);
  Browser().SetStreamingAssetsFolder(data.String());
  // The path of the link lies inside the folder, so a check of the text alone would accept it;
  // only following the link shows where it ends.
  EXPECT_TRUE(Browser().CheckLocalPage(Browser().StreamingAssetUrl("link.html")))
      << "a link out of the folder is followed and refused";
  // Nothing refused is ever handed to the browser.
  Browser().Load("file:///etc/passwd");
  // Load is given time to act and Show is then called outright, so the refusal has to hold through
  // both.
  Frames(2);
  Browser().Show(false, sdk::WebViewEdge::None, 0.4f);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace game
