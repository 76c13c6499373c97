// The card shop's look cells: art, name, markers and the one action button.
#include "shop/collection/ui_card_obj.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "cardgame/main_scene_event_handler.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "foundation/data_manager.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_text_table.h"
#include "foundation/resource_helper.h"
#include "foundation/table_touch_blend.h"
#include "shop/collection/ui_card_collection_obj.h"
#include "shop/collection/ui_popup_card_detail.h"
#include "shop/collection/ui_popup_table_detail.h"
#include "shop/ui_popup_card_shop.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"
#include "shop/collection/collection_basics.h"

namespace cardstead {

using collection_parts::Items;
using collection_parts::Text;

namespace {

void Save() {
  if (AppManager* app = AppManager::Instance()) app->UserInfoSave();
}

engine::GameObject* At(engine::Transform& root, const char* path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Null when the cell does not sit under a page, in which case callers skip the refresh.
UIPopupCardShop::UITabControlBase* PageOf(engine::Component& cell) {
  return cell.gameObject()->GetComponentInParent<UIPopupCardShop::UITabControlBase>();
}

// Both conditions are needed: a free look with another unlock kind is not a download, nor is a
// priced one with this kind.
template <class Row>
bool IsDownload(const Row& row) {
  return row.pricekind == CARD_PRICE_KIND::FREE && row.unlockkind == CARD_UNLOCK_KIND::DOWNLOAD;
}

const engine::Color kPriceYellow{251 / 255.0f, 251 / 255.0f, 84 / 255.0f, 1};

}  // namespace

// --- shared button looks ---

void UILookCellBase::FindNodes(const char* artPath) {
  // Paths are relative to the cell. A missing node is tolerated, since the methods that use these
  // references test them first.
  engine::Transform& root = transform();
  if (engine::GameObject* go = At(root, artPath)) art = go->GetComponent<engine::UITexture>();
  if (engine::GameObject* go = At(root, "name")) nameLabel = go->GetComponent<engine::UILabel>();
  newMark = At(root, "new");
  if (engine::GameObject* go = At(root, "BtnBg")) btn = go->GetComponent<engine::UISprite>();
  if (engine::GameObject* go = At(root, "BtnBg/equip")) equipLabel = go->GetComponent<engine::UILabel>();
  icon = At(root, "BtnBg/icon");
  lock = At(root, "BtnBg/lock");
  select = At(root, "select");
  used = At(root, "select/used");
}

// Index 0 is the locked tint, 1 the one for a look in rotation, and 2 serves owned looks out of
// rotation, prices and downloads. HueButtonColor is told after the tint is written, so keep that
// order.
void UILookCellBase::SetButtonColor(int index) {
  if (!btn) return;
  btn->color = _btnColors[static_cast<size_t>(index)];
  if (auto* hue = btn->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
}

// Sets the unlock flag too, because ShowButton skips the unlock check for owned looks and the
// detail popup is later given this flag.
void UILookCellBase::ShowOwned(bool inRotation) {
  _isUnlock = true;
  Show(lock, false);
  Show(icon, false);
  Show(select, true);
  Show(used, inRotation);
  if (btn) btn->SetSprite(_btnName[inRotation ? 0 : 1]);
  SetButtonColor(inRotation ? 1 : 2);
  if (equipLabel) {
    equipLabel->gameObject()->SetActive(true);
    equipLabel->transform().SetLocalPosition(_btnLabelPos[0]);
    equipLabel->color = inRotation ? engine::Color::white() : _btnColors[2];
    equipLabel->SetText(Text(inRotation ? "equiped" : "equipment"));
  }
}

// Like the other button looks, it sets lock, icon and select outright, since the cell may have
// shown another state before. The used mark needs no call here: it sits under select and is hidden
// along with it.
void UILookCellBase::ShowPrice(int price, const char* iconName) {
  if (btn) btn->SetSprite(_btnName[0]);
  SetButtonColor(2);
  Show(select, false);
  Show(lock, false);
  Show(icon, true);
  // A null name keeps the sprite the icon already has; table cells rely on this.
  if (iconName && icon)
    if (auto* s = icon->GetComponent<engine::UISprite>()) s->SetSprite(iconName);
  if (equipLabel) {
    equipLabel->gameObject()->SetActive(true);
    // Position 1 is for the price, which shares the button with the icon; the texts shown without
    // an icon use position 0.
    equipLabel->transform().SetLocalPosition(_btnLabelPos[1]);
    equipLabel->color = kPriceYellow;
    equipLabel->SetText(FormatN0(price));
  }
}

void UILookCellBase::ShowDownload() {
  if (btn) btn->SetSprite(_btnName[0]);
  SetButtonColor(2);
  Show(select, false);
  Show(lock, false);
  Show(icon, false);
  if (equipLabel) {
    equipLabel->gameObject()->SetActive(true);
    equipLabel->transform().SetLocalPosition(_btnLabelPos[0]);
    equipLabel->color = engine::Color::white();
    equipLabel->SetText(Text("download"));
  }
}

void UILookCellBase::ShowLocked() {
  if (btn) btn->SetSprite(_btnName[0]);
  SetButtonColor(0);
  Show(select, false);
  Show(icon, false);
  Show(lock, true);
  // The lock replaces the text, which is why the other looks have to switch the label back on.
  if (equipLabel) equipLabel->gameObject()->SetActive(false);
}

void UILookCellBase::Awake() {
  FindNodes(ArtPath());
  engine::Ref<UILookCellBase> self(this);
  // The action comes first and the sound after it. The sound goes through the manager and not the
  // cell, so it does not matter if the action rebuilt the page.
  if (btn)
    UIButtonEvent::Get(btn->gameObject())->onClick = [self] {
      if (!self) return;
      self->OnClickBtn();
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    };
  if (art)
    UIButtonEvent::Get(art->gameObject())->onClick = [self] {
      if (self) self->OnClickTexture();
    };
}

void UILookCellBase::SetUp(bool skipNoti, std::shared_ptr<const engine::Texture> picture, const std::string& name, bool marked) {
  if (!_isInit) {
    _isInit = true;
    // A list may fill the cell before it wakes, so the nodes are looked up here if the button is
    // still missing. Click handlers are not attached here; Awake does that.
    if (!btn) FindNodes(ArtPath());
  }
  _isSkipNoti = skipNoti;
  if (art) art->SetTexture(std::move(picture));
  if (nameLabel) nameLabel->SetText(name);
  Show(newMark, marked);
}

// Picks the button look by priority: owned, then unlocked with a price, then download, then
// locked. A free download look that is not yet unlocked shows the download text; once the unlock
// check passes it shows its price instead. The check is a callable so that it runs only for looks
// not owned.
void UILookCellBase::ShowButton(bool own, bool inRotation, const std::function<bool()>& unlocked, int price,
                                const char* priceIcon, bool download) {
  if (own) {
    ShowOwned(inRotation);
    return;
  }
  _isUnlock = unlocked();
  if (_isUnlock) ShowPrice(price, priceIcon);
  else if (download) ShowDownload();
  else ShowLocked();
}

// --- card cell ---

void UICardObj::Init(const ExportCardProperty& data, bool skipNoti) {
  // The copy serves later presses, which no longer have the caller's row.
  _cardData = data;
  const int id = data.id;
  DataManager* tables = DataManager::Instance();
  UserItemData* items = Items();
  SetUp(skipNoti, ResourceHelper::GetCardShopImage(id), tables ? tables->GetCardName(id).value_or("") : "",
        DataManager::IsNewCard(id) || DataManager::IsUnlockCard(id));
  // Ids below 2000 are fronts and the rest backs: 1005 goes to the front rotation, 2005 to the
  // back one. The button press uses this to choose the list it edits.
  _isCardFront = id < 2000;
  _isOwnCard = items && items->IsCardDeckOwn(id);
  _isEquipCard = _isOwnCard && items->HasUsedCardDeckList(id);
  const bool moons = data.pricekind == CARD_PRICE_KIND::PASS || data.pricekind == CARD_PRICE_KIND::MOON;
  ShowButton(_isOwnCard, _isEquipCard, [&] { return tables && tables->IsCardUnlock(id); }, data.price,
             moons ? "icon_moon" : "icon_star", IsDownload(data));
}

// The button edits the rotation only for an owned card. In other states it opens the detail popup,
// just as a press on the art does.
void UICardObj::OnClickBtn() {
  UserItemData* items = Items();
  if (!_isOwnCard || !items) {
    OnClickTexture();
    return;
  }
  const int id = _cardData.id;
  // A refusal (the only look of its side in rotation) still saves and refreshes, as the cell
  // does not read the answer.
  if (_isEquipCard) _isCardFront ? items->RemoveUsedCardDeckFront(id) : items->RemoveUsedCardDeckBack(id);
  else _isCardFront ? items->AddUsedCardDeckFront(id) : items->AddUsedCardDeckBack(id);
  Save();
  if (auto* page = PageOf(*this)) page->Refresh();
}

// Hands the popup the states worked out by the last Init, so these are as fresh as the cell's last
// fill.
void UICardObj::OnClickTexture() {
  auto* detail = PushAppPopup<UIPopupCardDetail>("ui_popup_carddetail");
  if (!detail) return;
  detail->IsShowNoti = _isSkipNoti;
  detail->SetBGAlpha(0.9f);
  detail->Init(_cardData, art ? art->mainTexture() : nullptr, _isOwnCard, _isEquipCard, _isUnlock, [] {});
  engine::Ref<UICardObj> self(this);
  // Copied out so the closing handler can confirm the marks even when the cell has gone by then.
  const int id = _cardData.id;
  detail->onPopupMessage = [self, id](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    DataManager::ConfirmNewCard(id);
    DataManager::ConfirmUnlockCard(id);
    if (self) {
      // Runs after the confirmations, so the mark reflects the updated record. The page refresh
      // follows and may refill this cell.
      Show(self->newMark, DataManager::IsNewCard(id));
      if (auto* page = PageOf(*self)) page->Refresh();
    }
    // Outside the cell test on purpose of order: the announcement comes after the refresh and
    // needs no living cell.
    UICardCollectionObj::AnnounceCollection();
  };
}

// --- table cell ---

void UITableObj::Awake() {
  UILookCellBase::Awake();
  FindTouch();
}

void UITableObj::FindTouch() {
  if (engine::GameObject* go = At(transform(), "table/touch")) _touchEff = go->GetComponent<engine::UITexture>();
  // The original shader is replaced only when the node has one, so finding the node again after
  // its shader was cleared keeps the earlier value.
  if (_touchEff && !_touchEff->shader().empty()) _originShader = _touchEff->shader();
}

void UITableObj::Init(const ExportTableProperty& data, bool skipNoti) {
  _tableData = data;
  const int id = data.id;
  DataManager* tables = DataManager::Instance();
  UserItemData* items = Items();
  SetUp(skipNoti, ResourceHelper::GetTableShopImage(id), tables ? tables->GetTableName(id).value_or("") : "",
        DataManager::IsNewTable(id) || DataManager::IsUnlockTable(id));
  // The list view's cells lose the reference taken when they woke (as the base's nodes do): find it again.
  if (!_touchEff) FindTouch();
  if (_touchEff) {
    _touchEff->SetTexture(ResourceHelper::GetTableEffectImage(id));
    // Cells are refilled with other tables, so the shader has to be settled on each fill: an
    // additive table gets the original back if the previous one changed it, and an equal shader is
    // left alone.
    if (!IsTableTouchAdditive(id)) _touchEff->SetShader("");
    else if (_touchEff->shader() != _originShader) _touchEff->SetShader(_originShader);
  }
  _isOwnTable = items && items->IsTableOwnID(id);
  _isEquipTable = _isOwnTable && items->HasUsedTableList(id);
  // No icon name is passed, so the price keeps the icon sprite already on the button.
  ShowButton(_isOwnTable, _isEquipTable, [&] { return tables && tables->IsTableUnlock(id); }, data.price, nullptr,
             IsDownload(data));
}

void UITableObj::OnClickBtn() {
  UserItemData* items = Items();
  if (!_isOwnTable || !items) {
    OnClickTexture();
    return;
  }
  const int id = _tableData.id;
  // Unlike the card cell, a refused change stops here, with no save and no refresh.
  if (!(_isEquipTable ? items->RemoveUsedTables(id) : items->AddUsedTables(id))) return;
  // Flipped before the refresh, so the cell's state matches the record even when there is no page
  // to refill it.
  _isEquipTable = !_isEquipTable;
  Save();
  if (auto* page = PageOf(*this)) page->Refresh();
  // Read after the rotation changed, since the edit may have moved the current table; the scene's
  // handlers then get the touch effect for that value.
  const int current = items->currentTable;
  EventBroadcast::Execute<IMainSceneEventHandler>([current](IMainSceneEventHandler& h) { h.SetTouchEffect(current); });
}

void UITableObj::OnClickTexture() {
  auto* detail = PushAppPopup<UIPopupTableDetail>("ui_popup_tabledetail");
  if (!detail) return;
  detail->IsShowNoti = _isSkipNoti;
  detail->SetBGAlpha(0.9f);
  engine::Ref<UITableObj> self(this);
  const int id = _tableData.id;
  // The popup can run this callback while still open, so it confirms the marks and refreshes the
  // page without closing anything.
  detail->Init(_tableData, art ? art->mainTexture() : nullptr, _isOwnTable, _isEquipTable, _isUnlock, [self, id] {
    DataManager::ConfirmNewTable(id);
    DataManager::ConfirmUnlockTable(id);
    if (self)
      if (auto* page = PageOf(*self)) page->Refresh();
  });
  // Repeats the confirmations on closing, so they happen even if the callback above did not run.
  detail->onPopupMessage = [self, id](UIPopupBase* p) {
    UIPopupBase::Pop(p);
    DataManager::ConfirmNewTable(id);
    DataManager::ConfirmUnlockTable(id);
    if (self) {
      Show(self->newMark, DataManager::IsNewTable(id));
      if (auto* page = PageOf(*self)) page->Refresh();
    }
    UICardCollectionObj::AnnounceCollection();
  };
}

CARDSTEAD_REGISTER(engine::Register<UICardObj>("UICardObj"); engine::Register<UITableObj>("UITableObj"));

}  // namespace cardstead
