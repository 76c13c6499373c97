#include "farm/delivery/farm_delivery_tabs.h"

#include <cmath>
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "farm/delivery/delivery_card_game.h"
#include "online/firebase_analytics_manager.h"
#include "farm/delivery/ui_popup_delivery_dialogs.h"
#include "ui/ui_popup_push.h"
#include "foundation/date_time.h"
#include "engine/core/registry.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "foundation/farm_gates.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void FarmDeliveryTab::Init(UIPopupFarmDelivery& menu) {
  mainMenu = engine::Ref<UIPopupFarmDelivery>(&menu);
  AppManager* app = AppManager::Instance();
  farmDelivery = app ? &app->UserFarmDelivery() : nullptr;
  trans = &transform();
}

bool FarmDeliveryTab::IsInvenOn() const { return mainMenu && mainMenu->IsInvenOn; }

void FarmDeliveryTabSelect::Refresh() {
  if (farmDelivery) shownCost = farmDelivery->SetPlayCost();
}

std::vector<int> FarmDeliveryTabSelect::OwnedDesigns() {
  std::vector<int> owned;
  AppManager* app = AppManager::Instance();
  if (!app) return owned;
  const UserItemData& item = app->UserItem();
  owned.insert(owned.end(), item.frontOwnDeck.begin(), item.frontOwnDeck.end());
  owned.insert(owned.end(), item.backOwnDeck.begin(), item.backOwnDeck.end());
  owned.insert(owned.end(), item.tableOwn.begin(), item.tableOwn.end());
  return owned;
}

bool FarmDeliveryTabSelect::CanBuy(int idx) const {
  if (!farmDelivery || idx < 0 || idx >= static_cast<int>(shownCost.size())) return false;
  return delivery_game::CanPlayGame(farmDelivery->myCard, shownCost[static_cast<size_t>(idx)], OwnedDesigns());
}

FarmDeliveryTabSelect::Choice FarmDeliveryTabSelect::OnClickGameButton(int idx) {
  if (!farmDelivery || !mainMenu || IsInvenOn() || idx < 0 || idx >= static_cast<int>(shownCost.size()))
    return Choice::Ignored;
  if (!CanBuy(idx)) {
    if (AppManager* app = AppManager::Instance())
      app->OpenWarringMsg(NOADS_CALL_FROM::DELIVERY_LACK_OF_CARD, NOADS_MSG_TYPE::LACKCARD);
    return Choice::LackOfCards;
  }
  // The stored price again: a button may show an outdated one.
  const int cost = farmDelivery->playCost[static_cast<size_t>(idx)];
  if (playPopup || mainMenu->curState != DeliveryState::SELECT_GAME || !mainMenu->IsCanTouch() ||
      !delivery_game::CanPlayGame(farmDelivery->myCard, cost, OwnedDesigns()))
    return Choice::Ignored;
  if (auto* analytics = FirebaseAnalyticsManager::Instance()) analytics->SendLog("delivery_harvest_pop");
  auto* play = PushAppPopup<UIPopupDeliveryPlay>("ui_popup_delivery_play");
  if (!play) return Choice::Ignored;
  play->Init(cost, idx);
  playPopup = engine::Ref<UIPopupBase>(play);
  engine::Ref<FarmDeliveryTabSelect> self(this);
  play->onPopupMessage = [self, cost, idx](UIPopupBase* closed) {
    const bool ok = closed->popupParam.msg == UIPopupMsg::Ok;
    UIPopupBase::Pop(closed);
    if (!self) return;
    self->playPopup = {};
    if (!ok || !self->mainMenu) return;
    self->mainMenu->SetIsCanTouch(false);
    self->mainMenu->SendFirebaseEventGameStart(cost);
    self->StartCardGame(cost, idx);
  };
  return Choice::Asked;
}

void FarmDeliveryTabSelect::StartCardGame(int cost, int cropsIdx) {
  farmDelivery->AddCardCount(-cost);
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
  if (!mainMenu) return;
  mainMenu->ChangeState(DeliveryState::PLAY_GAME, true);
  if (mainMenu->gameTab) mainMenu->gameTab->SetCardGame(cost, cropsIdx);
}

void FarmDeliveryTabReward::Init(UIPopupFarmDelivery& menu) {
  FarmDeliveryTab::Init(menu);
  StartRoutine(ReturnCheckProc());
}

void FarmDeliveryTabReward::Refresh() {
  ++refreshes;
  if (farmDelivery) farmDelivery->SetReward();
}

