/*
 * Runs one card on the table. A change of face, combo, mission mark or depth is kept here and then
 * passed to the sprite, which is checked for on each use because the reference may be empty. The
 * drop shadow is borrowed from the object pool on first lift and given back on reset, new identity
 * or destruction. The fall, rain and jump shows store one completion callback, start a routine
 * whose handle marks the show as running, and hide the card before firing the callback.
 */
#include "cardgame/card/cg_card_base.h"

#include <cmath>
#include <string>

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_shadow.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/cg_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "cardgame/fx/card_dir_eff.h"

namespace cardstead {

namespace {

const char* ShapeName(CGCARD_SHAPE s) {
  switch (s) {
    case CGCARD_SHAPE::CLOVER: return "CLOVER";
    case CGCARD_SHAPE::DIAMOND: return "DIAMOND";
    case CGCARD_SHAPE::HEART: return "HEART";
    case CGCARD_SHAPE::SPADE: return "SPADE";
    default: return "MAX";
  }
}

// The two-step blend of the jump and the chance flight: towards the middle, then towards the end.
engine::Vector3 Blend(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end, float t) {
  // At t = 1 the first step sits on middle and the second lands exactly on end. In between, middle
  // only pulls the path: from 0 over 10 to 4 at t = 0.5, a is 5 and the result 4.5, so the card
  // never passes through middle itself.
  const engine::Vector3 a = start + (middle - start) * t;
  return a + (end - a) * t;
}

}  // namespace

void CGCardBase::OnInit() {
  boxCollider_ = GetComponent<engine::BoxCollider2D>();
  cardSprite_ = GetComponent<CGCardSprite>();
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->Init();
  if (engine::Transform* t = Component::transform().Find("trail")) _trail = t->gameObject();
}

void CGCardBase::OnDestroy() {
  // The borrowed shadow belongs to the pool, so it goes back before the card is gone.
  CardShadowHideComplete();
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetCardMission(false);
}

// Every shape other than DIAMOND and HEART counts as BLACK, MAX included.
CGCARD_COLOR CGCardBase::cardColor() const {
  return _cardShape == CGCARD_SHAPE::DIAMOND || _cardShape == CGCARD_SHAPE::HEART ? CGCARD_COLOR::RED : CGCARD_COLOR::BLACK;
}

float CGCardBase::cardAlpha() const { return cardSprite_ ? cardSprite_->alpha() : 1.0f; }

void CGCardBase::SetCardAlpha(float a) {
  // Looks the sprite up on demand, so a fade also works before OnInit has filled the reference.
  if (!cardSprite_) cardSprite_ = GetComponent<CGCardSprite>();
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetAlphaValue(a);
}

void CGCardBase::SetCardInfo(CGCARD_SHAPE shape, int number, bool is_front, int card_position) {
  // Must come first: it lets OnInit fill the sprite reference that the calls below push to. The
  // steps after it wipe the score flags, shadow, mission mark and combo, so a card dealt again
  // carries nothing over from its last use.
  Init();
  _scoreGainCount = 0;
  _isGoldCardGain = false;
  _isEventCoinGain = false;
  CardShadowHideComplete();
  SetMissionCard(false);
  _isCardFront = is_front;
  _isCardCombo = false;
  _cardPosition = card_position;
  _cardShape = shape;
  // A number outside ace to king is pulled to the nearest end: 0 becomes 1 and 15 becomes 13.
  _cardNumber = std::clamp(number, 1, 13);
  if (CGCardSprite* sprite = cardSprite_.get()) {
    sprite->SetCardSprite(*this);
    sprite->SetCombo(false);
  }
  // The name takes in the id, so the id has to be set before this call. Id 7 with HEART 12 gives
  // "Card7_12_HEART".
  gameObject()->SetName("Card" + std::to_string(cardId()) + "_" + std::to_string(_cardNumber) + "_" + ShapeName(_cardShape));
}

// Clears what was earned in play and returns the shadow. Shape, number, face and combo keep their
// old values until the next SetCardInfo.
void CGCardBase::Reset() {
  _scoreGainCount = 0;
  _isGoldCardGain = false;
  _isEventCoinGain = false;
  CardShadowHideComplete();
  SetMissionCard(false);
  _cardPosition = 0;
}

// The search starts at this card itself and climbs the parents, so a card can find itself. MAX
// accepts any shape, and the first node that is not a card ends the search with null.
CGCardBase* CGCardBase::FindCardParent(CGCARD_SHAPE _shape, int _num) {
  for (CGGameObject* node = this; node; node = node->parent()) {
    auto* card = dynamic_cast<CGCardBase*>(node);
    if (!card) return nullptr;
    if (card->_cardNumber == _num && (_shape == CGCARD_SHAPE::MAX || card->_cardShape == _shape)) return card;
  }
  return nullptr;
}

void CGCardBase::SetMissionCard(bool value) {
  _isMissionCard = value;
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetCardMission(value);
}

void CGCardBase::SetSupportMode(bool isSupportMode) {
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->ChangeCardNumberSprite(isSupportMode);
}

void CGCardBase::SetTouchEnable(bool is_enable) {
  if (engine::BoxCollider2D* box = boxCollider_.get()) box->SetEnabled(is_enable);
}

void CGCardBase::SetCardFront(bool is_front) {
  _isCardFront = is_front;
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetFront(is_front);
}

void CGCardBase::SetCardFrontTween(bool is_front, float duration, float delay, std::function<void()> onComplete) {
  // The flag flips at once, before the turn is seen, so isCardFront already reports the new face
  // while the sprite is still turning.
  _isCardFront = is_front;
  // Without a sprite there is nothing to turn, so the callback runs at once and a caller waiting
  // for it is not left hanging.
  if (CGCardSprite* sprite = cardSprite_.get())
    sprite->SetFrontTween(is_front, duration, delay, std::move(onComplete));
  else if (onComplete)
    onComplete();
}

engine::Routine CGCardBase::SetCardFrontRoutine(bool is_front, float /*delay*/, float duration) {
  _isCardFront = is_front;
  if (CGCardSprite* sprite = cardSprite_.get()) co_await StartRoutine(sprite->SetFrontRoutine(is_front, duration, 0));
}

void CGCardBase::SetCardCombo(bool is_combo, float combo_time) {
  _isCardCombo = is_combo;
  _comboTimeNow = _comboTimeMax = combo_time;
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetCombo(is_combo);
}

// Returns true only in the call in which the time runs out; a card without a combo returns false
// and is left alone. After 4 of 10 seconds the fill is 6 / 10 = 0.6.
bool CGCardBase::UpdateCombo(float delta) {
  if (!_isCardCombo) return false;
  _comboTimeNow -= delta;
  // A combo started with no time would divide by zero here, so it shows an empty fill instead.
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetComboFill(_comboTimeMax > 0 ? _comboTimeNow / _comboTimeMax : 0);
  if (_comboTimeNow <= 0) {
    SetCardCombo(false, 10);
    return true;
  }
  return false;
}

void CGCardBase::SetOrderDepth(int depth, bool relay_child) {
  // The base call goes first because the sprite and shadow below take their depth from
  // _orderDepth, not from the argument.
  CGGameObject::SetOrderDepth(depth, relay_child);
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->SetOrderDepth(_orderDepth, CAR_ORDER_DEPTH_STEP);
  if (CGCardShadow* shadow = cardShadow_.get()) shadow->SetOrderDepth(cardOrderDepth());
}

// Picks the spacing for the next child. A face-down card uses the fixed back margin if that rule
// is on; otherwise the spacing depends on how many cards are in the run, or on 0 when automatic
// margins are off.
CGObject::Vector3 CGCardBase::GetChildMargin() {
  const bool backRule = CGGameControl::AUTO_CARDBACK_MARGIN;
  if (backRule && !_isCardFront) return CARD_BACK_MARGIN;
  int n = 0;
  if (CGGameControl::AUTO_CARD_MARGIN) {
    // Counts upwards from the tail, or from this card if it has no children. With the back rule
    // on, a run of five open cards over two closed ones counts 5, since the first closed card ends
    // the loop.
    CGGameObject* start = childCount() > 0 ? GetChildTail() : this;
    for (CGGameObject* node = start; node; node = node->parent()) {
      auto* card = dynamic_cast<CGCardBase*>(node);
      if (!card || (backRule && !card->_isCardFront)) break;
      ++n;
    }
  }
  return GetChildCountMargin(n);
}

void CGCardBase::CardShadowShow(float duration, bool has_child) {
  CGCardSprite* sprite = cardSprite_.get();
  // A shadow is taken from the pool only if the card holds none, so repeated lifts do not borrow a
  // second one.
  if (!cardShadow_ && sprite && sprite->transSprite) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    cardShadow_ = pools ? pools->GetObject<CGCardShadow>(sprite->transSprite) : nullptr;
    // Shared by all cards, so a missing pool entry is logged once and not on every lift.
    static bool logged = false;
    if (!cardShadow_ && !logged) {
      logged = true;
      engine::Log::Warning("ObjectPool/CGCardShadow is missing; lifted cards show no shadow");
    }
  }
  CGCardShadow* shadow = cardShadow_.get();
  if (!shadow) return;
  shadow->Init();
  float d = 0;
  // Adds up how far the nodes below hang down. Local y of -30, -30 and -20 give d = 80, so the
  // shadow becomes 138 + 80 = 218 high and its centre moves down by 40 to cover the whole run.
  if (has_child)
    for (CGGameObject* node : GetChildTreeListAll()) d += -node->localPosition().y;
  const engine::Vector2 rest{0, has_child ? -d / 2 : 0};
  shadowCenter = {rest.x, rest.y, 0};
  // A shadow still sliding back is reused: placed at its new rest at once, the give-back dropped.
  shadow->onMoveComplete = nullptr;
  // An old slide would keep moving the shadow after it is placed, so it is stopped before
  // SetPosition.
  shadow->StopMoveTween();
  shadow->SetPosition(rest);
  shadow->SetSize(CardSpriteSize.x, CardSpriteSize.y + d);
  shadow->SetOrderDepth(cardOrderDepth());
  shadow->SetEnable(true);
  // Only the last step moves: the shadow slides from its rest by ShadowMagin, which makes the card
  // seem to lift.
  shadow->ShadowMoveMargin(rest + ShadowMagin, duration);
}

