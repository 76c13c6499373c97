/*
 * Puts the matching game on screen and carries its result into the farm. SetCardGame draws the
 * designs, starts the CardMatchGame and deals; Update waits for the deal, starts the preview and
 * then advances the game, whose hooks come back as flips, flying cards and dialogs. The last crop
 * landing in the basket sets `winLeft`, which leads through OnCleared and the result popup to
 * OnResultClosed, where the crops are granted. Giving up skips all of that. `winLeft` below zero
 * means no win is under way, and `playing` gates the game's clock.
 */
#include <string>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/fx/card_dir_eff.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "farm/delivery/delivery_card_game.h"
#include "farm/delivery/farm_delivery_tabs.h"
#include "farm/delivery/ui_farm_delivery_game_card.h"
#include "farm/delivery/ui_popup_delivery_dialogs.h"
#include "farm/delivery/ui_popup_farmdelivery.h"
#include "farm/farm_lobby.h"
#include "foundation/data_manager.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_push.h"
#include "ui/ui_kit.h"

namespace cardstead {

using ui_kit::Effect;

namespace {
// From the last crop drop to the clear step.
constexpr float kTestWait = 1.0f;
// Seconds between two bursts.
constexpr float kFireworkEvery = 0.1f;
// The pool key; bursts are taken and handed back under the same name.
constexpr const char* kFirework = "CardDirEff_Top";
constexpr engine::Color kFewTries{1, 0.8f, 0.2f, 1};

engine::Vector3 ScreenSize() {
  return {720.0f, 1280.0f, 0.0f};  // the design screen, in UI units
}
}  // namespace

// Found and total get their own colour codes: 3 of 6 becomes "[F6F5E7]3[-][DCD6C6]/6[-]".
std::string FarmDeliveryTabGame::BasketText(int matchCount, int clearCount) {
  return "[F6F5E7]" + std::to_string(matchCount) + "[-][DCD6C6]/" + std::to_string(clearCount) + "[-]";
}

// Collects the board's parts once and hides it until SetCardGame. Parts the template lacks are
// skipped, so later code tests its references before use.
void FarmDeliveryTabGame::Init(UIPopupFarmDelivery& menu) {
  FarmDeliveryTab::Init(menu);
  engine::Transform& t = transform();
  engine::Ref<FarmDeliveryTabGame> self(this);
  if (engine::GameObject* exit = Node(t, "btn_exit"))
    UIButtonEvent::Get(exit)->AddClickEvent([self] {
      // The button's callback may outlive the tab, so it holds a Ref and tests it; the other
      // callbacks here do the same.
      if (self) self->OnClickExitBtn();
    });
  tryCountLabel = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "ui_countBack/ui_tryCountValue"));
  basketCount = engine::Ref<engine::UILabel>(Child<engine::UILabel>(t, "ui_basket/root_basket/ui_basketCount"));
  basketTr = engine::Ref<engine::GameObject>(Node(t, "ui_basket"));
  // Twelve crops match the 12 pairs of the largest board, 24 cards.
  for (int i = 1; i <= 12; ++i) {
    char name[48];
    std::snprintf(name, sizeof name, "ui_basket/root_basket/score_%02d", i);
    if (auto* crop = Child<engine::UISprite>(t, name)) {
      crop->gameObject()->SetActive(false);
      basketCrops.emplace_back(crop);
    }
  }
  aniCropsSpr = engine::Ref<engine::UISprite>(Child<engine::UISprite>(t, "ui_aniCrops"));
  // The template carries the 24 cards beside the hidden card they were laid out from.
  if (engine::Transform* cards = t.Find("Cards")) {
    for (int i = 0; i < kPooledCards; ++i) {
      auto* card = Child<UIFarmDeliveryGameCard>(*cards, "card_" + std::to_string(i));
      if (!card) continue;
      card->Init(*this, i);
      card->gameObject()->SetActive(false);
      gameCardList.emplace_back(card);
    }
    if (engine::GameObject* tpl = Node(*cards, "card")) tpl->SetActive(false);
  }
  gameObject()->SetActive(false);
}

// Null for an index outside the pool as well as for a card that is gone, so callers need a single
// test.
UIFarmDeliveryGameCard* FarmDeliveryTabGame::Card(int i) const {
  return i >= 0 && i < static_cast<int>(gameCardList.size()) ? gameCardList[static_cast<size_t>(i)].get() : nullptr;
}

