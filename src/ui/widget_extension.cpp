/*
 * Positions widget pairs, scrolls a view towards a target and cuts text into label-sized pages.
 * For scrolling, ScrollCenterOffset measures how far the target lies from the panel's centre,
 * CenterMove turns that into a move along the axes the view allows, and the public methods apply
 * it at once or through a spring. Wrap hands its label to WrapText through one file-level pointer,
 * so the pair is not meant for overlapping calls.
 */
#include "ui/widget_extension.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"

namespace cardstead {

using engine::Vector3;

namespace {
// The label Wrap prepared for WrapText; cleared when Wrap is done.
engine::UILabel* preparedLabel = nullptr;
}  // namespace

void WidgetExtension::WidgetAlignCenter(engine::UIWidget* left, engine::UIWidget* right, int padding) {
  if (!left || !right) return;
  const float lw = static_cast<float>(left->width()), rw = static_cast<float>(right->width());
  // Half the total width: with lw 40, rw 20 and padding 10, s is 35 and the centres land at -15
  // and 25. Widgets pivoted at their middle then span -35 to 5 and 15 to 35, which leaves the gap
  // of 10.
  const float s = (static_cast<float>(padding) + lw + rw) / 2;
  Vector3 l = left->transform().localPosition(), r = right->transform().localPosition();
  l.x = lw / 2 - s;
  r.x = s - rw / 2;
  left->transform().SetLocalPosition(l);
  right->transform().SetLocalPosition(r);
}

Vector3 WidgetExtension::ScrollCenterOffset(engine::UIScrollView* view, engine::Transform* target) {
  if (!view || !target) return {};
  engine::UIPanel* panel = view->panel();
  if (!panel) return {};
  const auto corners = panel->worldCorners();
  const engine::Transform& t = view->transform();
  const Vector3 centre = t.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
  return t.InverseTransformPoint(target->position()) - centre;
}

// Reads the view without a null check, so callers must test it first. The result is the negated
// offset, because the content has to move against the direction in which the target lies.
Vector3 WidgetExtension::CenterMove(engine::UIScrollView* view, engine::Transform* target, bool withMargins,
                                    float margin_x, float margin_y) {
  const Vector3 offset = ScrollCenterOffset(view, target);
  const bool h = view->canMoveHorizontally(), v = view->canMoveVertically();
  if (!withMargins) return {h ? -offset.x : 0, v ? -offset.y : 0, -offset.z};
  // A margin counts only when the other axis is locked. In a horizontal-only view with offset.x
  // 120 and margin_x 30 the move is -90, which leaves the target 30 right of centre; a view free
  // on both axes ignores both margins.
  return {-((h ? offset.x : 0) - (v ? 0 : margin_x)), v ? -(offset.y - (h ? 0 : margin_y)) : 0, -offset.z};
}

void WidgetExtension::ScrollOnCenter(engine::UIScrollView* view, engine::Transform* target) {
  if (!view || !target) return;
  view->MoveRelative(CenterMove(view, target, false, 0, 0));
}

void WidgetExtension::ScrollOnCenter(engine::UIScrollView* view, engine::Transform* target, float margin_x,
                                     float margin_y) {
  if (!view || !target) return;
  view->MoveRelative(CenterMove(view, target, true, margin_x, margin_y));
}

void WidgetExtension::ScrollOnCenterSpring(engine::UIScrollView* view, engine::Transform* target, float strength) {
  if (!view || !target) return;
  const Vector3 move = CenterMove(view, target, false, 0, 0);
  view->StopMomentum();
  // The spring takes an end position rather than a distance, hence the current local position plus
  // the move.
  engine::SpringPanel::Begin(view->gameObject(), view->transform().localPosition() + move, strength);
}

void WidgetExtension::ScrollOnCenterSpring(engine::UIScrollView* view, engine::Transform* target, float margin_x,
                                           float margin_y, float strength) {
  if (!view || !target) return;
  const Vector3 move = CenterMove(view, target, true, margin_x, margin_y);
  view->StopMomentum();
  engine::SpringPanel::Begin(view->gameObject(), view->transform().localPosition() + move, strength);
}

bool WidgetExtension::Wrap(engine::UILabel* label, const std::string& text, std::string& final, bool keepCharCount,
                           int& offset) {
  preparedLabel = label;
  const bool fits = WrapText(text, final, keepCharCount, offset);
  preparedLabel = nullptr;
  return fits;
}

bool WidgetExtension::WrapText(const std::string& text, std::string& finalText, bool /*keepCharCount*/, int& offset) {
  offset = 0;
  if (!preparedLabel) {
    finalText = text;
    return true;
  }
  size_t rest = 0;
  const bool fits = preparedLabel->Wrap(text, finalText, rest);
  // A byte index, not a character count; it is relative to the `text` of this call, so a caller
  // paging through a longer string has to add its own start.
  offset = fits ? 0 : static_cast<int>(rest);
  return fits;
}

bool WidgetExtension::IsSpace(char32_t c) { return c == U' ' || (c >= U'\u2009' && c <= U'\u200B'); }

void WidgetExtension::ReplaceSpaceWithNewline(std::string& builder) {
  if (builder.empty()) return;
  if (builder.back() == ' ') {
    if (builder.size() >= 2) builder.back() = '\n';
    return;
  }
  // U+2009..U+200B are E2 80 89..8B in UTF-8.
  const size_t n = builder.size();
  // Needs four bytes so that something precedes the three-byte space, matching the size check for
  // the plain one. The casts matter where char is signed, as 0xE2 would otherwise never compare
  // equal.
  if (n >= 4 && static_cast<unsigned char>(builder[n - 3]) == 0xE2 && static_cast<unsigned char>(builder[n - 2]) == 0x80) {
    const auto last = static_cast<unsigned char>(builder[n - 1]);
    if (last >= 0x89 && last <= 0x8B) builder.replace(n - 3, 3, "\n");
  }
}

}  // namespace cardstead