// The card keeps the shadow during the slide back and gives it up only when the slide ends, so a
// new lift in between can take over the same shadow.
void CGCardBase::CardShadowHide(float duration) {
  CGCardShadow* shadow = cardShadow_.get();
  if (!shadow) return;
  shadow->SetOrderDepth(cardOrderDepth());
  // The card may be destroyed before the slide ends, so the callback holds a reference it can test
  // instead of a bare pointer.
  engine::Ref<CGCardBase> self(this);
  shadow->onMoveComplete = [self] {
    if (CGCardBase* me = self.get()) me->CardShadowHideComplete();
  };
  shadow->ShadowMoveBack(duration);
}

void CGCardBase::CardShadowHideComplete() {
  if (CGCardShadow* shadow = cardShadow_.get()) {
    // The callback and the slide are dropped before the shadow goes back; otherwise a late finish
    // could act on it while another card is using it.
    shadow->onMoveComplete = nullptr;
    shadow->StopMoveTween();
    shadow->SetEnable(false);
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(shadow);
  }
  cardShadow_.Reset();
}

engine::Tween CGCardBase::TransLocalMove(Vector3 move, float duration, Callback onComplete, bool isScale, bool /*isTrail*/) {
  std::function<void(CGObject*)> done;
  // An empty callback stays empty instead of being wrapped, since calling an empty std::function
  // throws. The cast relies on the base handing back the object that moved, which is this card.
  if (onComplete) done = [onComplete](CGObject* o) { onComplete(static_cast<CGCardBase*>(o)); };
  return CGObject::TransLocalMove(move, duration, std::move(done), isScale);
}

