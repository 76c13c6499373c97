/*
 * Small inline helpers that reach the player's items, the click sound and the game texts, and tell
 * moon prices apart.
 */
#pragma once
#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "foundation/card_table_rows.h"
#include "foundation/foundation_tables.h"

// The collection screens' small steps on the player's items, sounds and texts.
namespace cardstead::collection_parts {

// Null while there is no AppManager, so callers test it before use.
inline UserItemData* Items() {
  AppManager* app = AppManager::Instance();
  return app ? &app->UserItem() : nullptr;
}
inline void ClickSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
inline std::string Text(const char* key) { return FoundationTables::GameText().TextOrKey(key); }
// The search resumes after the inserted text, so an arg that itself contains {0} is not expanded
// again.
inline std::string Filled(const char* key, const std::string& arg) {
  std::string text = Text(key);
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + arg.size())) text.replace(at, 3, arg);
  return text;
}
inline bool PaidInMoons(CARD_PRICE_KIND k) { return k == CARD_PRICE_KIND::PASS || k == CARD_PRICE_KIND::MOON; }

}  // namespace cardstead::collection_parts
