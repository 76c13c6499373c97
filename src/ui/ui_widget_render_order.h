#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_widget.h"

namespace engine {
class ParticleSystem;
}

namespace cardstead {

// Holds a widget at `alpha` every frame, whatever else fades it.
class UIWidgetAlpha : public engine::Component {
 public:
  float alpha = 1;
  engine::Ref<engine::UIWidget> widget;  // the object's own widget when unset

 protected:
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

// A widget that holds a place in its panel's draw order for the particle system on its object:
// the particles draw at this widget's sort key (`renderQ`), exactly where the widget sits.
class UIWidgetParticle : public engine::UIWidget {
 public:
  engine::Ref<engine::ParticleSystem> m_Renderer;
  // The sort key the particles draw at; -1 until the widget has been drawn once.
  int64_t renderQ() const { return drawSortKey(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Places the drawing of the particle system on its object just in front of, just behind or
// level with a target widget: `renderQ` follows the widget's sort key each frame.
class UIWidgetRenderQ : public engine::Component {
 public:
  enum class Type { Front = 0, Back = 1, Equal = 2 };

  engine::Ref<engine::UIWidget> targetWidget;
  Type type = Type::Front;
  int addRenderQ = 0;
  int64_t renderQ = 0;  // the key last applied; 0 when enabled
  engine::Ref<engine::ParticleSystem> m_Renderer;

  // Where the particles draw: the last applied key plus `addRenderQ`; 0 while there is none.
  int64_t sortKey() const { return renderQ == 0 ? 0 : renderQ + addRenderQ; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

// Draws the particles placed by a live UIWidgetParticle or UIWidgetRenderQ at their keys, in
// the UI's own layer, once per frame after the widgets (so the keys are this frame's). Returns
// the producer's id for RenderSystem::RemoveLayerProducer.
int InstallUIParticleProducer();
// The same drawing into `list` (for tests and the producer).
void AppendUIParticles(engine::DrawList& list);

}  // namespace cardstead
