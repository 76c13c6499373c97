// The offer buttons of the top menu: three standing offers, five limited ones, the hidden
// cross-promotion slot, and the no-ads and star-bank buttons.
#include "app/app_manager.h"
#include "ui/ui_popup_push.h"
#include "app/popup/counter_flight.h"
#include "app/sound/sound_manager.h"
#include "challenge/screen/ui_challenge.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "lobby/ui_manager.h"
#include "online/firebase_analytics_manager.h"
#include "shop/ui_popup_limited_package.h"
#include "ui/ui_button_event.h"
#include "lobby/lobby_basics.h"

namespace cardstead {

using lobby_parts::App;
using lobby_parts::Optional;

namespace {

// Tested against the current time on each call, so the answer can flip while the lobby stays open;
// code that depends on it asks again rather than keeping the result.
bool HolidayValid() { return App().UserInfo().holidayEvent.IsValidHolidayEvent(AppManager::Now()); }
// The popup an offer without its own opens until the offers' popups are built.
constexpr const char* kOfferStandIn = "ui_popup_package_offer";

// The New Year slot sells one of two shop items: 176 while the holiday event is valid, 173
// otherwise.
int NewYearPackItem() { return HolidayValid() ? 176 : 173; }

}  // namespace

// Resolves each slot's objects by path, gives it its switch and tap handler and lists it in
// _limitPackList. A slot whose child is absent keeps a null Obj but is still listed, so the code
// working on slots has to check Obj, Ani, Label and cardRoot before use.
void UIManager::BindOffers() {
  engine::Transform& root = gameObject()->transform();
  struct Slot {
    CUILimitPackage* ui;
    const char* child;
    int shopId;
    // A pointer to member lets the table name each slot's own switch; it is wrapped into
    // ui.switcher below.
    void (UIManager::*switcher)(bool);
    // Picks the tap handler: OnClickLimitedPack for offers that run on a timed user record,
    // OnClickStandingPack for the rest.
    bool limited;
  };
  const Slot slots[] = {
      {&_seasonPackUI, "Top/SeasonPackage", 178, &UIManager::SwitchSeasonPack, false},
      {&_newYearPackUI, "Top/newYearPackage", 173, &UIManager::SwitchNewYearPack, false},
      {&_starterPackUI, "Top/StarterPackage", 101, &UIManager::SwitchStarterPack, true},
      {&_specialPackUI, "Top/SpecialPackage", 107, &UIManager::SwitchSpecialPack, true},
      {&_specialTwoPackUI, "Top/Special2Package", 130, &UIManager::SwitchSpecialTwoPack, true},
      {&_deliveryPackUI, "Top/DeliveryPackage", 125, &UIManager::SwitchDeliveryPack, true},
      {&_challengePackUI, "Top/ChallengePackage", 126, &UIManager::SwitchChallengePack, true},
      {&_appCrossUI, "Top/AppCrossPanel", 0, &UIManager::SwitchAppCross, false},
      {&_newInAppUI, "Top/newInAppPackage", 179, &UIManager::SwitchNewInAppPack, false},
  };
  // Emptied first so that binding again does not list the same slot twice.
  _limitPackList.clear();
  for (const Slot& s : slots) {
    CUILimitPackage& ui = *s.ui;
    ui.Obj = Optional(root, s.child);
    ui.shopId = s.shopId;
    if (ui.Obj) {
      engine::Transform& obj = ui.Obj->transform();
      // Without a Package_btn child Ani stays as it was, and SwitchPackOff then hides the whole
      // container instead of the button.
      if (engine::GameObject* btn = Optional(obj, "Package_btn")) {
        ui.Ani = btn->GetComponent<engine::Animation>();
        if (ui.Ani)
          for (const std::string& clip : _petCollectionAnimations)
            if (!ui.Ani->GetClip(clip)) ui.Ani->AddClip(std::string_view(clip));
      }
      if (engine::GameObject* label = Optional(obj, "Package_btn/Root/dayLabel"))
        ui.Label = label->GetComponent<engine::UILabel>();
      ui.BtnObj = Optional(obj, "Package_btn/Root/back");
      ui.cardRoot = Optional(obj, "Package_btn/Root/cardroot");
      // The card holder goes by either of two names; the second is tried only when the first is
      // not there.
      if (!ui.cardRoot) ui.cardRoot = Optional(obj, "Package_btn/Root/CardParent");
    }
    auto switcher = s.switcher;
    // The member pointer is copied into the lambda because the slots table is local and gone once
    // binding returns.
    ui.switcher = [this, switcher](bool isAni) { (this->*switcher)(isAni); };
    _limitPackList.push_back(&ui);
    // Every offer tap marks itself a player's tap first, so automatic openings send no tag.
    engine::GameObject* target = Tappable(ui.Obj.get());
    // Shop id 0, used by the cross-promotion slot, means nothing to sell, so that slot is listed
    // and switchable but gets no tap handler.
    if (!target || s.shopId == 0) continue;
    UIButtonEvent* button = target->GetComponent<UIButtonEvent>();
    if (!button) button = target->AddComponent<UIButtonEvent>();
    // The handler keeps the slot's address and not its id, because SwitchNewYearPack changes
    // shopId after binding.
    CUILimitPackage* slot = &ui;
    const bool limited = s.limited;
    button->AddClickEvent([this] { ClickPackage = true; });
    button->AddClickEvent([this, slot, limited] { limited ? OnClickLimitedPack(*slot) : OnClickStandingPack(*slot); });
  }
}

// An offer is valid while it has a record with a non-negative item id, its end lies ahead and the
// item is not bought yet. The end is exclusive: at localNow == endTime the offer is already over.
// A null record counts as not valid, so callers may pass a failed lookup straight in.
bool UIManager::IsValidLimitPackage(const UserLimitPackageData* record, const UserItemData& item, int64_t localNow) {
  return record && record->itemID >= 0 && localNow < record->endTime && !item.hasPurchaseItem(record->itemID);
}

std::string UIManager::DDayText(int64_t remainingTicks) {
  // Whole days, rounded down: two and a half days left give "D-2", while 23 hours left give 0 days
  // and so "D-Day".
  const int64_t days = remainingTicks / kTicksPerDay;
  if (days < 1) return "D-Day";
  return FillArgs("D-{0}", {std::to_string(days)});
}

// Turns a slot off in one of three ways. With isAni the button is kept active so that its close
// clip can play; without it the button is hidden, or the container when there is no animated
// button. Clip 2 is the close clip, 0 the open and 1 the idle clip.
void UIManager::SwitchPackOff(CUILimitPackage& ui, bool isAni) {
  ui.on = false;
  // A PlayPackIdle still waiting would otherwise replace the close clip with the idle clip and
  // mark the slot idle again.
  ui.idleProc.Stop();
  ui.idleProc = {};
  ui.idle = false;
  engine::GameObject* button = ui.Ani ? ui.Ani->gameObject() : nullptr;
  if (isAni) {
    if (button) button->SetActive(true);
    if (ui.Ani) ui.Ani->Play(_petCollectionAnimations[2]);
  } else if (button) {
    button->SetActive(false);
  } else if (ui.Obj) {
    ui.Obj->SetActive(false);
  }
}

// Shows the container and button, plays the open clip and leaves the idle clip to PlayPackIdle.
// The slot is not idle until that routine finishes.
void UIManager::SwitchPackOn(CUILimitPackage& ui) {
  ui.on = true;
  if (ui.Obj) ui.Obj->SetActive(true);
  if (ui.Ani) {
    ui.Ani->gameObject()->SetActive(true);
    ui.Ani->Play(_petCollectionAnimations[0]);
  }
  ui.idleProc.Stop();
  ui.idle = false;
  // No routine is started on a hidden lobby; the slot is already marked on, but stays without its
  // idle clip until it is switched again.
  if (!gameObject()->activeInHierarchy()) return;
  ui.idleProc = StartRoutine(PlayPackIdle(&ui));
}

engine::Routine UIManager::PlayPackIdle(CUILimitPackage* ui) {
  // Gives the open clip just started a frame to get going before isPlaying is polled.
  co_await engine::EndOfFrame();
  while (ui->Ani && ui->Ani->isPlaying()) co_await engine::NextFrame();
  if (ui->Ani) ui->Ani->Play(_petCollectionAnimations[1]);
  ui->idle = true;
}

// The switch of the limited offers: the user's record decides, and a valid one also starts the
// once-a-second expiry check.
void UIManager::SwitchLimitedPack(CUILimitPackage& ui, bool isAni) {
  UserItemData& item = App().UserItem();
  if (!IsValidLimitPackage(item.GetLimitpackageData(ui.shopId), item, AppManager::Now())) {
    SwitchPackOff(ui, isAni);
    return;
  }
  SwitchPackOn(ui);
  if (!gameObject()->activeInHierarchy()) return;
  // Switching on again replaces the earlier check, so that a slot has one running at a time.
  ui.timer.Stop();
  ui.timer = StartRoutine(LimitPackTimeCheck(&ui));
}

// Polls the offer once a second until it expires or is bought, refreshing the day label on the
// way, then switches the slot again so that it closes.
engine::Routine UIManager::LimitPackTimeCheck(CUILimitPackage* ui) {
  auto valid = [ui] {
    UserItemData& item = App().UserItem();
    return IsValidLimitPackage(item.GetLimitpackageData(ui->shopId), item, AppManager::Now());
  };
  if (!valid()) co_return;
  // Of the limited offers, 125 and 126 show the days left on their label; the others run the same
  // check without text.
  const bool labelled = ui->shopId == 125 || ui->shopId == 126;
  while (true) {
    // The record is looked up on each pass and not held over the one-second wait, during which the
    // user's data may change.
    const UserLimitPackageData* record = App().UserItem().GetLimitpackageData(ui->shopId);
    const int64_t now = AppManager::Now();
    if (record && now < record->endTime && labelled && ui->Label) ui->Label->SetText(DDayText(record->endTime - now));
    if (!valid()) break;
    co_await engine::Seconds(1.f);
  }
  while (IsOpenPackage) co_await engine::NextFrame();
  // Reached after any open offer popup has closed, so the button does not go away behind it. The
  // switch decides afresh, and an offer renewed meanwhile stays on.
  ui->Switch(true);
}

void UIManager::SwitchSeasonPack(bool isAni) {
  AppManager& app = App();
  // The same two conditions are tested again in OnClickStandingPack; change both together.
  if (!app.IsEventDateValidate() || !app.IsPackagePanelValidate()) {
    SwitchPackOff(_seasonPackUI, isAni);
    return;
  }
  ApplyPackageCards(_seasonPackUI, 178);
  SwitchPackOn(_seasonPackUI);
}

void UIManager::SwitchNewYearPack(bool isAni) {
  const int item = NewYearPackItem();
  // Binding starts this slot at 173, so the id is rewritten on every switch to follow the holiday
  // event. The purchase check and the card pictures below use the same value.
  _newYearPackUI.shopId = item;
  if (App().UserItem().hasPurchaseItem(item)) {
    SwitchPackOff(_newYearPackUI, isAni);
    return;
  }
  ApplyPackageCards(_newYearPackUI, item);
  // The label is written only during the holiday event; outside it the text stays as it was.
  if (HolidayValid() && _newYearPackUI.Label) _newYearPackUI.Label->SetText("NEW");
  SwitchPackOn(_newYearPackUI);
}

void UIManager::SwitchNewInAppPack(bool isAni) {
  if (App().UserItem().hasPurchaseItem(179)) {
    SwitchPackOff(_newInAppUI, isAni);
    return;
  }
  ApplyPackageCards(_newInAppUI, 179);
  SwitchPackOn(_newInAppUI);
}

void UIManager::SwitchAppCross(bool isAni) {
  // The cross-promotion slot never shows in this build: its switch only closes or hides it.
  SwitchPackOff(_appCrossUI, isAni);
  // SwitchPackOff hides just the button when there is one, so the container is hidden here as
  // well.
  if (!isAni && _appCrossUI.Obj) _appCrossUI.Obj->SetActive(false);
}

void UIManager::ApplyPackageCards(CUILimitPackage& ui, int shopItemId) {
  // The shop's package rows do not change while the game runs: an applied item stays applied.
  if (!ui.Obj || !ui.cardRoot || ui.appliedCards == shopItemId) return;
  DataManager* data = DataManager::Instance();
  // Leaves before appliedCards is set, so the next switch tries again once the data is there. The
  // check above compares ids, so a New Year slot going from 173 to 176 does get its new pictures.
  if (!data) return;
  const PackageLooks looks = LooksOf(data->GetShopPackageList(shopItemId));
  SetShopCardTexture(ui.cardRoot.get(), "card01", ResourceHelper::GetCardShopImage(looks.front));
  SetShopCardTexture(ui.cardRoot.get(), "card02", ResourceHelper::GetCardShopImage(looks.back));
  SetShopCardTexture(ui.cardRoot.get(), "card03", ResourceHelper::GetTableShopImage(looks.table));
  ui.appliedCards = shopItemId;
}

UIManager::PackageLooks UIManager::LooksOf(const std::vector<ExportShopPackage>& rows) {
  PackageLooks looks;
  // When several rows share a type the last one wins; a type with no row keeps the default of
  // PackageLooks.
  for (const ExportShopPackage& row : rows) {
    if (row.type == ITEM_TYPE::TABLE) looks.table = row.val;
    else if (row.type == ITEM_TYPE::BACK_CARD) looks.back = row.val;
    else if (row.type == ITEM_TYPE::FRONT_CARD) looks.front = row.val;
  }
  return looks;
}

// Opens the popup that belongs to the slot's id and, when it reports the offer as obtained, saves
// and switches the slot again. ShowLimitPackage uses it too, for openings without a tap.
void UIManager::OnClickLimitedPack(CUILimitPackage& ui) {
  if (!isCanTouch) return;
  if (ClickPackage) {
    SendLog("package");
    ClickPackage = false;
  }
  const char* name = ui.shopId == 101   ? "ui_popup_recommand"
                     : ui.shopId == 107 ? "ui_popup_recommand_special"
                     : ui.shopId == 130 ? "ui_popup_recommand_special2"
                     : ui.shopId == 125 ? "ui_popup_delivery_package"
                     : ui.shopId == 126 ? "ui_popup_smart_challenge_package"
                                        : nullptr;
  // An id without a popup stops here, before IsOpenPackage is raised, since no popup would come to
  // lower it.
  if (!name) return;
  CUILimitPackage* slot = &ui;
  const int id = ui.shopId;
  // Holds LimitPackTimeCheck back from closing the button while the popup is up; the callback
  // lowers it again.
  IsOpenPackage = true;
  UIPopupBase* popup = OpenFeature(name, [this, slot, id](UIPopupBase& p) {
    // For 101, Ok is enough; 107, for example, needs Ok together with param 2, and Ok with another
    // param changes nothing.
    const bool ok = p.popupParam.msg == UIPopupMsg::Ok;
    // The starter popup reports an obtained offer with Ok alone.
    const bool obtained = ok && (id == 101 || p.popupParam.param == 2);
    // For 125 and 126 OnPurchasePackage also announces the unlocked items and does the sync and
    // star refresh itself, which is why the other branch repeats only those two steps.
    if (obtained && (id == 125 || id == 126)) {
      OnPurchasePackage(id);
    } else if (obtained) {
      App().AppDataSyncExecute();
      if (UIChallenge* challenge = UIChallenge::Instance()) challenge->RefreshStar(false);
    }
    if (obtained) slot->Switch(true);
    IsOpenPackage = false;
  });
  // The cast yields null both for no popup and for a popup of another type, so only the
  // limited-package popups receive the id.
  if (auto* limited = dynamic_cast<UIPopupLimitedPackage*>(popup)) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    limited->SetPackageInfo(id);
  }
}