// The draw comes first: when it fails, the board is left as it was and the caller gets false.
bool FarmDeliveryTabGame::SetCardGame(int cardCount, int crops) {
  const auto cards = delivery_game::GetCardList(cardCount, FarmDeliveryTabSelect::OwnedDesigns());
  if (!cards) return false;  // the select tab refuses these before paying
  playCrops = crops;
  const std::string cropSprite = DataManager::GetDeliveryCropsSprName(static_cast<DELIVERY_REWARD_KIND>(crops));
  for (auto& crop : basketCrops)
    if (crop) {
      crop->SetSprite(cropSprite);
      crop->gameObject()->SetActive(false);
    }
  if (aniCropsSpr) {
    aniCropsSpr->SetSprite(cropSprite);
    aniCropsSpr->gameObject()->SetActive(false);
  }
  // Clears what the last win left behind, both its bursts and its `winLeft`.
  StopFireWork();
  engine::Ref<FarmDeliveryTabGame> self(this);
  delivery_game::CardMatchGame::Events ev;
  ev.flip = [self](int card, bool front) {
    if (self && self->Card(card)) self->Card(card)->SetFront(front, true);
  };
  ev.matched = [self](int one, int two) {
    if (self) self->OnMatched(one, two);
  };
  ev.missed = [self](int one, int two) {
    if (self) self->OnMissed(one, two);
  };
  ev.cleared = [] {};  // the win starts when the last crop lands in the basket
  // Touch comes back when a preview ends, at the start and again after bought tries.
  ev.playable = [self] {
    if (self && self->mainMenu) self->mainMenu->SetIsCanTouch(true);
  };
  ev.failDue = [self] {
    if (self) self->OpenFailPopup();
  };
  // Must come before Deal, which reads each card's design from the game, and before the basket
  // text, which needs ClearCount.
  game.Start(*cards, std::move(ev));
  gameObject()->SetActive(true);
  playing = true;
  winLeft = -1.0f;
  ShowTries(false);
  if (basketCount) basketCount->SetText(BasketText(0, game.ClearCount()));
  Deal(cardCount);
  return true;
}

// Lays out the cards face down and schedules their flight. Without a layout for the count, all
// cards stay hidden.
void FarmDeliveryTabGame::Deal(int cardCount) {
  const auto layout = delivery_game::LayoutFor(cardCount);
  const engine::Vector3 screen = ScreenSize();
  for (int i = 0; i < static_cast<int>(gameCardList.size()); ++i) {
    UIFarmDeliveryGameCard* card = Card(i);
    if (!card) continue;
    card->gameObject()->SetActive(false);
    if (i >= cardCount || !layout) continue;
    // All cards wait at one point, (-360, 320) on the 720 by 1280 design screen; SetCard is given
    // the slot and StartCardMove, called later, sends the card off.
    card->transform().SetLocalPosition({-screen.x / 2, screen.y / 4, 0});
    card->SetCard(layout->Position(i), game.Design(i), layout->cardWidth, layout->cardHeight);
    card->SetFront(false, false);
  }
  // The board slides up into place, then the cards fly out along the anti-diagonals.
  engine::Vector3 p = transform().localPosition();
  p.y = -screen.y;
  transform().SetLocalPosition(p);
  // A slide from the previous game may still be moving this same transform.
  showSeq.Kill();
  showSeq = engine::Tweens::Sequence();
  showSeq.Append(engine::Tweens::DOLocalMoveY(transform(), 20.0f, kSlide).SetEase(engine::Ease::OutQuad));
  const std::vector<int> order = delivery_game::DealOrder(cardCount, kPooledCards);
  engine::Ref<FarmDeliveryTabGame> self(this);
  for (size_t k = 0; k < order.size(); ++k) {
    const int i = order[k];
    // The first card leaves when the board has arrived and the others follow 0.05 s apart, so the
    // twelfth starts 0.55 s after the first.
    showSeq.InsertCallback(kSlide + 0.05f * static_cast<float>(k), [self, i, k] {
      if (!self || !self->Card(i)) return;
      self->Card(i)->StartCardMove();
      // One sound covers the whole deal, so only the first card plays it.
      if (k == 0) Effect(static_cast<EFFECT>(static_cast<int>(EFFECT::DELIVERY_CARD_SPREAD_1) + engine::Random::Range(0, 3)));
    });
  }
  // Update keeps the game waiting until this has run out, then starts the preview.
  dealLeft = DealTime(cardCount);
}

