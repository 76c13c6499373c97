/*
 * Sells shop items and separately registered products through the billing layer, grants what was
 * paid for and announces the outcome. A purchase notes its request and opens the billing sheet;
 * the answer comes back in OnBillingResult, which takes the request off the list and passes a
 * verified payment to GrantTransaction. Pending purchases go through the same GrantTransaction
 * with no request. The saved list of granted transactions is what stops a repeated answer from
 * paying out twice, so the id is recorded along with the grant and the store is told to finish
 * afterwards.
 */
#include "shop/in_app_manager.h"

#include <algorithm>

#include "app/app_manager.h"
#include "engine/core/log.h"
#include "foundation/data_manager.h"
#include "foundation/game_settings.h"
#include "online/firebase_analytics_manager.h"

namespace cardstead {
namespace {

// Marks failures decided here, such as an unknown item or a refused grant, as opposed to codes
// passed on from billing.
constexpr int kUnknownItemCode = -1;
constexpr int kPassPoints = 500;

// Built on first call, so a feature can register its grant during static initialisation, whatever
// order the files start in.
std::vector<std::pair<int, InAppManager::ProductGrant>>& ProductGrants() {
  static std::vector<std::pair<int, InAppManager::ProductGrant>> grants;
  return grants;
}
// An entry with an empty function counts as not registered. The pointer holds only until the next
// SetProductGrant, which may move the entries.
const InAppManager::ProductGrant* FindProductGrant(int iabId) {
  for (const auto& [id, grant] : ProductGrants())
    if (id == iabId && grant) return &grant;
  return nullptr;
}

void StarEvents(int stars, VIRTUALCURRENCY_PLACEMENT placement) {
  FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance();
  if (!analytics) return;
  analytics->SendCurrency("inapp", true, 0, stars, 0, 0);
  analytics->SendEarnVirtualCurrencyStar(stars, placement, VIRTUALCURRENCY_SOURCE::iap);
}

}  // namespace

// Drops all handlers added under this owner. The pointer is only compared, never followed.
void InAppManager::PurchaseEvent::Remove(const void* owner) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == owner; }),
                  handlers_.end());
}

void InAppManager::PurchaseEvent::Invoke(bool result, int code, const std::string& message, int shopId) const {
  // A copy: a handler may close its screen, which removes it.
  const auto handlers = handlers_;
  // Empty handlers are passed over, as calling an empty std::function throws.
  for (const auto& h : handlers)
    if (h.second) h.second(result, code, message, shopId);
}

void InAppManager::Init() { EventBroadcast::RegisterEvent<IShopOfferHandler>(this); }

void InAppManager::OnDestroy() {
  EventBroadcast::UnregisterEvent<IShopOfferHandler>(this);
  // The billing layer is shared and may outlive this manager, so it must not keep a pointer to it.
  if (billing_) billing_->SetListener(nullptr);
}

void InAppManager::SetBilling(std::shared_ptr<platform::IBilling> billing) {
  // The old layer is detached first, so that a late answer from it does not arrive here. A null
  // layer is accepted, and the next Billing() call then makes the desktop one.
  if (billing_) billing_->SetListener(nullptr);
  billing_ = std::move(billing);
  if (billing_) billing_->SetListener(this);
}

platform::IBilling& InAppManager::Billing() {
  if (!billing_) {
    const GameSettings& settings = GameSettings::Current();
    platform::DesktopBilling::Options options;
    options.receiptKey = settings.BillingReceiptKey;
    options.decline = settings.BillingDeclines;
    options.failVerification = settings.BillingFailsVerification;
    options.holdVerification = settings.BillingHoldsVerification;
    SetBilling(std::make_shared<platform::DesktopBilling>(options));
  }
  return *billing_;
}

void InAppManager::ExecuteResult(bool result, int code, const std::string& message, int shopId) {
  // Direct handlers hear the outcome before the broadcast listeners, which do not receive the
  // message.
  onPurchaseResult.Invoke(result, code, message, shopId);
  EventBroadcast::Execute<IShopOfferListener>([&](IShopOfferListener& l) { l.OnShopOfferResult(result, code, shopId); });
}

void InAppManager::BuyShopItem(int shopId) {
  DataManager* tables = DataManager::Instance();
  const ExportShopItem* item = tables ? tables->GetShopItemById(shopId) : nullptr;
  if (!item) {
    engine::Log::Warning("shop: no shop item " + std::to_string(shopId) + " to obtain");
    ExecuteResult(false, kUnknownItemCode, "No such item", shopId);
    return;
  }
  const ExportIAB* product = item->iabid != 0 ? tables->GetIABById(item->iabid) : nullptr;
  if (!product) {
    GiveItmeFromShopData(item);
    ExecuteResult(true, platform::kBillingOk, "", shopId);
    return;
  }
  // Noted before Buy, because a layer that answers within that call would otherwise find no
  // request, and a failure would be logged without reaching the screen.
  requests_.push_back({product->ProductID(), shopId});
  platform::BillingProduct sheet;
  sheet.productId = product->ProductID();
  sheet.title = item->Title().value_or(product->ProductID());
  sheet.price = product->PriceString(AppManager::GetSystemLanguage());
  Billing().Buy(sheet);
}

