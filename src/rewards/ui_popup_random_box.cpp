/*
 * Runs the two popups of the random gift. In the first, a finished ad leads to SetReward, which
 * lets RandomBoxRules pick coins or stars, keeps the result in _reward and closes, without adding
 * the gift to the wallet. The second receives a gift in Init, adds it to the wallet and saves
 * there, and plays the art and the flight to the counters afterwards. Its art starts once both
 * Init and OnOpenComplete have run, in either order, and canTake_ holds back the button and the
 * back key until the gift is on show.
 */
#include "rewards/ui_popup_random_box.h"

#include <memory>

#include "app/app_manager.h"
#include "app/popup/counter_flight.h"
#include "app/popup/lobby_bars_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "online/ads_manager.h"
#include "online/app_event_log.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_noads.h"
#include "rewards/popup_basics.h"

namespace cardstead {

using reward_popup::Show;
using reward_popup::Sound;

namespace {

std::string Text(const std::string& key) { return FoundationTables::GameText().TextOrKey(key); }

// The handler keeps a Ref and tests it, so a click that arrives after the popup is gone does
// nothing. A null button is skipped.
template <class T>
void Bind(T* popup, engine::GameObject* button, void (T::*call)()) {
  if (!button) return;
  engine::Ref<T> self(popup);
  UIButtonEvent::Get(button)->onClick = [self, call] {
    if (self) (self.get()->*call)();
  };
}

engine::Animation* AnimationOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Animation>() : nullptr; }

// The world is tested before DataManager::Instance is asked. With no world or no data the bonus is
// 0.
int CollectBonus() {
  const DataManager* data = engine::World::current() ? DataManager::Instance() : nullptr;
  return data ? data->GetCurrentCollectBonus().currentBonus : 0;
}

}  // namespace

void UIPopupRandomBox::OnAwake() {
  engine::Transform& root = transform();
  Bind(this, Node(root, "Back/Ok"), &UIPopupRandomBox::OnClickOk);
  Bind(this, Node(root, "Back/Title/close"), &UIPopupRandomBox::OnClickClose);
  StartRoutine(ShowThenIdle(engine::Ref<engine::Animation>(AnimationOf(Node(root, "Back/Bob"))), "Randombox_showbob",
                            "Randombox_idlebob"));
  StartRoutine(ShowThenIdle(engine::Ref<engine::Animation>(AnimationOf(Node(root, "Back/CartImg"))),
                            "Randombox_showcart", "Randombox_idlecart"));
  info_ = Node(root, "Back/Info");
  Show(info_.get(), false);
  StartRoutine(ShowInfo());
  // Range leaves out its upper end, so the key runs from randombox_message1 to randombox_message7.
  if (auto* guide = Child<engine::UILabel>(root, "Back/Bob/textbg/guide"))
    guide->SetText(Text(FillArgs(MESSAGE_ID_FORM, {std::to_string(engine::Random::Range(1, 8))})));
}

// The parameters are taken by value because the coroutine outlives the call, and references to the
// caller's temporary strings would dangle. A missing show clip goes straight to the idle one.
engine::Routine UIPopupRandomBox::ShowThenIdle(engine::Ref<engine::Animation> ani, std::string show, std::string idle) {
  if (!ani) co_return;
  if (ani->GetClip(show) && ani->Play(show)) {
    // One frame passes before the first IsPlaying test, and ani is tested again after each wait
    // because its object may be destroyed meanwhile.
    co_await engine::NextFrame();
    while (ani && ani->IsPlaying(show)) co_await engine::NextFrame();
  }
  if (ani && ani->GetClip(idle)) ani->Play(idle);
}

engine::Routine UIPopupRandomBox::ShowInfo() {
  co_await engine::Seconds(1.f);
  Show(info_.get(), true);
  Sound(EFFECT::RANDOMBOX_OPEN);
  if (engine::Animation* ani = AnimationOf(info_.get())) ani->Play();
}

