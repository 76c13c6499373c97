// One entry of the Building tab and its purchase.
#include <algorithm>
#include <string>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_sprite.h"
#include "farm/collection/collection_kit.h"
#include "farm/collection/ui_collection_building.h"
#include "farm/collection/ui_popup_collection.h"
#include "foundation/collect_book.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_message_box.h"
#include "ui/ui_number_format.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace {
constexpr const char* kPurchaseLog = "building_skin";
constexpr const char* kPurchaseEvent = "COLLECT_OBJ_PURCHASE";

// Does nothing when the path has no node, so a template may leave out a mark or button.
void Show(engine::Transform& t, const char* path, bool on) {
  if (engine::GameObject* go = Node(t, path)) go->SetActive(on);
}
}  // namespace

// Runs its body once however often InitData is called, so the buy button is bound a single time.
// An entry counts as not for sale until RefreshUI decides.
void UICollectObjectItem::Wake() {
  if (woke_) return;
  woke_ = true;
  collection_kit::Bind(Node(transform(), "btn_buy"), this, &UICollectObjectItem::OnClickBtnBuy);
  BuyType = BUY_TYPE::CAN_NOT;
}

// LoadObject normally sets the menu. Otherwise the nearest ancestor that carries one is looked up
// and kept, and null comes back when there is none.
UICollectionBuildingMenu* UICollectObjectItem::Menu() {
  if (!menu) {
    for (engine::Transform* p = transform().parent(); p && !menu; p = p->parent())
      menu = p->gameObject()->GetComponent<UICollectionBuildingMenu>();
  }
  return menu.get();
}

// The cast is needed because Menu() may fill its cache. While the menu slides this is false, which
// blocks buying. An entry outside a menu can be touched.
bool UICollectObjectItem::IsCanTouch() const {
  auto* self = const_cast<UICollectObjectItem*>(this);
  UICollectionBuildingMenu* owner = self->Menu();
  return owner ? owner->IsCanTouch() : true;
}

int UICollectObjectItem::Width() const {
  auto* w = gameObject()->GetComponent<engine::UIWidget>();
  return w ? w->width() : 0;
}

// LoadObject takes the first entry's height as the row height of the whole grid, and the slide to
// a target entry scrolls by it. It is 0 without a widget.
int UICollectObjectItem::Height() const {
  auto* w = gameObject()->GetComponent<engine::UIWidget>();
  return w ? w->height() : 0;
}

// Index must be set before this call, since the picture's depth comes from it.
void UICollectObjectItem::InitData(ExportCollectObject* entry, COLLECT_GROUP group, int season) {
  Wake();
  collectObject = entry;
  collectGroup = group;
  // Only entries of the running season's group are sold for event coins. Group 2 in season 2 gives
  // 2, while group 2 in season 4 gives -1 and leaves the star price.
  seasonEventType = static_cast<int>(group) == season ? season : -1;
  if (engine::GameObject* holder = Node(transform(), "ui_obj")) {
    for (int i = 0; i < holder->transform().childCount(); ++i)
      engine::Destroy(holder->transform().GetChild(i)->gameObject());
    const std::string path = entry ? collect_book::ResUI(*entry) : std::string();
    // A missing picture leaves the entry without one; the rest still works.
    engine::GameObject* picture = path.empty() ? nullptr : engine::Instantiate(path, holder);
    if (picture) {
      // Each entry gets its own band of depths: index 0 raises its widgets by 100, index 3 by 400.
      // Inactive widgets are raised too, so they fit when switched on.
      const int raise = (Index + 1) * 100;
      for (engine::UIWidget* w : picture->GetComponentsInChildren<engine::UIWidget>(true)) w->depth += raise;
      if (group == COLLECT_GROUP::CHALLENGE) picture->transform().SetLocalScale({0.75f, 0.75f, 1});
    }
  }
  RefreshUI();
}

// Works out how the entry can be had, then shows one of the three buttons. Ownership is tested
// first, so an owned entry shows no price. The price starts at 0, and OnClickBtnBuy refuses 0.
void UICollectObjectItem::RefreshUI() {
  engine::Transform& t = transform();
  ItemPrice = 0;
  if (!collectObject) return;
  ExportCollectObject& e = *collectObject;
  if (auto* title = Child<engine::UILabel>(t, "ui_title")) title->SetText(collect_book::Name(e));
  std::string icon;
  if (collect_book::IsOwn(e)) {
    BuyType = BUY_TYPE::OWN;
  } else if (!collect_book::HasRow(e)) {
    BuyType = BUY_TYPE::CAN_NOT;  // a step or skin without a row is never sold
  } else if (seasonEventType == -1 && e.star < 1) {
    BuyType = BUY_TYPE::CAN_NOT;
  } else if (seasonEventType == -1) {
    BuyType = BUY_TYPE::BUY_STAR;
    ItemPrice = e.star;
    icon = "icon_star";
  } else {
    BuyType = BUY_TYPE::BUY_EVENT;
    // The season shop's own price comes with the season shop; until then the entry's price.
    ItemPrice = e.type == COLLECT_TYPE::SKIN ? e.star : 0;
    icon = collection_kit::SeasonCoinSprite(seasonEventType);
  }
  Show(t, "btn_own", BuyType == BUY_TYPE::OWN);
  Show(t, "btn_notbuy", BuyType == BUY_TYPE::CAN_NOT);
  const bool priced = BuyType == BUY_TYPE::BUY_STAR || BuyType == BUY_TYPE::BUY_EVENT;
  Show(t, "btn_buy", priced);
  if (!priced) return;
  auto* star = Child<engine::UISprite>(t, "btn_buy/ui_star");
  auto* count = Child<engine::UILabel>(t, "btn_buy/ui_count");
  if (star) star->SetSprite(icon);
  if (count) count->SetText(FormatN0(ItemPrice));
  if (star && count) WidgetExtension::WidgetAlignCenter(star, count, 10);
}