bool FarmDeliveryTabReward::OnSendConfirmed(int rewardID, int param) {
  if (!farmDelivery || param <= 0) return false;
  const bool quinn = param == kParamQuinn;
  if (!farmDelivery->SendOrder(rewardID, quinn)) {
    Refresh();
    return false;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::DELIVERY_SEND, AUDIO_MIXER_CHILD::Effect, 1.0f);
  AppManager* app = AppManager::Instance();
  if (quinn) {
    if (mainMenu) mainMenu->playQuinnOutAni = true;
  } else {
    if (app) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::DELIVERY_ADD_RIDER, 1);
    if (mainMenu) mainMenu->playRiderOutIdx = rewardID;
  }
  if (app) app->PassMissionUpdate(PASS_MISSION::DELIVERY_RUN, 0);
  Refresh();
  if (mainMenu) mainMenu->CheckBuyableReward();
  return true;
}

void FarmDeliveryTabReward::OnSpeedUpConfirmed(int rewardID) {
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(rewardID) : nullptr;
  if (!order || order->curState != DeliveryRewardState::IN_DELIVERY) return;
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayOneShot(EFFECT::DELIVERY_ORDER_ADDED, AUDIO_MIXER_CHILD::Effect, 1.0f);
  order->finishTime = AppManager::Now() - 1;
}

void FarmDeliveryTabReward::CheckReturns() {
  if (!farmDelivery) return;
  const int64_t now = AppManager::Now();
  bool changed = false;
  for (size_t i = 0; i < farmDelivery->rewardList.size(); ++i) {
    FarmDeliveryRewardData& order = farmDelivery->rewardList[i];
    if (order.curState != DeliveryRewardState::IN_DELIVERY || order.finishTime - now > kTicksPerSecond) continue;
    const int id = static_cast<int>(i);
    const bool quinn = id == farmDelivery->quinnDeliveryIndex;
    order.finishTime = -1;
    order.curState = DeliveryRewardState::GET_REWARD;
    if (quinn) farmDelivery->QuinnReturnCheck(id);
    if (!quinn && mainMenu && mainMenu->playRiderOutIdx == id) mainMenu->playRiderOutIdx = -1;
    changed = true;
  }
  if (changed && mainMenu) mainMenu->CheckBuyableReward();
}

engine::Routine FarmDeliveryTabReward::ReturnCheckProc() {
  for (;;) {
    CheckReturns();
    co_await engine::Seconds(0.5f);
  }
}

void FarmDeliveryTabReward::OnClickGetReward(int rewardID) {
  FarmDeliveryRewardData* order = farmDelivery ? farmDelivery->Order(rewardID) : nullptr;
  if (!order || order->curState != DeliveryRewardState::GET_REWARD) return;
  if (mainMenu && mainMenu->isPlayingFlyAni[static_cast<size_t>(rewardID)]) return;  // claimed, still flying
  farmDelivery->ClaimReward(rewardID);
  if (mainMenu) {
    mainMenu->SetPlayingFlyAni(true, rewardID);
    mainMenu->CheckBuyableReward();
  }
  // Every kind, a design included, ends its collection the same way so nothing is claimed twice.
  StartRoutine(FlyingFinishProc(rewardID));
}

engine::Routine FarmDeliveryTabReward::FlyingFinishProc(int rewardID) {
  co_await engine::Seconds(0.5f);
  if (farmDelivery) farmDelivery->FinishClaim(rewardID);
  if (mainMenu) {
    mainMenu->SetPlayingFlyAni(false, rewardID);
    mainMenu->CheckBuyableReward();
  }
}

bool FarmDeliveryTabReward::CheckBuyableReward() const {
  return farmDelivery && farmDelivery->IsCollectable();
}

int FarmDeliveryTabInven::PanelHeight(int openFarms) {
  const int z = std::clamp(openFarms, 0, 2);
  return static_cast<int>(std::trunc(z * 71.5)) + 276;
}

