#pragma once
#include "foundation/records_rewards.h"

namespace cardstead {

// Obtaining the star bank's rows. A main row is a purchase of its product: the press stops the
// banking until the store answers; only a verified payment marks the tier and grants it, in one
// step with its save; a cancelled or failed one changes nothing but lets stars be banked again.
class StarBankGrant {
 public:
  // Registers the grant of the bank's products with the shop's billing (done once at start).
  static void Install();
  // The press on the current tier's main row: banking stops and the purchase starts. False when
  // there is no hub or no such row.
  static bool PressMainRow(UserStarBank& bank);
  // The verified payment of product `iabId`: the whole grant of its row (false: no row has it).
  static bool GrantPaidRow(UserStarBank& bank, int iabId);
  // A cancelled or failed purchase.
  static void PurchaseEnded(UserStarBank& bank) { bank.CanSaveStar = true; }
  // A claimable bonus row, granted at once.
  static bool GrantBonusRow(UserStarBank& bank, StarBankReward& row);
};

}  // namespace cardstead
