#include "ui/ui_locale_text.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"

namespace cardstead {

void UILocaleText::Awake() {
  if (!target) target = gameObject()->GetComponent<engine::UILabel>();
  list_.push_back(this);
  if (initAwake) ApplyLocaleText();
}

void UILocaleText::Start() {
  if (!initAwake) ApplyLocaleText();
}

void UILocaleText::OnDestroy() { list_.erase(std::remove(list_.begin(), list_.end(), this), list_.end()); }

void UILocaleText::SetFindKey(std::string key) {
  findKey = std::move(key);
  ApplyLocaleText();
}

std::optional<std::string> UILocaleText::GetFindText(const std::string& id) {
  return DataManager::exportTextDic().GetGameText(id);
}

void UILocaleText::ApplyLocaleText() {
  const auto text = GetFindText(findKey);
  if (!text || text->empty()) return;  // the label keeps what it shows
  LocaleTextCommit(*this, *text, format);
}

void UILocaleText::SetLocalText(const std::string& text) {
  if (engine::UILabel* label = target.get()) label->SetText(text);
}

void UILocaleText::LocaleTextCommit(UILocaleText& target, const std::string& text_value, const std::string& fmt) {
  if (!target.target || text_value.empty()) return;
  std::string text = text_value;
  if (auto at = fmt.find("{0}"); !fmt.empty() && at != std::string::npos) text = std::string(fmt).replace(at, 3, text_value);
  target.SetLocalText(text);
}

void UILocaleText::OnAppFontChangeEvent() {
  const auto live = list_;
  for (UILocaleText* t : live) t->ApplyLocaleText();
}

CARDSTEAD_REGISTER(engine::Register<UILocaleText>("UILocaleText")
                       .Field("findKey", &UILocaleText::findKey)
                       .Field("format", &UILocaleText::format)
                       .Field("initAwake", &UILocaleText::initAwake)
                       .Field("target", &UILocaleText::target));

}  // namespace cardstead
