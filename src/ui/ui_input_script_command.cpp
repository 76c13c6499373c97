// The driver's "type TEXT" command: types into the selected text field as the platform's text
// events would (a tap on the field selects it). Words are joined by one space; text in double
// quotes keeps its spaces at either end ("type " OK"" types a space, then OK).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "engine/ui/ui_input.h"

namespace cardstead {
namespace {

std::optional<std::string> TypeCommand(const std::vector<std::string>& args) {
  if (args.empty()) return std::string("type takes the text to type");
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) text += (i ? " " : "") + args[i];
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  engine::UIInput* field = engine::UIInput::selection();
  if (!field) return std::string("type needs a selected text field (tap one first)");
  field->Insert(text);
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("type", &TypeCommand));

}  // namespace cardstead
