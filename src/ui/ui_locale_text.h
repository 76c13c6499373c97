#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_label.h"

namespace cardstead {

// Puts the text of a game-text key on a label, optionally inside a format with "{0}".
class UILocaleText : public engine::Component {
 public:
  std::string findKey;
  std::string format;
  bool initAwake = false;
  engine::Ref<engine::UILabel> target;

  static const std::vector<UILocaleText*>& localeTextList() { return list_; }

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
  static inline std::vector<UILocaleText*> list_;
};

}  // namespace cardstead
