/*
 * Opens the in-game treasure box for a rewarded ad or for stars and hands its items over. OnAwake
 * pauses the game in the POPUP state and copies the item kind and count from the game bar;
 * RestoreAndClose puts the earlier state back. OnClickAds and OnClickStar both end in OpenBox,
 * which credits and saves the items at once. OnClickOk afterwards just tells the bar what arrived
 * and closes. Two flags guard the buttons: _isBtnClick while an ad or the lack-of-stars question
 * is pending, and opened_ from the opening on.
 */
#include "rewards/ui_popup_treasurebox.h"

#include <algorithm>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/registry.h"
#include "foundation/foundation_tables.h"
#include "ingame/ui_game_control.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "shop/ui_popup_shop.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_noads.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Game;
using reward_popup::Show;
using reward_popup::Sound;
using reward_popup::Text;

namespace {

void SetX(engine::GameObject* go, float x) {
  if (!go) return;
  engine::Vector3 p = go->transform().localPosition();
  p.x = x;
  go->transform().SetLocalPosition(p);
}

}  // namespace

// Without the remote manager the price is 5. A negative remote value is raised to 0, and at price
// 0 a player with no stars passes the check in OnClickStar.
int UIPopupTreasurebox::StarPrice() {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  return std::max(0, remote ? remote->TreasureStarPrice() : 5);
}

// A kind other than UNDO or MAGIC is named as a hint, the same fallback OnClickOk uses when it
// picks the counter.
std::string UIPopupTreasurebox::ItemName() const {
  return Text(_type == ITEM_TYPE::UNDO ? "undo" : _type == ITEM_TYPE::MAGIC ? "magic" : "hint");
}

void UIPopupTreasurebox::OnAwake() {
  engine::Transform& root = transform();
  item_ = Node(root, "Box/Item");
  glow_ = Node(root, "Box/Item/particle_glow_01");
  count_ = Child<engine::UILabel>(root, "Box/Count");
  title_ = Child<engine::UILabel>(root, "Title");
  content_ = Child<engine::UILabel>(root, "Box/Content");
  box_ = Node(root, "Box");
  boxRoot_ = Node(root, "Box/BoxRoot");
  openBox_ = Node(root, "Box/BoxOpen");
  ads_ = Node(root, "Ads");
  star_ = Node(root, "Star");
  price_ = Child<engine::UILabel>(root, "Star/price");
  starLabel_ = Child<engine::UILabel>(root, "Star/Label");
  starSprite_ = Child<engine::UISprite>(root, "Star/Sprite");
  myStar_ = Node(root, "MyStar");
  myStarLabel_ = Child<engine::UILabel>(root, "MyStar/InBg/Label");
  nextDayFree_ = Node(root, "nextdayfree");
  ok_ = Node(root, "Ok");
  close_ = Node(root, "Close");
  // The handlers hold a Ref and test it before the call, because a button's handler can outlive
  // the popup.
  engine::Ref<UIPopupTreasurebox> self(this);
  auto bind = [&](engine::GameObject* button, void (UIPopupTreasurebox::*call)()) {
    if (button)
      UIButtonEvent::Get(button)->onClick = [self, call] {
        if (self) (self.get()->*call)();
      };
  };
  bind(ads_.get(), &UIPopupTreasurebox::OnClickAds);
  bind(star_.get(), &UIPopupTreasurebox::OnClickStar);
  bind(ok_.get(), &UIPopupTreasurebox::OnClickOk);
  bind(close_.get(), &UIPopupTreasurebox::OnClickCloseBtn);
  Show(count_ ? count_->gameObject() : nullptr, false);
  Show(boxRoot_.get(), true);
  Show(openBox_.get(), false);
  Show(ok_.get(), false);
  // The next free box and the ad wait never run: a free box is always there.
  Show(nextDayFree_.get(), false);
  if (engine::UILabel* ad = Child<engine::UILabel>(root, "Ads/Label")) ad->SetText(Text("openads"));
  Show(Node(root, "Ads/dayfree"), false);

  // The state is remembered before it is overwritten, since RestoreAndClose returns the game to
  // exactly this value.
  if (CGGameControl* game = Game()) {
    _preStatus = game->currentState();
    game->SetState(CONTROL_STATE::POPUP);
  }
  // The bar decides what the box holds. If it names no item, _type keeps its default of HINT; a
  // count of 0 or less becomes 1, so the box is not opened for nothing.
  if (UIGameControl* hud = engine::FindObjectOfType<UIGameControl>()) {
    if (hud->_treasureItem != ITEM_TYPE::NONE) _type = hud->_treasureItem;
    count = std::max(1, hud->_treasureCount);
  }
  if (item_)
    if (auto* icon = item_->GetComponent<engine::UISprite>()) {
      icon->SetSprite(CounterSprite(_type));
      icon->SetDimensions(100, 100);
    }
  // The bracketed text fills the first argument of the sentence: a count of 2 gives the item's
  // name followed by " X 2", in square brackets.
  if (content_)
    content_->SetText(FillArgs(Text("treasureadsinfo2"), {"[" + ItemName() + " X " + FormatN0(count) + "]"}));
  if (price_) price_->SetText(FormatN0(StarPrice()));
  RefreshMyStar();
  // Offline an ad can't be shown, so its button goes and the star button moves to the middle.
  if (!AppManager::CheckNetowrkConnect() && !_isStarFree) {
    Show(ads_.get(), false);
    SetX(star_.get(), 0);
    SetX(myStar_.get(), 105);  // under the centred star button
  }
}

