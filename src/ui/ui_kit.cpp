/*
 * Fills numbered placeholders in texts, looks up game texts by key and plays sound effects, doing
 * without a manager that is not there.
 */
#include "ui/ui_kit.h"

#include "app/sound/sound_manager.h"
#include "foundation/data_manager.h"

namespace cardstead {

namespace {
template <class Args>
std::string UiKitFill(std::string fmt, const Args& args) {
  size_t index = 0;
  for (const std::string& arg : args) {
    // With "3" and "1,200", the format "{0}/{1:N0}" becomes "3/1,200"; a placeholder without an
    // argument stays as it is.
    const std::string plain = "{" + std::to_string(index) + "}";
    const std::string grouped = "{" + std::to_string(index) + ":N0}";
    for (const std::string* key : {&plain, &grouped}) {
      // Resumes after the inserted text, so an argument holding its own placeholder does not loop
      // forever.
      for (size_t at = fmt.find(*key); at != std::string::npos; at = fmt.find(*key, at + arg.size()))
        fmt.replace(at, key->size(), arg);
    }
    ++index;
  }
  return fmt;
}
}  // namespace

std::string FillArgs(std::string fmt, std::initializer_list<std::string> args) { return UiKitFill(std::move(fmt), args); }

std::string FillArgs(std::string fmt, const std::vector<std::string>& args) { return UiKitFill(std::move(fmt), args); }

namespace ui_kit {

std::string Text(std::string_view key) {
  const DataManager* data = DataManager::Instance();
  const std::string k(key);
  return data ? data->GetGameText(k).value_or(k) : k;
}

void Effect(EFFECT effect) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(effect, AUDIO_MIXER_CHILD::Effect, 1.0f);
}

}  // namespace ui_kit
}  // namespace cardstead
