/*
 * Runs four small popups around the crop card game: one sells more tries after a loss, one counts
 * the price down before a game, one shows the crops won and one confirms leaving. Each binds its
 * buttons to handlers that hold a Ref to the popup, and answers its opener through OnMessageParam.
 * The play popup only animates the price, while the purchase popup takes the stars itself before
 * it answers. Init on the play and result popups writes to labels that OnAwake looked up, so it
 * has to run after OnAwake.
 */
#include "farm/delivery/ui_popup_delivery_dialogs.h"

#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/animation.h"
#include "engine/core/tween.h"
#include "foundation/data_manager.h"
#include "ui/ui_kit.h"
#include "ui/ui_number_format.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "farm/delivery/delivery_card_match.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

namespace {
template <class Fn>
void Bind(engine::GameObject* go, UIPopupDeliveryFail* popup, Fn fn) {
  // A prefab without this node just goes without the button; the rest of the popup still works.
  if (!go) return;
  engine::Ref<UIPopupDeliveryFail> self(popup);
  // The Ref is tested on each click, so a handler that outlives the popup does nothing.
  UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
    if (self) (self.get()->*fn)();
  });
}
}  // namespace

void UIPopupDeliveryFail::OnAwake() {
  engine::Transform& t = transform();
  if (engine::GameObject* label = Node(t, "ui_bg/btn_star/starCount"))
    starCount = engine::Ref<engine::UILabel>(label->GetComponent<engine::UILabel>());
  Bind(Node(t, "ui_bg/btn_star"), this, &UIPopupDeliveryFail::OnClickStar);
  Bind(Node(t, "ui_bg/btn_ads"), this, &UIPopupDeliveryFail::OnClickAds);
  Bind(Node(t, "ui_bg/btn_giveup"), this, &UIPopupDeliveryFail::OnClickGiveUp);
  isKeyBackUsed = false;
  // Cancel is preset, so a close that no button answered still reads as giving up.
  popupParam = PopupParameter(UIPopupMsg::Cancel, 0);
  RefreshStarCount();
}

void UIPopupDeliveryFail::RefreshStarCount() {
  AppManager* app = AppManager::Instance();
  if (starCount && app) starCount->SetText(std::to_string(app->UserItem().star));
}

void UIPopupDeliveryFail::OnClickStar() {
  AppManager* app = AppManager::Instance();
  // Not while opening or once answered: the stars must buy the answer they pay for.
  if (!app || IsPopupTweening() || answered) return;
  int stars = app->UserItem().star;
  // `stars` is a local copy: the user's balance changes through AddItem below, not here.
  if (delivery_game::PayStars(stars, kStarPrice)) {
    auto* analytics = FirebaseAnalyticsManager::Instance();
    if (analytics) analytics->SendCurrency("delivery_mgame", false, 0, -kStarPrice, 0, 0);
    app->AddItem(ITEM_TYPE::STAR, -kStarPrice);
    // The save is requested before the answer goes out, so the payment is on its way to storage by
    // the time the opener reacts.
    app->UserInfoSave();
    if (analytics)
      analytics->SendSpendVirtualCurrencyStar(kStarPrice, VIRTUALCURRENCY_SPEND_DESCRIPTION::delivery_add_rider);
    // Set before the message is sent. A second tap, or an ad that finishes late, then finds the
    // flag up and cannot buy again.
    answered = true;
    OnMessageParam(UIPopupMsg::Ok, kParamBought, {});
    return;
  }
  // With too few stars nothing is answered. This dialog stays open under the notice and the shop,
  // so the player can come back with more stars and press the button again.
  lackOfStarsShown = true;
  UIPopupBase* box = UIPopupBase::Push(UIPopupPrefab::OkCancel);
  if (!box) return;
  box->SetPopupTitle(FoundationTables::GameText().TextOrKey("notice"));
  box->SetPopupText(FoundationTables::GameText().TextOrKey("lackofstars"));
  engine::Ref<UIPopupDeliveryFail> self(this);
  box->onPopupMessage = [self](UIPopupBase* closed) {
    // The choice is read before Pop, because the box should not be relied on once it has left the
    // stack.
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!ok || !self) return;
    UIPopupBase* shop = UIPopupBase::Push(std::string("ui_popup_shop"));
    if (!shop) return;
    shop->onPopupMessage = [self](UIPopupBase* s) {
      UIPopupBase::Pop(s);
      // The shop may have changed the balance, and the label shows only what was last written to
      // it.
      if (self) self->RefreshStarCount();
    };
  };
}

