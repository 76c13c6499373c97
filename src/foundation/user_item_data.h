#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/json_helper.h"
#include "foundation/records_shop.h"

namespace cardstead {

struct UserInfoData;

// A shop catalogue row as the wallet needs it: its id and its in-app product (0 none).
struct ShopItemRef {
  int id = 0;
  int iabid = 0;
};
// A card set: one front, one back and one table that belong together.
struct CardSetRef {
  int front = 0;
  int back = 0;
  int table = 0;
};

// What the wallet asks of its neighbours (the app hub, the table store's shop and card tables, the
// store catalogue, the lobby). Each is optional; an unset one answers "no" or does nothing.
struct UserItemServices {
  // The root record the app hub holds, if any.
  std::function<UserInfoData*()> rootRecord;
  std::function<void(ACHIEVE_TYPE type, int add)> achievementUpdate;
  // The shop row by id, or (isIab) the row selling in-app product `id`.
  std::function<std::optional<ShopItemRef>(int id, bool isIab)> findShopItem;
  // Whether an in-app product row with this id exists.
  std::function<bool(int id)> isIabProduct;
  // The store price of an in-app product, when the store's catalogue knows it.
  std::function<std::optional<double>(int iabId)> storePrice;
  std::function<std::vector<CardSetRef>(int frontId)> findCardSetsByFront;
  std::function<bool(int id)> isCardUnlock;
  std::function<bool(int id)> isTableUnlock;
  // Owned and total designs for the collect-bonus percentage.
  std::function<std::pair<int, int>()> currentCollectBonus;
  // Banners just went off: the lobby refreshes its layout, the game HUDs re-anchor, the banner closes.
  std::function<void()> onNoBannerOn;
};

// The player's wallet and inventory (sub-record "U1" of the root record). Operations change the
// record only; the caller saves the root record afterwards.
struct UserItemData {
  int64_t totalCoins = 0;
  int32_t coins = 0;
  int32_t star = 0;
  int32_t hint = 0;
  int32_t undo = 0;
  int32_t magic = 0;
  std::vector<int32_t> frontOwnDeck;
  int32_t currentFrontDeck = 0;
  std::vector<int32_t> backOwnDeck;
  int32_t currentBackDeck = 0;
  std::vector<int32_t> tableOwn;
  int32_t currentTable = 0;
  std::vector<int32_t> downloadDeck;
  bool hasNoBanner = false;
  int32_t totalGetStar = 0;
  int32_t moon = 0;
  int32_t totalGetMoon = 0;
  std::vector<int32_t> frontUsedDeck;
  std::vector<int32_t> backUsedDeck;
  std::vector<int32_t> usedTableList;
  std::vector<int32_t> ownCollection;
  std::vector<int32_t> ownCollectionNoti;
  UserResaleData shopResale;
  std::vector<int32_t> purchaseList;
  int32_t superLuckyTicket = 0;
  bool isADWinstreakKeep = false;
  std::vector<UserLimitPackageData> limitPackageList;
  int64_t lastPurchaseTime = 0;
  // Store transactions already granted: a replayed or pending answer of one grants nothing again.
  std::vector<std::string> grantedTransactions;

  static UserItemServices& Services();

  // While alive, the wallet's root-record operations act on `root` instead of the app hub's record:
  // a record under repair (a downloaded cloud copy, say) gets its own passes, not the live one's.
  class RootScope {
   public:
    explicit RootScope(UserInfoData* root);
    ~RootScope();
    RootScope(const RootScope&) = delete;
    RootScope& operator=(const RootScope&) = delete;

   private:
    UserInfoData* previous_;
  };

  // Currencies and items (amounts are signed; only super-lucky tickets are clamped at 0). A sum
  // past a field's range stops at the range's end.
  void AddCoin(int coin);
  void AddStar(int starCount);
  void AddMoon(int moonCount);
  void AddItemHint(int count);
  void AddItemUndo(int count);
  void AddItemMagic(int count);
  void AddSuperLuckyTicket(int count);
  int GetCoin() const { return coins; }
  void SetCoin(int coin) { coins = coin; }

  // Ownership of designs: tables below 1000, fronts below 2000, backs from 2000.
  bool IsCardDeckOwn(int card_id) const;
  bool IsTableOwnID(int table_sid) const;
  bool AddCardDeckOwnID(int card_id, bool is_achieve_update);
  bool AddTableOwnID(int table_sid);
  bool RemoveTableOwnID(int table_sid);
  void RemoveCard(int idx);
  int CardDeckOwnCount(CARD_DATA_KIND dataKind) const;
  int TableOwnCount() const { return static_cast<int>(tableOwn.size()); }
  bool IsCardBuyable(int id) const;
  bool IsTableBuyable(int id) const;
  void DownLoadGame(int id);
  bool IsDownloadComplete(int id) const;

