#pragma once
// The results window that closes every level: victory or defeat, playing time, kills and
// headshots, the reward counting up, the double-reward and weapon-trial offers, the shop, and
// the next, replay and menu buttons. Its object ("UIFinish") is active while the results show.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/frame/GameTypes.h"

namespace game {

class TryWeaponPlane;
class ShopPlane;
struct WeaponItem;

class UIFinish : public engine::Component {
  NF_COMPONENT(UIFinish)
 public:
  static UIFinish* Instance();
  static constexpr int kCountSteps = 50;
  static constexpr float kCheckDelay = 0.1f;
  static constexpr float kCheckRate = 0.5f;

  engine::Ref<TryWeaponPlane> tryWeaponPlane;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Button> btnDoubleReward;
  engine::Ref<engine::Text> gameTimeTxt;
  engine::Ref<engine::Text> killNum, headShotsNum;
  engine::Ref<engine::Text> textPlayContinue;
  engine::Ref<engine::Text> textRestart;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Button> _nextBtn, _replyBtn;
  engine::Ref<ShopPlane> shopplane;
  engine::Ref<engine::Text> _title_Win, _title_Lose;
  engine::Ref<engine::GameObject> rt_NativeDisplay;
  glm::vec3 nativeOriginPoint{0.0f};
  int rewardCount = 0;
  int currentReward = 0;
  engine::RoutineId dynamicMoneyDisplay = 0;
  bool isUploadNum = false;
  bool isDoubleReward = false;
  bool isHasReward = false;
  bool _isShownBanner = false;

  void Read(engine::FieldReader& r) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetGameEndValue(bool isSuccess, int gameTime);
  void SetReward(int rw, bool isDouble);
  void ShowHideBanner(bool isShow);
  void OnClickBuyBtn();
  void OnDoubleClicked();

  static const char* NextLabel(GameLanguage language);
  static const char* ReplayLabel(GameLanguage language);
  // The integer step of a count-up from `from` to `to` in kCountSteps steps.
  static int CountStep(int from, int to);

 private:
  void ChooseTrialOffer();
  void DoubleRewardCheck();
  void TrialCheck();
  engine::Routine CountUp(int from, int to);

  engine::TimerId _doubleCheck = 0, _trialCheck = 0;
  std::uint64_t _doubleSubscription = 0;
  bool _hasTrialOffer = false;
};

}  // namespace game
