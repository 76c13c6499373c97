/*
 * Keeps the player's currencies, owned designs, rotations, collections, purchases and no-ads
 * passes in step as they change. A newly owned design goes into its list, then raises the root
 * record's delivery count, reports an achievement and may complete a collection. Passes live in
 * the root record, so pass operations first resolve a root: the one set by a RootScope, otherwise
 * the one the hook supplies. Shop rows, prices and unlock rules come through the shared Services
 * hooks, which are tested before each call. VersionCheck fills empty rotations, awards finished
 * collections and then settles the passes.
 */
#include "foundation/user_item_data.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "foundation/date_time.h"
#include "foundation/foundation_tables.h"
#include "foundation/user_info_data.h"

namespace cardstead {
namespace {

// Fallback designs for an empty or reset rotation. They are still added through AddUsed, so they
// must be owned to take effect.
constexpr int kDefaultFront = 1001;
constexpr int kDefaultBack = 2001;
constexpr int kDefaultTable = 1;
// The shop row that grants two passes, BannerInter and Reward.
constexpr int kNoAdsShopItem = 302;
// The in-app product whose store price is the threshold for a BannerInter pass.
constexpr int kReferenceIabProduct = 2;

bool Has(const std::vector<int32_t>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
// Only the upper bound is tested: 1999 is a front and 2000 a back, but a table id such as 74 also
// passes, so callers must hand in card ids.
bool IsFront(int card_id) { return card_id < 2000; }

// One pointer for the whole process, returned by reference so that RootScope can replace and
// restore it.
UserInfoData*& ScopedRoot() {
  static UserInfoData* root = nullptr;
  return root;
}

// The scoped record wins over the live one. The result is null when neither exists, so callers
// check it.
UserInfoData* Root() {
  if (ScopedRoot()) return ScopedRoot();
  auto& hook = UserItemData::Services().rootRecord;
  return hook ? hook() : nullptr;
}
void Achieve(ACHIEVE_TYPE type) {
  if (auto& hook = UserItemData::Services().achievementUpdate) hook(type, 1);
}

}  // namespace

// Keeping the previous pointer lets scopes nest: when an inner one ends, the outer root applies
// again. The scope does not own the record, which must outlive it.
UserItemData::RootScope::RootScope(UserInfoData* root) : previous_(ScopedRoot()) { ScopedRoot() = root; }
UserItemData::RootScope::~RootScope() { ScopedRoot() = previous_; }

UserItemServices& UserItemData::Services() {
  static UserItemServices services;
  return services;
}

namespace {
// The sum in 64 bits, held to the field's range: a save may hold any value and a reward any
// amount, and a count that wrapped would turn a rich player poor.
template <class T>
T ClampedSum(T field, int64_t change) {
  // Widening alone covers 32-bit fields; the overflow test is needed for 64-bit ones such as
  // totalCoins. A sum can overflow only when both parts have the same sign, so the sign of the
  // change picks the end.
  int64_t sum = 0;
  if (__builtin_add_overflow(static_cast<int64_t>(field), change, &sum))
    sum = change > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  // For a 32-bit field, 2147483000 + 1000 = 2147484000 is held at 2147483647.
  return static_cast<T>(std::clamp<int64_t>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
}  // namespace

void UserItemData::AddCoin(int coin) {
  coins = ClampedSum(coins, coin);
  // Only gains count towards the lifetime total: with 100 coins, AddCoin(-30) leaves 70 and
  // totalCoins unchanged. The balance itself has no floor at 0.
  if (coin > 0) totalCoins = ClampedSum(totalCoins, coin);
}

void UserItemData::AddStar(int starCount) {
  star = ClampedSum(star, starCount);
  if (starCount > 0) totalGetStar = ClampedSum(totalGetStar, starCount);
}

void UserItemData::AddMoon(int moonCount) { moon = ClampedSum(moon, moonCount); }
void UserItemData::AddItemHint(int count) { hint = ClampedSum(hint, count); }
void UserItemData::AddItemUndo(int count) { undo = ClampedSum(undo, count); }
void UserItemData::AddItemMagic(int count) { magic = ClampedSum(magic, count); }

// Two tickets and a change of -5 leave 0, not -3.
void UserItemData::AddSuperLuckyTicket(int count) { superLuckyTicket = std::max(0, ClampedSum(superLuckyTicket, count)); }

bool UserItemData::IsCardDeckOwn(int card_id) const { return Has(frontOwnDeck, card_id) || Has(backOwnDeck, card_id); }
bool UserItemData::IsTableOwnID(int table_sid) const { return Has(tableOwn, table_sid); }

// A card already owned answers false before any side effect, so the delivery count and
// achievements cannot count it twice. The flag controls only the achievement for the card, not the
// delivery count or the collection check.
bool UserItemData::AddCardDeckOwnID(int card_id, bool is_achieve_update) {
  if (IsCardDeckOwn(card_id)) return false;
  (IsFront(card_id) ? frontOwnDeck : backOwnDeck).push_back(card_id);
  if (UserInfoData* root = Root()) root->farmDelivery.AddCardCount(1);
  if (is_achieve_update) Achieve(IsFront(card_id) ? ACHIEVE_TYPE::COLLECT_CARD_FRONT : ACHIEVE_TYPE::COLLECT_CARD_BACK);
  // Must come after the push, because completeness is judged from the ownership lists.
  CheckCollection(card_id);
  return true;
}

bool UserItemData::AddTableOwnID(int table_sid) {
  if (IsTableOwnID(table_sid)) return false;
  tableOwn.push_back(table_sid);
  // Without a root the table is still added and checked against collections, but neither the
  // delivery count nor the achievement moves.
  if (UserInfoData* root = Root()) {
    root->farmDelivery.AddCardCount(1);
    Achieve(ACHIEVE_TYPE::COLLECT_TABLE);
  }
  CheckCollection(table_sid);
  return true;
}

// Takes back the delivery count that AddTableOwnID gave. Collections already awarded stay awarded.
bool UserItemData::RemoveTableOwnID(int table_sid) {
  auto it = std::find(tableOwn.begin(), tableOwn.end(), table_sid);
  if (it == tableOwn.end()) return false;
  tableOwn.erase(it);
  if (UserInfoData* root = Root()) root->farmDelivery.AddCardCount(-1);
  return true;
}

void UserItemData::RemoveCard(int idx) {
  // The default front and back cannot be removed, so the resets below keep an owned card to return
  // to.
  if (!IsCardDeckOwn(idx) || idx == kDefaultFront || idx == kDefaultBack) return;
  auto& owned = IsFront(idx) ? frontOwnDeck : backOwnDeck;
  owned.erase(std::find(owned.begin(), owned.end(), idx));
  if (UserInfoData* root = Root()) root->farmDelivery.AddCardCount(-1);
}

int UserItemData::CardDeckOwnCount(CARD_DATA_KIND dataKind) const {
  switch (dataKind) {
    case CARD_DATA_KIND::ALL: return static_cast<int>(frontOwnDeck.size() + backOwnDeck.size());
    case CARD_DATA_KIND::FRONT: return static_cast<int>(frontOwnDeck.size());
    case CARD_DATA_KIND::BACK: return static_cast<int>(backOwnDeck.size());
  }
  return 0;
}

bool UserItemData::IsCardBuyable(int id) const {
  auto& hook = Services().isCardUnlock;
  return hook && hook(id);
}
bool UserItemData::IsTableBuyable(int id) const {
  auto& hook = Services().isTableUnlock;
  return hook && hook(id);
}

void UserItemData::DownLoadGame(int id) {
  if (!Has(downloadDeck, id)) downloadDeck.push_back(id);
}
bool UserItemData::IsDownloadComplete(int id) const { return Has(downloadDeck, id); }

// The id's range picks the slot. Neither ownership nor rotation is checked here.
void UserItemData::EquipCard(int cardId) { (IsFront(cardId) ? currentFrontDeck : currentBackDeck) = cardId; }
bool UserItemData::IsEquipCard(int card_id) const {
  return (IsFront(card_id) ? currentFrontDeck : currentBackDeck) == card_id;
}

bool UserItemData::AddUsed(std::vector<int32_t>& rotation, const std::vector<int32_t>& owned, int32_t& current,
                           int id) {
  // An unowned id changes nothing. An owned one becomes current even when it is already in
  // rotation, so a false answer does not mean that nothing changed.
  if (!Has(owned, id)) return false;
  current = id;
  if (Has(rotation, id)) return false;
  rotation.push_back(id);
  return true;
}

// Refuses to take the last entry, so a rotation is never emptied this way. The last remaining
// entry becomes current even if another was removed: taking 1005 from {1001, 1005, 1010} makes
// 1010 current.
bool UserItemData::RemoveUsed(std::vector<int32_t>& rotation, int32_t& current, int id) {
  if (rotation.size() < 2 || !Has(rotation, id)) return false;
  rotation.erase(std::find(rotation.begin(), rotation.end(), id));
  current = rotation.back();
  return true;
}

bool UserItemData::AddUsedCardDeckFront(int id) { return IsFront(id) && AddUsed(frontUsedDeck, frontOwnDeck, currentFrontDeck, id); }
bool UserItemData::AddUsedCardDeckBack(int id) { return !IsFront(id) && AddUsed(backUsedDeck, backOwnDeck, currentBackDeck, id); }
bool UserItemData::AddUsedTables(int id) { return AddUsed(usedTableList, tableOwn, currentTable, id); }
bool UserItemData::RemoveUsedCardDeckFront(int id) { return RemoveUsed(frontUsedDeck, currentFrontDeck, id); }
bool UserItemData::RemoveUsedCardDeckBack(int id) { return RemoveUsed(backUsedDeck, currentBackDeck, id); }
bool UserItemData::RemoveUsedTables(int id) { return RemoveUsed(usedTableList, currentTable, id); }

bool UserItemData::HasUsedCardDeckList(int card_id) const {
  return Has(frontUsedDeck, card_id) || Has(backUsedDeck, card_id);
}
bool UserItemData::IsUsedCardDeckBack(int card_id) const { return Has(backUsedDeck, card_id); }
bool UserItemData::HasUsedTableList(int tableId) const { return Has(usedTableList, tableId); }

// If the default is not owned, the rotation stays empty and the current front is kept. The other
// two resets work alike.
void UserItemData::ResetUsedCardFront() {
  frontUsedDeck.clear();
  AddUsedCardDeckFront(kDefaultFront);
}
void UserItemData::ResetUsedCardBack() {
  backUsedDeck.clear();
  AddUsedCardDeckBack(kDefaultBack);
}
void UserItemData::ResetUsedTable() {
  usedTableList.clear();
  AddUsedTables(kDefaultTable);
}

// Shared by fronts, backs and tables; the member pointer supplies the matching add method, with
// its ownership check.
int UserItemData::PickRandom(std::vector<int32_t>& rotation, int32_t& current, int fallbackId,
                             bool (UserItemData::*add)(int)) {
  if (rotation.empty()) {
    (this->*add)(fallbackId);
    // The add has set current to the fallback if that is owned; otherwise this is still the
    // earlier design. Returning here also keeps a size of 0 from the random draw.
    return current;
  }
  current = rotation[engine::Random::Below(static_cast<uint32_t>(rotation.size()))];
  return current;
}

int UserItemData::GetFrontCardIdRandom() {
  return PickRandom(frontUsedDeck, currentFrontDeck, kDefaultFront, &UserItemData::AddUsedCardDeckFront);
}
int UserItemData::GetBackCardIdRandom() {
  return PickRandom(backUsedDeck, currentBackDeck, kDefaultBack, &UserItemData::AddUsedCardDeckBack);
}
int UserItemData::GetTableIdRandom() {
  return PickRandom(usedTableList, currentTable, kDefaultTable, &UserItemData::AddUsedTables);
}

// Draws a front first, then tries to match it with the back and table of one of its sets.
void UserItemData::SetRandomCardSet() {
  GetFrontCardIdRandom();
  if (auto& hook = Services().findCardSetsByFront) {
    const auto sets = hook(currentFrontDeck);
    if (!sets.empty()) {
      const CardSetRef& set = sets[engine::Random::Below(static_cast<uint32_t>(sets.size()))];
      // The back and table must be both owned and in rotation. Only one set is drawn; if it fails,
      // no other is tried.
      if (Has(backOwnDeck, set.back) && Has(backUsedDeck, set.back) && IsTableOwnID(set.table) &&
          HasUsedTableList(set.table)) {
        currentBackDeck = set.back;
        currentTable = set.table;
        return;
      }
    }
  }
  // Without a usable set, back and table are drawn independently and the front already chosen
  // stays.
  GetBackCardIdRandom();
  GetTableIdRandom();
}

bool UserItemData::IsCardCollectionOwn(int collection_id) const { return Has(ownCollection, collection_id); }

bool UserItemData::AddCardCollection(int id, bool /*is_achieve_update*/) {
  if (IsCardCollectionOwn(id)) return false;
  ownCollection.push_back(id);
  // This second list is what IsNewCollection looks at.
  ownCollectionNoti.push_back(id);
  Achieve(ACHIEVE_TYPE::COLLECT_CARD_COLLECTION);
  return true;
}

// Ids below 1000 are looked up as tables and the rest as cards. An empty list counts as complete.
bool UserItemData::CollectionComplete(const std::vector<int32_t>& designs) const {
  return std::all_of(designs.begin(), designs.end(),
                     [&](int d) { return d < 1000 ? IsTableOwnID(d) : IsCardDeckOwn(d); });
}

// Looks only at unowned collections that contain the design just gained, which must already be in
// its ownership list.
void UserItemData::CheckCollection(int id) {
  for (const auto& row : FoundationTables::CardCollections()) {
    if (IsCardCollectionOwn(row.id) || !Has(row.card, id)) continue;
    if (CollectionComplete(row.card)) AddCardCollection(row.id, false);
  }
}

// Tests each unowned collection, so it also finds ones completed without passing through
// CheckCollection.
void UserItemData::AllCollectionCheck() {
  for (const auto& row : FoundationTables::CardCollections()) {
    if (IsCardCollectionOwn(row.id)) continue;
    if (CollectionComplete(row.card)) AddCardCollection(row.id, false);
  }
}

float UserItemData::GetCardCollectPercent() const {
  auto& hook = Services().currentCollectBonus;
  if (!hook) return 0.0f;
  const auto [current, total] = hook();
  // 30 of 120 gives 25; a total of 0 gives 0 instead of a division by zero.
  return total > 0 ? static_cast<float>(current) / static_cast<float>(total) * 100.0f : 0.0f;
}

bool UserItemData::hasPurchaseItem(int id) const { return Has(purchaseList, id); }

bool UserItemData::HasGrantedTransaction(const std::string& transactionId) const {
  return std::find(grantedTransactions.begin(), grantedTransactions.end(), transactionId) != grantedTransactions.end();
}

// The purchase is recorded even if no shop row is found, and repeats are stored again.
// grantedTransactions is not consulted here.
bool UserItemData::AddPurchaseItem(int id, bool isIab) {
  const auto& s = Services();
  const std::optional<ShopItemRef> row = s.findShopItem ? s.findShopItem(id, isIab) : std::nullopt;
  if (row) {
    if (row->id == kNoAdsShopItem) {
      AddNoAdsPass(NoAdsType::BannerInter);
      AddNoAdsPass(NoAdsType::Reward);
    } else if (s.storePrice) {
      const auto price = s.storePrice(row->iabid);
      const auto reference = s.storePrice(kReferenceIabProduct);
      // With a reference price of 4.99, a 9.99 product earns the pass and a 1.99 one does not. If
      // either price is unknown, no pass is given.
      if (price && reference && *price >= *reference) AddNoAdsPass(NoAdsType::BannerInter);
    }
  }
  purchaseList.push_back(id);
  return true;
}

bool UserItemData::FindNoAdsPass(NoAdsType noAdsType) const {
  const UserInfoData* root = Root();
  return root && root->dictNoAdsPass.Contains(noAdsType);
}

void UserItemData::AddNoAdsPass(NoAdsType noAdsType) {
  UserNoAdsPass pass;
  pass.noAdsType = noAdsType;
  pass.startDate = DateTime::LocalNow();
  // Base carries no running time, while the other types get an end that does not expire in
  // practice.
  pass.endDate = noAdsType == NoAdsType::Base ? DateTime::MinValue() : DateTime::MaxValue();
  AddNoAdsPass(pass);
}

// Stores the first pass of a type and extends it on later calls. Extension starts from the
// existing end: 10 days left plus a 30-day pass makes 40.
void UserItemData::AddNoAdsPass(const UserNoAdsPass& noAdsPass) {
  UserInfoData* root = Root();
  if (!root) return;
  auto& passes = root->dictNoAdsPass;
  UserNoAdsPass* existing = passes.Get(noAdsPass.noAdsType);
  if (!existing) {
    passes.Set(noAdsPass.noAdsType, noAdsPass);
    if (noAdsPass.noAdsType == NoAdsType::BannerInter) SetNoBannerItem(true);
    return;
  }
  if (noAdsPass.noAdsType == NoAdsType::Base) return;
  // A pass that ends before it starts adds nothing, rather than shortening the existing one.
  const int64_t length = std::max<int64_t>(0, noAdsPass.endDate.ticks - noAdsPass.startDate.ticks);
  // Comparing against the limit minus the length avoids forming a sum beyond kMaxTicks.
  if (existing->endDate.ticks >= kMaxTicks - length) {
    existing->endDate = DateTime::MaxValue();
  } else {
    existing->endDate.ticks += length;
  }
}

void UserItemData::RemoveNoAdsPass(NoAdsType noAdsType) {
  UserInfoData* root = Root();
  if (!root) return;
  root->dictNoAdsPass.Remove(noAdsType);
  // The map must not stay empty: CheckPurchaseItem would take that as a record without passes and
  // could grant BannerInter again from the purchase history.
  if (root->dictNoAdsPass.empty()) AddNoAdsPass(NoAdsType::Base);
  if (!root->dictNoAdsPass.Contains(NoAdsType::BannerInter)) SetNoBannerItem(false);
}

void UserItemData::SetNoBannerItem(bool value) {
  hasNoBanner = value;
  // The hook runs on each call with true, even if the flag was already set; turning it off
  // notifies nobody.
  if (value) {
    if (auto& hook = Services().onNoBannerOn) hook();
  }
}

// The pointer leads into limitPackageList, so adding a package may invalidate it.
UserLimitPackageData* UserItemData::GetLimitpackageData(int id) {
  for (auto& p : limitPackageList)
    if (p.itemID == id) return &p;
  return nullptr;
}

bool UserItemData::IsLimitPackageValid(const UserLimitPackageData& package) const {
  // The end is exclusive: at exactly endTime the offer is closed.
  return package.itemID != -1 && Clock::LocalNowTicks() < package.endTime && !hasPurchaseItem(package.itemID);
}

UserLimitPackageData* UserItemData::GetOpenLimitPackage() {
  for (auto& p : limitPackageList)
    if (!p.isOpened && IsLimitPackageValid(p)) return &p;
  return nullptr;
}

bool UserItemData::SpecialRecommandCheck() const {
  auto find = [&](int id) -> const UserLimitPackageData* {
    for (const auto& p : limitPackageList)
      if (p.itemID == id) return &p;
    return nullptr;
  };
  // Mere presence of either package rules the offer out, even if it has expired.
  if (find(107) || find(130)) return false;
  const auto* delivery = find(125);
  const auto* challenge = find(126);
  // Both packages must have been offered and both be closed, by expiry or by purchase.
  return delivery && challenge && !IsLimitPackageValid(*delivery) && !IsLimitPackageValid(*challenge);
}

bool UserItemData::IsGetWelcomeDeck() const {
  // True while back 2019 is owned but front 1065 or table 74 is still missing.
  return IsCardDeckOwn(2019) && !(IsCardDeckOwn(1065) && IsTableOwnID(74));
}

bool UserItemData::VersionCheck() {
  // Only empty rotations are filled, and only with a current design that is owned.
  if (frontUsedDeck.empty()) AddUsedCardDeckFront(currentFrontDeck);
  if (backUsedDeck.empty()) AddUsedCardDeckBack(currentBackDeck);
  if (usedTableList.empty()) AddUsedTables(currentTable);
  AllCollectionCheck();
  CheckPurchaseItem();
  return false;
}

void UserItemData::CheckPurchaseItem() {
  UserInfoData* root = Root();
  if (!root) return;
  const auto& s = Services();
  // An empty map means the passes have to be built from the purchase history; otherwise only the
  // banner pass's expiry is checked.
  if (root->dictNoAdsPass.empty()) {
    // Only filter the history when the shop tables can say what counts as a real product;
    // without them every entry is kept, so nothing the player bought is dropped.
    if (s.findShopItem && s.isIabProduct) {
      std::erase_if(purchaseList, [&](int id) {
        const auto row = s.findShopItem(id, false);
        // An entry stays if its shop row has an in-app product or the id is itself one. A row with
        // iabid 0 is dropped and so cannot earn a banner pass.
        return !(row && row->iabid != 0) && !s.isIabProduct(id);
      });
    }
    // Base makes the map non-empty, so later checks skip this rebuild.
    AddNoAdsPass(NoAdsType::Base);
    if (!purchaseList.empty()) AddNoAdsPass(NoAdsType::BannerInter);
  } else if (const UserNoAdsPass* banner = root->dictNoAdsPass.Get(NoAdsType::BannerInter)) {
    if (Clock::LocalNowTicks() < banner->endDate.ticks) {
      SetNoBannerItem(true);
    } else {
      // Erases the entry that banner points to, so banner must not be used afterwards.
      RemoveNoAdsPass(NoAdsType::BannerInter);
    }
  }
  // Clears a saved hasNoBanner flag that has no pass behind it.
  if (!root->dictNoAdsPass.Contains(NoAdsType::BannerInter)) SetNoBannerItem(false);
}

}  // namespace cardstead