// Taps on the season, New Year and in-app slots. The conditions of their switches are tested again
// here, because an event can end or an item be bought after the button was last switched.
void UIManager::OnClickStandingPack(CUILimitPackage& ui) {
  if (!isCanTouch) return;
  AppManager& app = App();
  if (&ui == &_seasonPackUI && (!app.IsEventDateValidate() || !app.IsPackagePanelValidate())) return;
  // Worked out again rather than read from shopId, which still holds the value of the last switch
  // if the holiday began or ended since.
  const int id = &ui == &_newYearPackUI ? NewYearPackItem() : ui.shopId;
  if (app.UserItem().hasPurchaseItem(id)) return;
  DataManager* data = DataManager::Instance();
  const ExportShopItem* row = data ? data->GetShopItemById(id) : nullptr;
  if (ClickPackage) {
    SendLog(id == 179 ? "newInApppackage" : "package");
    ClickPackage = false;
  }
  CUILimitPackage* slot = &ui;
  IsOpenPackage = true;
  // An offer whose row names no popup yet opens the offer's stand-in: a tap always answers.
  const std::string popup = row && !row->res_pop.empty() ? row->res_pop : std::string(kOfferStandIn);
  OpenFeature(popup, [this, slot, id](UIPopupBase& p) {
    if (p.popupParam.msg == UIPopupMsg::Ok && p.popupParam.param == 2) {
      OnPurchasePackage(id);
      slot->Switch(true);
    }
    IsOpenPackage = false;
  });
}

