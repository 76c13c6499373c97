// The garden popup: its parts, the day's data, the page contents and the buttons.
#include "farm/garden/ui_popup_farming.h"

#include <cmath>
#include <string>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "farm/garden/farming_harvest.h"
#include "foundation/data_manager.h"
#include "online/ads_manager.h"
#include "ui/ui_kit.h"
#include "ui/child_find.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"
#include "ui/ui_widget_render_order.h"
#include "farm/garden/garden_basics.h"

namespace cardstead {

using garden_parts::Show;
using garden_parts::Sound;

namespace {

using ui_kit::Text;
// The wrap mode belongs to the clip's state, so one Animation can loop one clip and play another
// once. A missing component or clip is ignored.
void SetLoop(engine::Animation* ani, const char* clip, bool loop) {
  if (!ani) return;
  if (engine::AnimationState* s = ani->GetState(clip)) s->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
}
void SetLocalX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().SetLocalPosition(p);
}
// The handler keeps a Ref and tests it on each click, so fn runs only while the popup exists. A
// missing object simply gets no handler.
template <class Fn>
void Bind(engine::GameObject* go, engine::Ref<UIPopupFarming> self, Fn fn) {
  if (!go) return;
  UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
    if (self) fn(*self);
  });
}

}  // namespace

// Resolves the template's parts by path under "Back". Without "Back" every part stays empty; a
// missing single part leaves an empty ref, which is why later code tests each one before use.
void UIPopupFarming::FindParts() {
  back = Node(transform(), "Back");
  if (!back) return;
  engine::Transform& b = back->transform();
  gardenImage = Node(b, "gardenImage");
  gardenAni = Child<engine::Animation>(b, "gardenImage");
  bodyAni = Child<engine::Animation>(b, "gardenImage/body");
  steve = Node(b, "gardenImage/steve");
  steveAni = Child<engine::Animation>(b, "gardenImage/steve");
  if (engine::GameObject* sprout = Node(b, "gardenImage/sprout"))
    for (int i = 0; i < sprout->transform().childCount(); ++i)
      sprouts.emplace_back(sprout->transform().GetChild(i)->gameObject());
  // The order must match CropsSpr, since both are indexed by crop: index 2 is the orange plants
  // here and crops_card_orange there.
  static const char* kCropGroups[] = {"grape", "apple", "orange", "corn"};
  for (size_t c = 0; c < 4; ++c)
    if (engine::GameObject* group = Node(b, std::string("gardenImage/") + kCropGroups[c]))
      for (int i = 0; i < group->transform().childCount(); ++i)
        cropPlants[c].emplace_back(group->transform().GetChild(i)->gameObject());
  // An effect that is not found is still added as an empty ref, so effect0N stays at index N - 1.
  for (int e = 1; e <= 3; ++e)
    gardenEffects.emplace_back(Node(b, "gardenImage/effect0" + std::to_string(e)));
  cropsCardRoot = Node(b, "cropsCard");
  for (size_t i = 0; i < 4; ++i) {
    const std::string path = "cropsCard/card" + std::to_string(i) + "root";
    cardRoots[i] = Node(b, path);
    cards[i] = Child<engine::UISprite>(b, path + "/card");
  }
  cropsEffect = Node(b, "cropsCard/effect");
  cropsEffectOrder = Child<UIWidgetRenderQ>(b, "cropsCard/effect/Particle_glow2");
  coin = Node(b, "coin");
  coinAni = Child<engine::Animation>(b, "coin");
  coinIconAni = Child<engine::Animation>(b, "coin/coinIcon");
  coinValue = Child<engine::UILabel>(b, "coin/coinValue");
  coinValueAni = Child<engine::Animation>(b, "coin/coinValue");
  // The numbering is two digits wide, 9 giving "09" and 10 giving "10". The first missing number
  // ends the search, so effects after a gap are not found.
  for (int i = 1;; ++i) {
    engine::GameObject* fx = Node(b, "coin/coinValue/fx_farming_coin_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    if (!fx) break;
    popEffects.emplace_back(fx);
  }
  coinTitle = Child<engine::UILabel>(b, "coin/coinTitle");
  coinDeco = Node(b, "coin/deco");
  infoScroll = Node(b, "InfoScrollPanel/scroll");
  // The panel's real width replaces the default of 600 when the panel exists.
  if (auto* panel = Child<engine::UIWidget>(b, "InfoScrollPanel")) scrollViewWidth = static_cast<float>(panel->width());
  cropsName = Child<engine::UILabel>(b, "InfoScrollPanel/scroll/crops/cropsName");
  cardBonusTitle = Node(b, "InfoScrollPanel/scroll/cardBonus/bonusTitle");
  cardShopBtn = Node(b, "InfoScrollPanel/scroll/cardBonus/bonusTitle/btn_cardshop");
  cardBonusCount = Child<engine::UILabel>(b, "InfoScrollPanel/scroll/cardBonus/bonusCount");
  cardCountAni = Child<engine::Animation>(b, "InfoScrollPanel/scroll/cardBonus/bonusCount");
  petBonusCount = Child<engine::UILabel>(b, "InfoScrollPanel/scroll/petBonus/bonusCount");
  petCountAni = Child<engine::Animation>(b, "InfoScrollPanel/scroll/petBonus/bonusCount");
  resultTitle = Child<engine::UILabel>(b, "InfoScrollPanel/scroll/result/resultTitle");
  cardStart = Node(b, "BonusPanel/Card");
  petStart = Node(b, "BonusPanel/Collection");
  if (engine::GameObject* slots = Node(b, "BonusPanel/BonusCard"))
    for (int i = 0; i < slots->transform().childCount(); ++i)
      bonusCards.emplace_back(slots->transform().GetChild(i)->gameObject());
  for (int i = 1;; ++i) {
    engine::GameObject* slot = Node(b, "BonusPanel/pets/" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    if (!slot) break;
    petSlots.emplace_back(slot);
  }
  for (size_t i = 0; i < fireworks.size(); ++i)
    fireworks[i] = Node(b, "fireworks" + std::to_string(i) + "/fireworks");
  fxReward = Node(b, "fx_reward");
  nextBtn = Node(b, "nextBtn");
  nextAni = Child<engine::Animation>(b, "nextBtn");
  nextLabel = Child<engine::UILabel>(b, "nextBtn/btnLabel");
  nextWidget = Child<engine::UIWidget>(b, "nextBtn");
  nextHue = Child<HueButtonColor>(b, "nextBtn");
  adBtn = Node(b, "adBtn");
  adAni = Child<engine::Animation>(b, "adBtn");
  adLabel = Child<engine::UILabel>(b, "adBtn/btnLabel");
  adWidget = Child<engine::UIWidget>(b, "adBtn");
}

// Runs in a fixed order: find the parts, hide what the show reveals later, bind the buttons, read
// the day's data, then lay out page 0. Touch is turned off here, and the back key too, so the
// popup cannot be left in the middle of a step.
void UIPopupFarming::OnAwake() {
  SetIsKeyBackUsed(false);
  if (SoundManager* s = SoundManager::Instance()) s->PlayShortBgm(SHORTBGM::FARMING_POPUP, true, true);
  FindParts();
  for (auto* list : {&sprouts, &gardenEffects, &bonusCards, &petSlots})
    for (auto& go : *list) Show(go.get(), false);
  for (auto& plants : cropPlants)
    for (auto& go : plants) Show(go.get(), false);
  for (auto& slot : petSlots)
    if (slot) Show(Node(slot->transform(), "root"), false);
  for (auto& fw : fireworks) Show(fw.get(), false);
  for (engine::GameObject* go : {steve.get(), cropsEffect.get(), fxReward.get(), coin.get(), gardenImage.get(),
                                 cardStart.get(), petStart.get(), nextBtn.get(), adBtn.get(), cardBonusTitle.get()})
    Show(go, false);
  if (cardBonusCount) cardBonusCount->SetText("");
  if (petBonusCount) petBonusCount->SetText("");
  SetLoop(nextAni.get(), "ScalePop_btn", true);
  SetLoop(adAni.get(), "ScalePop_btn", true);
  SetLoop(coinIconAni.get(), "progressPop", true);
  SetLoop(gardenAni.get(), "progressPop", true);
  SetLoop(gardenAni.get(), "ScalePop", false);
  if (back) Show(Node(back->transform(), "InfoScrollPanel/scroll/crops"), true);
  SetLocalX(nextBtn.get(), 0);
  SetIsCanTouch(false);
  // Each card's designed x is stored before the card is moved to 0. The cards start stacked in the
  // middle, and cropsCardOriginPos is then the only record of where they belong.
  for (size_t i = 0; i < cardRoots.size(); ++i) {
    if (!cardRoots[i]) continue;
    cropsCardOriginPos[i] = cardRoots[i]->transform().localPosition().x;
    SetLocalX(cardRoots[i].get(), 0);
  }

  engine::Ref<UIPopupFarming> self(this);
  // The index is captured by value, so each card reports its own number after the loop has ended.
  for (int i = 0; i < kCropCards; ++i)
    Bind(cards[static_cast<size_t>(i)] ? cards[static_cast<size_t>(i)]->gameObject() : nullptr, self,
         [i](UIPopupFarming& p) { p.OnClickCropCard(i); });
  Bind(nextBtn.get(), self, [](UIPopupFarming& p) { p.OnClickNext(); });
  Bind(adBtn.get(), self, [](UIPopupFarming& p) { p.OnClickAd(); });
  Bind(cardShopBtn.get(), self, [](UIPopupFarming& p) { p.OnClickCardShop(); });
  if (back) Bind(Node(back->transform(), "btn_close"), self, [](UIPopupFarming& p) { p.OnClickClose(); });

  ReadHarvest();
  SetPageContent(0);
  // Must follow SetPageContent(0), which puts the panel at x 0; the other way round the panel
  // would start in view instead of at 600.
  SetLocalX(infoScroll.get(), kInfoStartX);
}

// user_farming points into the app's own record and is not owned here. Without an app it stays
// null and the counts stay 0, which is why OnAdEnded tests it before granting.
void UIPopupFarming::ReadHarvest() {
  AppManager* app = AppManager::Instance();
  if (!app) return;
  user_farming = &app->UserInfo().farming;
  // InitData runs before the crop and bonus fields are copied, so the copies hold what it leaves
  // in the record.
  user_farming->InitData();
  cropsID = user_farming->_cropsType;
  cardBonusValue = user_farming->_todayCardBonus;
  petBonusValue = user_farming->_todayPetBonus;
  DataManager* data = DataManager::Instance();
  // Also the baseline that OnClickCardShop compares with when the shop closes.
  cardCount = data ? data->GetCurrentCollectBonus().current : 0;
  petCount = static_cast<int32_t>(app->UserFarm().petList.size());
  if (cropsName) cropsName->SetText("");
  ShowTotal(0);
}

// Writes the label only; rewardCoin is not touched, so a counter can show values on the way to the
// total.
void UIPopupFarming::ShowTotal(int32_t value) {
  if (coinValue) coinValue->SetText(FormatN0(value));
}

// Switches the collider and the colour together: entry 0 of btnColor is the enabled amber, entry 1
// the disabled grey. The widget's current alpha is kept so that a fade is not disturbed. This is
// separate from IsCanTouch, which OnClickNext tests as well.
void UIPopupFarming::SetNextEnabled(bool enabled) {
  const engine::Color tint = btnColor[enabled ? 0 : 1];
  if (nextWidget) {
    nextWidget->hasCollider = enabled;
    nextWidget->color = engine::Color{tint.r, tint.g, tint.b, nextWidget->color.a};
  }
  if (nextHue) nextHue->SetDefaultColor(tint);
}

void UIPopupFarming::ShowNext(bool shown) { Show(nextBtn.get(), shown); }

// Sets up one page, from 0 to 3. Pages 1 to 3 start a slide and continue in its callback, so this
// returns before the page is ready. The caller turns touch off first, and pages 2 and 3 turn it on
// again at their end.
void UIPopupFarming::SetPageContent(int page) {
  if (nextLabel) nextLabel->SetText(Text("growing_" + std::to_string(page)));
  engine::Ref<UIPopupFarming> self(this);
  switch (page) {
    case 0:
      SetLocalX(infoScroll.get(), 0);
      SetNextEnabled(false);
      Show(gardenImage.get(), false);
      Show(coinDeco.get(), false);
      SetLocalX(nextBtn.get(), 0);
      // Blocks OnClickCropCard, which returns while this flag is set.
      isSelectCropsCard = true;
      break;
    case 1:
      SetNextEnabled(false);
      ShowNext(false);
      Show(cropsCardRoot.get(), false);
      // Touch is not given back here: the garden's opening follows directly on the slide.
      StartRoutine(Slide([self] {
        if (self) self->StartRoutine(self->GardenOpen());
      }));
      break;
    case 2:
      ShowNext(true);
      // The button already looks enabled, but OnClickNext ignores it until the pet count has
      // finished and AllowTouch runs.
      SetNextEnabled(true);
      StartRoutine(Slide([self] {
        if (!self) return;
        self->StartRoutine(self->CountUp(self->petBonusCount, self->petCount, 1.0f, nullptr, [self] {
          if (!self) return;
          self->AllowTouch();
          self->SetNextEnabled(true);
        }));
      }));
      break;
    case 3: {
      // The crop's name is looked up first and then filled into the result sentence as its
      // argument.
      const std::string crop = Text("crops_" + std::to_string(cropsID));
      if (resultTitle) resultTitle->SetText(FillArgs(Text("farming_result_text"), {crop}));
      if (coinTitle) coinTitle->SetText(Text("farming_coin_result_title"));
      Show(coinDeco.get(), true);
      StartRoutine(Slide([self] {
        if (!self) return;
        Show(self->adBtn.get(), true);
        if (self->adAni) self->adAni->Play("ScalePop_btn");
        const float adX = self->adBtn ? self->adBtn->transform().localPosition().x : 0.0f;
        // Next moves to the mirror position of the ad button: with the ad at x 150 it goes to
        // -150, so the pair sits evenly around the centre. Without an ad button it stays at 0.
        SetLocalX(self->nextBtn.get(), -adX);
        self->AllowTouch();
      }));
      break;
    }
    default: break;
  }
}

void UIPopupFarming::OnOpenComplete() { StartRoutine(DealOut()); }

// Ends the tune that OnAwake started.
void UIPopupFarming::OnCloseComplete() {
  if (SoundManager* s = SoundManager::Instance()) s->StopShortBgm();
}

// Accepts one pick. The flag is set before the routine starts, so a second card tapped in the same
// frame is refused.
void UIPopupFarming::OnClickCropCard(int index) {
  if (isSelectCropsCard || index < 0 || index >= kCropCards) return;
  selectCardIdx = index;
  Sound(EFFECT::FARMING_CARD_SELECT);
  isSelectCropsCard = true;
  SetIsCanTouch(false);
  StartRoutine(PickRoutine(index));
}

// The sprite comes from the day's crop and not from the card chosen: with cropsID 1, picking card
// 3 puts crops_card_apple on card 3. An index outside 0 to 3 changes nothing.
void UIPopupFarming::CardSetFront(const std::string&) {
  if (selectCardIdx < 0 || selectCardIdx >= kCropCards || cropsID < 0 || cropsID >= kCropCards) return;
  if (engine::UISprite* card = cards[static_cast<size_t>(selectCardIdx)].get())
    card->SetSprite(CropsSpr[static_cast<size_t>(cropsID)]);
}

// A call during the slide is ignored, so the callback runs once per flip. Only that callback
// reveals the crop and gives back Next and touch.
void UIPopupFarming::FlipEnd() {
  if (is_flipping) return;
  is_flipping = true;
  engine::Ref<UIPopupFarming> self(this);
  StartRoutine(Slide([self] {
    if (!self) return;
    self->is_flipping = false;
    self->CardSetFront("");
    if (self->cropsName) self->cropsName->SetText(Text("crops_" + std::to_string(self->cropsID)));
    self->ShowNext(true);
    self->SetNextEnabled(true);
    self->AllowTouch();
  }));
}

// Moves the show on by one step per press: 1 opens the garden, 2 the card bonus, 3 the pet bonus,
// and from 4 on the reward. A card must have been picked first. Touch goes off before curPage is
// raised, so a quick second press cannot skip a step while the routine runs.
void UIPopupFarming::OnClickNext() {
  if (!IsCanTouch() || selectCardIdx < 0) return;
  SetIsCanTouch(false);
  ++curPage;
  PlaySoundBtnClick();
  switch (curPage) {
    case 1: SetPageContent(1); break;
    case 2: StartRoutine(CardBonus()); break;
    case 3: StartRoutine(PetBonus()); break;
    default: StartRoutine(Reward()); break;
  }
}

void UIPopupFarming::OnClickAd() {
  if (!IsCanTouch() || isShowAD) return;
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    // With no ad ready only the notice opens. Touch was not turned off yet, so the player can
    // still press Next.
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::RANDOM_BOX);
    return;
  }
  // Both buttons are locked for the length of the ad; OnAdEnded releases Next whatever the
  // outcome.
  SetIsCanTouch(false);
  SetNextEnabled(false);
  if (nextAni) nextAni->Stop();
  engine::Ref<UIPopupFarming> self(this);
  ads->ShowAds([self](bool completed) {
    if (self) self->OnAdEnded(completed);
  });
}

