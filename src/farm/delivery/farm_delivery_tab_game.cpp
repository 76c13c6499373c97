#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/time.h"
#include "farm/delivery/delivery_card_game.h"
#include "farm/delivery/farm_delivery_tabs.h"
#include "farm/delivery/ui_popup_delivery_dialogs.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "online/firebase_analytics_manager.h"
#include "ui/ui_popup_push.h"

namespace cardstead {

namespace {
// From the last crop drop to the clear step.
constexpr float kTestWait = 1.0f;
}  // namespace

bool FarmDeliveryTabGame::SetCardGame(int cardCount, int crops) {
  const auto cards = delivery_game::GetCardList(cardCount, FarmDeliveryTabSelect::OwnedDesigns());
  if (!cards) return false;  // the select tab refuses these before paying
  playCrops = crops;
  delivery_game::CardMatchGame::Events ev;
  ev.cleared = [this] { winLeft = kTestWait; };
  ev.playable = [this] {
    if (mainMenu) mainMenu->SetIsCanTouch(true);
  };
  ev.failDue = [this] { OpenFailPopup(); };
  game.Start(*cards, std::move(ev));
  gameObject()->SetActive(true);
  playing = true;
  dealLeft = kDealTime;
  winLeft = -1.0f;
  return true;
}

void FarmDeliveryTabGame::Update() {
  if (!playing) return;
  const float dt = engine::Time::deltaTime();
  if (dealLeft > 0.0f) {
    dealLeft -= dt;
    if (dealLeft <= 0.0f) game.ShowAllCard();
    return;
  }
  game.Advance(dt);
  if (winLeft >= 0.0f) {
    winLeft -= dt;
    if (winLeft < 0.0f) OnCleared();
  }
}

void FarmDeliveryTabGame::OpenFailPopup() {
  auto* fail = PushAppPopup<UIPopupDeliveryFail>("ui_popup_delivery_fail");
  if (!fail) {
    OnGiveUp();
    return;
  }
  engine::Ref<FarmDeliveryTabGame> self(this);
  fail->onPopupMessage = [self](UIPopupBase* closed) {
    const bool bought = closed->popupParam.msg == UIPopupMsg::Ok && closed->popupParam.param >= 1;
    UIPopupBase::Pop(closed);
    if (!self) return;
    if (bought)
      self->game.FailDialogClosed(true);
    else
      self->OnGiveUp();
  };
}

void FarmDeliveryTabGame::OnClickExitBtn() {
  if (!playing || winLeft >= 0.0f || dealLeft > 0.0f || !mainMenu || !mainMenu->IsCanTouch()) return;
  if (dynamic_cast<UIPopupDeliveryExit*>(UIPopupBase::CurrentPopup())) return;
  auto* exit = PushAppPopup<UIPopupDeliveryExit>("ui_popup_delivery_exit");
  if (!exit) return;
  exit->Init();
  engine::Ref<FarmDeliveryTabGame> self(this);
  exit->onPopupMessage = [self](UIPopupBase* closed) {
    const bool giveUp = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (self && giveUp) self->OnGiveUp();
  };
}

void FarmDeliveryTabGame::OnGiveUp() {
  // Nothing is granted and the cards stay spent.
  playing = false;
  gameObject()->SetActive(false);
  if (mainMenu) {
    mainMenu->ChangeState(DeliveryState::SELECT_GAME, false);
    mainMenu->SetIsCanTouch(true);
  }
}

void FarmDeliveryTabGame::OnCleared() {
  playing = false;
  gameObject()->SetActive(false);
  const int clearCount = game.ClearCount();
  AppManager* app = AppManager::Instance();
  if (mainMenu) {
    mainMenu->SendFirebaseEventGameClear();
    mainMenu->OnGameClear(playCrops);  // the crop game's price is rolled again
  }
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog("delivery_get_" + std::to_string(clearCount));
  if (mainMenu) mainMenu->SetPanelPosBack();
  if (app) app->AchievementUpdate(ACHIEVE_TYPE::DELIVERY_CROPS, 1, 0);
  if (farmDelivery) farmDelivery->AddCropsCount(playCrops, clearCount);
  if (app) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::DELIVERY_ADD_CROPS, clearCount);
  if (mainMenu) {
    mainMenu->CheckBuyableReward();
    mainMenu->ChangeState(DeliveryState::SELECT_GAME, true);
    mainMenu->SetIsCanTouch(true);
  }
}

}  // namespace cardstead