void UIPopupRandomBox::OnClickOk() {
  if (!IsCanTouch() || adRunning_ || _isReward) return;
  PlaySoundBtnClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->GetAdReady()) {
    if (AppManager* app = AppManager::Instance()) app->OpenNoAds(NOADS_CALL_FROM::RANDOM_BOX);
    return;
  }
  // Both flags change before ShowAds, so a callback that came during the call would still have the
  // last word on them.
  adRunning_ = true;
  isCanTouch = false;
  engine::Ref<UIPopupRandomBox> self(this);
  ads->ShowAds([self](bool success) {
    UIPopupRandomBox* popup = self.get();
    if (!popup) return;
    // Cleared before SetReward, whose closing call to OnClickClose returns early while adRunning_
    // is set.
    popup->adRunning_ = false;
    popup->isCanTouch = true;
    // A failed ad leaves the popup open with touch restored, so the player can press Ok again.
    if (!success) return;
    popup->SetReward(engine::Random::Range(0, 100));
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog("RANDOM_BOX_REWARD", "value", 1);
    if (AppEventLog* events = AppEventLog::Instance()) events->SendEvent(APP_EVENT::ADS_RANDOM_BOX);
  });
}

// The _isReward test makes the gift a one-time matter: a second call neither draws again nor
// counts the missions twice.
void UIPopupRandomBox::SetReward(int r) {
  if (_isReward) return;
  _isReward = true;
  AppManager* app = AppManager::Instance();
  int taken = -1;
  if (app) {
    app->AchievementUpdate(ACHIEVE_TYPE::GET_RANDOMBOX, 1, 0);
    app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::BOB_GIFT_COUNT, 1);
    app->PassMissionUpdate(PASS_MISSION::BOB_GIFT_COUNT, 1);
    // Read after the updates above, so Pick sees the state that already includes them. Without an
    // app the value stays -1.
    taken = RandomBoxRules::GiftsTaken(*app);
  }
  _reward = CRecieveItem{};
  _reward.rewardKind = REWARD_KIND::REWARD;
  const RandomBoxRules::Gift gift =
      RandomBoxRules::Pick(r, RandomBoxRules::FarmFinished(), CollectBonus(), taken);
  _rewardType = gift.type;
  _rewardAmount = gift.amount;
  if (gift.type == ITEM_TYPE::COIN) {
    _reward.SetCoin(gift.amount);
  } else {
    _reward.SetStar(gift.amount);
  }
  OnClickClose();
}

// Serves the close button, the back key and SetReward alike; _isReward tells a taken gift from a
// refused one.
void UIPopupRandomBox::OnClickClose() {
  if (isPopupTween || adRunning_) return;
  if (AppManager* app = AppManager::Instance()) app->UserInfo().userRandomBox.SetCondition(_isReward, AppManager::Now());
  // Set before OnPopupCancel, so whoever handles the closing can read it.
  popupParam.param = _isReward ? 1 : 0;
  OnPopupCancel();
}

// Returns true even while an ad runs and the popup stays open.
bool UIPopupRandomBox::OnKeyBack() {
  if (!adRunning_) OnClickClose();
  return true;
}

void UIPopupRandomBoxReward::OnAwake() {
  engine::Transform& root = transform();
  info_ = Child<engine::UILabel>(root, "ui_info");
  starAnchor_ = Node(root, "ui_item/ui_star");
  coinAnchor_ = Node(root, "ui_item/ui_coin");
  Bind(this, Node(root, "btn_reward"), &UIPopupRandomBoxReward::OnClickBtnRewardItem);
  // Every art variant waits hidden until its gift picks one.
  if (engine::GameObject* variants = Node(root, "ui_item/RandomRewardObj"))
    for (int i = 0; i < variants->transform().childCount(); ++i)
      Show(variants->transform().GetChild(i)->gameObject(), false);
}

// The first entry goes in without a line break, and each later one starts on a new line.
void UIPopupRandomBoxReward::AppendInfo(const char* key, int amount) {
  if (!info_) return;
  std::string text = info_->text();
  if (!text.empty()) text += "\n";
  info_->SetText(text + FillArgs("{0} {1:N0}", {Text(key), FormatN0(amount)}));
}

