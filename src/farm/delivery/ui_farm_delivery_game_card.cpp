/*
 * Runs one card on the crop game's board, from the deal until it leaves. Init ties the card to the
 * board and SetCard gives it a slot and design; after that it can slide in, turn, shake or fly
 * off, while taps go back to the board with the card's index. SetCard has to come before
 * StartCardMove, because it stores the slot and clears the flag that blocks a second slide.
 */
#include "farm/delivery/ui_farm_delivery_game_card.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "farm/delivery/farm_delivery_tabs.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"

namespace cardstead {

void UIFarmDeliveryGameCard::Awake() {
  // Init calls this as well, so setup can be reached twice; a second pass would add a second click
  // handler and report one tap twice.
  if (woken) return;
  woken = true;
  front = engine::Ref<engine::UITexture>(Child<engine::UITexture>(transform(), "front"));
  back = engine::Ref<engine::UISprite>(Child<engine::UISprite>(transform(), "back"));
  ani = engine::Ref<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
  engine::Ref<UIFarmDeliveryGameCard> self(this);
  UIButtonEvent::Get(gameObject())->AddClickEvent([self] {
    // The index is read at the tap, so a later Init with another index needs no new handler.
    if (self && self->mainMenu) self->mainMenu->ClickGameCard(self->cardID);
  });
}

void UIFarmDeliveryGameCard::Init(FarmDeliveryTabGame& menu, int idx) {
  Awake();
  mainMenu = engine::Ref<FarmDeliveryTabGame>(&menu);
  cardID = idx;
}

void UIFarmDeliveryGameCard::SetCard(engine::Vector2 pos, int id, int width, int height) {
  IsPlayingFlyAni = false;
  cardPos = pos;
  imageID = id;
  if (auto* w = gameObject()->GetComponent<engine::UIWidget>()) w->SetDimensions(width, height);
  if (front) front->SetDimensions(width, height);
  if (back) back->SetDimensions(width, height);
  // A found card ends its flight at scale 2, so a pooled card has to be brought back to 1 before
  // it is dealt again.
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalEulerAngles({0, 0, 0});
  // Design ids: below 1000 a table, from 1000 a card front or back.
  if (front) front->SetTexture(id < 1000 ? ResourceHelper::GetTableShopImage(id) : ResourceHelper::GetCardShopImage(id));
}

void UIFarmDeliveryGameCard::ShowFace(bool showFront) {
  isFront = showFront;
  if (back) back->gameObject()->SetActive(!showFront);
  if (front) front->gameObject()->SetActive(showFront);
}

void UIFarmDeliveryGameCard::SetFront(bool showFront, bool animated) {
  if (!animated) {
    frontTween.Kill();
    transform().SetLocalScale({1, 1, 1});
    ShowFace(showFront);
    return;
  }
  if (showFront == isFront) return;
  // A turn cut short can leave the card narrow, so the new one starts from full width.
  frontTween.Kill();
  transform().SetLocalScale({1, 1, 1});
  // Out to edge-on and back, the faces swapped at the turn.
  engine::Ref<UIFarmDeliveryGameCard> self(this);
  frontTween = engine::Tweens::Sequence();
  frontTween.Append(engine::Tweens::DOScale(transform(), engine::Vector3{0.08f, 1, 1}, kFlipHalf));
  frontTween.AppendCallback([self, showFront] {
    if (self) self->ShowFace(showFront);
  });
  frontTween.Append(engine::Tweens::DOScale(transform(), engine::Vector3{1, 1, 1}, kFlipHalf));
}

void UIFarmDeliveryGameCard::StartCardMove(std::function<void()> finish) {
  // The flag stays set after landing until SetCard clears it, so a card slides once per deal.
  if (IsPlayingFlyAni) return;
  gameObject()->SetActive(true);
  IsPlayingFlyAni = true;
  moveTween.Kill();
  engine::Ref<UIFarmDeliveryGameCard> self(this);
  moveTween = engine::Tweens::DOLocalMove(transform(), engine::Vector3{cardPos.x, cardPos.y, 0}, kMove)
                  .SetEase(engine::Ease::OutQuad)
                  .OnComplete([self, finish] {
                    if (!self) return;
                    self->transform().SetLocalPosition({self->cardPos.x, self->cardPos.y, 0});
                    if (finish) finish();
                  });
}

void UIFarmDeliveryGameCard::StartAni() {
  if (ani) ani->Play("farmdelivery_card_wrong");
}

void UIFarmDeliveryGameCard::FlyingCard(std::function<void()> onComp) {
  if (!gameObject()->activeInHierarchy()) {  // not on screen: nothing to fly
    if (onComp) onComp();
    return;
  }
  StartRoutine(Fly(std::move(onComp)));
}

// Follows a quadratic curve: at u = 0.5 the card is at a quarter of start, half of mid and a
// quarter of target, with mid 1 to 2 units below the start.
engine::Routine UIFarmDeliveryGameCard::Fly(std::function<void()> onComp) {
  const engine::Vector3 start = transform().position();
  const engine::Vector3 mid{start.x + static_cast<float>(engine::Random::Range(-5, 15)) * 0.1f,
                            start.y + static_cast<float>(engine::Random::Range(-20, -10)) * 0.1f, 0};
  const engine::Vector3 target = mainMenu ? mainMenu->transform().position() : engine::Vector3{};
  float t = 0.0f, speed = 2.0f;
  auto lerp = [](engine::Vector3 a, engine::Vector3 b, float u) {
    return engine::Vector3{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
  };
  for (;;) {
    if (t >= 1.0f) break;
    t += engine::Time::smoothDeltaTime() * speed;
    // Speed starts at 2 and gains 1 per second, so t reaches 1 after roughly 0.45 seconds.
    speed += engine::Time::deltaTime();
    const float u = std::clamp(t, 0.0f, 1.0f);
    transform().SetPosition(lerp(lerp(start, mid, u), target, u));
    transform().SetLocalScale({1 + u, 1 + u, 1});
    co_await engine::NextFrame();
  }
  // Nothing is awaited after the hide, so onComp still runs in this step and finds the card
  // inactive.
  gameObject()->SetActive(false);
  if (onComp) onComp();
}

CARDSTEAD_REGISTER(engine::Register<UIFarmDeliveryGameCard>("UIFarmDeliveryGameCard"));

}  // namespace cardstead
