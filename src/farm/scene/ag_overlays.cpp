/*
 * Runs the overlays that float above farm objects: a name label, a construction progress bar, a
 * tap icon and a sign board's talk box. The label, the bar and the talk box follow their object
 * through OnChangePosition, which hands a world point to PlaceOverFarmPoint. Label and talk box
 * share PopSequence, and its end callback clears the reference that holds back a repeat. Callbacks
 * given to buttons and sequences capture engine::Ref handles and test them first, because the
 * component may be gone by the time they run.
 */
#include "farm/scene/ag_overlays.h"

#include <algorithm>
#include <cmath>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "app/popup/counter_flight.h"
#include "engine/core/easing.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "farm/farm_manager.h"
#include "farm/scene/ag_object.h"
#include "foundation/foundation_tables.h"
#include "ui/ui_button_event.h"
#include "ui/ui_talkbox_text.h"
#include "farm/scene/scene_children.h"

namespace cardstead {

using scene_children::ChildComponent;

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Pops the element open along x, holds it and folds it away, then runs `atEnd`.
engine::Sequence PopSequence(engine::Transform& element, std::function<void()> atEnd) {
  // One pop lasts 0.25 + 2.0 + 0.25 = 2.5 seconds, and `atEnd` runs only after the fold. Each step
  // rereads y and z and writes x alone, so the element's authored height is kept.
  engine::Transform* t = &element;
  auto scaleX = [t] { return t->localScale().x; };
  auto setScaleX = [t](float x) {
    engine::Vector3 s = t->localScale();
    t->SetLocalScale({x, s.y, s.z});
  };
  setScaleX(0);
  engine::Sequence seq = engine::Tweens::Sequence();
  seq.Append(engine::Tweens::To(scaleX, setScaleX, 1.0f, AgObjectInfo::kPopSeconds).SetEase(engine::Ease::OutBack))
      .AppendInterval(AgObjectInfo::kHoldSeconds)
      .Append(engine::Tweens::To(scaleX, setScaleX, 0.0f, AgObjectInfo::kPopSeconds).SetEase(engine::Ease::InBack))
      .AppendCallback(std::move(atEnd))
      .SetTarget(element.gameObject());
  return seq;
}
}  // namespace

// ---- AgObjectInfo

void AgObjectInfo::Init() {
  if (bound_) return;
  bound_ = true;
  margin = {0, -40, 0};
  background = ChildComponent<engine::UIWidget>(transform(), "ui_bg");
  nameLabel = ChildComponent<engine::UILabel>(transform(), "ui_bg/ui_name");
  SetShown(background.get(), false);
}

void AgObjectInfo::ShowObjectInfo(AgObject* _object) {
  Init();
  // A second tap on the object already named does nothing, so its pop isn't restarted. The end
  // callback nulls ag_object, after which the same object can be shown again.
  if (!_object || _object == ag_object.get()) return;
  const std::optional<std::string> name = _object->ObjectName();
  if (!name || name->empty()) return;
  ag_object = _object;
  SetShown(background.get(), true);
  // Has to come before OnChangePosition, which reads the margin: oid 93 gets -120, the others -40.
  SetExtraMargin(_object->objectOid);
  OnChangePosition();
  if (engine::UILabel* label = nameLabel.get()) {
    const int id = _object->objectId;
    // Ids below 10000 show their number: id 42 named "Barn" reads "No.42  Barn", while id 10000
    // shows the name alone.
    label->SetText(id < 10000 ? FillArgs("No.{0}  {1}", {std::to_string(id), *name}) : *name);
  }
  if (engine::UIWidget* bg = background.get()) bg->ResetAndUpdateAnchors();
  state = InfoState::Progress;
  // The earlier pop is stopped first, since both would scale the same transform and the old end
  // callback would hide the new label.
  sequence.Kill(false);
  engine::Ref<AgObjectInfo> self(this);
  sequence = PopSequence(transform(), [self] {
    if (!self) return;
    self->ag_object = nullptr;
    self->sequence = {};
    SetShown(self->background.get(), false);
    self->state = InfoState::Hide;
  });
}

// The margin is given in the local space of the object's root, so it scales and turns with that
// transform. Returns false while no object is named or no farm is set.
bool AgObjectInfo::OnChangePosition() {
  AgObject* object = ag_object.get();
  FarmManager* farm = farmManager.get();
  if (!object || !farm) return false;
  PlaceOverFarmPoint(farm, transform(), object->RootTransform().TransformPoint(margin));
  return true;
}

// ---- AgProgress

