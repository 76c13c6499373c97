/*
 * Plays a found gold card's flight as one routine, CardFlyProc, which Flying starts after
 * resetting the pooled object's state. The routine and the HUD meet through two callbacks: one
 * stores the slot's position in `landing` while the card pauses in the middle, the other calls
 * EndCardSlot to begin putting the card away. Depending on isSelfDestroy, the return to the pool
 * comes at the end of the flight or is left to OffProc.
 */
#include "ingame/c_flying_gold_card.h"

#include <algorithm>
#include <memory>

#include "app/objectpool/object_pool_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/cg_game_manager.h"
#include "cardgame/game_ui_event_handler.h"
#include "engine/core/easing.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "foundation/event_broadcast.h"
#include "ingame/cg_flying_element.h"
#include "ingame/hud_text.h"
#include "ingame/ui_game_control.h"

namespace cardstead {

namespace {

void PlayEffect(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::Effect, 1.0f);
}

void Play(const engine::Ref<engine::ParticleSystem>& fx) {
  if (engine::ParticleSystem* p = fx.get()) p->Play();
}

}  // namespace

std::string CFlyingGoldCard::GetNumber(int value) { return RankText(value); }

// Children that are missing leave their refs empty, and each use checks for that, so a reduced
// template still flies.
void CFlyingGoldCard::Awake() {
  _transform = &transform();
  if (engine::Transform* icon = transform().Find("icon")) {
    _sprite = icon->gameObject()->GetComponent<engine::UISprite>();
    _ani = icon->gameObject()->GetComponent<engine::Animation>();
    if (engine::Transform* l = icon->Find("Label")) _label = l->gameObject()->GetComponent<engine::UILabel>();
  }
  auto fx = [this](const char* name) -> engine::ParticleSystem* {
    engine::Transform* t = transform().Find(name);
    return t ? t->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
  };
  _fxStar = fx("fx_star");
  _fxGet = fx("fx_popcard_getgoldcard");
  _fxShow = fx("fx_popcard_showgoldcard");
}

// Scales only the icon; the particle systems are looked up beside it and keep their size.
void CFlyingGoldCard::SetScale(engine::Vector3 s) {
  if (engine::UISprite* sprite = _sprite.get()) sprite->transform().SetLocalScale(s);
}

void CFlyingGoldCard::Flying(int cardNum, engine::Vector3 startPos, float delay, Callback onComplete, bool isSelfDestroy,
                             bool isMagic) {
  _isMagic = isMagic;
  EventBroadcast::Execute<IGameUIEventHandler>([cardNum](IGameUIEventHandler& h) { h.SetGoldCardSlot(cardNum); });
  _cardNum = cardNum;
  if (engine::UILabel* l = _label.get()) l->SetText(GetNumber(cardNum));
  _onComplete = std::move(onComplete);
  _isSelfDestroy = isSelfDestroy;
  _speed = kStartSpeed;
  _isMove = true;
  _delay = delay;
  // A pooled card would otherwise still hold the slot of its last flight.
  landing = {};
  SetScale(_start);
  transform().SetPosition(startPos);
  _cardFlyProc = StartRoutine(CardFlyProc());
}

