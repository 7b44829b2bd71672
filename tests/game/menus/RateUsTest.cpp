/*
 * Drives the rating dialog, built from its menu and its mission layout, through presses on its
 * stars and buttons, and checks where each press leads: the review service, a mail or the store
 * page. Opened addresses and log lines are caught in two lists instead of leaving the process. The
 * outcome also shows in shared state, namely the archive's rated flag and the LoadingOnces object.
 * A test needs the scene first, then Make, then ShowRateUs, and only then clicks. The last test
 * checks the store page helper alone, without that scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/app/UrlEscape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/ArchiveData.h"
#include "game/frame/LoadingOnces.h"
#include "game/menus/RateUsManager.h"
#include "game/services/StorePage.h"
#include "sdk/review/Review.h"
#include "tests/support/WorldFixture.h"

namespace game {
namespace {

// A review service that answers as it is told and counts what it was asked.
struct ScriptedReview : sdk::ReviewPlatform {
  bool requestOk = true, launchOk = true;
  int requests = 0, launches = 0;
  void RequestReviewFlow(RequestCallback done) override {
    ++requests;
    // Answers within the call, so the whole exchange is over when the click returns. The error
    // text comes back in the log as "requestFlowOperation:Unavailable".
    done(requestOk, requestOk ? "" : "Unavailable", {"token"});
  }
  void LaunchReviewFlow(const sdk::ReviewInfo& info, LaunchCallback done) override {
    ++launches;
    // The launch must receive the very info that the request handed out.
    EXPECT_EQ(info.token, "token");
    done(launchOk, "");
  }
};

class RateUsTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    app::GameApp::RegisterAllComponents();
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine::Log::SetObserver(
        [this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    MakeScene();
  }
  // The run flags and a canvas for the dialog, in an empty world.
  void MakeScene() {
    // Both pointers are set anew on every call, because resetting the world leaves the earlier
    // ones pointing at objects that are gone.
    once = engine::GameObject::Create("LoadingOnces")->AddComponent<LoadingOnces>();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  void TearDown() override {
    // A scripted review lives on the test's stack and no longer exists here, so the service must
    // drop its pointer to it.
    sdk::Review::SetCurrent(nullptr);
    WorldFixture::TearDown();
  }
  // The dialog of the menu or of a mission, started.
  RateUsManager* Make(bool inGame) {
    auto* obj = engine::Resources::Instantiate(
        inGame ? "UIInterface/InLevel/RateUs" : "UIInterface/RateUs", canvas->transform());
    // A fatal assertion can't be used in a function that returns a value, so a missing layout
    // gives a null dialog that the caller has to check.
    EXPECT_NE(obj, nullptr);
    Frames(1);
    dialog = obj ? obj->GetComponent<RateUsManager>() : nullptr;
    return dialog;
  }
  engine::GameObject* Find(const std::string& name) const {
    // Requires a dialog from Make; the pointer is used without a check.
    return engine::FindDeepChild(dialog->gameObject(), name);
  }
  void Click(const std::string& name) {
    auto* obj = Find(name);
    ASSERT_NE(obj, nullptr) << name;
    obj->GetComponent<engine::Button>()->Click();
    Frames(1);
  }
  float StarAlpha(int i) const {
    return Find("Star" + std::to_string(i))->GetComponent<engine::Image>()->color.a;
  }
  bool Logged(const std::string& line) const {
    // Matches any part of a line, so prefixes added by the log don't matter.
    for (const auto& l : log)
      if (l.find(line) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> opened, log;
  LoadingOnces* once = nullptr;
  engine::GameObject* canvas = nullptr;
  RateUsManager* dialog = nullptr;
};

// The rating is (star + 1) / 2 with stars counted from 0: star 7 gives 4.0, star 2 gives 1.5 and
// star 0 gives 0.5.
TEST_F(RateUsTest, StarsFillUpToThePressedOneAndSetTheRatingInHalves) {
  Make(false);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(RateUsManager::RateUsIsVisible());
  RateUsManager::ShowRateUs(true);
  EXPECT_TRUE(Logged("ShowRateUs ; True"));
  // The stars wake with the dialog, all empty.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(StarAlpha(i), 0.0f) << i;
  const struct {
    int star;
    float rating;
  } presses[] = {{7, 4.0f}, {9, 5.0f}, {2, 1.5f}, {0, 0.5f}};
  // The presses share one dialog and go down as well as up, so stars above the pressed one must
  // empty again: after 9, pressing 2 leaves only 0 to 2 filled.
  for (auto [star, rating] : presses) {
    SCOPED_TRACE(star);
    Click("Star" + std::to_string(star));
    EXPECT_FLOAT_EQ(dialog->rating, rating);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(StarAlpha(i), i <= star ? 1.0f : 0.0f) << i;
    EXPECT_TRUE(RateUsManager::RateUsIsVisible());
  }
}

// In a mission the rating decides: star 7 is 4.0 and goes to the mail, star 8 is 4.5 and goes to
// the review. From the menu even half a star asks for the review. The store page opens when the
// review request fails or when the player had already rated.
TEST_F(RateUsTest, TheRateButtonSendsGoodRatingsToTheReviewAndPoorOnesToTheMail) {
  const std::string store = "appstream://org.ninefronts.game";
  const struct {
    const char* why;
    bool inGame;
    int star;  // -1: none pressed
    bool ratedBefore;
    bool reviewOk;  // the review service answers the request
    bool review;    // the review was asked for
    bool mail;
    bool storePage;
  } rows[] = {
      {"after a mission, 4 stars: not above 4", true, 7, false, true, false, true, false},
      {"after a mission, 4.5 stars", true, 8, false, true, true, false, false},
      {"from the menu, half a star", false, 0, false, true, true, false, false},
      {"from the menu, no service on the desktop", false, 9, false, false, true, false, true},
      {"already rated", true, 9, true, true, false, false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // All rows run in one fixture, so each starts by clearing the world, the preferences and both
    // lists. The scene comes after the reset, which would otherwise destroy it.
    engine::World::Instance().Reset();
    prefs->DeleteAll();
    opened.clear();
    log.clear();
    MakeScene();
    ScriptedReview review;
    review.requestOk = row.reviewOk;
    sdk::Review::SetCurrent(&review);
    ArchiveData::GetInstance().SetIsRateUsFiveStars(row.ratedBefore ? 1 : 0);
    Make(row.inGame);
    RateUsManager::ShowRateUs(true);
    if (row.star >= 0) Click("Star" + std::to_string(row.star));
    Click("Button_RateUs");
    EXPECT_EQ(review.requests, row.review ? 1 : 0);
    // A refused request must end there: the launch may only follow a request that succeeded.
    EXPECT_EQ(review.launches, row.review && row.reviewOk ? 1 : 0);
    const bool mailed = !opened.empty() && opened[0].starts_with("mailto:");
    EXPECT_EQ(mailed, row.mail);
    // The bad-rating flag goes with the mail and stays false for the review and the store page.
    EXPECT_EQ(once->isRatedUsBad, row.mail);
    EXPECT_EQ(!opened.empty() && opened.back() == store, row.storePage);
    if (row.storePage) {
      EXPECT_TRUE(Logged("store page: market://details?id=org.ninefronts.game"));
    }
    if (row.review && !row.reviewOk) {
      EXPECT_TRUE(Logged("requestFlowOperation:Unavailable"));
    }
    // Whichever way the press was routed, the player counts as having rated and the dialog closes.
    EXPECT_EQ(ArchiveData::GetInstance().GetIsRateUsFiveStars(), 1);
    EXPECT_FALSE(RateUsManager::RateUsIsVisible());
  }
}

// No scripted review is installed here, so the request runs into the service's own kNoService
// error and falls back to the store page.
TEST_F(RateUsTest, OnTheDesktopTheReviewFailsAndTheStorePageOpens) {
  Make(false);
  RateUsManager::ShowRateUs(true);
  Click("Star9");
  Click("Button_RateUs");
  EXPECT_EQ(opened, std::vector<std::string>{"appstream://org.ninefronts.game"});
  EXPECT_TRUE(Logged(std::string("requestFlowOperation:") + sdk::Review::kNoService));
}

TEST_F(RateUsTest, TheMailIsEscapedWithBlanksAsPercentTwenty) {
  // A blank becomes %20 while a real plus becomes %2B, and é is escaped as its two UTF-8 bytes, C3
  // A9.
  EXPECT_EQ(RateUsManager::MyEscapeURL("a b+c/é"), "a%20b%2Bc%2F%C3%A9");
  RateUsSettings defaults;
  defaults.email = "help desk@ninefronts.org";
  EXPECT_EQ(RateUsManager::EmailUrl(defaults),
            "mailto:help%20desk%40ninefronts.org?subject=My%20Subject&body=My%20Body%0D%0AFull%20of"
            "%20non-escaped%20chars");
  // The layout's own texts, as the write button sends them.
  Make(true);
  RateUsManager::ShowRateUs(true);
  Click("Button_WriteUs");
  ASSERT_EQ(opened.size(), 1u);
  // In a mail address a plus is not read as a blank, so blanks sent as plus signs would show up in
  // the player's text.
  EXPECT_EQ(opened[0].find('+'), std::string::npos) << opened[0];
  EXPECT_NE(opened[0].find("Nine%20Fronts%20feedback"), std::string::npos) << opened[0];
  EXPECT_TRUE(Logged("url to open : " + opened[0]));
  // Writing a mail counts as an answer too, so it sets the rated flag just as the rate button
  // does.
  EXPECT_EQ(ArchiveData::GetInstance().GetIsRateUsFiveStars(), 1);
  EXPECT_TRUE(once->isRatedUsBad);
}

// Both buttons hide the dialog, but only No sets the rated flag; after Close it is still 0.
// Neither marks the rating as bad or opens an address.
TEST_F(RateUsTest, InAMissionLaterOnlyHidesAndNoStopsThePromptForGood) {
  Make(true);
  RateUsManager::ShowRateUs(true);
  Click("Button_Close");
  EXPECT_FALSE(RateUsManager::RateUsIsVisible());
  EXPECT_EQ(ArchiveData::GetInstance().GetIsRateUsFiveStars(), 0);
  RateUsManager::ShowRateUs(true);
  Click("Button_No");
  EXPECT_FALSE(RateUsManager::RateUsIsVisible());
  EXPECT_EQ(ArchiveData::GetInstance().GetIsRateUsFiveStars(), 1);
  EXPECT_FALSE(once->isRatedUsBad);
  EXPECT_TRUE(opened.empty());
}

TEST(StorePage, OpensTheSoftwareCentreForAnAppIdOnly) {
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_TRUE(StorePage::Open("org.ninefronts.game"));
  // Refused are an empty id, one without a dot, empty parts at the start, middle or end, and ids
  // with a slash or a blank.
  for (const char* bad : {"", "ninefronts", "org..game", "org.ninefronts.game/../x",
                          "org.ninefronts game", ".org.game", "org.game."})
    EXPECT_FALSE(StorePage::Open(bad)) << bad;
  // The single entry shows that the refused ids never reached the opener.
  EXPECT_EQ(opened, std::vector<std::string>{"appstream://org.ninefronts.game"});
  EXPECT_EQ(StorePage::MarketAddress("org.ninefronts.game"),
            "market://details?id=org.ninefronts.game");
  // The opener refers to the local list, so it has to be removed before that list goes out of
  // scope.
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace game