// Checks touch, price and balance, and calls Purchase only when the player can pay. Purchase
// repeats none of these tests.
void UICollectObjectItem::OnClickBtnBuy() {
  if (!IsCanTouch() || ItemPrice == 0 || !collectObject) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  ui_kit::Effect(EFFECT::BUTTON_CLICK);
  if (BuyType == BUY_TYPE::BUY_STAR) {
    // With 20 stars and a price of 30 the player is asked about the shop and nothing is bought.
    // Exactly 30 stars are enough.
    if (app->UserItem().star < ItemPrice) {
      // The answer comes later, when a reload may have destroyed this entry, so the callback holds
      // a checked reference. The shop opens even if the entry is gone.
      engine::Ref<UICollectObjectItem> self(this);
      UIMessageBox::AskOkCancel(ui_kit::Text("lackofstars"), [self](bool ok) {
        if (!ok) return;
        if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->OpenItemShop();
        if (self && self->Menu() && self->Menu()->BuildingControl && self->Menu()->BuildingControl->PopupParent)
          self->Menu()->BuildingControl->PopupParent->RefreshItemCount();
      });
      return;
    }
  } else if (BuyType == BUY_TYPE::BUY_EVENT) {
    if (app->UserSeasonEvent().eventMoney < ItemPrice) {
      UIMessageBox::ShowOk(ui_kit::Text("col_lack_eventcoin"), {});
      return;
    }
  } else {
    return;
  }
  Purchase();
}

// Takes the price, grants the entry, saves, then refreshes the screens. The caller must have made
// sure that the app and collectObject exist and that the balance covers ItemPrice.
void UICollectObjectItem::Purchase() {
  AppManager* app = AppManager::Instance();
  ExportCollectObject& e = *collectObject;
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (BuyType == BUY_TYPE::BUY_STAR) {
    // The currency log takes the change, the spend event the amount: a price of 30 is sent as -30
    // here and as 30 below.
    if (analytics) analytics->SendCurrency(kPurchaseLog, false, 0, -ItemPrice, 0, 0);
    app->AddItem(ITEM_TYPE::STAR, -ItemPrice, true);
    if (analytics) {
      analytics->SendLogItemId(kPurchaseEvent, e.tid);
      analytics->SendSpendVirtualCurrencyStar(ItemPrice, VIRTUALCURRENCY_SPEND_DESCRIPTION::collect_object);
    }
  } else {
    if (analytics) analytics->SendCurrency(kPurchaseLog, false, 0, 0, 0, -ItemPrice);
    app->AddEventCoin(-ItemPrice, true, false);
    if (analytics) {
      analytics->SendLogItemId(kPurchaseEvent, e.tid);
      analytics->SendSpendVirtualCurrencyPoint(ItemPrice, VIRTUALCURRENCY_SPEND_DESCRIPTION::collect_object);
    }
  }
  if (e.type == COLLECT_TYPE::SKIN) app->AddFarmSkinItem(e.tid);
  if (UserFarmData::IsNewYearObject(e.tid)) app->UserFarm().AddNewYearObject(e.tid);
  // Saving after both the payment and the grant puts the two into the same save.
  app->UserInfoSave();
  // This must follow the grant, so the entry is seen as owned, and also the payment and logs,
  // because it resets ItemPrice to 0.
  RefreshUI();
  UICollectionBuildingMenu* owner = Menu();
  if (owner) owner->RefreshInfo();
  engine::Ref<UIPopupCollection> book =
      owner && owner->BuildingControl ? owner->BuildingControl->PopupParent : engine::Ref<UIPopupCollection>();
  if (book) book->RefreshItemCount();
  // The callback below keeps its own copy of the row, so it does not depend on this entry still
  // existing when the notice closes.
  const ExportCollectObject bought = e;
  auto* notice = dynamic_cast<UIPopupCollectionBuyItem*>(UIPopupBase::Push("ui_popup_collection_buyitem"));
  if (!notice) {
    // Without the notice the purchase still reaches the farm.
    if (book) book->OnBuyObjectItem(bought);
    return;
  }
  notice->InitData(&bought);
  // The notice is closed first, and only then does the book carry on with the bought entry.
  notice->onPopupMessage = [book, bought](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    if (book) book->OnBuyObjectItem(bought);
  };
}

CARDSTEAD_REGISTER(engine::Register<UICollectObjectItem>("UICollectObjectItem"));

}  // namespace cardstead
