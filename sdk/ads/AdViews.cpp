/*
 * Builds the banner, video and offerwall screens from engine UI objects. Each starts with
 * MakeCanvas, whose root survives scene loads, and hangs anchored children under it. No state is
 * kept here: the caller holds on to the returned root and destroys it when done, and clicks come
 * back through the callbacks it passed in. SetCountdown and MarkOfferDone change a view that is
 * already up.
 */
#include "sdk/ads/AdViews.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/res/ContentBuilder.h"
#include "engine/ui/Canvas.h"

namespace sdk {
namespace {

using engine::GameObject;

GameObject* MakeCanvas(const char* name, int order) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<engine::CanvasScaler>();  // defaults: 1334x750, match width
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = order;
  canvas->Fit(engine::Canvas::ScreenWidth(), engine::Canvas::ScreenHeight());
  engine::DontDestroyOnLoad(root);
  return root;
}

// Equal anchors pin the child to one point of the parent, and size is then its full size. Anchors
// {0, 0} to {1, 1} stretch it over the parent, and size is added to that span: {-40, 0} leaves it
// 40 units narrower.
GameObject* Child(GameObject* parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                  glm::vec2 pos, glm::vec2 size) {
  GameObject* g = GameObject::Create(name, parent->transform());
  auto& r = g->transform()->rect;
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return g;
}

engine::Image* Fill(GameObject* g, glm::vec4 color) {
  auto* image = g->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* Label(GameObject* g, const std::string& text, int fontSize, glm::vec4 color) {
  auto* t = g->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  // Text lets clicks through, so they reach the button or strip behind it.
  t->raycastTarget = false;
  return t;
}

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

// The position counts from the parent's top right corner to the button's centre: at {-60, -60} the
// 80-unit square stays 20 units clear of both edges.
engine::Button* CloseButton(GameObject* parent, glm::vec2 pos, std::function<void()> onClose) {
  GameObject* g = Child(parent, "Button_Close", {1, 1}, {1, 1}, pos, {80, 80});
  Fill(g, {0.2f, 0.2f, 0.22f, 0.9f});
  auto* button = g->AddComponent<engine::Button>();
  button->onClick.Add(std::move(onClose));
  Label(Child(g, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "X", 40, kWhite);
  return button;
}

}  // namespace

GameObject* AdViews::MakeBanner(const std::string& size, BannerPosition position) {
  GameObject* root = MakeCanvas(kBannerName, kBannerOrder);
  // Any other name, "BANNER" and "SMART" included, gets the 100-unit strip.
  const float height = size == "LARGE" ? 140.0f : size == "RECTANGLE" ? 180.0f : 100.0f;
  const bool top = position == BannerPosition::Top;
  // Shifting the centre by half the height sets the strip flush with the screen edge: a "LARGE"
  // one at the top sits at -70 and covers the first 140 units.
  GameObject* strip = Child(root, "Strip", {0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f},
                            {0, top ? -height / 2 : height / 2}, {0, height});
  // The strip takes the clicks that land on it, as a real banner would.
  Fill(strip, {0.1f, 0.12f, 0.2f, 0.95f});
  Label(Child(strip, "Text_Ad", {0, 0}, {1, 1}, {0, 0}, {-40, 0}),
        "AD  ·  Play the newest missions from our studio", 30, {0.95f, 0.9f, 0.6f, 1});
  return root;
}

AdViews::VideoView AdViews::MakeVideo(float seconds, std::function<void()> onClose) {
  GameObject* root = MakeCanvas(kVideoName, kVideoOrder);
  Fill(Child(root, "Image_Back", {0, 0}, {1, 1}, {0, 0}, {0, 0}), {0.02f, 0.02f, 0.04f, 1});
  Label(Child(root, "Text_Title", kCentre, kCentre, {0, 60}, {1000, 90}), "Sponsored video", 60,
        kWhite);
  VideoView view;
  view.root = root;
  view.countdown = Label(Child(root, "Text_Countdown", kCentre, kCentre, {0, -40}, {1000, 70}), "",
                         40, {0.8f, 0.8f, 0.8f, 1});
  CloseButton(root, {-60, -60}, std::move(onClose));
  // The label was made empty; filling it here shows the full time before the first update.
  SetCountdown(view, seconds);
  return view;
}

void AdViews::SetCountdown(const VideoView& view, float secondsLeft) {
  auto* text = view.countdown.get();
  if (!text) return;
  // Rounding up keeps 0 for the very end: 4.2 seconds left reads as 5, and a negative rest as 0.
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
  text->text = "Reward in " + std::to_string(whole) + " s";
}

GameObject* AdViews::MakeOfferwall(const std::vector<OfferLine>& offers,
                                   std::function<void(std::size_t)> onOffer,
                                   std::function<void()> onClose) {
  GameObject* root = MakeCanvas(kOfferwallName, kOfferwallOrder);
  Fill(Child(root, "Image_Back", {0, 0}, {1, 1}, {0, 0}, {0, 0}), {0, 0, 0, 0.75f});
  GameObject* panel = Child(root, "Panel", kCentre, kCentre, {0, 0}, {900, 600});
  Fill(panel, {0.14f, 0.16f, 0.2f, 1});
  Label(Child(panel, "Text_Title", {0.5f, 1}, {0.5f, 1}, {0, -60}, {800, 80}), "Earn free coins",
        48, kWhite);
  for (std::size_t i = 0; i < offers.size(); ++i) {
    // Names count from 1, and MarkOfferDone finds the row by the same name, so the two must change
    // together.
    const std::string name = "Offer_" + std::to_string(i + 1);
    // Rows are 100 high and 120 apart. The fourth is centred at -530 and ends at -580, inside the
    // 600-unit panel; a fifth would not fit.
    GameObject* row = Child(panel, name.c_str(), {0.5f, 1}, {0.5f, 1},
                            {0, -170.0f - 120.0f * static_cast<float>(i)}, {780, 100});
    Fill(row, {0.22f, 0.3f, 0.24f, 1});
    auto* button = row->AddComponent<engine::Button>();
    // Each row keeps its own copy of the callback and index, since both locals are gone when a
    // click comes.
    button->onClick.Add([onOffer, i] { onOffer(i); });
    Label(Child(row, "Text", {0, 0}, {1, 1}, {0, 0}, {-20, 0}),
          offers[i].title + "  +" + std::to_string(offers[i].credits) + " coins", 30, kWhite);
    // Must follow the label, whose text it extends.
    if (offers[i].done) MarkOfferDone(root, i);
  }
  CloseButton(panel, {-50, -50}, std::move(onClose));
  return root;
}

// A missing wall or row is ignored. Each call adds the suffix again, so call it once per row.
void AdViews::MarkOfferDone(GameObject* wall, std::size_t index) {
  if (!wall) return;
  GameObject* row = engine::FindDeepChild(wall, "Offer_" + std::to_string(index + 1));
  if (!row) return;
  if (auto* button = row->GetComponent<engine::Button>()) button->interactable = false;
  if (auto* text = row->GetComponentInChildren<engine::Text>()) text->text += "  (done)";
}

}  // namespace sdk
