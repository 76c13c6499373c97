#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

class HueButtonColor;
class UIWidgetRenderQ;
struct UserFarmingData;

// The daily garden harvest as a show: a crop card is picked, the garden grows, the owned designs
// and pets fly in and raise the total, an ad may double it, and the last press grants it.
class UIPopupFarming : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_farming";
  static constexpr int kCropCards = 4;
  static constexpr float kInfoStartX = 600.0f;
  static constexpr float kDealOutTime = 0.6f;
  static constexpr float kPickableAfter = 0.66f;
  // The slowest flight (first speed 0.5) takes about 1 s; a wait on flown slots gives up this long
  // after it starts, so touch never stays off for good.
  static constexpr float kFlightWaitLimit = 2.0f;

  UserFarmingData* user_farming = nullptr;
  int32_t cropsID = 0;
  int32_t cardBonusValue = 0;
  float petBonusValue = 0.0f;
  int32_t cardCount = 0;
  int32_t petCount = 0;
  int32_t rewardCoin = 0;
  int32_t curPage = 0;
  int32_t selectCardIdx = -1;
  bool isSelectCropsCard = true;
  bool isShowAD = false;
  bool is_flipping = false;
  // Set once the harvest has been granted and saved (at a completed ad, or at the last press).
  bool isHarvestTaken = false;
  float scrollViewWidth = 600.0f;
  std::array<int32_t, 4> cropsBaseCoin{1000, 1500, 2000, 3000};
  std::array<engine::Color, 2> btnColor{engine::Color{229 / 255.0f, 163 / 255.0f, 37 / 255.0f, 1.0f},
                                        engine::Color{123 / 255.0f, 123 / 255.0f, 123 / 255.0f, 1.0f}};
  std::array<std::string, 4> steveAniName{"farming_stevein", "farming_steveidle", "farming_stevejump",
                                          "farming_steveout"};
  std::array<std::string, 4> CropsSpr{"crops_card_grape", "crops_card_apple", "crops_card_orange",
                                      "crops_card_corn"};
  std::array<float, 4> cropsCardOriginPos{};
  // The designs the card bonus showed (ids), in slot order of their flights.
  std::vector<int32_t> shownDesigns;
  std::vector<int32_t> shownPets;
  // Waits on flown slots that gave up.
  int flightWaitsAbandoned = 0;
  // The pop effect played last (-1 none) and the flights under way, for the show's observers.
  int lastPop = -1;
  int flightsRunning = 0;

  // The parts under "Back".
  engine::Ref<engine::GameObject> back, gardenImage, steve, cropsCardRoot, cropsEffect, coin, coinDeco, infoScroll,
      cardStart, petStart, fxReward, nextBtn, adBtn, cardBonusTitle, cardShopBtn;
  engine::Ref<engine::Animation> gardenAni, bodyAni, steveAni, coinAni, coinIconAni, coinValueAni, cardCountAni,
      petCountAni, nextAni, adAni;
  std::vector<engine::Ref<engine::GameObject>> sprouts, gardenEffects, bonusCards, petSlots, popEffects;
  std::array<std::vector<engine::Ref<engine::GameObject>>, 4> cropPlants;
  std::array<engine::Ref<engine::GameObject>, 4> cardRoots;
  std::array<engine::Ref<engine::UISprite>, 4> cards;
  std::array<engine::Ref<engine::GameObject>, 5> fireworks;
  engine::Ref<engine::UILabel> cropsName, coinValue, coinTitle, cardBonusCount, petBonusCount, resultTitle,
      nextLabel, adLabel;
  engine::Ref<engine::UIWidget> nextWidget, adWidget;
  engine::Ref<HueButtonColor> nextHue;
  engine::Ref<UIWidgetRenderQ> cropsEffectOrder;

  // Button handlers.
  void OnClickCropCard(int index);
  void OnClickNext();
  void OnClickAd();
  void OnClickCardShop();
  // A close control of the template: nothing is granted and the rolled parts stay.
  void OnClickClose();
  // The picked card shows the day's crop; the text is not used.
  void CardSetFront(const std::string& str);
  void FlipEnd();

  // Waits until none of `slots` is shown, or gives up after kFlightWaitLimit (logged once).
  engine::Routine WaitFlown(std::vector<engine::Ref<engine::GameObject>> slots);

  bool IsDealtOut() const { return !isSelectCropsCard || selectCardIdx >= 0; }

 protected:
  void OnAwake() override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  // ui_popup_farming.cpp: parts, data, page contents, buttons.
  void FindParts();
  void ReadHarvest();
  void SetPageContent(int page);
  void SetNextEnabled(bool enabled);
  void ShowNext(bool shown);
  void AllowTouch() { SetIsCanTouch(true); }
  void OnAdEnded(bool completed);
  // ui_popup_farming_show.cpp: the steps that run across frames.
  engine::Routine DealOut();
  engine::Routine PickRoutine(int index);
  engine::Routine Slide(std::function<void()> then);
  engine::Routine GardenOpen();
  engine::Routine CardBonus();
  engine::Routine WaitCropGrow();
  engine::Routine PetBonus();
  engine::Routine Doubling();
  engine::Routine Fireworks();
  engine::Routine Reward();
  engine::Routine CardShopReturn(int32_t newCount);
  void GardenEffect(int e);
  int32_t BaseCoinOf(int32_t crop) const;
  engine::Routine HideAfterClip(engine::Ref<engine::GameObject> go);
  // Flies `flyer` into the garden; on arrival its effect moves under the garden and it hides.
  void IntoGarden(engine::Ref<engine::GameObject> flyer, engine::Ref<engine::GameObject> hideWhenDone,
                  engine::Ref<engine::GameObject> fx, float fxScale, float speed);
  // ui_popup_farming_count.cpp: counters, coin steps and flights.
  engine::Routine CountUp(engine::Ref<engine::UILabel> label, int32_t target, float duration,
                          engine::Ref<engine::Animation> ani, std::function<void()> then);
  engine::Routine AddCoins(int32_t amount, float duration, float delay, std::function<void()> then);
  engine::Routine MultiplyCoins(float factor, float duration, std::function<void()> then);
  engine::Routine CountTotal(float amount, float duration);
  void PlayPop(int index);
  void ShowTotal(int32_t value);

 public:
  // A flight along the two-point curve from start to end (world), scaling as it goes; the
  // arrival callback runs once, on the frame it ends.
  struct FlightSpec {
    engine::Vector3 start, end;
    float side = 0, speed = 1, scaleFrom = 1, scaleTo = 1;
  };
  static engine::Vector3 FlightPoint(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end, float t);
  engine::Routine Fly(engine::Ref<engine::GameObject> object, FlightSpec spec, std::function<void()> onArrive);

 private:
  bool abandonLogged_ = false;
};

// The garden explained on three sliding pages; the third Next closes it with Cancel.
class UIPopupFarmingTutorial : public UIPopupBase {
 public:
  static constexpr const char* kTemplate = "ui_popup_farming_tutorial";
  static constexpr int kPages = 3;
  static constexpr float kSlideTime = 0.25f;

  engine::Ref<engine::GameObject> _close;
  engine::Ref<engine::GameObject> scrollTrans;
  float scrollWidth = 600.0f;
  bool scrolling = false;
  int32_t curPage = 0;

  void OnClickNext();
  void OnClickCloseBtn();

 protected:
  void OnAwake() override;
};

}  // namespace cardstead