engine::Tween CGCardBase::TransMove(Vector3 move, float duration, Callback onComplete, bool isScale, bool /*isTrail*/) {
  std::function<void(CGObject*)> done;
  if (onComplete) done = [onComplete](CGObject* o) { onComplete(static_cast<CGCardBase*>(o)); };
  return CGObject::TransMove(move, duration, std::move(done), isScale);
}

void CGCardBase::Shake() {
  // Shakes this card and those below it along the first children, stopping at the first node that
  // is not a card.
  for (CGGameObject* node = this; node; node = node->GetChildFirst()) {
    auto* card = dynamic_cast<CGCardBase*>(node);
    if (!card) break;
    if (CGCardSprite* sprite = card->cardSprite()) sprite->Shake();
  }
}

void CGCardBase::FireComplete() {
  if (_onComplete) {
    // Runs a copy because the callback may start another show, which replaces _onComplete while
    // the old function is still executing.
    Callback done = _onComplete;
    done(this);
  }
}

void CGCardBase::BurstEffect() {
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  if (!pools) return;
  CardDirEff* eff = nullptr;
  CGGameManager* manager = CGGameManager::Instance();
  // A challenge game fetches its own burst by name and sets it to the front type; other games take
  // the common one by type. With no pool or no pooled effect the show goes on without a burst.
  if (manager && manager->gameType() == GAME_TYPE::CHALLENGE) {
    if (engine::Transform* t = pools->GetObjectTransform("CardDirEff_Top", nullptr)) {
      eff = t->gameObject()->GetComponent<CardDirEff>();
      if (eff) eff->SetTypeFront();
    }
  } else {
    eff = pools->GetObject<CardDirEff>(manager ? &manager->transform() : nullptr);
  }
  if (eff) {
    eff->gameObject()->SetActive(true);
    eff->SetPosition(position());
  }
}

