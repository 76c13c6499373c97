#pragma once
#include <optional>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/shop_table_rows.h"

namespace cardstead {

// The card engine's deal picker of one game. The card engine gives it its picking; until then it
// only holds the lists the table store hands it. A list may be missing.
class CardGameNoOdds {
 public:
  GAME_MODE gameMode = GAME_MODE::NONE;
  std::optional<std::vector<ExportGameOdds>> easyGameOddsList;
  std::optional<std::vector<ExportGameOdds>> hardGameOddsList;
  std::optional<std::vector<ExportGameOdds>> masterGameOddsList;

  void InitGameOddsList(GAME_MODE mode, std::optional<std::vector<ExportGameOdds>> list) {
    gameMode = mode;
    easyGameOddsList = std::move(list);
  }
  void InitGameOddsList(GAME_MODE mode, std::optional<std::vector<ExportGameOdds>> easy,
                        std::optional<std::vector<ExportGameOdds>> hard,
                        std::optional<std::vector<ExportGameOdds>> master) {
    gameMode = mode;
    easyGameOddsList = std::move(easy);
    hardGameOddsList = std::move(hard);
    masterGameOddsList = std::move(master);
  }
};

}  // namespace cardstead