void UIPopupTreasurebox::RefreshMyStar() {
  AppManager* app = AppManager::Instance();
  if (myStarLabel_ && app) myStarLabel_->SetText(FormatN0(app->UserItem().star));
}

// Turns the star button into a free opening: the price and star picture disappear and the label
// moves to the middle. With _isStarFree set, OnClickStar skips both the balance check and the
// charge.
void UIPopupTreasurebox::EnableFree() {
  _isStarFree = true;
  if (starSprite_) starSprite_->gameObject()->SetActive(false);
  if (price_) price_->gameObject()->SetActive(false);
  if (starLabel_) SetX(starLabel_->gameObject(), 0);
  Show(star_.get(), true);
}

void UIPopupTreasurebox::OnClickAds() {
  if (_isBtnClick || opened_) return;
  PlaySoundBtnClick();
  // This and the next check return before _isBtnClick is set, so the popup's buttons work again
  // once the message is closed.
  if (!AppManager::CheckNetowrkConnect()) {
    if (UIPopupBase* box = Push(UIPopupPrefab::Ok)) {
      box->SetPopupTitle(Text("notice"));
      box->SetPopupText(Text("checknetworkconnect"));
      box->onPopupMessage = [](UIPopupBase* closed) { Pop(closed); };
    }
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::TREASURE);
    return;
  }
  // Set before the ad starts, so that no second ad, star payment or close can begin until the
  // callback clears it.
  _isBtnClick = true;
  engine::Ref<UIPopupTreasurebox> self(this);
  // The popup may be gone when the ad ends, so the callback goes through the Ref and gives up if
  // it is empty. A failed ad just frees the buttons; a successful one is counted before OpenBox,
  // whose save then follows the count.
  ads->ShowAds([self](bool success) {
    UIPopupTreasurebox* popup = self.get();
    if (!popup) return;
    popup->_isBtnClick = false;
    if (!success) return;
    if (AppManager* app = AppManager::Instance()) app->Play().SetTreasureBoxAdsCount();
    popup->OpenBox();
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog(FirebaseAnalyticsManager::EVENT_TREASURE, "value", 1);
    if (AppEventLog* events = AppEventLog::Instance()) events->SendEvent(APP_EVENT::ADS_TREASURE);
  });
}

void UIPopupTreasurebox::OnClickStar() {
  if (_isBtnClick || opened_) return;
  PlaySoundBtnClick();
  AppManager* app = AppManager::Instance();
  if (!app) return;
  // Read once, so that the balance check, the charge and both log entries use the same figure even
  // if the remote price changes.
  const int price = StarPrice();
  if (!_isStarFree && app->UserItem().star < price) {
    // Blocks the buttons while the question is up. If the box can't be pushed the flag has to be
    // cleared here, as no callback would do it.
    _isBtnClick = true;
    UIPopupBase* box = Push(UIPopupPrefab::OkCancel);
    if (!box) {
      _isBtnClick = false;
      return;
    }
    box->SetPopupTitle(Text("notice"));
    box->SetPopupText(Text("lackofstars"));
    engine::Ref<UIPopupTreasurebox> self(this);
    box->onPopupMessage = [self](UIPopupBase* closed) {
      // The answer is read before Pop, because the closed box should not be used after it.
      const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
      Pop(closed);
      if (UIPopupTreasurebox* popup = self.get()) popup->_isBtnClick = false;
      if (!ok) return;
      auto* shop = dynamic_cast<UIPopupShop*>(Push(std::string("ui_popup_shop")));
      if (!shop) return;
      shop->focusItem = UIPopupShop::FocusItem::Stars;
      // Coming back from the shop just refreshes the star count. The treasure box stays closed
      // until the player presses the star button again.
      shop->onPopupMessage = [self](UIPopupBase* s) {
        Pop(s);
        if (UIPopupTreasurebox* popup = self.get()) popup->RefreshMyStar();
      };
    };
    return;
  }
  // The stars are taken and saved before the box opens. With a price of 5 the balance changes by
  // -5, while the spend log gets the positive 5.
  if (!_isStarFree) {
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendCurrency("ad_gift", false, 0, -price, 0, 0);
    app->AddItem(ITEM_TYPE::STAR, -price, false);
    app->UserInfoSave();
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendSpendVirtualCurrencyStar(price, VIRTUALCURRENCY_SPEND_DESCRIPTION::open_treasurebox);
    RefreshMyStar();
  }
  OpenBox();
}

