/*
 * Fills a shop package popup from the data tables, sells the package and closes with the outcome.
 * Init copies the shop item, its price row and its package rows into members, and FillContents
 * turns those rows into labels, pictures and the design ids that the preview and the season class
 * read afterwards. A tap on the price goes to InAppManager, and the answer comes back through
 * onPurchaseResult, which either closes the popup at once or first plays the flight to the lobby's
 * counter. shopId has to be set before OnStart, because Init looks the item up by it.
 */
#include "shop/ui_popup_shop_package_info.h"

#include <functional>
#include <memory>

#include "app/app_manager.h"
#include "app/popup/lobby_bars_handler.h"
#include "cardgame/main_scene_event_handler.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/resource_helper.h"
#include "shop/in_app_manager.h"
#include "shop/shop_package_list.h"
#include "ui/ui_button_event.h"
#include "ui/ui_message_box.h"
#include "shop/shop_basics.h"

namespace cardstead {

using shop_parts::Text;

namespace {

std::string Fill(std::string text, const std::string& value) {
  // The search resumes behind the inserted value, so a value that itself holds "{0}" is not
  // expanded again and the loop ends. "{0} and {0}" with "A" gives "A and A".
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
    text.replace(at, 3, value);
  return text;
}

}  // namespace

void UIPopupShopPackageInfo::OnAwake() {
  // The handler holds a Ref and tests it before the call, so a tap that arrives once the popup is
  // gone does nothing.
  engine::Ref<UIPopupShopPackageInfo> self(this);
  if (engine::Transform* price = transform().Find("ui_package/btn_price"))
    UIButtonEvent::Get(price->gameObject())->AddClickEvent([self] {
      if (self) self->OnClickBtnPrice();
    });
}

void UIPopupShopPackageInfo::OnStart() {
  // Init is virtual: for the season popup this runs its version, which calls the general one
  // first.
  Init();
  engine::Ref<UIPopupShopPackageInfo> self(this);
  // Registered under this, the same key OnDestoryPopup passes to Remove.
  InAppManager::onPurchaseResult.Add(this, [self](bool ok, int code, const std::string& message, int id) {
    if (self) self->OnPurchaseResult(ok, code, message, id);
  });
  if (AppManager* app = AppManager::Instance()) {
    // The balances before any purchase made here. The flight counts up from them, so they have to
    // be read before the price can be tapped.
    oldStar = app->UserItem().star;
    oldMoon = app->UserItem().moon;
  }
}

void UIPopupShopPackageInfo::OnDestoryPopup() {
  if (isPreviewVersion) EventBroadcast::Execute<IMainSceneEventHandler>([](IMainSceneEventHandler& h) { h.StopPreviewTouchEffect(); });
  InAppManager::onPurchaseResult.Remove(this);
}

// A path or label the template lacks is skipped without a warning, which lets popups with
// different layouts share the same filling code.
void UIPopupShopPackageInfo::SetLabel(const std::string& path, const std::string& text) {
  if (engine::Transform* t = transform().Find(path))
    if (auto* label = t->gameObject()->GetComponent<engine::UILabel>()) label->SetText(text);
}

// Records the amount kind and the design ids even when slots is false, since the season popup
// still needs them for its design line. If two rows have the same design type, the later row's id
// stays.
void UIPopupShopPackageInfo::FillContents(bool slots) {
  slotNames.clear();
  const char* kinds[] = {"table", "front", "back"};
  for (size_t i = 0; i < exportShopPackageList.size(); ++i) {
    const ExportShopPackage& r = exportShopPackageList[i];
    std::string name = r.Name().value_or("");
    int design = -1;
    switch (r.type) {
      case ITEM_TYPE::STAR:
      case ITEM_TYPE::MOON:
        // Decides the icon here and, after a purchase from the lobby, which balance and which
        // counter the flight uses.
        IsMoon = r.type == ITEM_TYPE::MOON;
        SetLabel("ui_package/ui_product/ui_star", name);
        if (engine::Transform* icon = transform().Find("ui_package/ui_product/ui_star/ui_image"))
          if (auto* sprite = icon->gameObject()->GetComponent<engine::UISprite>()) {
            sprite->SetSprite(IsMoon ? "moon4" : "star4");
            // sprite() is null when the atlas lacks the name just set, so the plain icon takes
            // over.
            if (!sprite->sprite()) sprite->SetSprite(IsMoon ? "icon_moon" : "icon_star");
          }
        break;
      case ITEM_TYPE::TABLE: tableID = r.val, design = 0; break;
      case ITEM_TYPE::FRONT_CARD: frontID = r.val, design = 1; break;
      case ITEM_TYPE::BACK_CARD: backID = r.val, design = 2; break;
      default: break;
    }
    // In a preview the slot names the kind of design instead of the design itself: a front card
    // row reads Text("front").
    if (design >= 0 && isPreviewVersion) name = Text(kinds[design]);
    if (!slots) continue;
    slotNames.push_back(name);
    // The slot number is the row's index in the package list, so slotNames[i], slot i and row i
    // belong together. Rows beyond the template's slots find no label and no slot to fill.
    SetLabel("ui_package/ui_slots/slot" + std::to_string(i) + "/name", name);
    if (engine::Transform* slot = transform().Find("ui_package/ui_slots/slot" + std::to_string(i))) ShowSlotPicture(*slot, r);
  }
}

// A design shows its shop picture (a table with its touch picture over it); an amount or an item
// its icon.
void UIPopupShopPackageInfo::ShowSlotPicture(engine::Transform& slot, const ExportShopPackage& row) {
  std::shared_ptr<const engine::Texture> picture;
  switch (row.type) {
    case ITEM_TYPE::TABLE: picture = ResourceHelper::GetTableShopImage(row.val); break;
    case ITEM_TYPE::FRONT_CARD: case ITEM_TYPE::BACK_CARD: picture = ResourceHelper::GetCardShopImage(row.val); break;
    default: break;
  }
  engine::Transform* design = slot.Find("design");
  engine::Transform* icon = slot.Find("picture");
  // One of the two objects is shown, never both. A design whose shop picture cannot be had falls
  // to the icon side, like an amount.
  if (design) design->gameObject()->SetActive(picture != nullptr);
  if (icon) icon->gameObject()->SetActive(picture == nullptr);
  if (picture) {
    if (auto* texture = design ? design->gameObject()->GetComponent<engine::UITexture>() : nullptr) texture->SetTexture(picture);
    if (engine::Transform* touch = design ? design->Find("touch_effect") : nullptr) {
      // Cards get no touch picture, so the touch object is hidden for them even if the template
      // has it switched on.
      const auto effect = row.type == ITEM_TYPE::TABLE ? ResourceHelper::GetTableEffectImage(row.val) : nullptr;
      touch->gameObject()->SetActive(effect != nullptr);
      if (auto* texture = touch->gameObject()->GetComponent<engine::UITexture>(); texture && effect) {
        texture->SetTexture(effect);
        texture->SetShader(PackageGlowShader(row.val));
      }
    }
    return;
  }
  // Stays null for a type without an icon of its own, a design without its picture included; the
  // icon then keeps the sprite the template gave it.
  const char* sprite = nullptr;
  switch (row.type) {
    case ITEM_TYPE::STAR: sprite = "star4"; break;
    case ITEM_TYPE::MOON: sprite = "moon4"; break;
    case ITEM_TYPE::COIN: sprite = "icon_coin"; break;
    case ITEM_TYPE::HINT: sprite = "item_hint"; break;
    case ITEM_TYPE::UNDO: sprite = "item_undo"; break;
    case ITEM_TYPE::MAGIC: sprite = "item_magic"; break;
    default: break;
  }
  if (auto* s = icon && sprite ? icon->gameObject()->GetComponent<engine::UISprite>() : nullptr) s->SetSprite(sprite);
}

void UIPopupShopPackageInfo::Init() {
  DataManager* tables = DataManager::Instance();
  const ExportShopItem* item = tables ? tables->GetShopItemById(shopId) : nullptr;
  // Without the item exportShopItem stays empty, and both the price button and the season Init
  // test it before going on.
  if (!item) {
    engine::Log::Warning("package info: no shop item " + std::to_string(shopId) + "; the popup stays empty");
    return;
  }
  exportShopItem = *item;
  // A missing price row leaves exportIAB empty: the price label is blank and OnClickBtnPrice
  // refuses to buy.
  const ExportIAB* product = tables->GetIABById(item->iabid);
  if (product) exportIAB = *product;
  exportShopPackageList = tables->GetShopPackageList(item->id);
  SetLabel("ui_title", item->Title().value_or(""));
  SetLabel("ui_package/btn_price/value", product ? product->PriceString(AppManager::GetSystemLanguage()) : "");
  // Must come before StartPreview, which reads the tableID, frontID and backID set here.
  FillContents(HasSlots());
  if (!isPreviewVersion) return;
  StartPreview();
}

void UIPopupShopPackageInfoSeason::Init() {
  // The general Init finds HasSlots false here, so it fills the amount line and the design ids but
  // no slots. ShowDesigns below depends on those ids.
  UIPopupShopPackageInfo::Init();
  if (!exportShopItem) return;
  SetLabel("ui_package/ui_product/ui_card_back", Fill(Text("package_item"), exportShopItem->Title().value_or("")));
  SetLabel("ui_package/ui_product/ui_ticket", Fill(Text("package_effect"), AppManager::GetSeasonEventCoinName()));
  ShowDesigns();
}

void UIPopupShopPackageInfoSeason::ShowDesigns() {
  engine::Transform* line = transform().Find("ui_package/ui_product/ui_card_back/ui_image");
  if (!line) return;
  const std::pair<const char*, int> designs[] = {{"ui_image_table", tableID}, {"ui_image_front", frontID}, {"ui_image_back", backID}};
  std::vector<engine::GameObject*> shown;
  for (const auto& [name, id] : designs) {
    engine::Transform* t = line->Find(name);
    if (!t) continue;
    // An id of 0 means the package has no such design. Ids below 1000 are looked up as tables and
    // the rest as cards: 73 asks for a table picture, 1001 for a card picture.
    auto picture = id <= 0 ? nullptr : id < 1000 ? ResourceHelper::GetTableShopImage(id) : ResourceHelper::GetCardShopImage(id);
    t->gameObject()->SetActive(picture != nullptr);
    if (!picture) continue;
    if (auto* texture = t->gameObject()->GetComponent<engine::UITexture>()) texture->SetTexture(picture);
    shown.push_back(t->gameObject());
  }
  constexpr float kApart = 170;
  // Spreads the visible pictures evenly around 0: three stand at -170, 0 and 170, two at -85 and
  // 85, a single one at 0. With none shown the body never runs, so size() - 1 is not evaluated on
  // an empty list.
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->transform().SetLocalPosition({kApart * (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2), 0, 0});
}

void UIPopupShopPackageInfo::OnClickBtnPrice() {
  // obtained_ keeps a package already bought here from being bought again while the popup is still
  // closing.
  if (!IsCanTouch() || obtained_) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  if (!exportShopItem || !exportIAB) {
    // Nothing to sell: an item or price row is missing from the tables.
    ++inertPriceTaps;
    engine::Log::Warning("package info: shop item " + std::to_string(shopId) + " has no price; the button does nothing");
    return;
  }
  InAppManager* iap = InAppManager::Instance();
  if (!iap) return;
  // Switched off for the length of the purchase. OnPurchaseResult switches it on again before it
  // looks at success, so a failed purchase restores it too.
  iap->SetIsCountAnimation(false);
  iap->BuyShopItem(shopId);
}

void UIPopupShopPackageInfo::OnPurchaseResult(bool success, int, const std::string&, int) {
  if (InAppManager* iap = InAppManager::Instance()) iap->SetIsCountAnimation(true);
  // A failure leaves the popup open for another try. A second success is ignored, so the popup
  // neither closes twice nor starts a second flight.
  if (!success || obtained_) return;
  obtained_ = true;
  if (!isLobbyIcon_) return Finish();
  // From the lobby: the star counter goes back to what was shown before, so that the flight
  // counts up from it.
  if (!IsMoon)
    EventBroadcast::Execute<IUIEventHandler>([old = oldStar](IUIEventHandler& h) { h.OnChangeStarCount(old, false); });
  StartRoutine(FlyingAnimation());
}

// From the lobby: the confirmation, then the stars or moons fly from the amount's icon to the
// lobby's counter, raised over the popup meanwhile; the popup closes when they have landed.
engine::Routine UIPopupShopPackageInfo::FlyingAnimation() {
  // OnClickBackgroundPopup and OnClickBtnPrice both test this, so no tap can close the popup or
  // buy again while the flight runs.
  SetIsCanTouch(false);
  // The flag is shared by the callback and this routine, so it stays valid whichever of them ends
  // last.
  auto closed = std::make_shared<bool>(false);
  UIMessageBox::ShowOk(Text("iab_complete"), [closed] { *closed = true; });
  while (!*closed) co_await engine::NextFrame();
  ILobbyBarsHandler* bars = FirstHandler<ILobbyBarsHandler>();
  if (bars) bars->TopBtnParentChange(&transform(), true);
  engine::Transform* icon = transform().Find("ui_package/ui_product/ui_star/ui_image");
  const engine::Vector3 start = icon ? icon->position() : transform().position();
  auto landed = std::make_shared<bool>(false);
  std::function<void()> land = [landed] { *landed = true; };
  if (bars) {
    lobbyFlights = bars->FlyCurrency(IsMoon ? ITEM_TYPE::MOON : ITEM_TYPE::STAR, start, IsMoon ? oldMoon : oldStar,
                                     kFlightRate, &transform(), land);
  } else {
    // With no lobby bars nothing will fly and call back, so the flag is set here; otherwise the
    // wait below would never end.
    land();
  }
  while (!*landed) co_await engine::NextFrame();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(EFFECT::COIN_INSERT, AUDIO_MIXER_CHILD::Effect);
  // Looked up afresh, because the bars found earlier may have gone during the frames spent
  // waiting.
  if ((bars = FirstHandler<ILobbyBarsHandler>())) bars->TopBtnParentChange(nullptr, false);
  popupParam.msg = UIPopupMsg::Ok;
  popupParam.param = 2;
  OnPopupOk();
}

void UIPopupShopPackageInfo::Finish() {
  // Closes at once: the screen beneath runs its own after-obtaining steps.
  popupTween = UIPopupTween::None;
  popupParam.param = 2;
  OnPopupOk();
}

void UIPopupShopPackageInfo::OnClickBackgroundPopup() {
  if (!IsCanTouch()) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
}

CARDSTEAD_REGISTER(engine::Register<UIPopupShopPackageInfo>("UIPopupShopPackageInfo")
                       .Inherits<UIPopupBase>()
                       .Field("isPreviewVersion", &UIPopupShopPackageInfo::isPreviewVersion)
                       .Field("shopId", &UIPopupShopPackageInfo::shopId));
CARDSTEAD_REGISTER(engine::Register<UIPopupShopPackageInfoSeason>("UIPopupShopPackageInfoSeason")
                       .Inherits<UIPopupShopPackageInfo>());

}  // namespace cardstead
