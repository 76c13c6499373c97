#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/sound_enums.h"

namespace cardstead {

// A text with "{0}", "{1}" ... filled by the given texts ("{1:N0}" takes an already grouped
// number the same way).
std::string FillArgs(std::string fmt, std::initializer_list<std::string> args);
std::string FillArgs(std::string fmt, const std::vector<std::string>& args);

// The small steps every screen takes on its texts and sounds.
namespace ui_kit {

// The game text of `key` in the player's language; the key itself when there is none.
std::string Text(std::string_view key);
// One sound effect on the effects group at full volume.
void Effect(EFFECT effect);

}  // namespace ui_kit
}  // namespace cardstead
