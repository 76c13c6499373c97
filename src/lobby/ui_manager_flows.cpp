// The unlock steps a new player's lobby goes through, the design notice and the lobby's guided
// introductions of single features.
#include "app/app_manager.h"
#include "foundation/farm_gates.h"
#include "ui/ui_kit.h"
#include "ui/ui_popup_push.h"
#include "app/sound/sound_manager.h"
#include "engine/core/tween.h"
#include "engine/core/routine_signal.h"
#include "farm/zoo/ui_popup_zoo_notices.h"
#include "events/event_manager.h"
#include "farm/collection/ui_popup_collection.h"
#include "farm/collection/ui_popup_help_pet_collection.h"
#include "farm/farm_manager.h"
#include "foundation/data_manager.h"
#include "foundation/secure_int_prefs.h"
#include "ingame/tour_waits.h"
#include "lobby/ui_manager.h"
#include "rewards/random_box_rules.h"
#include "rewards/ui_popup_help_lucky_bonus.h"
#include "shop/collection/ui_popup_card_collection_reward.h"
#include "shop/ui_popup_unlock_noti.h"
#include "lobby/lobby_basics.h"

namespace cardstead {

using lobby_parts::App;
using lobby_parts::Show;

// Opens the lobby's features in stages from the saved start flow, and runs guided tours as
// routines that wait for popups to close. Each later stage repeats the earlier ones, so a
// returning player gets all the buttons earned so far; after the last stage the flow becomes
// FINISH, which the delivery guide requires. Tours raise a flag while they run, and other methods
// test it or wait for it, so every way out of a tour has to lower it. Unlock notices form a chain
// of their own: closing one leads to the next pending card-collection reward.
void UIManager::SetStartFlow() {
  UserTutorialInfo& tutorial = App().Usertutorial();
  switch (tutorial.startFlow) {
    case START_FLOW_STEP::FIRST_TUTORIAL_END:
      SetFlowFirstTutorialEnd();
      break;
    case START_FLOW_STEP::FOUR_GAME_TUTORIAL_END:
      SetFlowFirstTutorialEnd();
      SetFlowFourGameEnd();
      break;
    case START_FLOW_STEP::FIVE_GAME_END:
      SetFlowFirstTutorialEnd();
      SetFlowFourGameEnd();
      SetFlowFiveGameEnd();
      // Saved with the next write of the user record.
      tutorial.SetStartFlow(START_FLOW_STEP::FINISH);
      break;
    default:
      break;
  }
}

void UIManager::SetFlowFirstTutorialEnd() {
  AppManager& app = App();
  // The season pack depends on two conditions: its own panel test is asked only while the season
  // event is running.
  if (app.IsEventDateValidate()) {
    Show(_seasonEvent.obj, true);
    SwitchSeasonEvent(false);
    if (app.IsPackagePanelValidate()) SwitchSeasonPack(false);
  }
  // During the holiday event the pack is switched without asking about item 173. Outside it,
  // owning that item leaves the pack alone.
  if (app.UserInfo().holidayEvent.IsValidHolidayEvent(AppManager::Now())) {
    Show(_holidayEvent.obj, true);
    SwitchNewYearPack(false);
    SwitchHolidayEvent(false);
  } else if (!app.UserItem().hasPurchaseItem(173)) {
    SwitchNewYearPack(false);
  }
  if (app.IsOnPassEventButton()) SwitchPass(false);
  if (app.UserInfo().userWinBox.winboxOn) SwitchWinBox(false);
  SwitchAppCross(false);
  if (EventManager* events = EventManager::Instance(); events && events->IsEventTime()) SwitchCoinBuff(false);
  if (!app.UserItem().hasPurchaseItem(179)) SwitchNewInAppPack(false);
}

void UIManager::SetFlowFourGameEnd() {
  AppManager& app = App();
  if (app.UserInfo().weekendEvent.CheckWeekendEventEnable()) {
    Show(_weekendEvent.obj, true);
    SwitchWeekendEvent(false);
  }
  Show(_luckyBonus.obj, true);
  SwitchLuckyBonus(false);
  if (app.UserPlay().IsLuckyBonusTutorial) return;
  // The help is due until the lucky-bonus popup has been opened once; a repeat while it is up
  // would stack a second one.
  if (UIPopupBase::GetPopupTagName("ui_popup_helpluckybonus")) return;
  auto* help = PushAppPopup<UIPopupHelpLuckyBonus>("ui_popup_helpluckybonus");
  if (!help) return;
  help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  Show(_luckyFinger, true);
  // The help points at the "root/sign" child if there is one, else at the animated object itself.
  // Without an animation it gets null.
  engine::GameObject* sign = _luckyBonus.ani ? _luckyBonus.ani->gameObject() : nullptr;
  if (engine::Transform* s = sign ? sign->transform().Find("root/sign") : nullptr) sign = s->gameObject();
  help->SetSignPosition(sign);
  help->StartEntry(_luckyBonus.obj.get());
}

void UIManager::SetFlowFiveGameEnd() {
  AppManager& app = App();
  // The box and the album depend on their own conditions, while the two buttons at the end are
  // switched in every case.
  if (RandomBoxRules::IsDue(app)) {
    Show(_randomBox.obj, true);
    SwitchRandomBox(false);
  }
  if (app.IsOnAlbumEventButton()) {
    Show(_quinnAlbum.obj, true);
    SwitchQuinnAlbum(false);
  }
  SwitchNoAds(false);
  SwitchStarBank(false);
}

// Returns whether there was something to announce. Given items go in front: A passed in with B and
// C from the tables is listed as A, B, C. An empty result opens no popup.
bool UIManager::CheckUnlockItem(std::optional<std::vector<UnlockItemInfo>> addItemList) {
  std::vector<UnlockItemInfo> list;
  if (DataManager* tables = DataManager::Instance()) list = tables->CanPurchaseUnlockItem();
  if (addItemList) list.insert(list.begin(), addItemList->begin(), addItemList->end());
  if (list.empty()) return false;
  OpenUnlockNotice(std::move(list));
  return true;
}

void UIManager::OpenUnlockNotice(std::vector<UnlockItemInfo> list) {
  ui_kit::Effect(EFFECT::LUCKY_POPUP);
  // Copied before the list is moved into the popup below, after which it must not be read.
  lastUnlockNotice = list;
  UIPopupBase* popup = OpenFeature("ui_popup_unlocknoti", [this](UIPopupBase&) { ShowCollectionNotice(); });
  if (auto* notice = dynamic_cast<UIPopupUnlockNoti*>(popup)) notice->Init(std::move(list));
}

void UIManager::ShowCollectionNotice() {
  if (!App().UserItem().IsNewCollection()) return;
  const std::optional<ExportCardCollection> next = UIPopupCardCollectionReward::NextPending(App().UserItem());
  if (!next) return;
  UIPopupBase* popup = OpenFeature("ui_popup_card_collection_reward", {});
  // If the popup could not be opened as a reward, the id is taken off the pending list. Otherwise
  // the same collection would come up again after each notice.
  if (auto* reward = dynamic_cast<UIPopupCardCollectionReward*>(popup)) reward->SetData(*next);
  else std::erase(App().UserItem().ownCollectionNoti, next->id);
}

// ---- pet-collection tutorial

bool UIManager::IsPetCollectionTutorial() const {
  AppManager& app = App();
  return !app.Usertutorial()._petCollection && !app.UserFarm().petList.empty();
}

// Returns true for as long as the tour is due, also when it is already running. The flag only
// keeps a second routine from starting.
bool UIManager::CheckPetCollectionTutorial() {
  if (!IsPetCollectionTutorial()) return false;
  App().SetIsTouchUsed(true);
  if (!_isPetCollectionTutorialPlay) {
    _isPetCollectionTutorialPlay = true;
    _petTutorialProc = PlayPetCollectionTutorial();
  }
  return true;
}

engine::RoutineHandle UIManager::PlayPetCollectionTutorial() { return StartRoutine(PetCollectionTutorialProc()); }

engine::Routine UIManager::PetCollectionTutorialProc() {
  while (UIPopupBase::PopupCount() > 0) co_await engine::NextFrame();
  // Asked again because the wait for open popups may have been long. The flag has to be lowered
  // here too, or WaitPetTutorialEnd would go on waiting.
  if (!IsPetCollectionTutorial()) {
    _isPetCollectionTutorialPlay = false;
    co_return;
  }
  AppManager& app = App();
  // Touch is off only for the 0.8 seconds before the help appears, and must come back on for the
  // player to follow it.
  app.SetIsTouchUsed(false);
  co_await engine::Seconds(0.8f);
  app.SetIsTouchUsed(true);

  // The icon's own tap waits until the tour hands the collection over.
  _petCollectionClickOff = true;
  CheckPetCollectionState(true);
  engine::Ref<engine::GameObject> icon = _collectionSpr ? _collectionSpr->gameObject() : nullptr;
  if (auto* help = dynamic_cast<UIPopupHelpPetCollection*>(OpenFeature("ui_popup_helppetcollection", {}))) {
    engine::Routine entry = help->EntryRoutine(icon);
    co_await entry;
  }

  // The story's popup may close after this routine was stopped.
  engine::RoutineSignal storyEnded;
  // Without a farm there is no story to end, so the signal is set by hand. Otherwise the wait
  // below would never finish.
  if (FarmManager* farm = FarmManager::Instance())
    farm->ShowScenarioPopupView(90001, false, false, storyEnded.setter());
  else
    storyEnded.Set();
  co_await storyEnded;

  // Lowered just before the call, since OnClickPetCollection returns early while it is set.
  _petCollectionClickOff = false;
  OnClickPetCollection();
  // Null if the book did not open, in which case the tour skips to its end. The reference is
  // tested again after each wait, as the book may have been closed meanwhile.
  engine::Ref<UIPopupCollection> book = dynamic_cast<UIPopupCollection*>(_popupCollection.get());
  if (book) {
    engine::RoutineSignal opened;
    book->SetPetTutorial(true, opened.setter());
    co_await opened;
    if (book)
      if (auto* help = dynamic_cast<UIPopupHelpPetCollection*>(OpenFeature("ui_popup_helppetcollection", {}))) {
        engine::Routine inBook = help->PetCollectPopupRoutine(book);
        co_await inBook;
      }
    if (book) {
      book->SetPetTutorial(false, {});
      // Holds the tour open until the player closes the book, so the tutorial is not marked done
      // while it is still being read.
      WaitPopupMessage closed(book.get());
      while (closed.keepWaiting()) co_await engine::NextFrame();
    }
  }

  // Written only at the very end, so a tour that was cut short is still due on a later visit.
  app.Usertutorial()._petCollection = true;
  app.UserInfoSave();
  UserFarmData::SetFirstAddPet(false);
  _isPetCollectionTutorialPlay = false;
}

// ---- farm guides

bool UIManager::CheckFarmDeliveryTutorial() {
  AppManager& app = App();
  const bool due = FarmGateOpen(FarmGate::DELIVERY_DEPOT, app.UserFarm().lastBuildID) && !app.UserFarmDelivery().isAniShow &&
                   app.Usertutorial().startFlow == START_FLOW_STEP::FINISH;
  if (!due) return false;
  // Raised without guideLocks: this guide leaves touch and camera as they are, so its end has
  // nothing to unlock.
  IsPlayManageTutorial = true;
  StartRoutine(PlayAnimalFarmTutorial(UserFarmDelivery::DELIVERY_OPEN_ID));
  return true;
}

bool UIManager::CheckAnimalFarmTutorial() {
  AppManager& app = App();
  const int id = app.UserFarmZoo().IsPlayForceGuide(app.UserFarm(), app.Usertutorial().startFlow == START_FLOW_STEP::FINISH);
  if (id <= 0) return false;
  isCanTouch = false;
  // Records that touch was locked by this guide, so that EndAnimalFarmGuide gives back only what
  // was taken here.
  guideLocks = true;
  if (FarmManager* farm = FarmManager::Instance())
    if (UICameraZoom* camera = farm->GetFarmCameraZoom()) camera->IsCanTouch = false;
  IsPlayManageTutorial = true;
  StartRoutine(PlayAnimalFarmTutorial(id));
  return true;
}

// Every exit of the guide comes through here. A second call does no harm, as guideLocks is already
// down and the locks are left alone.
void UIManager::EndAnimalFarmGuide() {
  IsPlayManageTutorial = false;
  if (!guideLocks) return;
  guideLocks = false;
  isCanTouch = true;
  if (FarmManager* farm = FarmManager::Instance())
    if (UICameraZoom* camera = farm->GetFarmCameraZoom()) camera->IsCanTouch = true;
}

engine::Routine UIManager::PlayAnimalFarmTutorial(int sid) {
  if (UIPopupBase::PopupCount() > 0) {
    // Offered again on the next arrival.
    EndAnimalFarmGuide();
    co_return;
  }
  engine::Ref<engine::GameObject> icon = _farmManageBtn;
  engine::Ref<engine::GameObject> sign;
  if (engine::Transform* back = icon ? icon->transform().Find("back") : nullptr) sign = back->gameObject();
  auto* help = PushAppPopup<UIPopupHelpAnimalFarm>("ui_popup_helpanimalfarm");
  if (!help) {
    EndAnimalFarmGuide();
    co_return;
  }
  help->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
  WaitPopupMessage closed(help);
  help->signTr = sign;
  // Started beside this routine and not awaited, so the loop below ends when the popup closes,
  // however far the entry has got.
  StartRoutine(help->EntryRoutine(icon));
  while (closed.keepWaiting()) co_await engine::NextFrame();

  FarmManager* farm = FarmManager::Instance();
  if (sid == UserFarmDelivery::DELIVERY_OPEN_ID) {
    // The depot's first-tap sequence opens the delivery and ends the guide.
    if (farm) farm->DeliveryFirstClick();
    EndAnimalFarmGuide();
    co_return;
  }
  AnimalType animal = AnimalType::NONE;
  int step = sid;
  bool upgrade = false;
  // Only the horse moves to another step: 30001 runs step 30002 as an upgrade. The others build
  // the id they came with, so 30011 runs 30011 with no upgrade.
  switch (sid) {
    case 30001: animal = AnimalType::HORSE, step = 30002, upgrade = true; break;
    case 30011: animal = AnimalType::CHICKEN; break;
    case 30021: animal = AnimalType::SHEEP; break;
    case 30031: animal = AnimalType::COW; break;
    default: EndAnimalFarmGuide(); co_return;
  }
  if (!farm) {
    EndAnimalFarmGuide();
    co_return;
  }
  farm->ExecuteBuildEventObject(step, [this, animal] {
    // The guide must end before the farm is opened, because OnClickAnimalFarm returns at once
    // while isCanTouch is off.
    EndAnimalFarmGuide();
    OnClickAnimalFarm(animal, ZOO_STATE::NONE);
  }, upgrade);
}

// ---- lucky bonus: the tutorial finger and the help bubble

void UIManager::SwitchLuckyTutorial(bool value) {
  if (!value || !App().IsLuckyBonusTutorialShow()) {
    Show(_luckyFinger, false);
    return;
  }
  // During the pet-collection tour the finger is put off until the tour is over. The running test
  // below keeps repeated calls from starting more than one waiter.
  if (!_isPetCollectionTutorialPlay) {
    Show(_luckyFinger, true);
    return;
  }
  if (!_waitPetTutorialEnd.running()) _waitPetTutorialEnd = StartRoutine(WaitPetTutorialEnd());
}

engine::Routine UIManager::WaitPetTutorialEnd() {
  while (_isPetCollectionTutorialPlay) co_await engine::NextFrame();
  Show(_luckyFinger, true);
}

void UIManager::SwitchLuckyBonusHelp(engine::GameObject* parent) {
  if (!_luckybonusHelpParent) return;
  // Once the bonus tutorial is done, or with no parent to hang on, the bubble is hidden and
  // nothing is started.
  if (App().Usertutorial()._luckyBonus || !parent) {
    _luckybonusHelpParent->SetActive(false);
    return;
  }
  engine::Transform& bubble = _luckybonusHelpParent->transform();
  // The animation is looked up again only if the bubble moves to another parent or none was found
  // yet. The test has to come before SetParent, which changes the answer.
  if (bubble.parent() != &parent->transform() || !_luckybonusAnimation)
    _luckybonusAnimation = parent->GetComponent<engine::Animation>();
  bubble.SetParent(&parent->transform(), false);
  bubble.SetLocalPosition({0, 0, 0});
  // A repeated call restarts the display time. Without the stop, the earlier routine would hide
  // the bubble in the middle of the new showing.
  _luckybonusHelpProc.Stop();
  _luckybonusHelpProc = StartRoutine(PlayLuckyBonusHelpProc());
}

engine::Routine UIManager::PlayLuckyBonusHelpProc() {
  engine::Ref<engine::GameObject> bubble = _luckybonusHelpParent;
  // The background is what gets scaled. Where there is none, the whole bubble takes its place.
  engine::Ref<engine::GameObject> bg = _luckybonusHelpBg ? _luckybonusHelpBg : bubble;
  while (_luckybonusAnimation && _luckybonusAnimation->isPlaying()) co_await engine::NextFrame();
  if (!bubble) co_return;
  auto scaleX = [bg](float x) {
    if (!bg) return;
    // The whole scale is read and only x replaced, so the height set in the layout survives.
    engine::Vector3 s = bg->transform().localScale();
    s.x = x;
    bg->transform().SetLocalScale(s);
  };
  auto tweenX = [bg, scaleX](float to, engine::Ease ease) {
    engine::Tween t = engine::Tweens::To([bg] { return bg ? bg->transform().localScale().x : 0.f; }, scaleX, to, 0.25f);
    t.SetEase(ease).SetTarget(bg.get());
    return t;
  };
  // A bubble left visible by a stopped routine does not grow in again. It goes straight to the
  // five-second wait.
  if (!bubble->activeSelf()) {
    bubble->SetActive(true);
    scaleX(0);
    engine::Tween in = tweenX(1, engine::Ease::OutBack);
    while (in.IsActive()) co_await engine::NextFrame();
  }
  co_await engine::Seconds(5.f);
  engine::Tween out = tweenX(0, engine::Ease::InBack);
  while (out.IsActive()) co_await engine::NextFrame();
  if (bubble) bubble->SetActive(false);
  _luckybonusHelpProc = {};
  // The closing tween left the width at 0. It is put back after hiding, so the bubble is not
  // invisible if something else shows it.
  scaleX(1);
}

}  // namespace cardstead