  // Designs in use and in rotation.
  void EquipCard(int cardId);
  void EquipTable(int tableId) { currentTable = tableId; }
  bool IsEquipCard(int card_id) const;
  bool IsEquipTable(int table_id) const { return currentTable == table_id; }
  bool AddUsedCardDeckFront(int card_id);
  bool AddUsedCardDeckBack(int card_id);
  bool AddUsedTables(int table_id);
  bool RemoveUsedCardDeckFront(int card_id);
  bool RemoveUsedCardDeckBack(int card_id);
  bool RemoveUsedTables(int table_id);
  bool HasUsedCardDeckList(int card_id) const;
  bool IsUsedCardDeckBack(int card_id) const;
  bool HasUsedTableList(int tableId) const;
  void ResetUsedCardFront();
  void ResetUsedCardBack();
  void ResetUsedTable();
  int GetFrontCardIdRandom();
  int GetBackCardIdRandom();
  int GetTableIdRandom();
  void SetRandomCardSet();

  // Collections.
  bool IsCardCollectionOwn(int collection_id) const;
  bool AddCardCollection(int id, bool is_achieve_update);
  void CheckCollection(int id);
  void AllCollectionCheck();
  bool IsNewCollection() const { return !ownCollectionNoti.empty(); }
  float GetCardCollectPercent() const;

  // Purchases and no-ads passes (the passes live in the root record the app hub holds).
  bool hasPurchaseItem(int id) const;
  bool HasGrantedTransaction(const std::string& transactionId) const;
  bool AddPurchaseItem(int id, bool isIab);
  bool FindNoAdsPass(NoAdsType noAdsType) const;
  void AddNoAdsPass(NoAdsType noAdsType);
  void AddNoAdsPass(const UserNoAdsPass& noAdsPass);
  void RemoveNoAdsPass(NoAdsType noAdsType);
  void SetNoBannerItem(bool value);

  // Limited-time packages.
  void AddLimitPackage(const UserLimitPackageData& package) { limitPackageList.push_back(package); }
  const std::vector<UserLimitPackageData>& GetLimitpackageDataList() const { return limitPackageList; }
  UserLimitPackageData* GetLimitpackageData(int id);
  // The offer is still open: it names an item, has not ended and its item has not been bought.
  bool IsLimitPackageValid(const UserLimitPackageData& package) const;
  UserLimitPackageData* GetOpenLimitPackage();
  bool SpecialRecommandCheck() const;
  bool IsGetWelcomeDeck() const;

  // Repair after loading; answers false.
  bool VersionCheck();
  void CheckPurchaseItem();

  static constexpr auto JsonFields() {
    using T = UserItemData;
    return std::make_tuple(
        Field("I00", &T::totalCoins), Field("I0", &T::coins), Field("I1", &T::star), Field("I2", &T::hint),
        Field("I3", &T::undo), Field("I4", &T::magic), Field("I5", &T::frontOwnDeck),
        Field("I6", &T::currentFrontDeck), Field("I7", &T::backOwnDeck), Field("I8", &T::currentBackDeck),
        Field("I9", &T::tableOwn), Field("I10", &T::currentTable), Field("I11", &T::downloadDeck),
        Field("I12", &T::hasNoBanner), Field("I13", &T::totalGetStar), Field("I14", &T::moon),
        Field("I15", &T::totalGetMoon), Field("I21", &T::frontUsedDeck), Field("I22", &T::backUsedDeck),
        Field("I23", &T::usedTableList), Field("I80", &T::ownCollection), Field("I81", &T::ownCollectionNoti),
        Field("I91", &T::shopResale), Field("I99", &T::purchaseList), Field("I100", &T::superLuckyTicket),
        Field("I101", &T::isADWinstreakKeep), Field("I110", &T::limitPackageList),
        Field("I120", &T::lastPurchaseTime), Field("I130", &T::grantedTransactions));
  }

 private:
  bool AddUsed(std::vector<int32_t>& rotation, const std::vector<int32_t>& owned, int32_t& current, int id);
  bool RemoveUsed(std::vector<int32_t>& rotation, int32_t& current, int id);
  int PickRandom(std::vector<int32_t>& rotation, int32_t& current, int fallbackId, bool (UserItemData::*add)(int));
  bool CollectionComplete(const std::vector<int32_t>& designs) const;
};

}  // namespace cardstead
