// The lobby's feature buttons: each opens its feature's popup by template name and, when that
// popup closes, removes it and does what the lobby needs next.
#include <limits>

#include "app/app_manager.h"
#include "ui/ui_kit.h"
#include "ui/ui_popup_push.h"
#include "app/sound/sound_manager.h"
#include "app/main_scene.h"
#include "engine/core/world.h"
#include "engine/core/prefs.h"
#include "events/ui_popup_attend_event.h"
#include "events/ui_popup_season_event.h"
#include "farm/farm_manager.h"
#include "farm/feature_popups.h"
#include "lobby/ui_manager.h"
#include "missions/manage/ui_popup_mission_manage.h"
#include "online/firebase_analytics_manager.h"
#include "online/firebase_database_manager.h"
#include "rewards/ui_popup_lucky_bonus.h"
#include "rewards/ui_popup_random_box.h"
#include "shop/ui_popup_card_shop.h"
#include "shop/ui_popup_shop.h"
#include "lobby/lobby_basics.h"

namespace cardstead {

using lobby_parts::App;

namespace {

// Handles taps on the lobby's buttons by pushing a popup and, once it has closed, acting on what
// its fields say. Most handlers go through OpenTyped or OpenFeature, whose close handler pops the
// popup first and then runs the feature's own follow-up, such as starting a game, showing an
// unlock or refreshing a button. Many share isCanTouch as their gate, while several without it use
// OpenFeatureOnce so that copies do not stack. Deliveries add a longer path: closing their popup
// may send riders out, and CheckDeliveryRiders then starts countdown routines that mark orders as
// ready and bring the riders back.
void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}

// Pushes a popup of type T (its bare stand-in when the template is not shipped); `onClose`
// runs after the popup was removed and while it still exists, so it may read its fields.
template <class T>
T* OpenTyped(UIManager& ui, const std::string& name, std::function<void(T&)> onClose) {
  // A null popup means the push failed. No close handler is installed then and onClose never runs,
  // so callers must test the result before touching it.
  T* popup = PushAppPopup<T>(name);
  if (!popup) return nullptr;
  // The popup can outlive the lobby, so the handler tests this reference before it calls onClose.
  // The callbacks passed in capture a bare `this` and depend on that test.
  engine::Ref<UIManager> self(&ui);
  popup->onPopupMessage = [self, onClose](UIPopupBase* p) {
    // The pop does not depend on the lobby still being there, and a popup opened from onClose does
    // not land on top of the one being closed.
    UIPopupBase::Pop(p);
    if (self && onClose)
      if (auto* typed = dynamic_cast<T*>(p)) onClose(*typed);
  };
  return popup;
}

// The name a popup is tagged with: the last part of its template path.
std::string TagOf(const std::string& name) {
  // For example "UISeason/ui_popup_seasoncoinchange_festival" gives
  // "ui_popup_seasoncoinchange_festival", while "ui_popup_winbox" has no slash and comes back
  // unchanged.
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

UIPopupBase* UIManager::OpenFeature(const std::string& name, std::function<void(UIPopupBase&)> onClose) {
  return OpenTyped<UIPopupBase>(*this, name, std::move(onClose));
}

// Null means either that a copy is already open, under its full name or its tag, or that the push
// failed. The caller cannot tell the two apart.
UIPopupBase* UIManager::OpenFeatureOnce(const std::string& name, std::function<void(UIPopupBase&)> onClose) {
  // These buttons have no touch guard: a fast second tap would stack a second copy.
  if (UIPopupBase::GetPopupTagName(name) || UIPopupBase::GetPopupTagName(TagOf(name))) return nullptr;
  return OpenFeature(name, std::move(onClose));
}

void UIManager::SendLog(const char* name) {
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendEventLog(name);
}

void UIManager::OnClickCoin() {
  // Stricter than most buttons here: besides the touch flag, an open popup of whatever kind blocks
  // this one.
  if (!isCanTouch || UIPopupBase::PopupCount() > 0) return;
  OpenFeature("ui_popup_starcoin", {});
}

void UIManager::OnClickStarBank() {
  if (!isCanTouch) return;
  // The log goes out only while this flag is set. Clearing it here lets later taps open the popup
  // without logging again.
  if (ClickStarBank) {
    SendLog("piggy");
    ClickStarBank = false;
  }
  OpenFeature("ui_popup_starbank", {});
}

void UIManager::OnClickNoAds() { OnClickItemShop(); }

void UIManager::OnClickItemShop() {
  if (!isCanTouch) return;
  SendLog("lobby_store");
  OpenItemShop();
}

// Has no touch test and sends no log, as both belong to OnClickItemShop. The counter goes up even
// if the popup then fails to open.
void UIManager::OpenItemShop() {
  ++itemShopOpens;
  OpenTyped<UIPopupShop>(*this, "ui_popup_shop", [this](UIPopupShop& shop) {
    // What was bought is handed over as extra items, so CheckUnlockItem lists it ahead of the
    // unlocks it finds itself.
    CheckUnlockItem(shop.GetPurchaseUnlockList());
    App().AppDataSyncExecute();
  });
}

void UIManager::OnClickCardShop() {
  if (!isCanTouch) return;
  SendLog("card");
  OpenCardShop();
}

void UIManager::OpenCardShop() {
  ++cardShopOpens;
  OpenTyped<UIPopupCardShop>(*this, "ui_popup_cardshop", [this](UIPopupCardShop&) { TopBtnParentChange(nullptr, false); });
}

void UIManager::OnClickMissionManage() {
  if (!isCanTouch) return;
  OpenTyped<UIPopupMissionManage>(*this, "ui_popup_missionmanage", [this](UIPopupMissionManage& m) {
    // The three rewards are independent and may all be handled in one close. The shortcut after
    // them picks at most one action.
    if (m.AchievePet > 0) StartRoutine(App().CheckPetsUnlock(false, true));
    // The id tells the kind: above 999 it is a card deck, otherwise a table. So 1193 is announced
    // as a deck and 169 as a table.
    if (m.AchieveCard > 0) OpenUnlockNotice({UnlockItemInfo(m.AchieveCard > 999, m.AchieveCard)});
    if (m.AchieveObj > 0)
      if (FarmManager* farm = FarmManager::Instance()) farm->ExecuteBuildEventObject(m.AchieveObj, {}, false);
    // A special mission goal's shortcut.
    if (m.directAction == MISSION_ACTION::CHALLENGE) OnClickChallengeStart();
    else if (m.directAction == MISSION_ACTION::GAME && m.directMode >= GAME_MODE::KLONDIKE && m.directMode <= GAME_MODE::FREECELL)
      OnClickGameStart(m.directMode);
  });
}

void UIManager::OnClickPetCollection() {
  // The second flag is raised by PetCollectionTutorialProc during its tour and lowered just before
  // the tour calls this method itself.
  if (!isCanTouch || _petCollectionClickOff) return;
  SendLog("book");
  // Kept in a member because the pet-collection tour reads it straight after this call to find the
  // book it must guide.
  _popupCollection = OpenTyped<UIPopupCollection>(*this, "ui_popup_collection", {});
}

void UIManager::OnClickFarmManage() {
  // An animal-farm guide turns isCanTouch off yet needs this very button, so a running guide lets
  // the tap through.
  if (!isCanTouch && !IsPlayManageTutorial) return;
  ClickSound();
  OpenTyped<UIPopupFarmManage>(*this, "ui_popup_farmmanage", {});
}

void UIManager::OnClickRandomBox() {
  if (!_randomBox.idle) return;
  AppManager& app = App();
  UserRandomBox& box = app.UserInfo().userRandomBox;
  // The first tap plays the story instead of opening the box. When it ends, the callback sets the
  // flag, saves and calls this method again, which now goes on to the popup. The flag has to be
  // set before that call, or the story would start over.
  if (!box._isShowScenario) {
    FarmManager* farm = FarmManager::Instance();
    if (!farm) return;
    engine::Ref<UIManager> self(this);
    farm->ShowScenarioPopupView(20201, false, false, [self] {
      if (!self) return;
      AppManager& hub = App();
      hub.UserInfo().userRandomBox._isShowScenario = true;
      hub.UserInfoSave();
      self->OnClickRandomBox();
    });
    return;
  }
  SendLog("bob_ad");
  OpenTyped<UIPopupRandomBox>(*this, "ui_popup_randombox", [this](UIPopupRandomBox& p) {
    // Only a close with param 1 carries a reward. After other closes the timer and the button stay
    // as they were.
    if (p.popupParam.param != 1) return;
    // Held by value, since the analytics call and the reward popup still use it further down.
    const CRecieveItem gift = p.GetReward();
    // The next opening is set before the respawn check reads it, else the check ends at once.
    App().UserInfo().userRandomBox.SetCondition(true, AppManager::Now());
    // The earlier poll is stopped before its handle is overwritten. Otherwise two routines could
    // wait on the same time and both switch the button.
    _randomboxRespawnProc.Stop();
    _randomboxRespawnProc = StartRoutine(CheckRandomboxRespawn());
    SwitchRandomBox(true);
    UIPopupRandomBoxReward* reward =
        OpenTyped<UIPopupRandomBoxReward>(*this, "ui_popup_random_reward_item", [](UIPopupRandomBoxReward&) {
          // The build check is started on the farm manager, so the farm runs it and not the lobby.
          if (FarmManager* farm = FarmManager::Instance()) farm->StartRoutine(farm->CheckFarmBuildRoutine());
        });
    if (auto* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendCurrency("bob_ad", true, gift._coin, gift._star, 0, 0);
    App().UserInfo().userRandomBox.SetCondition(true, AppManager::Now());
    if (reward) reward->Init(gift);
  });
}

engine::Routine UIManager::CheckRandomboxRespawn() {
  AppManager& app = App();
  // Zero means no next opening is set, so the routine ends without touching the button. Otherwise
  // it looks at the clock once a second, and the button may change up to about a second late.
  if (app.UserInfo().userRandomBox._nextOpenTick == 0) co_return;
  while (app.UserInfo().userRandomBox._nextOpenTick > AppManager::Now()) co_await engine::Seconds(1.f);
  SwitchRandomBox(true);
}

void UIManager::OnClickLuckyBonus() {
  if (!_luckyBonus.idle) return;
  // Until the needed tutorials are cleared, a tap plays the lock animation instead of opening the
  // popup.
  if (!App().Usertutorial().IsTutorialPlayClearAll()) {
    // A tap during the animation is ignored, so the lock does not restart.
    if (!luckyLockProc.running()) luckyLockProc = StartRoutine(LuckyLockProc());
    return;
  }
  if (!_isCanTouchLuckyBonus) return;
  ClickSound();
  SendLog("luckybonus");
  auto onClose = [this](UIPopupBase& closed) {
    SwitchLuckyBonus(true);
    CheckUnlockItem();
    // Play leaves the card straight into a free-play deal of the chosen game.
    auto* lucky = dynamic_cast<UIPopupLuckyBonus*>(&closed);
    // Both tests are needed: the popup may ask for direct play without having a game chosen, and
    // then no game starts.
    if (lucky && lucky->isPlayDirectGame && lucky->_selectGameMode != GAME_MODE::NONE)
      OnClickGameStart(lucky->_selectGameMode);
  };
  if (UIPopupBase* popup = OpenFeature("ui_popup_luckybonus", onClose)) {
    popup->openEffectClip = EFFECT::LUCKY_POPUP;
    // The popup marked itself seen as it opened: the button's finger has pointed its way.
    SwitchLuckyTutorial(false);
  }
}

engine::Routine UIManager::LuckyLockProc() {
  // The lock may be destroyed while the animation plays, so it is held by reference and tested
  // again before it is hidden.
  engine::Ref<engine::GameObject> lock = _luckyLockInfo;
  if (!lock) co_return;
  lock->SetActive(true);
  if (auto* ani = lock->GetComponent<engine::Animation>()) {
    ani->Play();
    while (ani->isPlaying()) co_await engine::NextFrame();
  }
  if (lock) lock->SetActive(false);
  luckyLockProc = {};
}

void UIManager::OnClickWeekendEvent() {
  ClickSound();
  OpenFeatureOnce("ui_popup_weekendevent", [this](UIPopupBase&) { RefreshWeekendEventPanelFx(); });
}

void UIManager::OnClickSeasonEvent() {
  if (!_seasonEvent.idle || !isCanTouch) return;
  ClickSound();
  // Raised before the short delay, so SeaonEventOffCheck already holds back while the screen is
  // still on its way.
  _isOpenSeasonEventPopup = true;
  SendLog("event");
  // The lambda is a temporary that is gone after this statement, while the coroutine it made runs
  // on. It therefore captures nothing: a capture would be read from a dead closure after the first
  // wait.
  StartRoutine([]() -> engine::Routine {
    co_await engine::Seconds(0.2f);
    if (auto* screen = UIPopupSeasonEvent::Instance()) screen->OpenSeasonEvent();
  }());
}

void UIManager::OnSeasonEventClose() {
  // Must come first. The notices opened below call SeaonEventOffCheck as they close, and it
  // returns at once while this flag is set.
  _isOpenSeasonEventPopup = false;
  AppManager& app = App();
  UIPopupSeasonEvent* screen = UIPopupSeasonEvent::Instance();
  if (screen && screen->BuyFarmSkinId != 0) {
    if (FarmManager* farm = FarmManager::Instance())
      farm->ShowSkinHelpPopup(screen->BuyFarmSkinId, !app.UserSeasonEvent().isSkinTutorial);
    // Set after the call above has read it, so the second argument is true for the first skin help
    // and false from then on.
    app.UserSeasonEvent().isSkinTutorial = true;
    screen->BuyFarmSkinId = 0;
  }
  // The card's notice opens first so the table's sits on top of it.
  for (bool card : {true, false}) {
    // Points at the field for this pass, the card's first and then the table's. Zero means nothing
    // of that kind was bought.
    int* bought = screen ? (card ? &screen->BuyCard : &screen->BuyTable) : nullptr;
    if (!bought || *bought == 0) continue;
    ui_kit::Effect(EFFECT::LUCKY_POPUP);
    lastUnlockNotice = {UnlockItemInfo(card, *bought)};
    engine::Ref<UIPopupSeasonEvent> keep(screen);
    OpenFeature("ui_popup_unlocknoti", [this, keep, card](UIPopupBase&) {
      // The id stays set until the player closes the notice. The season screen may be gone by
      // then, hence the tested reference.
      if (keep) (card ? keep->BuyCard : keep->BuyTable) = 0;
      SeaonEventOffCheck();
      ShowCollectionNotice();
    });
  }
  if (screen && screen->BuyPet != 0) {
    StartRoutine(App().CheckPetsUnlock(false, true));
    screen->BuyPet = 0;
  }
  RefreshSeasonPanelFx();
}

void UIManager::SeaonEventOffCheck() {
  AppManager& app = App();
  // The exchange is offered only when the season screen is closed, the event is over and at least
  // one coin is left.
  if (_isOpenSeasonEventPopup || app.IsEventDateValidate() || app.UserSeasonEvent().eventMoney < 1) return;
  // The leftover coins of a season are always exchanged in the festival's popup.
  OpenFeatureOnce("UISeason/ui_popup_seasoncoinchange_festival", {});
}

void UIManager::SeasonRankingCheeck() {
  AppManager& app = App();
  SeasonRoundData* last = app.UserSeasonEvent().GetLastRoundData();
  // Without a linked platform, a connection or a last round there is nothing to ask the server, so
  // the reward popup opens directly.
  if (app.UserSystem().syncPlatform == PLATFORM_KIND::NONE || !AppManager::CheckNetowrkConnect() || !last) {
    OpenSeasonRankingReward(false);
    return;
  }
  // The reward shows whatever the update's outcome; the reply may come after the lobby is gone.
  engine::Ref<UIManager> self(this);
  last->RequestRankingUpdate([self](bool success) {
    if (self) self->OpenSeasonRankingReward(success);
  });
}

void UIManager::OpenSeasonRankingReward(bool /*success*/) {
  OpenFeatureOnce("UISeason/ui_popup_seasonevent_reward_festival", {});
}

void UIManager::OnClickHolidayEvent() {
  OpenFeatureOnce("UIString/ui_popup_stringevent_family", [this](UIPopupBase& p) {
    // Other closes grant nothing and leave the event unclaimed.
    if (p.popupParam.param != 1) return;
    AppManager& app = App();
    app.AddCardDeckOwnID(1193);
    app.AddCardDeckOwnID(2238);
    app.AddTableOwnID(169);
    OpenUnlockNotice({UnlockItemInfo(true, 1193), UnlockItemInfo(true, 2238), UnlockItemInfo(false, 169)});
    // Marked and saved in the same pass as the grants, with no wait in between that could separate
    // them.
    app.UserInfo().holidayEvent.isGetReward = true;
    app.UserInfoSave();
    if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("STRING_COLLECT_COMPLETE", "value", 1);
  });
}

void UIManager::OnClickAnniversaryEvent() {
  if (!isCanTouch) return;
  ClickSound();
  OpenTyped<UIPopupAttendEvent>(*this, "ui_popup_attendevent", [this](UIPopupAttendEvent& p) {
    if (p.popupParam.msg != UIPopupMsg::Ok) return;
    p.RewardNoti();
    if (!UIPopupAttendEvent::IsAttendEventValidDate()) SwitchAnniversaryEvent(true);
  });
}

void UIManager::OnclickPassBtn() {
  // A one-time switch: the first tap after the key was set to 1 resets it and goes through
  // NewPassStart, which also counts the start. The next tap takes the ordinary way to the same
  // popup.
  if (engine::Prefs::GetInt(kNewPassStartKey) == 1) {
    engine::Prefs::SetInt(kNewPassStartKey, 0);
    NewPassStart();
    return;
  }
  OpenFeatureOnce("ui_popup_lottepass", {});
}

void UIManager::NewPassStart() {
  ++newPassStarts;
  OpenFeatureOnce("ui_popup_lottepass", {});
}

void UIManager::OnClickWinBoxBtn() {
  OpenFeatureOnce("ui_popup_winbox", [this](UIPopupBase&) { SwitchWinBox(true); });
}

void UIManager::OnClickQuinnAlbumBtn() { OpenFeatureOnce("ui_popup_quinnAlbum", {}); }

void UIManager::OnClickNewYear() {
  if (!isCanTouch) return;
  if (FarmManager* farm = FarmManager::Instance()) farm->ExecuteNewYearObject(NEW_YEAR_FARM_ID, {}, false);
  SwitchNewYear(true, true);
}

void UIManager::OnClickCamera() {
  if (!isCanTouch) return;
  if (FarmManager* farm = FarmManager::Instance()) farm->ScreenCapture();
}

void UIManager::OnClickAchieve() {
  if (!isCanTouch) return;
  SendLog("achievement");
  OpenFeature("ui_popup_mainmission", [this](UIPopupBase&) {
    TopBtnParentChange(nullptr, false);
    if (FarmManager* farm = FarmManager::Instance()) farm->StartRoutine(farm->CheckFarmBuildRoutine());
    // The banner check is for visits in which a reward was taken. Clearing the flag afterwards
    // keeps the next visit from counting the same reward.
    if (!isGetReward) return;
    if (auto* db = FirebaseDatabaseManager::Instance()) db->CheckOtherFullBanner();
    isGetReward = false;
  });
}

void UIManager::OnClickRecord() {
  if (!isCanTouch) return;
  OpenFeature("ui_popup_statistics", [](UIPopupBase&) {
    if (auto* db = FirebaseDatabaseManager::Instance()) db->CheckOtherFullBanner();
  });
}

void UIManager::OnClickMission() {
  if (!isCanTouch) return;
  SendLog("Quest");
  OpenFeature("ui_popup_mission", [this](UIPopupBase&) { CheckUnlockItem(); });
}

// Gives the building and the step it must have reached before the animal's popup may open: the
// horse needs building 30001 at step 2, the chicken 30011 at step 1. NONE shares the cow's entry,
// and a value outside the listed cases gets building 0.
std::pair<int32_t, int32_t> UIManager::AnimalFarmBuilding(AnimalType animal) {
  switch (animal) {
    case AnimalType::HORSE: return {30001, 2};
    case AnimalType::CHICKEN: return {30011, 1};
    case AnimalType::SHEEP: return {30021, 1};
    case AnimalType::COW:
    case AnimalType::NONE: return {30031, 1};
  }
  return {0, 5};
}

void UIManager::OnClickAnimalFarm(AnimalType animal, ZOO_STATE openingState) {
  if (!isCanTouch) return;
  const auto [building, step] = AnimalFarmBuilding(animal);
  // Tested before the camera is touched, so a tap on an unfinished building changes nothing.
  if (!App().UserFarm().IsBuildComplete(building, step)) return;
  FarmManager* farm = FarmManager::Instance();
  if (farm) {
    // Switched off here and on again in AnimalFarmClose. A new way of closing the zoo popup has to
    // go through that method too, or the camera keeps running without its bounds.
    if (UICameraZoom* camera = farm->GetFarmCameraZoom()) camera->isBoundsCheck = false;
    farm->SetCameraFocusObject(building, true, 0.7f);
  }
  UIPopupZoo* zoo = OpenTyped<UIPopupZoo>(*this, "ui_popup_zoo", [this](UIPopupZoo& p) { AnimalFarmClose(p); });
  if (!zoo) return;
  zoo->OpeningState = openingState;
  zoo->SetData(animal);
}

void UIManager::OnClickFarmDelivery() {
  if (!isCanTouch) return;
  FarmManager* farm = FarmManager::Instance();
  // Until the depot's opening has been shown, a tap runs the first-click sequence instead of the
  // popup.
  if (!App().UserFarmDelivery().isAniShow) {
    if (farm) farm->DeliveryFirstClick();
    return;
  }
  if (farm) farm->SetCameraFocusObject(3, true, 0.7f);
  if (UIPopupFarmDelivery* popup = PushAppPopup<UIPopupFarmDelivery>("ui_popup_farmdelivery")) SetDeliveryPopup(*popup);
}

// Gives an already pushed popup the same close order as OpenTyped: pop first, then the follow-up
// if the lobby still exists.
void UIManager::SetDeliveryPopup(UIPopupFarmDelivery& popup) {
  engine::Ref<UIManager> self(this);
  popup.onPopupMessage = [self](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (auto* delivery = dynamic_cast<UIPopupFarmDelivery*>(p); self && delivery) self->DeliveryClose(*delivery);
  };
}

void UIManager::DeliveryClose(UIPopupFarmDelivery& p) {
  FarmManager* f = FarmManager::Instance();
  // Quinn leaves only if both the popup asks for it and the saved record agrees. For the rider, -1
  // means that none leaves.
  const bool quinnOut = p.playQuinnOutAni && App().UserFarmDelivery().IsQuinnOut();
  const bool riderOut = p.playRiderOutIdx != -1;
  if (f && (quinnOut || riderOut)) {
    f->SetRiderActionEffect(true);
    // Hidden until the departure ends. OnCompleteDeliveryAni shows it again, so `done` must reach
    // one of the animations below.
    SetSideUIVisible(false);
    engine::Ref<UIManager> self(this);
    auto done = [self] {
      if (self) self->OnCompleteDeliveryAni();
    };
    // Exactly one animation gets `done`, so the completion runs once even if both leave. Quinn's
    // carries it when he goes, otherwise the rider's does.
    if (quinnOut) {
      f->PlayBikeAni(FarmManager::BikeKind::QUINN, FarmManager::BikeAniKind::ACTION, done);
      if (riderOut) f->PlayBikeAni(FarmManager::BikeKind::RIDER, FarmManager::BikeAniKind::ACTION, {});
    } else {
      f->PlayBikeAni(FarmManager::BikeKind::RIDER, FarmManager::BikeAniKind::ACTION, done);
    }
  }
  // Runs with or without a departure animation, so orders under way still get their countdown.
  CheckDeliveryRiders();
}

void UIManager::AnimalFarmClose(UIPopupZoo& p) {
  FarmManager* f = FarmManager::Instance();
  if (!f) return;
  if (UICameraZoom* camera = f->GetFarmCameraZoom()) camera->isBoundsCheck = true;
  // The number carries the result: 1 is an adoption, and from 1000 up it is a feeding with the
  // rest as its argument, so 1003 passes 3. Other values play nothing.
  const int param = p.popupParam.param;
  if (param == 1) f->PlayAdoptAnimation(p.CurAnimalType);
  else if (param >= 1000) f->PlayFeedingAnimation(p.CurAnimalType, param - 1000);
}

void UIManager::SetAnimalPopup(UIPopupZoo* popup) {
  if (!popup) return;
  engine::Ref<UIManager> self(this);
  popup->onPopupMessage = [self](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (auto* zoo = dynamic_cast<UIPopupZoo*>(p); zoo && self) self->AnimalFarmClose(*zoo);
  };
}

void UIManager::OnShowDirectCollection(int season, int id) {
  // The book stays shut until the pet-collection tour has been finished, whichever season or
  // building is asked for.
  if (!App().UserInfo().tutorial._petCollection) return;
  SendLog("book");
  UIPopupCollection* book = OpenTyped<UIPopupCollection>(*this, "ui_popup_collection", {});
  _popupCollection = book;
  if (book) book->OpenSelectSeasonBuilding(season, id);
}

void UIManager::OnCompleteDeliveryAni() {
  SetSideUIVisible(true);
  AppManager& app = App();
  UserLimitPackageData* offer = app.UserItem().GetLimitpackageData(125);
  if (!offer || offer->isOpened) return;
  ClickPackage = false;
  ShowLimitPackage(125);
  // Marked and saved once shown, so the next departure returns at the test above.
  offer->isOpened = true;
  app.UserInfoSave();
}

bool UIManager::SetDeliveryFarmManagePopup(UIPopupBase& popup) {
  engine::Ref<UIManager> self(this);
  popup.onPopupMessage = [self](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (self) self->OnCloseDeliveryFarmManage();
  };
  return true;
}

// Uses the same offer record as OnCompleteDeliveryAni, so whichever comes first uses up the single
// showing. While a guide runs nothing is marked, and a later close can still show it.
void UIManager::OnCloseDeliveryFarmManage() {
  AppManager& app = App();
  UserLimitPackageData* offer = app.UserItem().GetLimitpackageData(125);
  // As the departure's path, the record's validity is not asked: an ended offer shows once at zero.
  if (!offer || offer->isOpened || IsPlayManageTutorial) return;
  RefreshLimitPackage();
  ClickPackage = false;
  ShowLimitPackage(125);
  offer->isOpened = true;
  app.UserInfoSave();
}

// Starts at most two countdowns: one for Quinn's order, known by its index, and one for the
// earliest of the other riders. If those finish at 30, 10 and 20, the order at 10 is followed, and
// CheckRiderTime calls back here for the next.
void UIManager::CheckDeliveryRiders() {
  const UserFarmDelivery& delivery = App().UserFarmDelivery();
  if (delivery.rewardList.empty()) return;
  const int64_t now = AppManager::Now();
  int quinn = -1, rider = -1;
  // A starting limit a year ahead, which an ordinary finish time is below. An order finishing
  // later than that would not be picked.
  int64_t best = now + 365 * kTicksPerDay;
  for (size_t i = 0; i < delivery.rewardList.size(); ++i) {
    const FarmDeliveryRewardData& order = delivery.rewardList[i];
    if (order.curState != DeliveryRewardState::IN_DELIVERY) continue;
    if (static_cast<int>(i) == delivery.quinnDeliveryIndex) {
      quinn = static_cast<int>(i);
    } else if (order.finishTime < best) {
      // Strictly below: of two riders back at once the earlier order keeps the countdown.
      best = order.finishTime;
      rider = static_cast<int>(i);
    }
  }
  if (quinn >= 0) {
    // The old countdown is stopped before the new one starts, so repeated calls leave one routine
    // for Quinn and one for the rider.
    deliveryQuinnCheckProc.Stop();
    _quinnCountdownOrder = quinn;
    deliveryQuinnCheckProc = StartRoutine(CheckRiderTime(quinn, true));
  }
  if (rider >= 0) {
    deliveryRiderCheckProc.Stop();
    _riderCountdownOrder = rider;
    deliveryRiderCheckProc = StartRoutine(CheckRiderTime(rider, false));
  }
}

engine::Routine UIManager::CheckRiderTime(int order, bool quinn) {
  // Polled every frame so a clock jump is noticed at once.
  auto record = [order]() -> FarmDeliveryRewardData* {
    // The order is looked up by index each time, because the list may shrink or move its storage
    // during a wait. A pointer kept across frames could dangle.
    auto& list = App().UserFarmDelivery().rewardList;
    return order < static_cast<int>(list.size()) ? &list[static_cast<size_t>(order)] : nullptr;
  };
  while (record() && record()->finishTime > AppManager::Now()) co_await engine::NextFrame();
  FarmDeliveryRewardData* r = record();
  if (!r) co_return;
  // The order becomes collectable as soon as its time is up, even during a deal. Only the ride
  // home below waits until the deal is over.
  r->curState = DeliveryRewardState::GET_REWARD;
  UserFarmDelivery& delivery = App().UserFarmDelivery();
  // The index is freed so that CheckDeliveryRiders no longer takes the order at that place for
  // Quinn's.
  if (quinn) delivery.quinnDeliveryIndex = -1;
  CheckDeliveryIcon();
  auto inDeal = [] {
    MainScene* scene = engine::FindObjectOfType<MainScene>();
    return scene && scene->MainFlowState() == MainFlow::PlayGame;
  };
  while (inDeal()) co_await engine::NextFrame();
  FarmManager* farm = FarmManager::Instance();
  // This countdown is over: the next check must not stop the routine it runs in.
  (quinn ? deliveryQuinnCheckProc : deliveryRiderCheckProc) = {};
  // While other riders are still out, the next countdown starts and no return is played. The
  // rider's return is for when all are idle, whereas Quinn's does not depend on them.
  if (!quinn && !delivery.AllRiderIdle()) {
    CheckDeliveryRiders();
  } else if (farm) {
    farm->PlayBikeAni(quinn ? FarmManager::BikeKind::QUINN : FarmManager::BikeKind::RIDER, FarmManager::BikeAniKind::IN,
                      {});
  }
}

void UIManager::ShowPetsMissionPopup() {
  SendLog("special_mission");
  OpenTyped<UIPopupPetsMission>(*this, "ui_popup_petsmission", [this](UIPopupPetsMission& p) {
    // The popup's wish is read after it was popped, so the game or challenge starts without it on
    // the stack.
    if (p.action == MISSION_ACTION::CHALLENGE) {
      OnClickChallengeStart();
    } else if (p.action == MISSION_ACTION::GAME && p.gameMode >= GAME_MODE::KLONDIKE &&
               p.gameMode <= GAME_MODE::FREECELL) {
      OnClickGameStart(p.gameMode);
    }
  });
}

bool UIManager::IsActiveCollection() const { return App().Usertutorial()._petCollection; }

}  // namespace cardstead
