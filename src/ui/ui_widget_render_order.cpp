/*
 * Draws particle systems in order with UI widgets by giving their geometry a sort key in the draw
 * list. The two placer components enlist themselves while enabled; InstallUIParticleProducer hooks
 * AppendUIParticles into the render system, and it walks the list and hands each particle system
 * to AppendAt. UIWidgetParticle uses its own place as a widget, while UIWidgetRenderQ follows a
 * target widget and refreshes its key in Update. UIWidgetAlpha stands apart and just sets a
 * widget's alpha.
 */
#include "ui/ui_widget_render_order.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/particles.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_json.h"
#include "engine/ui/ui_root.h"

namespace cardstead {

namespace {
// The live placers; the producer draws only these, so a frame without effects costs nothing.
std::vector<engine::Component*>& Placers() {
  static std::vector<engine::Component*> list;
  return list;
}
void Enlist(engine::Component* c) {
  auto& l = Placers();
  // A component enlisted twice would have its particles drawn twice.
  if (std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
}
// The list holds plain pointers, so a placer has to leave it when disabled.
void Delist(engine::Component* c) { std::erase(Placers(), c); }

// A burst may live outside any UI tree (bursts detach from their parent); it then draws in the
// tree of the widget it is placed against.
void AppendAt(engine::DrawList& list, const engine::ParticleSystem& system, int64_t key, engine::UIWidget* placer) {
  // A key of zero or less counts as no place in the draw order, so nothing is drawn.
  if (key <= 0 || system.particleCount() == 0 || !system.gameObject()->activeInHierarchy()) return;
  engine::UIRoot* root = engine::UIRoot::Find(system.gameObject());
  if (!root && placer) root = engine::UIRoot::Find(placer->gameObject());
  if (!root) return;
  // World units to pixels: the root's own scale, then UI units to pixels.
  const float worldPerUi = std::fabs(root->transform().lossyScale().x);
  // For a root scale of 0.0025 and an adjustment of 2 this is 1 / 0.005 = 200 pixels per world
  // unit. The lower bound keeps a root scale of zero from causing a division by zero.
  const float pixelsPerWorld = 1.0f / (std::max(worldPerUi, 1e-6f) * root->pixelSizeAdjustment());
  system.AppendGeometry(list, [root](engine::Vector3 w) { return root->WorldToScreen(w); }, pixelsPerWorld, nullptr, key);
}
}  // namespace

void AppendUIParticles(engine::DrawList& list) {
  for (engine::Component* c : Placers()) {
    if (auto* w = dynamic_cast<UIWidgetParticle*>(c)) {
      if (engine::ParticleSystem* p = w->m_Renderer.get()) AppendAt(list, *p, w->renderQ(), w);
    } else if (auto* q = dynamic_cast<UIWidgetRenderQ*>(c)) {
      if (engine::ParticleSystem* p = q->m_Renderer.get()) AppendAt(list, *p, q->sortKey(), q->targetWidget.get());
    }
  }
}

int InstallUIParticleProducer() {
  return engine::RenderSystem::AddLayerProducer([](engine::DrawList& list, int, int) { AppendUIParticles(list); });
}

void UIWidgetAlpha::Apply() {
  // A widget that is already set wins; otherwise the object's own is looked up and kept for later
  // calls.
  if (!widget) widget = gameObject()->GetComponent<engine::UIWidget>();
  if (widget) widget->SetAlpha(alpha);
}

void UIWidgetParticle::OnEnable() {
  engine::UIWidget::OnEnable();
  m_Renderer = gameObject()->GetComponent<engine::ParticleSystem>();
  Enlist(this);
}

void UIWidgetParticle::OnDisable() {
  Delist(this);
  engine::UIWidget::OnDisable();
}

void UIWidgetRenderQ::OnEnable() {
  // Forgets the key of an earlier enabling until Update reads the target's present one.
  renderQ = 0;
  m_Renderer = gameObject()->GetComponent<engine::ParticleSystem>();
  Enlist(this);
}

void UIWidgetRenderQ::OnDisable() { Delist(this); }

void UIWidgetRenderQ::Update() {
  // Without a target, or while the target has a negative key, renderQ keeps its last value.
  if (!targetWidget || targetWidget->drawSortKey() < 0) return;
  // A target key of 40 gives 41 for Front, 39 for Back and 40 for Equal.
  const int64_t step = type == Type::Front ? 1 : type == Type::Back ? -1 : 0;
  const int64_t q = targetWidget->drawSortKey() + step;
  if (q != renderQ) renderQ = q;
}

CARDSTEAD_REGISTER(engine::Register<UIWidgetAlpha>("UIWidgetAlpha")
                       .Field("alpha", &UIWidgetAlpha::alpha)
                       .Field("widget", &UIWidgetAlpha::widget));
CARDSTEAD_REGISTER(engine::Register<UIWidgetParticle>("UIWidgetParticle").Inherits<engine::UIWidget>());
CARDSTEAD_REGISTER(engine::Register<UIWidgetRenderQ>("UIWidgetRenderQ")
                       .Field("targetWidget", &UIWidgetRenderQ::targetWidget)
                       .Field("addRenderQ", &UIWidgetRenderQ::addRenderQ)
                       .Field("type", [](UIWidgetRenderQ& r, const nlohmann::json& j) {
                         engine::ui_json::ReadEnum(j, r.type, {"Front", "Back", "Equal"});
                       }));

}  // namespace cardstead