// Follows Tap's answer, so a tap on a card that is already up still clicks, while one during a
// preview is silent.
void FarmDeliveryTabGame::ClickGameCard(int index) {
  if (game.Tap(index)) Effect(EFFECT::DELIVERY_CARD_CLICK);
}

void FarmDeliveryTabGame::ShowTries(bool animated) {
  if (!tryCountLabel) return;
  const int tries = game.TryCount();
  tryCountLabel->SetText(std::to_string(tries));
  // The warning colour starts at three tries, which a 6-card game has from the beginning.
  tryCountLabel->color = tries <= 3 ? kFewTries : engine::Color{1, 1, 1, 1};
  if (animated)
    if (engine::GameObject* plate = Node(transform(), "ui_countBack"))
      if (auto* ani = plate->GetComponent<engine::Animation>()) ani->Play("farmdelivery_try_pop");
}

// Runs after the judging delay, so MatchCount may already include a further pair.
void FarmDeliveryTabGame::OnMatched(int one, int two) {
  Effect(EFFECT::DELIVERY_MATCH_SUCCESS);
  if (basketCount) basketCount->SetText(BasketText(game.MatchCount(), game.ClearCount()));
  // Locks the popup from the last pair on, before the crop has landed and `winLeft` can block the
  // exit button.
  if (game.IsCleared() && mainMenu) mainMenu->SetIsCanTouch(false);
  engine::Ref<FarmDeliveryTabGame> self(this);
  if (UIFarmDeliveryGameCard* a = Card(one)) a->FlyingCard();
  // Only the second card carries the callback, so a pair drops one crop. If that card is missing,
  // the crop falls at once.
  if (UIFarmDeliveryGameCard* b = Card(two))
    b->FlyingCard([self] {
      if (self) self->CropsDropAni();
    });
  else
    CropsDropAni();
}

void FarmDeliveryTabGame::OnMissed(int one, int two) {
  Effect(EFFECT::DELIVERY_MATCH_WRONG);
  // The try was taken off when the pair was tapped; the label follows here, together with the
  // wrong-card clip.
  ShowTries(true);
  if (UIFarmDeliveryGameCard* a = Card(one)) a->StartAni();
  if (UIFarmDeliveryGameCard* b = Card(two)) b->StartAni();
}

// Drops one crop into the basket; the landing code updates the basket and detects the win.
void FarmDeliveryTabGame::CropsDropAni() {
  engine::Ref<FarmDeliveryTabGame> self(this);
  auto landed = [self] {
    if (!self) return;
    if (self->aniCropsSpr) self->aniCropsSpr->gameObject()->SetActive(false);
    if (self->basketTr)
      if (auto* ani = self->basketTr->GetComponent<engine::Animation>()) ani->Play("farmdelivery_basket_pop");
    // Shows crops by count, not one per landing, so a crop whose fall was cut short by the next
    // still appears. With 3 matches, crops 0 to 2 are visible.
    for (int i = 0; i < static_cast<int>(self->basketCrops.size()); ++i)
      if (self->basketCrops[static_cast<size_t>(i)])
        self->basketCrops[static_cast<size_t>(i)]->gameObject()->SetActive(i < self->game.MatchCount());
    // Once per game: the last crop in starts the fireworks and, a second later, the result.
    if (self->game.IsCleared() && self->winLeft < 0.0f && self->playing) {
      Effect(EFFECT::DELIVERY_GAME_WIN);
      self->winLeft = kTestWait;
      // Above the burst interval, so the first firework comes with the next Update.
      self->fireTimer = 1.0f;
    }
  };
  // Without the sprite the landing runs directly; otherwise the game could never reach its win.
  if (!aniCropsSpr) {
    landed();
    return;
  }
  engine::Transform& drop = aniCropsSpr->transform();
  drop.SetLocalPosition({0, 0, 0});
  aniCropsSpr->gameObject()->SetActive(true);
  const float basketY = basketTr ? basketTr->transform().localPosition().y : -360.0f;
  // One sprite serves every drop, so a running fall is stopped before it starts over from the
  // centre.
  dropSeq.Kill();
  dropSeq = engine::Tweens::Sequence();
  dropSeq.Append(engine::Tweens::DOLocalMoveY(drop, 200.0f, 0.25f).SetEase(engine::Ease::OutCubic));
  dropSeq.Append(engine::Tweens::DOLocalMoveY(drop, basketY, 0.35f).SetEase(engine::Ease::InCubic));
  dropSeq.OnComplete(landed);
}

