#include "game/menus/RateUsManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/res/ContentBuilder.h"
#include "engine/res/FieldReader.h"
#include "engine/ui/Graphic.h"
#include "game/data/ArchiveData.h"
#include "game/ui/EventTriggerListener.h"

namespace game {

RateUsManager* RateUsManager::self = nullptr;

namespace {
constexpr const char* kPackage = "com.ninefronts.shooter";
}

std::string RateUsManager::StorePage() { return std::string("market://details?id=") + kPackage; }

void RateUsManager::Read(engine::FieldReader& r) { NF_FIELDS(r, inGame, panel); }

void RateUsManager::Start() {
  self = this;
  if (panel) panel->SetActive(false);
  auto* root = panel ? panel.get() : gameObject();
  if (auto* b = engine::FindDeepChild(root, "Button_Rate"))
    EventTriggerListener::OnClickAddListener(b->GetComponent<engine::Button>(),
                                             [this] { OpenRateUsURL(); });
  if (auto* b = engine::FindDeepChild(root, "Button_Close"))
    EventTriggerListener::OnClickAddListener(b->GetComponent<engine::Button>(),
                                             [] { ShowRateUs(false); });
}

void RateUsManager::OnDestroy() {
  if (self == this) self = nullptr;
}

void RateUsManager::ShowRateUs(bool show) {
  engine::Log::Info(std::string("ShowRateUs ; ") + (show ? "True" : "False"));
  if (self && self->panel) self->panel->SetActive(show);
}

bool RateUsManager::RateUsIsVisible() { return self && self->panel && self->panel->activeSelf(); }

void RateUsManager::OpenRateUsURL() {
  engine::Application::OpenURL(StorePage());
  ArchiveData::GetInstance().SetIsRateUsFiveStars(1);
  ShowRateUs(false);
}

}  // namespace game
