#include "ui/ui_widget_render_order.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/particles.h"
#include "engine/ui/ui_json.h"

namespace cardstead {

void UIWidgetAlpha::Apply() {
  if (!widget) widget = gameObject()->GetComponent<engine::UIWidget>();
  if (widget) widget->SetAlpha(alpha);
}

void UIWidgetParticle::OnEnable() {
  engine::UIWidget::OnEnable();
  m_Renderer = gameObject()->GetComponent<engine::ParticleSystem>();
}

void UIWidgetRenderQ::OnEnable() {
  renderQ = 0;
  m_Renderer = gameObject()->GetComponent<engine::ParticleSystem>();
}

void UIWidgetRenderQ::Update() {
  if (!targetWidget || targetWidget->drawSortKey() < 0) return;
  const int64_t step = type == Type::Front ? 1 : type == Type::Back ? -1 : 0;
  const int64_t q = targetWidget->drawSortKey() + step;
  if (q != renderQ) renderQ = q;
}

CARDSTEAD_REGISTER(engine::Register<UIWidgetAlpha>("UIWidgetAlpha")
                       .Field("alpha", &UIWidgetAlpha::alpha)
                       .Field("widget", &UIWidgetAlpha::widget));
CARDSTEAD_REGISTER(engine::Register<UIWidgetParticle>("UIWidgetParticle"));
CARDSTEAD_REGISTER(engine::Register<UIWidgetRenderQ>("UIWidgetRenderQ")
                       .Field("targetWidget", &UIWidgetRenderQ::targetWidget)
                       .Field("addRenderQ", &UIWidgetRenderQ::addRenderQ)
                       .Field("type", [](UIWidgetRenderQ& r, const nlohmann::json& j) {
                         engine::ui_json::ReadEnum(j, r.type, {"Front", "Back", "Equal"});
                       }));

}  // namespace cardstead
