/*
 * Builds the starting data of a new player, and checks and completes a player's data part by part.
 * NewPlayer fills in the starting items, options and device facts; VersionCheck supplies missing
 * ids and then runs each part's own check or Init, in an order where later parts read earlier
 * ones. GetVersion turns the stored version text into numbers.
 */
#include "foundation/user_info_data.h"

#include <cstdio>

#include "engine/core/random.h"
#include "foundation/date_time.h"

namespace cardstead {

CARDSTEAD_JSON_INSTANTIATE(UserInfoData)

std::string UserInfoData::CreateUserID() {
  // Uses UTC: 5 March 2024, 07:08:09 with a random 42 gives "S24030507080942".
  const CivilTime t = TicksToCivil(Clock::UtcNowTicks());
  char buf[32];
  std::snprintf(buf, sizeof buf, "S%02d%02d%02d%02d%02d%02d%02d", t.year % 100, t.month, t.day, t.hour, t.minute,
                t.second, engine::Random::Range(10, 100));
  return buf;
}

std::optional<std::vector<int>> UserInfoData::GetVersion() const {
  if (!version || version->empty()) return std::nullopt;
  std::vector<int> parts;
  // -1 means no digit since the last dot, which is how ".1", "1..2" and "1." are rejected.
  // "1.02.3" gives 1, 2, 3.
  long long current = -1;
  for (char c : *version) {
    if (c == '.') {
      if (current < 0) return std::nullopt;
      parts.push_back(static_cast<int>(current));
      current = -1;
    } else if (c >= '0' && c <= '9') {
      current = (current < 0 ? 0 : current) * 10 + (c - '0');
      // Tested after each digit, so a long run of digits cannot overflow current either.
      if (current > 0x7fffffff) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (current < 0) return std::nullopt;
  parts.push_back(static_cast<int>(current));
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  return parts;
}

bool UserInfoData::VersionCheck() {
  if (!uid || uid->empty()) {
    uid = CreateUserID();
    signUp = true;
  }
  // Must follow the uid step, or a new player's oid would copy an empty id.
  if (!oid || oid->empty()) oid = uid;
  userFarm.VersionCheck();
  {
    // The scope covers item's check alone and ends with this block.
    UserItemData::RootScope scope(this);
    item.VersionCheck();
  }
  petMission.VersionCheck();
  playData.DataCheck();
  petCollection.DataCheck(userFarm);
  {
    const UserPetCollectionDetail* pet = petCollection.detailData.Get(4);
    // Reads userFarm and item after their own checks; a pet without an entry counts as 0.
    tutorial.VersionCheck(userGrade, pet ? pet->val : 0, !item.purchaseList.empty(), userFarm.lastBuildID);
  }
  userChallenge.firstData.VersionCheck(userChallenge.gameRound);
  userChallenge.secondData.VersionCheck(userChallenge.gameRound);
  farmDelivery.VersionCheck();
  appsFlyerLog.Init(tutorial._start);
  farmZoo.Init();
  starBank.Init();
  achieve.CheckOldData();
  return false;
}

UserInfoData UserInfoData::NewPlayer(const NewPlayerInfo& device) {
  UserInfoData info;
  info.version = device.version;
  info.model = device.model;
  info.os = device.os;
  info.item.magic = info.item.hint = info.item.undo = 5;
  info.item.AddCardDeckOwnID(1001, false);
  info.item.AddCardDeckOwnID(2001, false);
  info.item.AddTableOwnID(1);
  info.item.ResetUsedCardFront();
  info.item.ResetUsedCardBack();
  info.item.ResetUsedTable();
  // Copied after the three resets, so the remembered designs start equal to the ones in use.
  info.playData.preFrontCardId = info.item.currentFrontDeck;
  info.playData.preBackCardId = info.item.currentBackDeck;
  info.playData.preTableId = info.item.currentTable;
  info.playData.nextReviewOpenQuest = 3;
  info.userGrade.Init();
  info.option.language = device.systemLanguage;
  info.option.isLocalNotiOn = true;
  info.option.confirmPolicy = false;
  info.option.game_mode = KLONDIKE_DRAW_MODE::Three;
  info.petMission.Init();
  return info;
}

}  // namespace cardstead
