/*
 * Fits a speech bubble to its text: SetText binds the children on demand through Init, lays out
 * the label, then updates the sprites anchored to it.
 */
#include "ui/ui_talkbox_text.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

namespace cardstead {
namespace {
template <class T>
engine::Ref<T> Child(engine::Transform& self, const char* path) {
  engine::Transform* child = self.Find(path);
  return child ? engine::Ref<T>(child->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}
}  // namespace

void CTalkboxText::Init() {
  if (bound_) return;
  // Marked before the search, so a child missing now stays null and is not looked for again.
  bound_ = true;
  ui_point = Child<engine::UISprite>(transform(), "point");
  ui_bg = Child<engine::UISprite>(transform(), "bg");
  ui_text = Child<engine::UILabel>(transform(), "text");
}

void CTalkboxText::SetText(const std::string& text) {
  Init();
  engine::UILabel* label = ui_text.get();
  if (!label) return;
  label->SetText(text);
  label->printedSize();  // lays the text out now, so a freely sized label has its new size
  // The anchors follow the label's size, so they are updated after the layout above; earlier they
  // would fit the previous text.
  if (engine::UISprite* bg = ui_bg.get()) bg->ResetAndUpdateAnchors();
  if (engine::UISprite* point = ui_point.get()) point->ResetAndUpdateAnchors();
}

CARDSTEAD_REGISTER(engine::Register<CTalkboxText>("CTalkboxText"));

}  // namespace cardstead