engine::Routine CFlyingGoldCard::CardFlyProc() {
  const engine::Vector3 start = transform().position();
  // A magic card waits longer: a delay of 0.3 becomes 3.0 s.
  if (_isMagic) _delay += kMagicDelay;
  if (_delay > 0) {
    if (engine::UISprite* s = _sprite.get()) s->SetEnabled(false);
    for (float waited = 0; waited < _delay; waited += engine::Time::deltaTime()) co_await engine::NextFrame();
    if (engine::UISprite* s = _sprite.get()) s->SetEnabled(true);
  }
  PlayEffect(EFFECT::GOLDCARD_FIND);
  if (engine::ParticleSystem* star = _fxStar.get()) {
    star->emissionEnabled = true;
    star->Play();
  }
  Play(_fxShow);
  // Counting starts with the current frame's time, which saves one wait: at 0.1 s a frame, 0.65 s
  // takes six waits instead of seven.
  for (float waited = engine::Time::deltaTime(); waited < kSparkle; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();

  // The middle is the world origin.
  const BentLeg leg = BentLeg::Between(start, {0, 0, 0});
  // Progress speeds up as rate grows by 1 a second from 1.5, so the leg takes about 0.56 s. The
  // clamp below makes the last step end exactly on the target.
  float p = 0, rate = _speed;
  do {
    p += engine::Time::smoothDeltaTime() * rate;
    rate += engine::Time::deltaTime();
    const float t = std::clamp(p, 0.0f, 1.0f);
    transform().SetPosition(leg.At(t));
    SetScale(_start + (_mid - _start) * t);
    co_await engine::NextFrame();
  } while (p < 1);

  SetScale(_mid);
  if (engine::Animation* a = _ani.get()) a->Play();
  PlayStarBurst(transform().position());
  // The HUD may call back after this card is gone, so the callbacks hold a Ref and check it
  // instead of capturing `this`.
  engine::Ref<CFlyingGoldCard> self(this);
  const int cardNum = _cardNum;
  auto onStart = [self](engine::Vector3 at) {
    if (CFlyingGoldCard* me = self.get()) me->landing = at;
  };
  auto onEnd = [self] {
    if (CFlyingGoldCard* me = self.get()) me->EndCardSlot();
  };
  // The slot's position has to arrive before the pause below ends, because the tween is then given
  // whatever `landing` holds.
  EventBroadcast::Execute<IGameUIEventHandler>(
      [cardNum, onStart, onEnd](IGameUIEventHandler& h) { h.OpenGoldCardSlot(cardNum, onStart, onEnd); });
  for (float waited = engine::Time::deltaTime(); waited < kMiddlePause; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();

  // Only p restarts; rate keeps the speed it reached on the first leg, so the shrink finishes
  // before the 0.6 s move does.
  p = 0;
  // Shared: the tween may outlive this routine when the card is taken away.
  auto done = std::make_shared<bool>(false);
  tween = engine::Tweens::DOMove(transform(), landing, kSlotMove).SetEase(engine::Ease::InQuart).SetTarget(this).OnComplete([self, done] {
    *done = true;
    if (CFlyingGoldCard* me = self.get()) me->tween = {};
  });
  // Only the tween's completion ends this loop. Code that kills the tween early must stop this
  // routine too, as CardFlyProcOff does.
  while (!*done) {
    p += engine::Time::smoothDeltaTime() * rate;
    rate += engine::Time::deltaTime();
    SetScale(_mid + (_end - _mid) * std::clamp(p, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }

  PlayEffect(EFFECT::GOLDCARD_INSERT);
  SetScale(_end);
  transform().SetPosition(landing);
  _isMove = false;
  CGGameManager* manager = CGGameManager::Existing();
  UIGameControl* hud = manager ? manager->_uiGameControl.As<UIGameControl>().get() : nullptr;
  if (hud && hud->_goldCardBgTr) transform().SetParent(hud->_goldCardBgTr, true);
  Play(_fxGet);
  // Called before any return to the pool, so the receiver gets a card that is still in place. The
  // routine's handle is dropped only afterwards.
  if (_onComplete) _onComplete(this);
  _cardFlyProc = {};
  if (_isSelfDestroy)
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject("CFlyingGoldCard", gameObject());
}

// An inactive card ignores the call, so no routine is started on it.
void CFlyingGoldCard::EndCardSlot() {
  if (gameObject()->activeInHierarchy()) _endCardSlotProc = StartRoutine(OffProc());
}

engine::Routine CFlyingGoldCard::OffProc() {
  if (engine::ParticleSystem* star = _fxStar.get()) {
    star->emissionEnabled = false;
    star->Stop();
  }
  for (float waited = engine::Time::deltaTime(); waited < kPutAwayWait; waited += engine::Time::deltaTime())
    co_await engine::NextFrame();
  // Cleared before the return, so the next flight doesn't begin with an old handle.
  _endCardSlotProc = {};
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject("CFlyingGoldCard", gameObject());
}

// Handles both the tween and the routines, since the tween moves the card on its own. Resetting
// the handles makes a repeated call harmless.
void CFlyingGoldCard::CardFlyProcOff() {
  if (tween) tween.Kill(false);
  tween = {};
  if (_cardFlyProc.running()) StopRoutine(_cardFlyProc);
  if (_endCardSlotProc.running()) StopRoutine(_endCardSlotProc);
  _cardFlyProc = {};
  _endCardSlotProc = {};
}

CARDSTEAD_REGISTER(engine::Register<CFlyingGoldCard>("CFlyingGoldCard"));

}  // namespace cardstead