void CGCardBase::StartFailDrop(Callback onComplete) {
  _onComplete = std::move(onComplete);
  engine::Ref<CGCardBase> self(this);
  const Vector3 p = position();
  // The tween does the falling: 2 units in 0.5 seconds, slow at first. With InQuart, half the time
  // covers 0.5^4 = 1/16 of the way, or 0.125 units.
  failTween_ = engine::Tweens::DOMoveY(Component::transform(), p.y - 2.0f, 0.5f).SetEase(engine::Ease::InQuart).OnComplete([self] {
    CGCardBase* me = self.get();
    if (!me) return;
    me->SetCardAlpha(0);
    me->SetLocalRotation({});
    // The card is already hidden and upright when the callback runs, but the handle is cleared
    // only afterwards, so isEffectRunning still reports true inside it.
    me->FireComplete();
    me->StopRoutine(me->_failDropProc);
    me->_failDropProc = engine::RoutineHandle();
  });
  _failDropProc = StartRoutine(FailDrop());
}

// Moves nothing: it idles so that its handle reads as running while the tween drops the card, and
// it ends only by being stopped.
engine::Routine CGCardBase::FailDrop() {
  while (true) co_await engine::NextFrame();
}

bool CGCardBase::StopEffect(engine::RoutineHandle& proc) {
  if (!proc.running()) return false;
  StopRoutine(proc);
  proc = engine::RoutineHandle();
  return true;
}

void CGCardBase::StopFallingEffect(engine::RoutineHandle& proc) {
  // A card with no such show running keeps its colours and scale untouched.
  if (!StopEffect(proc)) return;
  if (CGCardSprite* sprite = cardSprite_.get()) sprite->RestoreCardColor();
  SetLocalScale(Vector3::one());
}

void CGCardBase::StopFailDrop() { StopFallingEffect(_failDropProc); }

void CGCardBase::StartRainShower(Callback onComplete) {
  _onComplete = std::move(onComplete);
  _rainShowerProc = StartRoutine(RainShower());
}

engine::Routine CGCardBase::RainShower() {
  const float s = 1 + 0.1f * static_cast<float>(engine::Random::Range(-5, 6));
  // Turns the size into a layer from 0 to 9. A draw of 0 gives s = 1 and k = 5; a draw of 5 gives
  // s = 1.5 and k = 10, which the clamp brings back to 9, inside the tables.
  const int k = std::clamp(static_cast<int>(s * 10) - 5, 0, 9);
  auto& depths = _depth_2;
  const int depth1 = depths[static_cast<size_t>(k)];
  // Lowers the shared slot so the next card of this size lies behind this one. Layer 5 hands out
  // 250, 245, 240 and 235, then reaches 230, where layer 4 starts.
  depths[static_cast<size_t>(k)] -= 5;
  const int depth2 = depths[static_cast<size_t>(k + 10)];
  depths[static_cast<size_t>(k + 10)] -= 5;

  // Waits about 0.67 seconds (1 / 1.5) before the card moves.
  for (float counter = 0; counter < 1;) {
    counter += 1.5f * engine::Time::deltaTime();
    if (counter < 1) co_await engine::NextFrame();
  }
  SetOrderDepth(depth1, false);
  const Vector3 from = position();
  const Vector3 risen{from.x, from.y + 1.0f, from.z};
  for (float counter = 0;;) {
    counter += 5 * engine::Time::smoothDeltaTime();
    // The clamp makes the last step land exactly on the target, however far a long frame
    // overshoots.
    SetPosition(from + (risen - from) * std::clamp(counter, 0.0f, 1.0f));
    if (counter >= 1) break;
    co_await engine::NextFrame();
  }
  // Falling cards draw from the upper ten slots, which start at 350, above the 330 at which the
  // highest rising slot starts.
  SetOrderDepth(depth2, false);
  const float speed = 1 + 0.1f * static_cast<float>(engine::Random::Range(0, 5));
  // Small cards are shaded darker, as if further away: layer 0 gets 0.70 and layer 9 full
  // brightness.
  const float v = _alpha_2[static_cast<size_t>(k)];
  if (CGCardSprite* sprite = cardSprite_.get()) {
    sprite->SetCardColor4Direction({v, v, v, 1});
    sprite->SetAlphaValue(1);
    sprite->SetCardNumColor4Direction(v);
  }
  // A new x is drawn for the fall, so the card leaves its rising column and comes down near the
  // middle.
  const float x = 0.1f * static_cast<float>(engine::Random::Range(-5, 6));
  const float endY = 0.1f * static_cast<float>(engine::Random::Range(-6, 5));
  const Vector3 top{x, risen.y, from.z}, bottom{x, endY, from.z};
  SetLocalScale({s, s, 1});
  for (float counter = 0;;) {
    counter += speed * engine::Time::smoothDeltaTime();
    SetPosition(top + (bottom - top) * std::clamp(counter, 0.0f, 1.0f));
    if (counter >= 1) break;
    co_await engine::NextFrame();
  }
  BurstEffect();
  if (CGCardSprite* sprite = cardSprite_.get()) {
    // Colours and scale are put back while the card goes invisible, so its next use starts from a
    // normal look.
    sprite->RestoreCardColor();
    sprite->SetAlphaValue(0);
  }
  SetLocalScale(Vector3::one());
  FireComplete();
  _rainShowerProc = engine::RoutineHandle();
}