void FarmDeliveryTabGame::Update() {
  const float dt = engine::Time::deltaTime();
  // Stands before the `playing` test because the fireworks go on behind the result popup, when the
  // game itself has stopped.
  if (winLeft >= 0.0f || !fireWorkList.empty()) {
    fireTimer += dt;
    if (fireTimer >= kFireworkEvery && winLeft >= 0.0f) {
      fireTimer = 0.0f;
      SpawnFirework();
    }
  }
  if (!playing) return;
  if (dealLeft > 0.0f) {
    dealLeft -= dt;
    if (dealLeft <= 0.0f) game.ShowAllCard();
    // The game's clock stands still during the deal, so the preview gets its full time.
    return;
  }
  game.Advance(dt);
  if (winLeft >= 0.0f) {
    winLeft -= dt;
    // OnCleared ends `playing`, so this countdown does not run a second time for the same win.
    if (winLeft < 0.0f) OnCleared();
  }
}

// Without a pool or a free burst nothing is shown and the game goes on.
void FarmDeliveryTabGame::SpawnFirework() {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  engine::Transform* fx = pools ? pools->GetObjectTransform(kFirework, nullptr) : nullptr;
  if (!fx) return;
  auto* burst = fx->gameObject()->GetComponent<CardDirEff>();
  const engine::Vector3 centre = transform().position();
  // Half sizes of the area around the board's centre: 217 to each side, 287 up and down.
  const float w = 620.0f * 0.7f * 0.5f, h = 820.0f * 0.7f * 0.5f;
  const engine::Vector3 at{centre.x + engine::Random::Range(-w, w), centre.y + engine::Random::Range(-h, h), 0};
  if (burst) {
    burst->SetPosition(at);
    burst->SetTypeFront();
    burst->SetOrder(1);
  } else {
    fx->SetPosition(at);
  }
  const float scale = engine::Random::Range(1.5f, 2.0f);
  fx->SetLocalScale({scale, scale, 1});
  // Remembered so that StopFireWork can hand back those still alive.
  fireWorkList.emplace_back(fx->gameObject());
}

void FarmDeliveryTabGame::StopFireWork() {
  // Also cancels a pending win and stops further bursts, as Update spawns them only while this is
  // not negative.
  winLeft = -1.0f;
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  // A burst that already ended went back to its pool by itself; only the live ones are handed back.
  for (auto& fx : fireWorkList) {
    engine::GameObject* go = fx.get();
    if (!go || !go->activeSelf()) continue;
    if (auto* burst = go->GetComponent<CardDirEff>()) burst->SetOrder(-1);
    if (pools) pools->ReturnObject(kFirework, go);
  }
  fireWorkList.clear();
}

// Opened through the failDue hook, once the last wrong pair has turned back.
void FarmDeliveryTabGame::OpenFailPopup() {
  auto* fail = PushAppPopup<UIPopupDeliveryFail>("ui_popup_delivery_fail");
  if (!fail) {
    // With no tries left every tap is refused, so without the dialog the player would be stuck on
    // the board.
    OnGiveUp();
    return;
  }
  engine::Ref<FarmDeliveryTabGame> self(this);
  fail->onPopupMessage = [self](UIPopupBase* closed) {
    // The answer is read before Pop, after which `closed` is not touched again.
    const bool bought = closed->popupParam.msg == UIPopupMsg::Ok && closed->popupParam.param >= 1;
    UIPopupBase::Pop(closed);
    if (!self) return;
    if (bought) {
      // Adds five tries and starts a new preview; the label is refreshed afterwards so it shows
      // the new count.
      self->game.FailDialogClosed(true);
      self->ShowTries(true);
    } else {
      self->OnGiveUp();
    }
  };
}