// Init adds to the wallet, so initDone_ keeps a repeated call from granting the gift twice.
void UIPopupRandomBoxReward::Init(const CRecieveItem& item) {
  if (initDone_) return;
  initDone_ = true;
  item_ = item;
  engine::Transform& root = transform();
  if (auto* title = Child<engine::UILabel>(root, "ui_title")) title->SetText(Text("reward"));
  if (info_) {
    info_->SetText("");
    Show(info_->gameObject(), false);
  }
  canTake_ = false;
  AppManager* app = AppManager::Instance();
  // Stars win when both amounts are set; coins are looked at only when there are none.
  const bool isStar = item_._star > 0;
  const bool isCoin = !isStar && item_._coin > 0;
  if (isStar || isCoin) {
    // _magic picks the art variant: a star gift with _magic 2 looks for
    // ui_item/RandomRewardObj/ui_star2.
    const std::string art = FillArgs(isStar ? "ui_item/RandomRewardObj/ui_star{0}" : "ui_item/RandomRewardObj/ui_coin{0}",
                                     {std::to_string(item_._magic)});
    art_ = Node(root, art);
    engine::GameObject* anchor = isStar ? starAnchor_.get() : coinAnchor_.get();
    // Take starts its flight from the anchor, so the anchor is moved onto the art shown.
    if (anchor && art_) anchor->transform().SetPosition(art_->transform().position());
    // Art without a clip shows at once; a coin gift may then be taken as well as a star one.
    if (!AnimationOf(art_.get()) || !AnimationOf(art_.get())->clip()) {
      Show(art_.get(), true);
      if (info_) Show(info_->gameObject(), true);
      canTake_ = true;
    }
    AppendInfo(isStar ? "stars" : "coins", isStar ? item_._star : item_._coin);
    // The wallet changes now and is saved below, before the art plays, so the gift does not depend
    // on the take button being pressed.
    if (app) {
      if (isStar) {
        app->AddStar(item_._star, false, true);
      } else {
        app->AddCoin(item_._coin, false, true);
      }
    }
  } else {
    canTake_ = true;
  }
  if (app) app->UserInfoSave();
  if (opened_) StartRoutine(PlayArt());
}

// Whichever of Init and OnOpenComplete comes second starts the art; Init makes the matching test
// on opened_.
void UIPopupRandomBoxReward::OnOpenComplete() {
  opened_ = true;
  if (initDone_) StartRoutine(PlayArt());
}

// When Init has already allowed the take, or there is no clip to play, this only makes the sound.
// Otherwise canTake_ is set last, after the clip, a short pause and the text.
engine::Routine UIPopupRandomBoxReward::PlayArt() {
  engine::Ref<engine::GameObject> art = art_;
  engine::Animation* ani = AnimationOf(art.get());
  if (!ani || !ani->clip() || canTake_) {
    Sound(EFFECT::OBJECT_APPEAR);
    co_return;
  }
  Show(art.get(), true);
  ani->Play();
  // ani belongs to the art object, so the loop below tests art before it touches ani.
  co_await engine::NextFrame();
  while (art && ani->isPlaying()) co_await engine::NextFrame();
  co_await engine::Seconds(0.2f);
  Sound(EFFECT::OBJECT_APPEAR);
  if (info_) Show(info_->gameObject(), true);
  canTake_ = true;
}

void UIPopupRandomBoxReward::OnClickBtnRewardItem() {
  if (!canTake_ || isPopupTween) return;
  // Cleared at once and not set again by Take, so a second tap cannot start a second flight.
  canTake_ = false;
  PlaySoundBtnClick();
  StartRoutine(Take());
}

engine::Routine UIPopupRandomBoxReward::Take() {
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (bars) bars->TopBtnParentChange(&transform(), false);
  // The landing callbacks share this count by pointer, so it stays valid for them even if the
  // routine ends first.
  auto pending = std::make_shared<int>(0);
  auto fly = [&](ITEM_TYPE type, engine::GameObject* from) {
    ++*pending;
    const engine::Vector3 start = from ? from->transform().position() : transform().position();
    FlyToCounter(&transform(), type, CounterSprite(type), start, Dimension(80, 80), [pending] { --*pending; });
  };
  if (item_._star > 0) fly(ITEM_TYPE::STAR, starAnchor_.get());
  if (item_._coin > 0) fly(ITEM_TYPE::COIN, coinAnchor_.get());
  while (*pending > 0) co_await engine::NextFrame();
  // The counters are set from the wallet after the last landing. A gift without stars or coins has
  // no flights and gets here at once.
  if (AppManager* app = AppManager::Instance()) {
    ShowCounter(ITEM_TYPE::STAR, app->UserItem().star);
    ShowCounter(ITEM_TYPE::COIN, app->UserItem().coins);
  }
  // Looked up again because the handler found before the wait may no longer be there.
  if (ILobbyBarsHandler* back = FirstHandler<ILobbyBarsHandler>()) back->TopBtnParentChange(nullptr, false);
  OnPopupOk();
}

bool UIPopupRandomBoxReward::OnKeyBack() {
  if (canTake_) OnClickBtnRewardItem();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupRandomBox>("UIPopupRandomBox").Inherits<UIPopupBase>());
CARDSTEAD_REGISTER(engine::Register<UIPopupRandomBoxReward>("UIPopupRandomBoxReward").Inherits<UIPopupBase>());

}  // namespace cardstead
