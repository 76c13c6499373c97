// One pet's detail in the book, and its purchase.
#include "farm/collection/ui_popup_collection_pet_detail.h"

#include <string>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "engine/core/animation.h"
#include "engine/core/registry.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "farm/collection/collection_kit.h"
#include "farm/collection/pet_prices.h"
#include "foundation/event_broadcast.h"
#include "online/firebase_analytics_manager.h"
#include "ui/child_find.h"
#include "ui/ui_message_box.h"
#include "ui/ui_number_format.h"
#include "ui/widget_extension.h"

namespace cardstead {

namespace pet_detail {
constexpr const char* kCurrencyLog = "pet";
constexpr const char* kPurchaseEvent = "COLLECT_PET_PURCHASE";
// The same dark grey on every widget wipes out colour differences while alpha 1 keeps the shape
// solid.
const engine::Color kHiddenTint{0.2f, 0.2f, 0.2f, 1};

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
  if (part) part->SetActive(on);
}

// Every sprite of the art takes the tint, so the hidden pet reads as a silhouette.
void Tint(engine::GameObject* art, engine::Color c) {
  for (engine::UIWidget* w : art->GetComponentsInChildren<engine::UIWidget>(true)) w->color = c;
}
}  // namespace pet_detail

void UIPopupCollectionPetDetail::OnAwake() {
  engine::Transform& t = transform();
  name = Child<engine::UILabel>(t, "Back/name");
  unlockDesc = Child<engine::UILabel>(t, "Back/unlock_desc");
  unlockProgress = Child<engine::UILabel>(t, "Back/unlock_progress");
  description = Child<engine::UILabel>(t, "Back/description");
  petPosition = Node(t, "Back/pet_position");
  closeBtn = Node(t, "Back/close");
  ownPart = Node(t, "Back/state/own");
  lockPart = Node(t, "Back/state/lock");
  buyPart = Node(t, "Back/state/buy");
  buyIcon = Child<engine::UISprite>(t, "Back/state/buy/icon");
  buyCount = Child<engine::UILabel>(t, "Back/state/buy/count");
  collection_kit::Bind(closeBtn.get(), this, &UIPopupCollectionPetDetail::OnClickClose);
  // The owned and locked parts act as close buttons too, which is why UpdateData can hide the
  // separate close button in those states. Only the buy part leads to a purchase.
  collection_kit::Bind(ownPart.get(), this, &UIPopupCollectionPetDetail::OnClickClose);
  collection_kit::Bind(lockPart.get(), this, &UIPopupCollectionPetDetail::OnClickClose);
  collection_kit::Bind(buyPart.get(), this, &UIPopupCollectionPetDetail::OnClickBuy);
  engine::Ref<UIPopupCollectionPetDetail> self(this);
  SetOnClickBackground([self] {
    if (self) self->OnClickClose();
  });
}

void UIPopupCollectionPetDetail::OnStart() { SetBGAlpha(kBackAlpha); }

// All inputs are stored before UpdateData, which reads them from the fields. With pass set, the
// pet is shown in full even if the player does not own it.
void UIPopupCollectionPetDetail::SetData(const ExportFarmPets& pet, int season, bool pass) {
  farmPetsData = pet;
  currentSeasonEvent = season;
  usePass = pass;
  if (AppManager* app = AppManager::Instance()) petDetail = app->UserPetCollection().GetDetail(pet.id);
  UpdateData();
}

void UIPopupCollectionPetDetail::UpdateData() {
  if (!farmPetsData) return;
  const ExportFarmPets& pet = *farmPetsData;
  AppManager* app = AppManager::Instance();
  const bool owned = app && app->UserFarm().hasPetsItem(pet.id);
  // For an unowned pet without the pass, name and description become question marks, but the
  // unlock text and progress stay readable so the player can see how to get it.
  const bool hidden = !usePass && !owned;
  if (name) name->SetText(hidden ? "???" : pet.Name());
  if (unlockDesc) unlockDesc->SetText(pet.UnlockDescription());
  if (unlockProgress) unlockProgress->SetText(app ? app->UserPetCollection().Progress(pet.id) : std::string());
  if (description) description->SetText(hidden ? "?????" : pet.Description());
  // State and price are cleared before anything can return early. If the art cannot be made, the
  // price stays 0 and OnClickBuy refuses the tap.
  BtnState = BTN_STATE::CAN_NOT;
  ItemPrice = 0;
  // The previous art goes first, so repeated updates leave only one copy under pet_position.
  if (petArt) engine::Destroy(petArt.get());
  // The popup makes its own art instead of borrowing the tab's shared object, so the dark tint
  // below cannot show up in the list.
  petArt = pet.res_ui.empty() || !petPosition ? nullptr : engine::Instantiate(pet.res_ui, petPosition.get());
  if (!petArt) return;
  engine::Animation* anim = petArt->GetComponentInChildren<engine::Animation>(true);
  // This branch also covers a pet shown through the pass: it gets the OWN state and cannot be
  // bought here.
  if (!hidden) {
    BtnState = BTN_STATE::OWN;
    pet_detail::Show(closeBtn, false);
    pet_detail::Show(ownPart, true);
    pet_detail::Show(lockPart, false);
    pet_detail::Show(buyPart, false);
    if (anim) anim->Play();
    pet_detail::Tint(petArt.get(), engine::Color::white());
    return;
  }
  pet_detail::Show(ownPart, false);
  if (anim) anim->Stop();
  pet_detail::Tint(petArt.get(), pet_detail::kHiddenTint);
  auto lock = [this] {
    BtnState = BTN_STATE::CAN_NOT;
    pet_detail::Show(closeBtn, false);
    pet_detail::Show(buyPart, false);
    pet_detail::Show(lockPart, true);
  };
  // The season test comes before the star test, so a pet with star 0 can still be sold for event
  // coins during its season. UICollectPetItem::RefreshUI uses the same order; if the two drift
  // apart, the slot and the detail will show different prices.
  if (pet_prices::IsRunningSeasonPet(pet, currentSeasonEvent)) {
    BtnState = BTN_STATE::BUY_EVENT;
    ItemPrice = pet_prices::SeasonShopPrice(pet);
    ShowPrice(nullptr);
    return;
  }
  if (pet.star < 1) {
    lock();
    return;
  }
  // A pet with star 30 costs 30 in either currency; IsMoonPet only decides which balance is
  // charged and which icon is shown.
  BtnState = pet_prices::IsMoonPet(pet) ? BTN_STATE::BUY_MOON : BTN_STATE::BUY_STAR;
  ItemPrice = pet.star;
  ShowPrice(BtnState == BTN_STATE::BUY_MOON ? "icon_moon" : "icon_star");
}