void InAppManager::SetProductGrant(int iabId, ProductGrant grant) {
  auto& grants = ProductGrants();
  for (auto& entry : grants)
    if (entry.first == iabId) {
      // An id keeps a single entry, so registering again replaces the grant, and an empty function
      // switches it off.
      entry.second = std::move(grant);
      return;
    }
  grants.push_back({iabId, std::move(grant)});
}

void InAppManager::BuyProduct(int iabId, const std::string& title) {
  DataManager* tables = DataManager::Instance();
  const ExportIAB* product = tables ? tables->GetIABById(iabId) : nullptr;
  // The grant must be registered before the sheet opens, so that no payment is asked for a product
  // that nothing here can hand out.
  if (!product || !FindProductGrant(iabId)) {
    engine::Log::Warning("shop: no product " + std::to_string(iabId) + " to buy");
    ExecuteResult(false, kUnknownItemCode, "No such item", ProductShopId(iabId));
    return;
  }
  // The negative id keeps these requests apart from shop items: product 7 is noted as -7, which
  // still counts as a request but is not looked up as a shop item.
  requests_.push_back({product->ProductID(), ProductShopId(iabId)});
  platform::BillingProduct sheet;
  sheet.productId = product->ProductID();
  sheet.title = title.empty() ? product->ProductID() : title;
  sheet.price = product->PriceString(AppManager::GetSystemLanguage());
  Billing().Buy(sheet);
}

// Takes the oldest request for the product and removes just that one, so two purchases of the same
// product each find their own. Answers 0 when nobody asked.
int InAppManager::TakeRequest(const std::string& productId) {
  for (auto it = requests_.begin(); it != requests_.end(); ++it)
    if (it->first == productId) {
      const int id = it->second;
      requests_.erase(it);
      return id;
    }
  return 0;
}

void InAppManager::OnBillingResult(const platform::BillingResult& r) {
  // Taken before the outcome is looked at, so a failed or cancelled attempt leaves no request
  // behind for a later purchase to pick up.
  const int requested = TakeRequest(r.productId);
  if (r.outcome != platform::BillingOutcome::Verified) {
    if (!requested) {
      engine::Log::Warning("shop: a billing answer for product " + r.productId + " nobody asked for");
      return;
    }
    ExecuteResult(false, r.code, r.message, requested);
    return;
  }
  // Starts as the requested id; GrantTransaction replaces it with the item really granted, which
  // can differ.
  int shopId = requested;
  if (GrantTransaction(r, requested, &shopId)) ExecuteResult(true, r.code, r.message, shopId);
}

// Expects a verified payment: both callers check the outcome first. True means a new grant was
// made, and only then is shopId written.
bool InAppManager::GrantTransaction(const platform::BillingResult& paid, int requestedShopId, int* shopId) {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (!app || !tables) return false;
  // Without an id there is nothing to record, so a repeat of the same payment could not be
  // recognised.
  if (paid.transactionId.empty()) {
    engine::Log::Warning("shop: a verified answer with no transaction; nothing granted");
    return false;
  }
  if (app->UserItem().HasGrantedTransaction(paid.transactionId)) {
    // Granted already, in the save that recorded it: only the store's side is left.
    engine::Log::Info("shop: transaction " + paid.transactionId + " was granted before");
    Billing().Finish(paid.transactionId);
    return false;
  }
  const ExportIAB* product = tables->GetIABByProduct(paid.productId);
  // A registered grant goes before the shop items, so its product does not reach the item lookup
  // below.
  if (const ProductGrant* grant = product ? FindProductGrant(product->id) : nullptr) {
    // Recorded before the grant, so the grant's one save keeps it.
    std::vector<std::string>& granted = app->UserItem().grantedTransactions;
    granted.push_back(paid.transactionId);
    if (!(*grant)(*product)) {
      // Takes back the id pushed above, so a grant that fails must leave the transaction list as
      // it found it. Finish is not called, and the payment can be tried again.
      granted.pop_back();
      engine::Log::Warning("shop: product " + paid.productId + " paid and not granted; left pending");
      // Announced here because the callers report nothing for a false answer.
      ExecuteResult(false, kUnknownItemCode, "Not granted", ProductShopId(product->id));
      return false;
    }
    // Finish waits until the grant has saved. If the app stops in between, the saved id leads the
    // next run into the granted-before branch, which only finishes.
    Billing().Finish(paid.transactionId);
    *shopId = ProductShopId(product->id);
    return true;
  }
  const ExportShopItem* item = requestedShopId > 0 ? tables->GetShopItemById(requestedShopId) : nullptr;
  // Products can be shared, so the request decides which item is meant. If items 12 and 15 both
  // sell product 3, a request for 15 gives 15; with no request, or one for an item with another
  // product, the lookup by product chooses.
  if (product && (!item || item->iabid != product->id)) item = tables->GetShopItemByIabId(product->id);
  if (!product || !item) {
    // Left unfinished: a later version that knows the product can still grant it.
    engine::Log::Warning("shop: a paid answer for unknown product " + paid.productId + "; nothing granted");
    return false;
  }
  Grant(*item, paid.transactionId);
  Billing().Finish(paid.transactionId);
  *shopId = item->id;
  return true;
}