// A shower stopped midway does not call its callback, because the routine ends before reaching it.
void CGCardBase::StopRainShower() { StopFallingEffect(_rainShowerProc); }

void CGCardBase::StartJumpDisappear(Callback onComplete) {
  _onComplete = std::move(onComplete);
  // On an inactive card no routine starts and the callback is not called, so callers must not wait
  // for it.
  if (!gameObject()->activeInHierarchy()) return;
  _jumpDisappearProc = StartRoutine(JumpDisappear());
}

engine::Routine CGCardBase::JumpDisappear() {
  const Vector3 start = position();
  const int a = engine::Random::Range(-6, 7), b = engine::Random::Range(-6, 7), c = engine::Random::Range(10, 18);
  const Vector3 end{0.1f * static_cast<float>(a), 0.1f * static_cast<float>(b), 0};
  const Vector3 middle{0.04f * static_cast<float>(a), 0.1f * static_cast<float>(c), 0};
  float speed = 0.5f;
  // Turns per second, tied to the landing height: b = -2 gives -1 + 1.5 = 0.5, or 180 degrees a
  // second. The sign drawn next flips the direction.
  const float spin = (-5.0f - static_cast<float>(b)) / 3.0f + 1.5f;
  const float dir = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  for (float counter = 0; counter < 1;) {
    counter += engine::Time::smoothDeltaTime() * speed;
    // The speed grows during the flight, so the card starts slowly and rushes to its end.
    speed += 0.5f * engine::Time::deltaTime();
    SetPosition(Blend(start, middle, end, std::clamp(counter, 0.0f, 1.0f)));
    Vector3 e = localRotation();
    e.z += dir * 360.0f * spin * engine::Time::smoothDeltaTime();
    SetLocalRotation(e);
    co_await engine::NextFrame();
  }
  BurstEffect();
  SetCardAlpha(0);
  // The spin stops at whatever angle it has reached, so the card is set upright for its next use.
  SetLocalRotation({});
  FireComplete();
  _jumpDisappearProc = engine::RoutineHandle();
}

void CGCardBase::StopJumpDisappear() {
  if (StopEffect(_jumpDisappearProc)) SetLocalRotation({});
}

// The handle is not kept, so this flight does not count in isEffectRunning and has no stop method.
void CGCardBase::FlyingCard(std::function<void()> onComplete) { StartRoutine(Flying(std::move(onComplete))); }

engine::Routine CGCardBase::Flying(std::function<void()> onComplete) {
  const Vector3 start = position();
  const Vector3 end{0, 0.15f, 0};
  // The middle point lies below the start, so the card dips before it heads for the centre.
  const Vector3 middle{start.x + 0.1f * static_cast<float>(engine::Random::Range(-5, 15)),
                       start.y + 0.1f * static_cast<float>(engine::Random::Range(-15, -10)), 0.3f * (end.z - start.z)};
  float speed = 1.5f, counter = 0;
  while (counter < 1) {
    counter += engine::Time::smoothDeltaTime() * speed;
    speed += engine::Time::deltaTime();
    SetPosition(Blend(start, middle, end, std::clamp(counter, 0.0f, 1.0f)));
    co_await engine::NextFrame();
  }
  CGCardSprite* sprite = cardSprite_.get();
  if (sprite) {
    sprite->PlayAnimation(1);
    while (sprite->IsAnimationPlaying()) co_await engine::NextFrame();
    sprite->ScaleTween(Vector3::one(), 0.2f);
  }
  // Runs after the sprite's animation has ended but without waiting for the 0.2 second scale
  // tween; with no sprite it runs on landing.
  if (onComplete) onComplete();
}

CARDSTEAD_REGISTER(engine::Register<CGCardBase>("CGCardBase"));

}  // namespace cardstead