void UIPopupDeliveryFail::OnClickAds() {
  if (IsPopupTweening() || answered) return;
  AdsManager* ads = AdsManager::Instance();
  // With no ad to show, the player gets a notice instead and the dialog stays unanswered, so stars
  // or giving up remain possible.
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::RANDOM_BOX);
    return;
  }
  engine::Ref<UIPopupDeliveryFail> self(this);
  ads->ShowAds([self](bool done) {
    if (!done || !self || self->answered) return;  // a skipped ad leaves the dialog open
    self->answered = true;
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog("DELIVERY_ADD_CARDGAME_LIFE", "value", 1);
    self->OnMessageParam(UIPopupMsg::Ok, kParamBought, {});
  });
}

void UIPopupDeliveryFail::OnClickGiveUp() { OnMessageParam(UIPopupMsg::Cancel, 0, {}); }

void UIPopupDeliveryPlay::OnAwake() {
  if (engine::GameObject* label = Node(transform(), "ui_bg/ui_myCard/ui_cardCount"))
    cardCountLabel = engine::Ref<engine::UILabel>(label->GetComponent<engine::UILabel>());
  engine::Ref<UIPopupDeliveryPlay> self(this);
  if (engine::GameObject* play = Node(transform(), "ui_bg/btn_play"))
    UIButtonEvent::Get(play)->AddClickEvent([self] {
      if (self) self->OnClickPlay();
    });
  popupParam = PopupParameter(UIPopupMsg::Cancel, 0);
}

// Fills the popup for one game. The crop count is half the price in integer division: a cost of 12
// shows 6 crops and a price label of "-12".
void UIPopupDeliveryPlay::Init(int cost, int type) {
  popupParam = PopupParameter(UIPopupMsg::Cancel, 0);
  cardPrice = cost;
  AppManager* app = AppManager::Instance();
  // A snapshot of the balance. The countdown runs from this number, and nothing here writes back
  // to the user's cards.
  cardCount = app ? app->UserFarmDelivery().myCard : 0;
  shownCount = cardCount;
  if (cardCountLabel) cardCountLabel->SetText(FormatN0(cardCount));
  engine::Transform& t = transform();
  DataManager* data = DataManager::Instance();
  const std::string crop = data ? data->GetDeliveryCropsName(type) : std::string();
  if (auto* info = Child<engine::UILabel>(t, "ui_bg/ui_info"))
    info->SetText(FillArgs(FoundationTables::GameText().TextOrKey("delivery_get_crops_guide"), {crop, std::to_string(cost / 2)}));
  if (auto* count = Child<engine::UILabel>(t, "ui_bg/ui_cropsBack/ui_countLabel"))
    count->SetText(FillArgs(FoundationTables::GameText().TextOrKey("counting"), {std::to_string(cost / 2)}));
  priceLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "ui_bg/btn_play/ui_priceLabel"));
  if (priceLabel) priceLabel->SetText("-" + std::to_string(cost));
  if (auto* image = Child<engine::UISprite>(t, "ui_bg/ui_cropsBack/ui_cropsImage"))
    image->SetSprite(DataManager::GetDeliveryCropsSprName(static_cast<DELIVERY_REWARD_KIND>(type)));
  engine::Ref<UIPopupDeliveryPlay> self(this);
  if (engine::GameObject* close = Node(t, "ui_bg/btn_close"))
    UIButtonEvent::Get(close)->AddClickEvent([self] {
      // Closing is ignored during the countdown, so a Cancel cannot get ahead of the Ok that
      // Update is about to send.
      if (self && self->IsCanTouch() && !self->counting) self->OnMessageParam(UIPopupMsg::Cancel, 0, {});
    });
}

// Only starts the countdown; Update moves it on each frame and sends the Ok at its end. The
// `counting` flag makes further taps do nothing.
void UIPopupDeliveryPlay::OnClickPlay() {
  if (counting || IsPopupTweening()) return;
  counting = true;
  countTime = 0.0f;
  // The back key and touches are both shut off, so neither closes the popup halfway through the
  // count.
  isKeyBackUsed = false;
  SetIsCanTouch(false);
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog("delivery_harvest_" + std::to_string(cardPrice));
  ui_kit::Effect(EFFECT::DELIVERY_CARD_MINUS);
  if (priceLabel) {
    engine::Transform& pt = priceLabel->transform();
    // The price floats up 30 units while it fades, over the same half second in which the card
    // count runs down.
    engine::Tweens::DOLocalMoveY(pt, pt.localPosition().y + 30.0f, 0.5f);
    engine::Tweens::DOFade(*priceLabel, 0.0f, 0.5f);
  }
}