void UIPopupTreasurebox::OpenBox() {
  // Makes the grant below happen once, whichever way the opening was reached.
  if (opened_) return;
  opened_ = true;
  Show(close_.get(), false);
  // Becomes true at the end of this method, and OnClickOk tells the bar about the items only when
  // it is set.
  _canRecieve = false;
  Show(ads_.get(), false);
  Show(star_.get(), false);
  Show(myStar_.get(), false);
  if (count_) {
    count_->SetText(ItemName() + " X " + FormatN0(count));
    count_->gameObject()->SetActive(true);
  }
  if (content_) content_->gameObject()->SetActive(false);
  AppManager* app = AppManager::Instance();
  CGGameControl* game = Game();
  if (game) game->playRecord().AddTreasure(1);
  // The items are credited and saved here, not on Ok, so closing the game during the animation
  // doesn't lose them. The missions are updated first so that the one save covers them too.
  if (app) {
    app->Play().SetTreasureBox();
    app->AchievementUpdate(ACHIEVE_TYPE::OPEN_TREASURE_BOX, 1, 0);
    app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::GET_TREASUREBOX_ITEM, 1);
    app->PassMissionUpdate(PASS_MISSION::OPEN_TREASUREBOX, 1);
    app->AddItem(_type, count, false);
    if (game && game->IsGameLevelMaster()) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::MASTER_TREASUREBOX, 1);
    app->UserInfoSave();
  }
  Sound(EFFECT::TREASURE_ITEM_GET);
  // Nothing waits for this routine: Ok is shown straight away and may be pressed while the clip
  // still plays.
  StartRoutine(OpenRoutine());
  Show(ok_.get(), true);
  _canRecieve = true;
}

// Swaps the closed box for the open one and follows the clip to its end. Without the clip the
// pictures are still swapped.
engine::Routine UIPopupTreasurebox::OpenRoutine() {
  Show(boxRoot_.get(), false);
  Show(openBox_.get(), true);
  auto* ani = box_ ? box_->GetComponent<engine::Animation>() : nullptr;
  if (ani && ani->GetClip("Treasurebox_open")) ani->Play("Treasurebox_open");
  co_await engine::NextFrame();
  while (ani && ani->isPlaying()) co_await engine::NextFrame();
}

void UIPopupTreasurebox::OnClickOk() {
  if (_isBtnClick) return;
  PlaySoundBtnClick();
  // Ends OpenRoutine if the player presses Ok before its clip is over.
  StopAllRoutines();
  for (engine::GameObject* go : {title_ ? title_->gameObject() : nullptr, count_ ? count_->gameObject() : nullptr,
                                 item_.get(), ok_.get(), glow_.get()})
    Show(go, false);
  // The kind, count and start position are copied into locals so that the handlers don't depend on
  // the popup. The item icon was hidden above, but its position can still be read. The bar is told
  // of the new items first and then to switch its treasure box.
  if (_canRecieve) {
    const engine::Vector3 from = item_ ? item_->transform().position() : engine::Vector3{};
    const ITEM_TYPE type = _type;
    const int n = count;
    EventBroadcast::Execute<IGameUIEventHandler>([type, n, from](IGameUIEventHandler& hud) {
      if (type == ITEM_TYPE::UNDO) {
        hud.OnChangeUndo(n, from);
      } else if (type == ITEM_TYPE::MAGIC) {
        hud.OnChangeMagic(n, from);
      } else {
        hud.OnChangeHint(n, from);
      }
    });
    EventBroadcast::Execute<IGameUIEventHandler>([](IGameUIEventHandler& hud) { hud.SwitchTreasureBox(); });
  }
  RestoreAndClose();
}

void UIPopupTreasurebox::OnClickCloseBtn() {
  // Once the box is open this button does nothing, so the popup is left through OnClickOk and the
  // bar hears about the items.
  if (_isBtnClick || opened_) return;
  PlaySoundBtnClick();
  RestoreAndClose();
}

void UIPopupTreasurebox::RestoreAndClose() {
  if (CGGameControl* game = Game()) game->SetState(_preStatus);
  popupTween = UIPopupTween::None;
  OnPopupCancel();
}

// The back key acts as Ok once the box is open. Before that the key is swallowed and the popup
// stays.
bool UIPopupTreasurebox::OnKeyBack() {
  if (opened_ && !_isBtnClick) OnClickOk();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupTreasurebox>("UIPopupTreasurebox").Inherits<UIPopupBase>());

}  // namespace cardstead