void AgProgress::init() {
  // Awake and SetProgress both call this, and whichever comes first does the binding. The reset to
  // 0 below therefore happens once and doesn't wipe later progress.
  if (bound_) return;
  bound_ = true;
  ui_progress = ChildComponent<engine::UISprite>(transform(), "progress");
  ui_check = ChildComponent<engine::UISprite>(transform(), "progress/check");
  ui_label = ChildComponent<engine::UILabel>(transform(), "label");
  if (engine::UISprite* bar = ui_progress.get()) {
    engine::Ref<AgProgress> self(this);
    UIButtonEvent::Get(bar->gameObject())->onClick = [self] {
      if (self) self->OnClickProgress();
    };
  }
  SetCurrentProgress(0);
}

void AgProgress::OnClickProgress() {
  if (onClick) onClick(this);
}

// The percentage is cut, not rounded: 0.456 shows 45% and 0.999 shows 99%. Only at 1 or above does
// the tick replace the label, so "100%" is never seen.
void AgProgress::SetCurrentProgress(float progress) {
  CurrentProgress = progress;
  if (engine::UISprite* bar = ui_progress.get()) bar->fillAmount = progress;
  const bool full = progress >= 1.0f;
  if (engine::UILabel* label = ui_label.get()) {
    label->SetText(FillArgs("{0}%", {std::to_string(static_cast<int>(progress * 100.0f))}));
    label->gameObject()->SetActive(!full);
  }
  SetShown(ui_check.get(), full);
}

