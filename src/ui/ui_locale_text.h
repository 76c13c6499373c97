#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// Puts the text of a game-text key on a label, optionally inside a format with "{0}", and puts
// it there again whenever the language changes.
class UILocaleText : public engine::Component {
 public:
  // The no-ads product, whose price the no-ads labels show between their "()".
  static constexpr int kNoAdsProductId = 2;

  std::string findKey;
  std::string format;
  bool initAwake = false;
  engine::Ref<engine::UILabel> target;

  // Every live component that has woken, in the order they woke (closed popups included).
  static const std::vector<UILocaleText*>& localeTextList() { return list_; }

  // The store's localised price text of a product; none until the store catalogue is read.
  static inline std::function<std::optional<std::string>(int productId)> storePriceText;

  void SetFindKey(std::string key);
  void ApplyLocaleText();
  static std::optional<std::string> GetFindText(const std::string& id);
  void SetLocalText(const std::string& text);
  static void LocaleTextCommit(UILocaleText& target, const std::string& text_value, const std::string& fmt);
  // Re-applies every live label's text (after a language switch).
  static void OnAppFontChangeEvent();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static std::string WithNoAdsPrice(std::string text);
  static inline std::vector<UILocaleText*> list_;
};

}  // namespace cardstead
