/*
 * Each late update passes the renderer a blur strength, a pass count and a callback that finds the
 * draw key where the sharp part of the picture begins. The key is looked up through a callback
 * because widgets get their keys while the frame is being built.
 */
#include "ui/popup_blur_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

int64_t PopupBlurSource::SharpFromKey() const {
  int64_t first = std::numeric_limits<int64_t>::max();
  for (engine::UIPanel* panel : engine::UIPanel::list()) {
    if (panel->depth < sharpDepth || !panel->isActiveAndEnabled()) continue;
    for (engine::UIWidget* widget : panel->gameObject()->GetComponentsInChildren<engine::UIWidget>(false)) {
      // Keys are handed out to the widgets drawn this frame; others keep an old one.
      if (!widget->isActiveAndEnabled() || widget->panel() != panel) continue;
      // Keys below the UI band don't count, and the smallest is kept since neither the panels nor
      // their widgets need be listed in draw order.
      if (widget->drawSortKey() >= engine::SortBand::UI) first = std::min(first, widget->drawSortKey());
    }
  }
  return first;
}

void PopupBlurSource::LateUpdate() {
  // Written as a negation so that a NaN size turns the blur off too, as zero and negative sizes
  // do.
  if (!(blurSize > 0)) {
    engine::RenderSystem::SetBackdropBlur({});
    return;
  }
  engine::BackdropBlur blur;
  // A size of 2 gives strength 0.5; 4 and above give 1.
  blur.strength = std::min(blurSize / kFullBlurSize, 1.0f);
  // Zero or negative iterations still make one pass.
  blur.passes = std::max(iterations, 1);
  engine::RenderSystem::SetBackdropBlur(blur, [this] { return SharpFromKey(); });
}

// The renderer holds a call back into this source: take it away before the source goes.
void PopupBlurSource::OnDisable() { engine::RenderSystem::SetBackdropBlur({}); }
void PopupBlurSource::OnDestroy() { engine::RenderSystem::SetBackdropBlur({}); }

CARDSTEAD_REGISTER(engine::Register<PopupBlurSource>("PopupBlurSource")
                       .Field("preview", &PopupBlurSource::preview)
                       .Field("blurSize", &PopupBlurSource::blurSize)
                       .Field("iterations", &PopupBlurSource::iterations)
                       .Field("sharpDepth", &PopupBlurSource::sharpDepth));

}  // namespace cardstead