// The target is clamped, so 1.3 fills to 1. With `is_force` the bar jumps and `onComplete` runs
// before this returns; otherwise it runs when the half-second fill ends.
void AgProgress::SetProgress(float _progress, bool is_force, std::function<void()> onComplete) {
  init();
  FinalProgress = std::clamp(_progress, 0.0f, 1.0f);
  if (tweenProgress) tweenProgress.Kill(true);
  tweenProgress = {};
  if (is_force) {
    SetCurrentProgress(FinalProgress);
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<AgProgress> self(this);
  // The fill starts from CurrentProgress, the value on screen, so a new target continues from
  // there: 0.2 to 0.6 takes the same 0.5 seconds as 0 to 1.
  tweenProgress = engine::Tweens::To([self] { return self ? self->CurrentProgress : 0.0f; },
                                     [self](float v) {
                                       if (self) self->SetCurrentProgress(v);
                                     },
                                     FinalProgress, kFillSeconds)
                      .SetTarget(gameObject())
                      .OnComplete([onComplete = std::move(onComplete)] {
                        if (onComplete) onComplete();
                      });
}

// The bar owns its construction: handing in another one, or null, destroys the previous game
// object. Passing the same one again keeps it.
void AgProgress::SetConstruction(AgObject* obj_construct) {
  if (AgObject* previous = constructObject.get(); previous && previous != obj_construct)
    engine::Destroy(previous->gameObject());
  constructObject = obj_construct;
}

// Bar and construction are shown or hidden together; without a construction the bar is hidden
// whatever is asked.
void AgProgress::SetActive(bool is_active) {
  AgObject* site = constructObject.get();
  if (!site) return gameObject()->SetActive(false);
  gameObject()->SetActive(is_active);
  site->SetVisible(is_active);
}

// Touches the bar alone, which lets PlayBuildAnimation hide it while the construction stays in
// view.
void AgProgress::SetVisibleUI(bool is_visible) { gameObject()->SetActive(is_visible && constructObject); }

void AgProgress::PlayBuildAnimation(std::function<void()> onComplete) {
  SetVisibleUI(false);
  engine::Ref<AgProgress> self(this);
  auto done = [self, onComplete = std::move(onComplete)] {
    // The bar returns before the caller's callback runs, so a callback that hides it has the last
    // word.
    if (self) self->SetVisibleUI(true);
    if (onComplete) onComplete();
  };
  if (AgObject* site = constructObject.get()) site->PlayBuildAnimation(std::move(done));
  else done();
}

bool AgProgress::OnChangePosition(const FarmManager* farm) {
  AgObject* site = constructObject.get();
  return site && PlaceOverFarmPoint(farm, transform(), site->TopPosition());
}

// ---- AgProduct

void AgProduct::init() {
  // The child lookup and the click handler are set up once, but the lines after this block run on
  // every call. A reused icon thus drops its old owner and listener, and callers must set owner,
  // `onClick` and sprite type after init.
  if (!cached_) {
    cached_ = true;
    ui_icon = ChildComponent<engine::UISprite>(transform(), "ui_icon");
    if (engine::UISprite* icon = ui_icon.get()) {
      engine::Ref<AgProduct> self(this);
      UIButtonEvent::Get(icon->gameObject())->onClick = [self] {
        if (self) self->OnClick();
      };
    }
  }
  ag_base = nullptr;
  onClick = nullptr;
  spriteType = SPRITE_TYPE::COIN;
}

// The candy name is asked of AppManager on each call, so it isn't fixed here. COIN and unlisted
// values share the default.
std::string AgProduct::SpriteName(SPRITE_TYPE sprite_type) {
  switch (sprite_type) {
    case SPRITE_TYPE::STAR: return "icon_star";
    case SPRITE_TYPE::CANDY: return AppManager::GetSeasonEventCoinSprname();
    case SPRITE_TYPE::CHAT: return "skin_icon_spring";
    case SPRITE_TYPE::EMOJI: return "skin_icon_vacance";
    default: return "icon_coin";
  }
}

void AgProduct::SetSpriteType(SPRITE_TYPE sprite_type) {
  engine::UISprite* icon = ui_icon.get();
  // Without an icon the type stays as it was, so spriteType doesn't claim a sprite that was not
  // set.
  if (!icon) return;
  spriteType = sprite_type;
  icon->SetSprite(SpriteName(sprite_type));
}

// Switches the sprite component only; the game object stays active.
void AgProduct::ShowIcon(bool is_show) {
  if (engine::UISprite* icon = ui_icon.get()) icon->SetEnabled(is_show);
}

void AgProduct::OnClick() {
  if (onClick) onClick(this);
}

// ---- AgSignBoard

std::string AgSignBoard::MessageText(int quest_id) {
  const GameTextTable& texts = FoundationTables::GameText();
  // -3 to -1 select fixed texts. Any other id is put into the general message, so 12 fills its
  // placeholder with "12".
  switch (quest_id) {
    case -3: return texts.TextOrKey("farmzone_challenge_park");
    case -2: return texts.TextOrKey("farmzone_challenge_resort");
    case -1: return texts.TextOrKey("farmzone_challenge");
    default: return FillArgs(texts.TextOrKey("farmzone_msg"), {std::to_string(quest_id)});
  }
}

// Each early return comes before ui_talkbox is set, so a failed attempt doesn't block the next
// one.
bool AgSignBoard::OpenBox(engine::Transform* parent) {
  ObjectPoolManager* pool = ObjectPoolManager::Instance();
  if (!pool || !parent) return false;
  CTalkboxText* box = pool->GetObject<CTalkboxText>(kTalkboxPool, parent);
  if (!box) return false;
  box->gameObject()->SetLayer(parent->gameObject()->layer());
  box->gameObject()->SetActive(true);
  box->Init();
  box->SetText(MessageText(quest_id));
  ui_talkbox = box;
  engine::Ref<AgSignBoard> self(this);
  engine::Ref<CTalkboxText> shown(box);
  sequence = PopSequence(box->transform(), [self, shown] {
    // The box goes back to the pool even if the board has been destroyed meanwhile, which is why
    // it has a handle of its own.
    if (CTalkboxText* b = shown.get())
      if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(kTalkboxPool, b->gameObject());
    if (!self) return;
    self->ui_talkbox = nullptr;
    self->sequence = {};
  });
  return true;
}

// False means either that a box is still open or that none could be opened. A new box is placed at
// once.
bool AgSignBoard::ShowMessage(engine::Transform* parent) {
  if (ui_talkbox) return false;
  if (!OpenBox(parent)) return false;
  OnChangePosition();
  return true;
}

void AgSignBoard::OnClick() {
  if (ui_talkbox) return;
  FarmManager* farm = FarmManager::Instance();
  engine::GameObject* root = farm ? farm->transUIRoot.get() : nullptr;
  // A missing farm or UI root becomes a null parent, which OpenBox refuses.
  OpenBox(root ? &root->transform() : nullptr);
}

bool AgSignBoard::OnChangePosition() {
  CTalkboxText* box = ui_talkbox.get();
  if (!box) return false;
  PlaceOverFarmPoint(FarmManager::Instance(), box->transform(), transform().TransformPoint(margin));
  return true;
}

CARDSTEAD_REGISTER(engine::Register<AgObjectInfo>("AgObjectInfo"));
CARDSTEAD_REGISTER(engine::Register<AgProgress>("AgProgress"));
CARDSTEAD_REGISTER(engine::Register<AgProduct>("AgProduct"));
CARDSTEAD_REGISTER(engine::Register<AgSignBoard>("AgSignBoard").Field("quest_id", &AgSignBoard::quest_id));

}  // namespace cardstead