void FarmDeliveryTabInven::Init(UIPopupFarmDelivery& menu) {
  FarmDeliveryTab::Init(menu);
  gameObject()->SetActive(true);
  blind = engine::Ref<engine::UISprite>(Child<engine::UISprite>(transform(), "blind"));
  back = engine::Ref<engine::UISprite>(Child<engine::UISprite>(transform(), "ui_invenback"));
  AppManager* app = AppManager::Instance();
  const int z = std::min(2, OpenAnimalFarmCount(app ? app->UserFarm().lastBuildID : 0));
  shownRows = 4 + z;
  if (back) {
    back->SetHeight(PanelHeight(z));
    for (size_t i = 0; i < cropsID.size(); ++i) {
      auto* row = Child<engine::UIWidget>(back->transform(), "cropsTab" + std::to_string(i));
      if (!row) continue;
      cropsItem.emplace_back(row);
      cropsCount.emplace_back(Child<engine::UILabel>(row->transform(), "amount"));
      row->transform().SetLocalPosition({30.0f, 248.0f + 65.0f * z - 65.0f * static_cast<float>(i), 0.0f});
      row->SetAlpha(0.0f);
      row->gameObject()->SetActive(static_cast<int>(i) < shownRows);
    }
    back->transform().SetLocalScale({1, 0, 1});
    back->SetAlpha(0.0f);
    originInvenPos = back->transform().localPosition().y;
  }
  if (blind) blind->SetAlpha(0.0f);
  btnParent = menu.transform().Find("Bot");
  if (blind) {
    engine::Ref<UIPopupFarmDelivery> popup(&menu);
    UIButtonEvent::Get(blind->gameObject())->AddClickEvent([popup] {
      if (popup) popup->SwitchInven();
    });
  }
  gameObject()->SetActive(false);
}

void FarmDeliveryTabInven::Refresh() {
  if (!farmDelivery) return;
  for (size_t i = 0; i < cropsCount.size() && i < cropsID.size(); ++i)
    if (cropsCount[i]) cropsCount[i]->SetText(std::to_string(farmDelivery->GetCropsCount(cropsID[i])));
}

void FarmDeliveryTabInven::ShowInven(bool show) {
  showSeq.Kill();
  if (show) {
    Refresh();
    gameObject()->SetActive(true);
    showSeq = engine::Tweens::Sequence();
    if (blind) showSeq.Append(engine::Tweens::DOFade(*blind, 0.5f, 0.1f));
    if (back) {
      showSeq.Join(engine::Tweens::DOScale(back->transform(), engine::Vector3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutCubic));
      showSeq.Join(engine::Tweens::DOFade(*back, 1.0f, 0.2f).SetEase(engine::Ease::OutCubic));
    }
    for (int i = static_cast<int>(cropsItem.size()) - 1, k = 0; i >= 0; --i) {
      engine::UIWidget* row = cropsItem[static_cast<size_t>(i)].get();
      if (!row || !row->gameObject()->activeSelf()) continue;
      const float at = 0.1f + 0.05f * static_cast<float>(k++);
      showSeq.Insert(at, engine::Tweens::DOLocalMoveX(row->transform(), 0.0f, 0.2f).SetEase(engine::Ease::OutQuart));
      showSeq.Insert(at, engine::Tweens::DOFade(*row, 1.0f, 0.2f).SetEase(engine::Ease::OutQuart));
    }
    return;
  }
  showSeq = engine::Tweens::Sequence();
  if (blind) showSeq.Append(engine::Tweens::DOFade(*blind, 0.0f, 0.1f));
  if (back) {
    showSeq.Join(engine::Tweens::DOLocalMoveY(back->transform(), originInvenPos - 30.0f, 0.2f).SetEase(engine::Ease::OutQuart));
    showSeq.Join(engine::Tweens::DOFade(*back, 0.0f, 0.2f).SetEase(engine::Ease::OutQuart));
  }
  engine::Ref<FarmDeliveryTabInven> self(this);
  showSeq.OnComplete([self] {
    if (!self) return;
    if (engine::UISprite* b = self->back.get()) {
      engine::Vector3 p = b->transform().localPosition();
      p.y = self->originInvenPos;
      b->transform().SetLocalPosition(p);
      b->transform().SetLocalScale({1, 0, 1});
      b->SetAlpha(0.0f);
    }
    self->gameObject()->SetActive(false);
    for (auto& row : self->cropsItem) {
      if (!row) continue;
      engine::Vector3 p = row->transform().localPosition();
      p.x = 30.0f;
      row->transform().SetLocalPosition(p);
      row->SetAlpha(0.0f);
    }
  });
}

CARDSTEAD_REGISTER(engine::Register<FarmDeliveryTabSelect>("FarmDeliveryTabSelect");
                   engine::Register<FarmDeliveryTabGame>("FarmDeliveryTabGame");
                   engine::Register<FarmDeliveryTabReward>("FarmDeliveryTabReward");
                   engine::Register<FarmDeliveryTabInven>("FarmDeliveryTabInven"));

}  // namespace cardstead
