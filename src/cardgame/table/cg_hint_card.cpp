/*
 * Runs two pooled overlays of the card table: a ghost that copies a card's look and slides between
 * two points, and a banner that plays one animation. For the ghost, SetHintCard copies sprites and
 * position from the card, StartHintPlay starts the endless loop, and Stop ends the tweens and the
 * loop before handing the object back to the pool. For the banner, Init stores the callback, and
 * both of its paths end in Finish, which reports first and then returns the banner.
 */
#include "cardgame/table/cg_hint_card.h"

#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/fx/cfx_winconfetti.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace cardstead {

void CGHintCard::Awake() { FindParts(); }

void CGHintCard::FindParts() {
  // SetHintCard calls this too, so the parts are bound even if Awake has not run yet. The flag
  // also spares a reused ghost the search by path.
  if (found_) return;
  found_ = true;
  _widget = GetComponent<engine::UIWidget>();
  auto sprite = [&](const char* path) -> engine::Ref<engine::UISprite> {
    engine::Transform* t = transform().Find(path);
    return t ? t->gameObject()->GetComponent<engine::UISprite>() : nullptr;
  };
  _front = sprite("ui_sprite/ui_front");
  _icon = sprite("ui_sprite/ui_front/ui_icon");
  _number = sprite("ui_sprite/ui_front/ui_number");
  _extension = sprite("ui_sprite/ui_front/ui_extensionSpr");
}

CGHintCard* CGHintCard::SetHintCard(CGCardBase* card) {
  FindParts();
  CGCardSprite* look = card ? card->cardSprite() : nullptr;
  // With no card, or a card without a sprite, the ghost keeps its former look and position. The
  // ghost itself is returned either way, so calls can be chained.
  if (!look) return this;
  transform().SetPosition(card->position());
  const auto atlas = look->GetAtlas();
  const int d = look->OrderDepth();
  auto dress = [&](engine::UISprite* s, const std::string& name, int depth, bool shown) {
    if (!s) return;
    s->SetAtlas(atlas);
    s->SetSprite(name);
    // The offsets lift the ghost far above its card and keep its own layers in order: a card at
    // depth 12 gives front 512, icon 513, number 514 and extension 515.
    s->depth = d + depth;
    s->SetEnabled(shown);
  };
  // A complete face is copied alone, as the card draws it.
  const bool layered = !look->isCompleteFace();
  dress(_front.get(), look->_frontSprName(), 500, layered);
  dress(_icon.get(), look->_iconSprName(), 501, true);
  if (_icon && look->ui_icon) _icon->SetDimensions(look->ui_icon->width(), look->ui_icon->height());
  dress(_number.get(), look->_numberSprName(), 502, look->ui_number && look->ui_number->enabled());
  if (_number) {
    // The number may be drawn from another atlas than the rest of the card, so the one that
    // dress() has just set is replaced here.
    if (look->ui_number) _number->SetAtlas(look->ui_number->atlas());
    _number->color = look->_numberColor();
    _number->MakePixelPerfect();
    _number->transform().SetLocalPosition(look->ui_number ? look->ui_number->transform().localPosition() : engine::Vector3{});
  }
  const std::string ext = look->_extensionSpr();
  dress(_extension.get(), ext, 503, !ext.empty());
  return this;
}

void CGHintCard::StartHintPlay(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback) {
  // Only one loop may drive the ghost, so a restart ends the former one first.
  StopRoutine(loop_);
  loop_ = StartRoutine(Loop(start, end, std::move(callback)));
}

engine::Routine CGHintCard::Loop(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback) {
  while (true) {
    if (_widget) _widget->SetAlpha(1);
    transform().SetPosition(start);
    if (_widget) _refrenceId = engine::Tweens::DOFade(*_widget, 0, kSlideSeconds).SetEase(engine::Ease::InOutQuad);
    // Each pass has a flag of its own, owned by both the routine and the completion callback, so
    // it stays valid whichever of them goes first.
    auto slid = std::make_shared<bool>(false);
    _tween = engine::Tweens::DOMove(transform(), end, kSlideSeconds).SetEase(engine::Ease::OutQuad).OnComplete([slid, callback] {
      *slid = true;
      if (callback) callback();
    });
    // A killed slide never completes: the loop waits here until the ghost goes back.
    while (!*slid) co_await engine::NextFrame();
    // Frame times are summed, so the pause ends on the first frame that reaches 1 second. With the
    // 1.5 second slide, a pass takes a little over 2.5 seconds.
    for (float waited = 0; waited < kPauseSeconds;) {
      co_await engine::NextFrame();
      waited += engine::Time::deltaTime();
    }
  }
}

void CGHintCard::Stop() {
  if (_refrenceId.IsActive()) _refrenceId.Kill(false);
  if (_tween.IsActive()) _tween.Kill(false);
  // The handles are emptied so that a ghost taken again from the pool holds no tween of its former
  // use.
  _refrenceId = engine::Tween();
  _tween = engine::Tween();
  StopRoutine(loop_);
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(this);
}

void CAutoComplete::Awake() {
  if (engine::Transform* t = transform().Find("Root")) _ani = t->gameObject()->GetComponent<engine::Animation>();
}

void CAutoComplete::Init(std::function<void()> callback) {
  // Set at each use, as a pooled banner may still carry the position and scale of its last one.
  transform().SetLocalPosition({0, 164, 0});
  transform().SetLocalScale(engine::Vector3::one());
  _onComplete = std::move(callback);
  // A banner that cannot play (its object is hidden) ends at once rather than leave the
  // completion waiting.
  if (!gameObject()->activeInHierarchy()) {
    Finish();
    return;
  }
  Cfx_Winconfetti::ShotAutocompleteEffect();
  StartRoutine(WaitAniComplete());
}

void CAutoComplete::Finish() {
  // Taken before the hand-back: a caller may take the banner again from its callback.
  std::function<void()> done = std::move(_onComplete);
  // A moved-from function has no specified content, so the member is emptied explicitly. This must
  // come before the call below, or it would wipe a callback stored by a new Init made from there.
  _onComplete = nullptr;
  if (done) done();
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) pools->ReturnObject(this);
}

engine::Routine CAutoComplete::WaitAniComplete() {
  // Without an animation the wait is skipped and Finish still runs, so the caller gets its answer.
  // The reference is tested again each frame because the animation can be destroyed during the
  // wait.
  if (engine::Animation* ani = _ani.get()) {
    ani->Play();
    while (_ani && _ani->isPlaying()) co_await engine::NextFrame();
  }
  Finish();
}

CARDSTEAD_REGISTER(engine::Register<CGHintCard>("CGHintCard"));
CARDSTEAD_REGISTER(engine::Register<CAutoComplete>("CAutoComplete"));

}  // namespace cardstead
