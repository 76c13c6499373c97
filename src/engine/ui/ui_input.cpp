/*
 * Edits a line of text held as UTF-8, with the caret counted in code points. Each edit decodes the
 * value, changes it, encodes it again, refreshes the label and only then calls onChange. One
 * selection shared by all fields decides which of them reads the keyboard in Update.
 */
#include "engine/ui/ui_input.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {
Ref<UIInput> g_selection;

std::u32string Clean(std::u32string s, size_t limit) {
  // Dropped before the cut, so control characters use up none of the limit: "a", tab, "bcd" with
  // limit 3 gives "abc".
  std::erase_if(s, [](char32_t c) { return c < 0x20 || c == 0x7F; });
  if (limit > 0 && s.size() > limit) s.resize(limit);
  return s;
}
}  // namespace

UIInput* UIInput::selection() { return g_selection.get(); }

void UIInput::SetValue(std::string text) {
  const std::u32string cleaned = Clean(DecodeUtf8(text), static_cast<size_t>(std::max(characterLimit, 0)));
  std::string next = EncodeUtf8(cleaned);
  caret_ = static_cast<int>(cleaned.size());
  // Unchanged text still moves the caret to the end, but does not call onChange.
  if (next == value_) {
    UpdateLabel();
    return;
  }
  value_ = std::move(next);
  UpdateLabel();
  if (onChange) onChange();
}

void UIInput::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(DecodeUtf8(value_).size()));
  UpdateLabel();
}

void UIInput::SetSelected(bool selected) {
  if (selected) {
    UIInput* old = selection();
    g_selection = this;
    // The selection has already moved, so the old field redraws without its caret.
    if (old && old != this) old->UpdateLabel();
    caret_ = static_cast<int>(DecodeUtf8(value_).size());
  } else if (isSelected()) {
    g_selection = nullptr;
  }
  UpdateLabel();
}

void UIInput::Insert(std::string_view text) {
  std::u32string v = DecodeUtf8(value_);
  std::u32string add = Clean(DecodeUtf8(text), 0);
  if (characterLimit > 0) {
    // With limit 5 and 3 characters held, 2 more fit. A value already over the limit gives 0
    // instead of wrapping around.
    const size_t room = static_cast<size_t>(characterLimit) > v.size() ? characterLimit - v.size() : 0;
    if (add.size() > room) add.resize(room);
  }
  if (add.empty()) return;
  const size_t at = std::min(static_cast<size_t>(caret_), v.size());
  v.insert(at, add);
  value_ = EncodeUtf8(v);
  caret_ = static_cast<int>(at + add.size());
  UpdateLabel();
  if (onChange) onChange();
}

void UIInput::DeleteBackward() {
  std::u32string v = DecodeUtf8(value_);
  if (caret_ <= 0 || v.empty()) return;
  const size_t at = std::min(static_cast<size_t>(caret_), v.size());
  // Removes one whole code point: "héy" with the caret at 2 becomes "hy" with the caret at 1.
  v.erase(at - 1, 1);
  value_ = EncodeUtf8(v);
  caret_ = static_cast<int>(at - 1);
  UpdateLabel();
  if (onChange) onChange();
}

void UIInput::Submit() {
  // A copy, so a listener may change onSubmit while the loop runs.
  auto listeners = onSubmit;
  for (auto& f : listeners)
    if (f) f();
}

void UIInput::Update() {
  if (!isSelected()) return;
  if (Input::GetKeyDown(Key::Backspace)) DeleteBackward();
  if (!Input::typedText().empty()) Insert(Input::typedText());
  // Asked again because onChange may have deselected the field during the edits above.
  if (isSelected() && Input::GetKeyDown(Key::Enter)) Submit();
}

void UIInput::OnDisable() {
  if (isSelected()) g_selection = nullptr;
}

void UIInput::UpdateLabel() {
  UILabel* l = label.get();
  if (!l) return;
  // Typed brackets are text, not markup.
  l->supportEncoding = false;
  l->MarkAsChanged();
  if (!isSelected()) {
    l->SetText(value_.empty() ? defaultText : value_);
    return;
  }
  std::u32string v = DecodeUtf8(value_);
  // The caret mark goes into the shown text only: "ab" with the caret at 1 shows "a|b", while
  // value_ stays "ab".
  v.insert(std::min(static_cast<size_t>(caret_), v.size()), 1, U'|');
  l->SetText(EncodeUtf8(v));
}

CARDSTEAD_REGISTER(Register<UIInput>("UIInput")
                       .Field("label", &UIInput::label)
                       .Field("defaultText", &UIInput::defaultText)
                       .Field("characterLimit", &UIInput::characterLimit)
                       .Field("value", [](UIInput& in, const nlohmann::json& j) { if (j.is_string()) in.SetValue(j.get<std::string>()); })
                       .Method("Submit", &UIInput::Submit));

}  // namespace engine

namespace engine {
// Referenced from the root so this file's registrations are linked wherever the UI is.
void LinkUiInput() {}
}  // namespace engine