// ItemPrice must be set before this call, as the label is written from it. The close button comes
// back here because the visible state part now buys instead of closing. A null icon selects the
// coin of the pet's own season.
void UIPopupCollectionPetDetail::ShowPrice(const char* icon) {
  pet_detail::Show(closeBtn, true);
  pet_detail::Show(buyPart, true);
  pet_detail::Show(lockPart, false);
  const std::string sprite =
      icon ? std::string(icon) : collection_kit::SeasonCoinSprite(farmPetsData ? static_cast<int>(farmPetsData->season_type) : -1);
  if (buyIcon) pet_prices::SetPriceIcon(*buyIcon, sprite);
  if (buyCount) buyCount->SetText(FormatN0(ItemPrice));
  if (buyIcon && buyCount) WidgetExtension::WidgetAlignCenter(buyIcon.get(), buyCount.get(), 10);
}

// Cancel tells the slot's handler that nothing was bought, since it looks for Custom alone.
void UIPopupCollectionPetDetail::OnClickClose() {
  if (!IsCanTouch()) return;
  PlaySoundBtnClick();
  OnPopupCancel();
}

// Each balance only has to reach the price: 30 stars buy a pet that costs 30, while 29 bring up
// the message. Every shortage returns before anything is charged.
void UIPopupCollectionPetDetail::OnClickBuy() {
  if (!IsCanTouch() || ItemPrice == 0 || !farmPetsData) return;
  AppManager* app = AppManager::Instance();
  if (!app) return;
  PlaySoundBtnClick();
  switch (BtnState) {
    case BTN_STATE::BUY_MOON:
      if (app->UserItem().moon < ItemPrice) {
        UIMessageBox::ShowOk(ui_kit::Text("lackofmoons"), {});
        return;
      }
      break;
    case BTN_STATE::BUY_EVENT:
      if (app->UserSeasonEvent().eventMoney < ItemPrice) {
        UIMessageBox::ShowOk(ui_kit::Text("col_lack_eventcoin"), {});
        return;
      }
      break;
    case BTN_STATE::BUY_STAR:
      if (app->UserItem().star < ItemPrice) {
        // Lack of stars leads to an offer to open the shop instead of a plain message. The
        // callback captures nothing from this popup, and the purchase is not resumed afterwards,
        // so the player has to tap buy again.
        UIMessageBox::AskOkCancel(ui_kit::Text("lackofstars"), [](bool ok) {
          if (!ok) return;
          if (ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>()) bars->OpenItemShop();
        });
        return;
      }
      break;
    default: return;
  }
  ProcRewardItem();
}

// OnClickBuy has to run first: it makes sure that the app and the pet exist, that the balance is
// enough, and that the state is one of the three buying states. The last branch can therefore take
// stars without another test.
void UIPopupCollectionPetDetail::ProcRewardItem() {
  AppManager* app = AppManager::Instance();
  const ExportFarmPets& pet = *farmPetsData;
  auto* analytics = FirebaseAnalyticsManager::Instance();
  if (BtnState == BTN_STATE::BUY_MOON) {
    app->AddItem(ITEM_TYPE::MOON, -ItemPrice, true);
  } else if (BtnState == BTN_STATE::BUY_EVENT) {
    // The currency log takes the change as a negative number and the spend event takes the plain
    // price: a pet for 50 coins sends -50 here and 50 below.
    if (analytics) analytics->SendCurrency(pet_detail::kCurrencyLog, false, 0, 0, 0, -ItemPrice);
    app->AddEventCoin(-ItemPrice, true, false);
    if (analytics) analytics->SendSpendVirtualCurrencyPoint(ItemPrice, VIRTUALCURRENCY_SPEND_DESCRIPTION::collect_pet);
  } else {
    if (analytics) analytics->SendCurrency(pet_detail::kCurrencyLog, false, 0, -ItemPrice, 0, 0);
    app->AddItem(ITEM_TYPE::STAR, -ItemPrice, true);
    if (analytics) {
      analytics->SendLogItemId(pet_detail::kPurchaseEvent, pet.id);
      analytics->SendSpendVirtualCurrencyStar(ItemPrice, VIRTUALCURRENCY_SPEND_DESCRIPTION::collect_pet);
    }
  }
  app->UserFarm().AddPetsItem(pet.id);
  // The save comes after both the payment and the new pet, so it holds the two together.
  app->UserInfoSave();
  EventBroadcast::Execute<IUIEventHandler>([](IUIEventHandler& lobby) { lobby.RefreshItemCount(); });
  // This has to stay last, because the slot's handler answers Custom by popping this popup and
  // passing the pet on to the book.
  OnMessageParam(UIPopupMsg::Custom, 0, {});
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCollectionPetDetail>("UIPopupCollectionPetDetail").Inherits<UIPopupBase>());

}  // namespace cardstead
