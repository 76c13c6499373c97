#include "foundation/c_treasure_box.h"
// The timing rule of the record in foundation/c_treasure_box.h: it reads the remote settings, so it is
// defined beside them.

#include <algorithm>

#include "online/firebase_database_manager.h"

namespace cardstead {

bool CTreasureBox::CheckCanGetTreasureBox() const {
  FirebaseDatabaseManager* remote = FirebaseDatabaseManager::Instance();
  const int limit = remote ? remote->TreasureBoxLimitCount() : 3;
  // Remote times below 0 read 0; a limit below 0 lets no box appear.
  const float wait = std::max(0.0f, remote ? (isTreasureBoxFirst ? remote->TreasureBoxOtherTime() : remote->TreasureBoxFirstTime())
                                           : (isTreasureBoxFirst ? 120.0f : 40.0f));
  return treasureBoxGet < limit && treasureBoxTime >= wait;
}

}  // namespace cardstead
