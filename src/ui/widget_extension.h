#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {
class Transform;
class UILabel;
class UIScrollView;
class UIWidget;
}  // namespace engine

namespace cardstead {

// Layout, scrolling and text-paging helpers that screens share.
class WidgetExtension {
 public:
  // Centres the pair on x 0 with `padding` between them (an icon and its count label).
  static void WidgetAlignCenter(engine::UIWidget* left, engine::UIWidget* right, int padding);

  // The target's position minus the centre of the view, in the scroll view's local space.
  static engine::Vector3 ScrollCenterOffset(engine::UIScrollView* view, engine::Transform* target);
  // Scrolls at once so the target is centred along the axes the view can move.
  static void ScrollOnCenter(engine::UIScrollView* view, engine::Transform* target);
  // The same, leaving the target margin_x (horizontal view) or margin_y (vertical view) away
  // from the centre: right of it or above it.
  static void ScrollOnCenter(engine::UIScrollView* view, engine::Transform* target, float margin_x, float margin_y);
  static void ScrollOnCenterSpring(engine::UIScrollView* view, engine::Transform* target, float strength);
  static void ScrollOnCenterSpring(engine::UIScrollView* view, engine::Transform* target, float margin_x,
                                   float margin_y, float strength);

  // Fits `text` into the label's area as the label wraps it; true when all of it fits.
  // Otherwise `final` is the part that fits (as typed: the label wraps it the same way when
  // shown, so the character count is kept whatever `keepCharCount` says) and `offset` the byte
  // index of the first character left out, for the next page.
  static bool Wrap(engine::UILabel* label, const std::string& text, std::string& final, bool keepCharCount,
                   int& offset);
  // The same with the label Wrap prepared; with none prepared everything fits.
  static bool WrapText(const std::string& text, std::string& finalText, bool keepCharCount, int& offset);
  // U+0020 and U+2009 to U+200B.
  static bool IsSpace(char32_t c);
  // A trailing space (not the first character) becomes a line feed.
  static void ReplaceSpaceWithNewline(std::string& builder);

 private:
  static engine::Vector3 CenterMove(engine::UIScrollView* view, engine::Transform* target, bool withMargins,
                                    float margin_x, float margin_y);
};

}  // namespace cardstead