// No request is passed, as these purchases may date from an earlier run. Payments granted before
// are finished but not counted, and successes are returned as a number instead of being announced.
int InAppManager::FinishPendingPurchases() {
  int granted = 0;
  for (const platform::BillingResult& r : Billing().PendingPurchases()) {
    if (r.outcome != platform::BillingOutcome::Verified) {
      engine::Log::Warning("shop: a pending purchase of " + r.productId + " did not verify; nothing granted");
      continue;
    }
    int shopId = 0;
    if (GrantTransaction(r, 0, &shopId)) ++granted;
  }
  return granted;
}

void InAppManager::GiveItmeFromShopDataById(int shopId) {
  DataManager* tables = DataManager::Instance();
  // Missing tables or an unknown id give a null item, which the call ignores.
  GiveItmeFromShopData(tables ? tables->GetShopItemById(shopId) : nullptr);
}

void InAppManager::GiveItmeFromShopData(const ExportShopItem* item) {
  if (item) Grant(*item, "");
}

void InAppManager::Grant(const ExportShopItem& item, const std::string& transactionId) {
  AppManager* app = AppManager::Instance();
  DataManager* tables = DataManager::Instance();
  if (!app || !tables) return;
  UserItemData& wallet = app->UserItem();
  if (item.once && wallet.hasPurchaseItem(item.id)) return;
  using Category = ExportShopItem::Category;
  if (item.cate == Category::Star) {
    app->AddItem(ITEM_TYPE::STAR, item.TotalCount(), isCountAnimation_);
    // After the grant: the ledger reports the balance the gain led to.
    StarEvents(item.TotalCount(), VIRTUALCURRENCY_PLACEMENT::item_shop_star);
  }
  // Package rows are granted whatever the item's category, and only the star rows among them go to
  // the star events.
  for (const ExportShopPackage& row : tables->GetShopPackageList(item.id)) {
    app->AddItem(row.type, row.val, isCountAnimation_);
    if (row.type == ITEM_TYPE::STAR) StarEvents(row.val, VIRTUALCURRENCY_PLACEMENT::item_shop_package);
  }
  wallet.AddPurchaseItem(item.id, false);
  // Kept with the grant, in the same save, so the transaction is never granted twice.
  if (!transactionId.empty()) wallet.grantedTransactions.push_back(transactionId);
  if (item.id == 107 || item.id == 130)
    if (FirebaseAnalyticsManager* analytics = FirebaseAnalyticsManager::Instance())
      analytics->SendLog(item.id == 107 ? FirebaseAnalyticsManager::EVENT_BUY_RECOMMAND_SPECIAL
                                        : FirebaseAnalyticsManager::EVENT_BUY_RECOMMAND_SPECIAL2,
                         FirebaseAnalyticsManager::Params{{"value", 1}});
  if (item.cate == Category::Package || item.cate == Category::PackagePast) {
    UserResaleData& resale = wallet.shopResale;
    // The resale data is cleared when it is empty, expired or for the item just bought; a running
    // offer for another item stays. Expiry is asked only once there is data.
    if (!resale.HasResaleData() || resale.IsExpires(AppManager::NowUTC()) || resale.shopId == item.id) resale.Reset();
  }
  if (item.cate == Category::Pass) {
    UserPassEvent& pass = app->UserInfo().userPassEvent;
    // The points come only with the first pass purchase: a pass that is already paid for adds no
    // second 500.
    if (!pass.HasPassIAP()) {
      pass.SetPassIAP();
      pass.info.AddPointWait(kPassPoints);
      app->UserInfoSave();
    }
  }
  // Comes after all the changes above, so that the purchase record, the transaction id and the
  // resale change are stored with the items.
  app->UserInfoSave();
}

}  // namespace cardstead
