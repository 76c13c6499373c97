// The item dispatcher: routes each granted kind to the record that holds it. It never saves;
// the caller saves the root record after granting (the delivery crops excepted).
#include <algorithm>

#include "app/app_manager.h"
#include "app/hub/hub_event_handlers.h"
#include "foundation/data_manager.h"

namespace cardstead {
namespace {
template <class Fn>
void Broadcast(Fn&& fn) {
  EventBroadcast::Execute<IUIEventHandler>(std::forward<Fn>(fn));
}
}  // namespace

// Gives the item and farm records the callbacks through which they reach the hub and the tables.
// The root record and achievement hooks are replaced on every call, while the others are filled in
// only when empty, so one installed earlier stays. The lambdas capture nothing and look up their
// manager when they run, so this may be called before the tables exist.
void AppManager::InstallItemServices() {
  auto& services = UserItemData::Services();
  services.rootRecord = [] {
    AppManager* app = AppManager::Instance();
    return app ? &app->userInfo : nullptr;
  };
  UserFarmData::Services().achievementUpdate = [](ACHIEVE_TYPE type, int add) {
    if (AppManager* app = AppManager::Instance()) app->AchievementUpdate(type, add, 0);
  };
  if (!services.currentCollectBonus) {
    services.currentCollectBonus = [] {
      DataManager* tables = DataManager::Instance();
      // Without tables the bonus is a default CardCollectBonus, so the caller still gets a pair.
      const CardCollectBonus b = tables ? tables->GetCurrentCollectBonus() : CardCollectBonus{};
      return std::pair<int, int>(b.current, b.total);
    };
  }
  if (!services.isCardUnlock) {
    services.isCardUnlock = [](int id) {
      DataManager* tables = DataManager::Instance();
      return tables && tables->IsCardUnlock(id);
    };
  }
  if (!services.isTableUnlock) {
    services.isTableUnlock = [](int id) {
      DataManager* tables = DataManager::Instance();
      return tables && tables->IsTableUnlock(id);
    };
  }
  if (!services.findShopItem) {
    services.findShopItem = [](int id, bool isIab) -> std::optional<ShopItemRef> {
      DataManager* tables = DataManager::Instance();
      // The flag decides which id space the number belongs to: the price list's id or the shop
      // row's own id. Only the two ids are copied out, so no pointer into the tables is handed on.
      const ExportShopItem* row = !tables ? nullptr : isIab ? tables->GetShopItemByIabId(id) : tables->GetShopItemById(id);
      if (!row) return std::nullopt;
      return ShopItemRef{row->id, row->iabid};
    };
  }
  if (!services.isIabProduct) {
    services.isIabProduct = [](int id) {
      DataManager* tables = DataManager::Instance();
      return tables && tables->GetIABById(id) != nullptr;
    };
  }
  if (!services.storePrice) {
    // The price list's dollar prices: one currency for every product.
    services.storePrice = [](int iabId) -> std::optional<double> {
      DataManager* tables = DataManager::Instance();
      const ExportIAB* row = tables ? tables->GetIABById(iabId) : nullptr;
      if (!row) return std::nullopt;
      return static_cast<double>(row->Price());
    };
  }
  if (!services.findCardSetsByFront) {
    // Collects every set that shares this front card, unlike the CARD_SET grant in AddItem, which
    // uses the first match only.
    services.findCardSetsByFront = [](int frontId) {
      std::vector<CardSetRef> sets;
      if (DataManager* tables = DataManager::Instance())
        for (const ExportCardSet& row : tables->exportCardSetList)
          if (row.front == frontId) sets.push_back({row.front, row.back, row.table});
      return sets;
    };
  }
}

// The meaning of val depends on the kind: an amount for currencies, helpers and crops, but an id
// for tables and cards. A kind without a case is ignored, and the caller is not told.
void AppManager::AddItem(ITEM_TYPE type, int val, bool is_event) {
  switch (type) {
    case ITEM_TYPE::COIN: return AddCoin(val, is_event, true);
    case ITEM_TYPE::STAR: return AddStar(val, is_event, true);
    // is_event is not passed on for moons, since AddMoon ignores both flags and announces nothing.
    case ITEM_TYPE::MOON: return AddMoon(val, false, false);
    case ITEM_TYPE::TABLE: return AddTableOwnID(val);
    case ITEM_TYPE::FRONT_CARD:
    case ITEM_TYPE::BACK_CARD: return AddCardDeckOwnID(val);
    // The amount is granted in full to each helper, not shared out: 3 gives three hints, three
    // undos and three magics.
    case ITEM_TYPE::ITEM_SET:
      AddItemHint(val);
      AddItemUndo(val);
      AddItemMagic(val);
      return;
    case ITEM_TYPE::HINT: return AddItemHint(val);
    case ITEM_TYPE::UNDO: return AddItemUndo(val);
    case ITEM_TYPE::MAGIC: return AddItemMagic(val);
    case ITEM_TYPE::SUPERLUCKYTICKET: return AddItemSuperLuckyTicket(val);
    case ITEM_TYPE::EVENTCOIN: return AddEventCoin(val, is_event, true);
    case ITEM_TYPE::CHALLENGE_POINT: return AddChallengePoint(val, CHALLENGE_POINT_EARN::NONE, false);
    case ITEM_TYPE::CARD_SET: {
      DataManager* tables = DataManager::Instance();
      if (!tables) return;
      const auto& sets = tables->exportCardSetList;
      // A card set is named by its front card's id, and the first row with that front decides the
      // back and the table. Without such a row nothing is granted.
      auto row = std::find_if(sets.begin(), sets.end(), [&](const ExportCardSet& s) { return s.front == val; });
      if (row == sets.end()) return;
      AddCardDeckOwnID(row->front);
      AddCardDeckOwnID(row->back);
      AddTableOwnID(row->table);
      return;
    }
    case ITEM_TYPE::FEED_HORSE:
    case ITEM_TYPE::FEED_CHICKEN:
    case ITEM_TYPE::DELIVERY_TOMATO:
    case ITEM_TYPE::DELIVERY_POTATO:
    case ITEM_TYPE::DELIVERY_CARROT:
    case ITEM_TYPE::DELIVERY_LETTUCE: {
      // The two feeds are mapped by name, the crops by their distance from DELIVERY_TOMATO: a crop
      // two places after it becomes the reward kind numbered 2. Both enums must therefore list the
      // crops in the same order with the reward kinds starting at 0; reordering one alone would
      // credit the wrong crop.
      const DELIVERY_REWARD_KIND kind =
          type == ITEM_TYPE::FEED_HORSE     ? DELIVERY_REWARD_KIND::FEED_HORSE
          : type == ITEM_TYPE::FEED_CHICKEN ? DELIVERY_REWARD_KIND::FEED_CHICKEN
                                            : static_cast<DELIVERY_REWARD_KIND>(static_cast<int>(type) -
                                                                                static_cast<int>(ITEM_TYPE::DELIVERY_TOMATO));
      userInfo.farmDelivery.AddCropsCount(kind, val);  // it saves
      return;
    }
    default: return;  // kinds granted elsewhere, or unknown numbers
  }
}

// The record changes before the broadcast, so handlers are given the new total and not the amount
// added. With is_event false the balance changes silently.
void AppManager::AddCoin(int coin, bool is_event, bool is_lerp) {
  userInfo.item.AddCoin(coin);
  if (is_event) Broadcast([&](IUIEventHandler& h) { h.OnChangeCoinCount(userInfo.item.coins, is_lerp); });
}

void AppManager::AddStar(int star, bool is_event, bool is_lerp) {
  // Only gains feed the zoo mission, the star bank and the star counters. A negative amount, such
  // as spending, skips all three and just changes the balance below.
  if (star > 0) {
    userInfo.farmZoo.UpdateZooMission(ZOO_MISSION::ADD_STAR, star);
    userInfo.starBank.AddStarBank(star, Now());
    EventBroadcast::Execute<IStarEventHandler>([star](IStarEventHandler& counter) { counter.AddStar(star); });
  }
  userInfo.item.AddStar(star);
  if (is_event) Broadcast([&](IUIEventHandler& h) { h.OnChangeStarCount(userInfo.item.star, is_lerp); });
}

void AppManager::AddEventCoin(int eventCoin, bool is_event, bool is_lerp) {
  // A gain also counts for the current ranking round. The lobby's fly-in amount is the result's
  // to add (AddGameEventCoin): adding it here as well flew every deal's coins in twice.
  userInfo.seasonEvent.eventMoney += eventCoin;
  // Losses lower the wallet but not the round's tally: a gain of 50 followed by a loss of 20 moves
  // eventMoney by 30 and the round by 50. Without a current round, only the wallet changes.
  if (eventCoin > 0)
    if (SeasonRoundData* round = userInfo.seasonEvent.GetCurRoundData()) round->addEventMoney += eventCoin;
  if (is_event)
    Broadcast([&](IUIEventHandler& h) { h.OnChangeEventCoinCount(userInfo.seasonEvent.eventMoney, is_lerp); });
}

void AppManager::AddMoon(int moon, bool, bool) { userInfo.item.AddMoon(moon); }
void AppManager::AddItemHint(int count, bool) { userInfo.item.AddItemHint(count); }
void AppManager::AddItemUndo(int count, bool) { userInfo.item.AddItemUndo(count); }
void AppManager::AddItemMagic(int count, bool) { userInfo.item.AddItemMagic(count); }

void AppManager::AddItemSuperLuckyTicket(int count) {
  userInfo.item.AddSuperLuckyTicket(count);
  // The wallet has already changed by this point. Leaving when the mode is already on means the
  // lobby effect plays only on the switch from off to on, not for each further ticket.
  if (count < 1 || userInfo.luckyBonus._isSuperLucky) return;
  // The remote rule answers yes whenever the wallet holds a ticket.
  userInfo.luckyBonus._isSuperLucky = ExistSuperLuckyTicket();
  if (userInfo.luckyBonus._isSuperLucky)
    EventBroadcast::Execute<ILobbyEventHandler>([](ILobbyEventHandler& lobby) { lobby.PlaySuperLuckyEffect(); });
}

void AppManager::AddChallengePoint(int challengePoint, CHALLENGE_POINT_EARN earn_place, bool) {
  userInfo.userChallenge.AddChallengePoint(challengePoint, earn_place);
}

// Returns false when there is no current round, the same answer as when the round itself reports
// false.
bool AppManager::ChallengeMissionUpdate(CHALLENGE_MISSION_TYPE type, int value) {
  CChallengeData* round = userInfo.userChallenge.GetCurrentChallengeData();
  return round && round->ChallengeMissionUpdate(type, value);
}

void AppManager::AddTableOwnID(int table_id) {
  // The scope object carries this hub's root record and lasts until the function returns, so it
  // has to be declared before the add. AddCardDeckOwnID follows the same pattern.
  UserItemData::RootScope scope(&userInfo);
  userInfo.item.AddTableOwnID(table_id);
}

void AppManager::AddCardDeckOwnID(int card_id) {
  UserItemData::RootScope scope(&userInfo);
  userInfo.item.AddCardDeckOwnID(card_id, true);
}

void AppManager::AddFarmSkinItem(int skin_id) {
  // The list is a plain sequence that does not reject duplicates itself, so the search keeps each
  // skin in it once; granting an owned skin changes nothing.
  auto& skins = userInfo.userFarm.hasSkinList;
  if (std::find(skins.begin(), skins.end(), skin_id) == skins.end()) skins.push_back(skin_id);
}

}  // namespace cardstead