// Opens a limited offer from code. Only the five limited ids pass, and an id that no slot carries
// does nothing.
void UIManager::ShowLimitPackage(int id) {
  for (CUILimitPackage* ui : _limitPackList)
    if (ui->shopId == id && (id == 101 || id == 107 || id == 125 || id == 126 || id == 130)) {
      const bool wasTouch = isCanTouch;
      // OnClickLimitedPack returns at once while touches are blocked, so they are allowed for the
      // length of the call and the earlier state is put back.
      isCanTouch = true;
      OnClickLimitedPack(*ui);
      isCanTouch = wasTouch;
      return;
    }
}

void UIManager::RefreshLimitPackage() {
  // Each container is hidden and switched again; one the switch shows again is left shown rather
  // than hidden and re-shown, which would re-enable its whole tree for nothing.
  for (CUILimitPackage* ui : _limitPackList) {
    ui->Switch(true);
    // Relies on the switch having set ui->on: a slot turned off has its container hidden too,
    // whatever clip it was given.
    if (!ui->on && ui->Obj) ui->Obj->SetActive(false);
  }
  CheckTopMenu(true);
}

// Hands out the follow-up offer once. It needs no record of 107 or 130 yet, and records of both
// 125 and 126 that are no longer valid, whether expired or bought; a player who never had one of
// them gets nothing.
void UIManager::CheckRecommandPackage() {
  UserItemData& item = App().UserItem();
  const int64_t now = AppManager::Now();
  if (item.GetLimitpackageData(107) || item.GetLimitpackageData(130)) return;
  const UserLimitPackageData* delivery = item.GetLimitpackageData(125);
  const UserLimitPackageData* challenge = item.GetLimitpackageData(126);
  if (!delivery || IsValidLimitPackage(delivery, item, now)) return;
  if (!challenge || IsValidLimitPackage(challenge, item, now)) return;
  // A player with an empty purchase list is offered 107, one who has bought something 130.
  const int id = item.purchaseList.empty() ? 107 : 130;
  item.AddLimitPackage(UserLimitPackageData(id, 168, now));
}

// Turns the package's rows into the list of unlocked looks, announces it, then syncs the user's
// data and refreshes the challenge stars.
void UIManager::OnPurchasePackage(int id) {
  std::vector<UnlockItemInfo> list;
  if (DataManager* data = DataManager::Instance())
    for (const ExportShopPackage& row : data->GetShopPackageList(id)) {
      // The flag tells the kinds apart: false for a table, true for a front or back card. Rows of
      // other types are not announced.
      if (row.type == ITEM_TYPE::TABLE) list.emplace_back(false, row.val);
      else if (row.type == ITEM_TYPE::FRONT_CARD || row.type == ITEM_TYPE::BACK_CARD) list.emplace_back(true, row.val);
    }
  CheckUnlockItem(std::move(list));
  App().AppDataSyncExecute();
  if (UIChallenge* challenge = UIChallenge::Instance()) challenge->RefreshStar(false);
}

}  // namespace cardstead
