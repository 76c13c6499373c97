/*
 * Looks up the text for findKey, adds a price or a surrounding format where one applies, and sets
 * it on a label. Awake puts the component on a static list and OnDestroy takes it off;
 * OnAppFontChangeEvent walks that list to apply the texts again.
 */
#include "ui/ui_locale_text.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/data_manager.h"

namespace cardstead {
namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Resumes after the inserted text, so a replacement that contains the search text cannot loop.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}
}  // namespace

void UILocaleText::Awake() {
  if (!target) target = gameObject()->GetComponent<engine::UILabel>();
  // The search keeps a repeated Awake from listing the component twice.
  if (std::find(list_.begin(), list_.end(), this) == list_.end()) list_.push_back(this);
  // With initAwake the text is set here, otherwise it waits for Start.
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

std::string UILocaleText::WithNoAdsPrice(std::string text) {
  // Without a store hook there is no price either. With a price of 2.99, "Remove ads ()" becomes
  // "Remove ads (2.99)".
  const auto price = storePriceText ? storePriceText(kNoAdsProductId) : std::nullopt;
  // Without a price yet the empty brackets go, rather than showing "()".
  ReplaceAll(text, "()", price && !price->empty() ? "(" + *price + ")" : "");
  return text;
}

void UILocaleText::ApplyLocaleText() {
  auto text = GetFindText(findKey);
  if (!text || text->empty()) return;  // the label keeps what it shows
  if (findKey == "iap_ads_remove" || findKey == "remove_ads") *text = WithNoAdsPrice(std::move(*text));
  LocaleTextCommit(*this, *text, format);
}

void UILocaleText::SetLocalText(const std::string& text) {
  if (engine::UILabel* label = target.get()) label->SetText(text);
}

void UILocaleText::LocaleTextCommit(UILocaleText& target, const std::string& text_value, const std::string& fmt) {
  if (!target.target || text_value.empty()) return;
  std::string text = text_value;
  // A format without "{0}" is ignored and the plain text shown; "Buy {0}" with "Gold" gives "Buy
  // Gold".
  if (!fmt.empty() && fmt.find("{0}") != std::string::npos) {
    text = fmt;
    ReplaceAll(text, "{0}", text_value);
  }
  target.SetLocalText(text);
}

void UILocaleText::OnAppFontChangeEvent() {
  // A text change may wake or destroy other labels; walk a snapshot that notices destruction.
  std::vector<engine::Ref<UILocaleText>> live(list_.begin(), list_.end());
  for (auto& t : live)
    if (UILocaleText* text = t.get()) text->ApplyLocaleText();
}

CARDSTEAD_REGISTER(engine::Register<UILocaleText>("UILocaleText")
                       .Field("findKey", &UILocaleText::findKey)
                       .Field("format", &UILocaleText::format)
                       .Field("initAwake", &UILocaleText::initAwake)
                       .Field("target", &UILocaleText::target));

}  // namespace cardstead