void FarmDeliveryTabGame::OnClickExitBtn() {
  // Refused during the deal, while a win is running and whenever the popup is locked, as it is
  // after the last pair.
  if (!playing || winLeft >= 0.0f || dealLeft > 0.0f || !mainMenu || !mainMenu->IsCanTouch()) return;
  // A second press must not stack another dialog on the first.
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
  // Follows `playing = false`, which already stops Update from advancing the game; pairs still
  // queued are dropped by the next Start.
  StopFireWork();
  gameObject()->SetActive(false);
  if (mainMenu) {
    mainMenu->ChangeState(DeliveryState::SELECT_GAME, false);
    mainMenu->SetIsCanTouch(true);
  }
}

void FarmDeliveryTabGame::OnCleared() {
  // Stops the game's clock and the win countdown while the result is open.
  playing = false;
  const int clearCount = game.ClearCount();
  if (mainMenu) {
    mainMenu->SendFirebaseEventGameClear();
    mainMenu->OnGameClear(playCrops);  // the crop game's price is rolled again
  }
  if (auto* analytics = FirebaseAnalyticsManager::Instance())
    analytics->SendLog("delivery_get_" + std::to_string(clearCount));
  auto* result = PushAppPopup<UIPopupDeliveryResult>("ui_popup_delivery_result");
  if (!result) {
    // The reward does not depend on the popup: without it the crops are granted straight away.
    OnResultClosed();
    return;
  }
  // One crop per pair, so a 12-card game yields 6.
  result->Init(clearCount, playCrops);
  resultPopup = engine::Ref<UIPopupBase>(result);
  engine::Ref<FarmDeliveryTabGame> self(this);
  // The fireworks go on while the result is open.
  winLeft = 1e9f;
  result->onPopupMessage = [self](UIPopupBase* closed) {
    UIPopupBase::Pop(closed);
    if (self) self->OnResultClosed();
  };
}

// Ends a won game: stops the fireworks, grants the crops, then sends the board away and returns to
// the selection.
void FarmDeliveryTabGame::OnResultClosed() {
  resultPopup = {};
  StopFireWork();
  const int clearCount = game.ClearCount();
  AppManager* app = AppManager::Instance();
  if (mainMenu) mainMenu->SetPanelPosBack();
  if (app) app->AchievementUpdate(ACHIEVE_TYPE::DELIVERY_CROPS, 1, 0);
  if (farmDelivery) farmDelivery->AddCropsCount(playCrops, clearCount);
  if (app) app->PetMissionUpdate(GAME_MODE::NONE, PET_MISSION::DELIVERY_ADD_CROPS, clearCount);
  // Comes after AddCropsCount, so the check is made with the new crops included.
  if (mainMenu) mainMenu->CheckBuyableReward();
  engine::Ref<FarmDeliveryTabGame> self(this);
  engine::Ref<UIPopupFarmDelivery> popup = mainMenu;
  // Runs when the board has slid out. It holds the popup by its own Ref, so the selection returns
  // and touch is restored even if the tab is gone.
  auto back = [self, popup] {
    if (self) self->gameObject()->SetActive(false);
    if (popup) {
      popup->ChangeState(DeliveryState::SELECT_GAME, true);
      popup->SetIsCanTouch(true);
    }
  };
  // The flight is only for show, as the crops are already counted; without a lobby the rest
  // proceeds unchanged.
  if (IFarmLobby* lobby = FarmLobby(); lobby && mainMenu) {
    engine::Transform* inven = mainMenu->GetInvenBtnTransform();
    // Without an inventory button the crops fly to the board's own position.
    lobby->FlyingCrops(clearCount, transform().position(), inven ? inven->position() : transform().position(),
                       static_cast<DELIVERY_REWARD_KIND>(playCrops), mainMenu->FlyParent(),
                       [popup] {
                         if (popup) popup->SwitchInvenAni(true);
                       },
                       [popup] {
                         if (popup) popup->SwitchInvenAni(false);
                       },
                       1);
  }
  // The board goes 0.3 s after the crops leave, the selection 0.7 s after that.
  showSeq.Kill();
  // Shares `showSeq` with the deal, so a new game started meanwhile cancels this slide.
  showSeq = engine::Tweens::Sequence();
  showSeq.AppendInterval(0.3f);
  showSeq.Append(engine::Tweens::DOLocalMoveY(transform(), -ScreenSize().y, kSlide).SetEase(engine::Ease::OutQuad));
  showSeq.AppendInterval(0.2f);
  showSeq.OnComplete(back);
}

}  // namespace cardstead