void UIPopupDeliveryPlay::Update() {
  // The override hides the base version, so the base's own per-frame work depends on this call.
  UIPopupBase::Update();
  if (!counting) return;
  countTime += engine::Time::deltaTime();
  shownCount = delivery_game::PlayCountdownValue(cardCount, cardPrice, countTime);
  if (cardCountLabel) cardCountLabel->SetText(FormatN0(shownCount));
  // Half a second of counting, then a 0.2 s pause on the paid count.
  if (countTime > 0.7f) {
    // Cleared before the message, so later frames return early and Ok goes out once.
    counting = false;
    OnMessageParam(UIPopupMsg::Ok, 0, {});
  }
}

void UIPopupDeliveryResult::OnAwake() {
  countLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(transform(), "ui_bg/ui_basket/count"));
  // Hidden until Init supplies a count, so the prefab's placeholder text does not show.
  if (countLabel) countLabel->gameObject()->SetActive(false);
  engine::Ref<UIPopupDeliveryResult> self(this);
  if (engine::GameObject* ok = Node(transform(), "ui_bg/btn_ok"))
    UIButtonEvent::Get(ok)->AddClickEvent([self] {
      if (self && self->IsCanTouch()) self->OnMessageParam(UIPopupMsg::Ok, 0, {});
    });
}

void UIPopupDeliveryResult::Init(int count, int crops) {
  if (countLabel) {
    countLabel->gameObject()->SetActive(true);
    // Both sides carry the same number, since the basket is complete: a count of 6 reads "6/6".
    countLabel->SetText(std::to_string(count) + "/" + std::to_string(count));
  }
  // Baskets are drawn for the pair counts the prices allow.
  if (count != 3 && count != 4 && count != 6 && count != 8 && count != 10 && count != 12) return;
  engine::Transform* basket = transform().Find("ui_bg/ui_basket");
  if (!basket) return;
  // The count picks the clip and the child object by name: 6 plays "farmdelivery_result_6" and
  // shows "score_6". Any new basket size needs both, as well as a place in the check above.
  if (auto* ani = basket->gameObject()->GetComponent<engine::Animation>()) ani->Play("farmdelivery_result_" + std::to_string(count));
  const std::string sprite = DataManager::GetDeliveryCropsSprName(static_cast<DELIVERY_REWARD_KIND>(crops));
  if (engine::Transform* score = basket->Find("score_" + std::to_string(count))) {
    score->gameObject()->SetActive(true);
    for (engine::UISprite* s : score->gameObject()->GetComponentsInChildren<engine::UISprite>(true)) s->SetSprite(sprite);
  }
}

// The buttons are bound here and not in an OnAwake, so the opener has to call Init before they
// respond.
void UIPopupDeliveryExit::Init() {
  popupParam = PopupParameter(UIPopupMsg::Cancel, 0);
  engine::Ref<UIPopupDeliveryExit> self(this);
  // The outer lambda captures by reference, but the click handler copies `self` and `fn`, so it
  // holds nothing of Init's locals after Init returns.
  auto bind = [&](const char* path, void (UIPopupDeliveryExit::*fn)()) {
    if (engine::GameObject* go = Node(transform(), path))
      UIButtonEvent::Get(go)->AddClickEvent([self, fn] {
        if (self) (self.get()->*fn)();
      });
  };
  bind("ui_bg/btn_play", &UIPopupDeliveryExit::OnClickKeepPlaying);
  // Close shares the handler of the play button, so both answer Cancel and the game goes on.
  bind("ui_bg/btn_close", &UIPopupDeliveryExit::OnClickKeepPlaying);
  bind("ui_bg/btn_exit", &UIPopupDeliveryExit::OnClickGiveUp);
}

CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryResult>("UIPopupDeliveryResult").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryExit>("UIPopupDeliveryExit").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryPlay>("UIPopupDeliveryPlay").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupDeliveryFail>("UIPopupDeliveryFail").Inherits<UIPopupBase>());

}  // namespace cardstead