// A completed ad counts once. An ad broken off changes nothing except giving touch back, and since
// isShowAD stays false the ad button can be used again.
void UIPopupFarming::OnAdEnded(bool completed) {
  if (completed && !isShowAD) {
    isShowAD = true;
    // Granted and saved now: the doubled harvest must survive the app stopping before the last press.
    if (user_farming && !isHarvestTaken) {
      // With a rewardCoin of 1500 this grants 3000 in a single call, so the plain amount must not
      // be granted as well; isHarvestTaken records that.
      FarmingHarvest::Take(*user_farming, static_cast<int32_t>(std::ceil(2.0f * static_cast<float>(rewardCoin))));
      isHarvestTaken = true;
    }
    FarmingHarvest::ReportAdDouble();
    // Touch is not restored on this branch, because the doubling show runs first.
    StartRoutine(Doubling());
  } else {
    AllowTouch();
  }
  SetNextEnabled(true);
  if (nextAni) nextAni->Play("ScalePop_btn");
}

void UIPopupFarming::OnClickCardShop() {
  if (!IsCanTouch() || selectCardIdx < 0) return;
  PlaySoundBtnClick();
  UIPopupBase* shop = PushAppPopup<UIPopupBase>("ui_popup_cardshop");
  if (!shop) return;
  engine::Ref<UIPopupFarming> self(this);
  shop->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (!self) return;
    DataManager* data = DataManager::Instance();
    // Read again after the shop has closed. With 12 designs before and 15 now, CardShopReturn gets
    // 15, the new count and not the difference; an equal or lower count starts nothing.
    const int32_t now = data ? data->GetCurrentCollectBonus().current : 0;
    if (now > self->cardCount) self->StartRoutine(self->CardShopReturn(now));
  };
}

// Ignored while touch is off, so a running step is not cut short.
void UIPopupFarming::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupFarming>("UIPopupFarming").Inherits<UIPopupBase>());

}  // namespace cardstead
