#pragma once
#include <string>

#include "foundation/data_manager.h"
#include "ui/ui_popup_base.h"

namespace cardstead {

// Pushes a popup of the card screens; a template that is missing is logged once per name and
// answers null, so the caller goes on as if the popup closed with its default.
UIPopupBase* PushCardPopup(const std::string& name);

// The text of a game-text key in the current language; the key itself when it has none.
inline std::string CardText(const std::string& key) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetGameText(key).value_or(key) : key;
}

}  // namespace cardstead
