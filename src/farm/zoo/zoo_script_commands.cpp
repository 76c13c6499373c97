// The script driver's `zoo KIND [adopt|feeding|manage]`: opens an animal farm's popup through the
// lobby's own opener (built farms only, the camera on the farm), so it can be looked at and tested.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/driver/script.h"
#include "farm/hub/farm_hub_lobby.h"

namespace cardstead {
namespace {

std::optional<std::string> ZooCommand(const std::vector<std::string>& args) {
  const char* usage = "zoo takes horse, chicken, sheep or cow and an optional adopt, feeding or manage";
  if (args.empty() || args.size() > 2) return usage;
  const std::vector<std::string> kinds = {"horse", "chicken", "sheep", "cow"};
  AnimalType kind = AnimalType::NONE;
  for (size_t i = 0; i < kinds.size(); ++i)
    if (args[0] == kinds[i]) kind = static_cast<AnimalType>(i + 1);
  if (kind == AnimalType::NONE) return usage;
  ZOO_STATE state = ZOO_STATE::NONE;
  if (args.size() == 2) {
    if (args[1] == "adopt") state = ZOO_STATE::ADOPT;
    else if (args[1] == "feeding") state = ZOO_STATE::FEEDING;
    else if (args[1] == "manage") state = ZOO_STATE::MANAGE;
    else return usage;
  }
  IFarmHubLobby* lobby = FarmHubLobby();
  if (!lobby) return "no lobby to open the animal farm from";
  lobby->OnClickAnimalFarm(kind, state);
  return std::nullopt;
}

}  // namespace

CARDSTEAD_REGISTER(engine::Script::RegisterCommand("zoo", &ZooCommand));

}  // namespace cardstead
