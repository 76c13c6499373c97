/*
 * Plays one firework burst at a point and hands the object back to its pool when it ends.
 * SetPosition is the trigger: it picks colour and size, aims the render placers, plays the systems
 * and starts Burst, which waits for the main system and then calls ObjectOff. SetTypeFront has to
 * come before SetPosition, which otherwise aims the placers at the HUD widget that the bursts
 * share. The setters call Bind first, so the parts are looked up on first use.
 */
#include "cardgame/fx/card_dir_eff.h"

#include "app/objectpool/object_pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "cardgame/cg_game_manager.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_popup_base.h"
#include "ui/ui_widget_render_order.h"

namespace cardstead {

namespace {
constexpr std::array<const char*, 5> kPaths{"fireworks", "fireworks/glow", "fireworks/flare", "fireworks/flare/flare1",
                                            "fireworks/flare/flare2"};
// Z scale of each system, in the order of kPaths; the same index also picks the entry in
// _particle.
constexpr std::array<float, 5> kDepthScale{1, 1, 0.3f, 0.3f, 0.1f};
}  // namespace

engine::Ref<engine::UIWidget> CardDirEff::_targetTex;

namespace {
engine::UIWidget* HudTarget() {
  CGGameManager* manager = CGGameManager::Existing();
  engine::GameObject* hud = manager ? manager->HudObject() : nullptr;
  engine::Transform* t = hud ? hud->transform().Find("Win/root/target") : nullptr;
  return t ? t->gameObject()->GetComponent<engine::UIWidget>() : nullptr;
}

// The widget of the top popup drawn last, so the burst shows over the whole popup.
engine::UIWidget* TopPopupWidget() {
  // Keeps the widget with the highest draw key; on a tie the one found first stays.
  UIPopupBase* top = UIPopupBase::CurrentPopup();
  if (!top) return nullptr;
  engine::UIWidget* last = nullptr;
  for (engine::UIWidget* w : top->gameObject()->GetComponentsInChildren<engine::UIWidget>(false))
    if (!last || w->drawSortKey() > last->drawSortKey()) last = w;
  return last;
}

void Target(UIWidgetRenderQ* q, engine::UIWidget* widget) {
  if (!q) return;
  q->type = UIWidgetRenderQ::Type::Front;
  q->targetWidget = widget;
}
}  // namespace

void CardDirEff::Bind() {
  // A second pass would add every placer to _placers again.
  if (bound_) return;
  bound_ = true;
  for (size_t i = 0; i < kPaths.size(); ++i)
    if (engine::Transform* t = transform().Find(kPaths[i])) _particle[i] = t->gameObject()->GetComponent<engine::ParticleSystem>();
  if (_particle[0]) _first = _particle[0]->gameObject()->GetComponent<UIWidgetRenderQ>();
  if (_particle[1]) _second = _particle[1]->gameObject()->GetComponent<UIWidgetRenderQ>();
  for (UIWidgetRenderQ* q : gameObject()->GetComponentsInChildren<UIWidgetRenderQ>(true)) _placers.emplace_back(q);
  // The target is static, so later bursts reuse it; while it is empty, SetPosition looks again.
  if (!_targetTex) _targetTex = HudTarget();
}

void CardDirEff::SetTypeFront() {
  Bind();
  typeFront = true;
  engine::UIWidget* top = TopPopupWidget();
  for (auto& q : _placers) Target(q.get(), top);
}

void CardDirEff::SetPosition(engine::Vector3 position) {
  Bind();
  transform().SetLocalScale(engine::Vector3::one());
  transform().SetPosition(position);
  transform().SetParent(nullptr, true);
  colorIndex = engine::Random::Range(0, 3);
  // Tenths: a draw of 12 gives a size of 1.2, and the smallest draw, 5, gives 0.5.
  size = float(engine::Random::Range(5, 31)) * 0.1f;
  const size_t c = size_t(colorIndex);
  if (!typeFront) {
    if (!_targetTex) _targetTex = HudTarget();
    for (auto& q : _placers) Target(q.get(), _targetTex.get());
  }
  if (engine::ParticleSystem* p = _particle[0].get()) {
    // Each spark picks its own colour between the table's two ends.
    p->startColor = fx1_min[c];
    p->startColorMax = fx1_max[c];
  }
  if (engine::ParticleSystem* p = _particle[1].get()) {
    p->startColor = fx2_col[c];
    p->startColorMax.reset();
  }
  // Size scales x and y only: at size 2 the first flare gets {2, 2, 0.3}.
  for (size_t i = 0; i < _particle.size(); ++i)
    if (engine::ParticleSystem* p = _particle[i].get()) p->transform().SetLocalScale({size, size, kDepthScale[i]});
  for (auto& p : _particle)
    if (p) p->Play(false);
  StartRoutine(Burst());
}

void CardDirEff::SetOrder(int order) {
  Bind();
  for (auto& p : _particle)
    if (p) p->sortingOrder = order;
}

engine::Routine CardDirEff::Burst() {
  if (engine::ParticleSystem* main = _particle[0].get()) {
    // The loop tests the Ref on each frame, so it also ends when the system goes away during the
    // wait.
    engine::Ref<engine::ParticleSystem> ref(main);
    while (ref && ref->isPlaying()) co_await engine::NextFrame();
  } else {
    co_await engine::Seconds(kLifeSeconds);
  }
  ObjectOff();
}

void CardDirEff::ObjectOff() {
  // typeFront names the pool the object goes back to, so changing it in the middle of a burst
  // would send it to the other pool.
  if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
    pools->ReturnObject(typeFront ? std::string("CardDirEff_Top") : std::string("CardDirEff"), gameObject());
}

CARDSTEAD_REGISTER(engine::Register<CardDirEff>("CardDirEff"));

}  // namespace cardstead
