/*
 * Raises a game's total count to its win count when lower, so 10 games with 12 wins become 12.
 */
#include "foundation/user_play_data.h"

namespace cardstead {

void UserPlayData::DataCheck() {
  if (k_totalGameCount < k_winGameCount) k_totalGameCount = k_winGameCount;
  if (s_totalGameCount < s_winGameCount) s_totalGameCount = s_winGameCount;
  if (p_totalGameCount < p_winGameCount) p_totalGameCount = p_winGameCount;
  if (f_totalGameCount < f_winGameCount) f_totalGameCount = f_winGameCount;
}

}  // namespace cardstead
