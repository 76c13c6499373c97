#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/zoo/ui_popup_zoo.h"
#include "foundation/game_enums.h"

namespace cardstead {

struct UserFarmDelivery;

// The Feeding page: the baby, its gauge and the three ways to feed it.
class UIZooTabFeeding : public UIZooTab {
 public:
  static constexpr int kFirstAdoptGift = 250;
  static constexpr float kGaugeSeconds = 2.0f;
  static inline const engine::Color kOffColor{0.5f, 0.5f, 0.5f, 1};
  static inline const std::array<const char*, 3> babyAniName{"zoo_feeding_baby_idle", "zoo_feeding_baby_feed", "ScalePop"};
  static inline const std::array<const char*, 2> feedAniName{"zoo_feeding_icon_feed", "ScalePop"};

  // Icons a feeding of `count` flies: one per 10, 1 to 10.
  static int FlyIconCount(int count);

  void SetData(ZooData* data, UIPopupZoo* menu) override;
  void SetComponent() override;
  void Refresh() override;
  void SetPanelWidth(float w);
  void RefreshFeedStar();
  void OnClickFeedingFeedBtn();
  void OnClickFeedingStarBtn();
  void OnClickDeliveryBtn();
  // Grows the baby up and closes the popup with the adult's id + 1000; answers the id.
  int AddAdultAnimal();
  bool IsFlying() const { return isFlying; }
  bool IsGiftRunning() const { return giftProc.running(); }

  DELIVERY_REWARD_KIND feedType = DELIVERY_REWARD_KIND::FEED_HORSE;
  int feedCount = 0;
  int lackFeed = 0;
  bool isFlying = false;
  // The gauge's shown experience while it counts up.
  int shownExp = 0;
  UserFarmDelivery* delivery = nullptr;
  engine::Ref<engine::UILabel> animalTitle, guideAnimal, guideFeed, deliveryLabel, gaugeLabel;
  engine::Ref<engine::UILabel> feedBtnLabel, feedCountLabel, starBtnLabel, starCountLabel;
  engine::Ref<engine::UISprite> baby, feedIcon, feedCountIcon, gaugeIcon, gauge;
  engine::Ref<engine::Animation> babyAni, gaugeIconAni;
  engine::Ref<engine::GameObject> growEffect, feedGroup, starGroup, line;
  engine::Ref<engine::UISprite> feedBtn, starBtn;
  engine::Color feedBtnColor = engine::Color::white(), starBtnColor = engine::Color::white();

 private:
  engine::Routine FlyFeedAniamtion(int count, engine::Vector3 start);
  engine::Routine FeedGaugeUpAnimation(int amount, float duration, std::function<void()> done);
  engine::Routine FirstAdoptGift();
  void ShowGauge(int exp);
  bool Guarded() const;
  engine::RoutineHandle giftProc;
  bool bound_ = false;
  bool giftDone_ = false;
};

}  // namespace cardstead
