// The card shop's collection rows and the recommended-collection banner.
#include "shop/collection/ui_card_collection_obj.h"

#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/render/grey_material.h"
#include "engine/ui/ui_label.h"
#include "foundation/data_manager.h"
#include "foundation/resource_helper.h"
#include "shop/collection/ui_popup_card_collection_reward.h"
#include "shop/collection/ui_popup_card_detail.h"
#include "shop/collection/ui_popup_table_detail.h"
#include "shop/ui_popup_card_shop.h"
#include "ui/ui_button_event.h"
#include "ui/ui_number_format.h"
#include "ui/ui_popup_push.h"
#include "shop/collection/collection_basics.h"

namespace cardstead {

using collection_parts::ClickSound;
using collection_parts::Items;

namespace {

// Null when either the path or the component is absent, which lets callers skip optional nodes
// with one test.
template <class T>
T* Part(engine::Transform& root, const std::string& path) {
  engine::Transform* t = root.Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(engine::Transform& root, const std::string& path, const std::string& text) {
  if (auto* label = Part<engine::UILabel>(root, path)) label->SetText(text);
}

// An id without a text gives an empty name.
std::string CollectionName(int id) {
  DataManager* tables = DataManager::Instance();
  return tables ? tables->GetCollectionText(id).value_or("") : "";
}

}  // namespace

// --- slots ---

bool UICollectionSlots::IsOwned(int id) {
  // Without a player record nothing counts as owned.
  UserItemData* items = Items();
  if (!items) return false;
  return id < 1000 ? items->IsTableOwnID(id) : items->IsCardDeckOwn(id);
}

// Rebuilds the list in child order, and that order is the link to the data: slot i shows
// data.card[i]. A child without art, mask or shadow still gets an entry with empty references, so
// the indices stay aligned.
void UICollectionSlots::FindSlots(const char* parent) {
  slots.clear();
  engine::Transform* holder = transform().Find(parent);
  if (!holder) return;
  for (int i = 0; i < holder->childCount(); ++i) {
    engine::Transform* slot = holder->GetChild(i);
    CollectionSlot s;
    s.background = slot->gameObject()->GetComponent<engine::UISprite>();
    if (engine::Transform* t = slot->Find("card")) s.art = t->gameObject()->GetComponent<engine::UITexture>();
    if (engine::Transform* t = slot->Find("mask")) s.mask = t->gameObject();
    if (engine::Transform* t = slot->Find("Shadow")) s.shadow = t->gameObject();
    // Both start hidden; FillSlots turns them on where they are wanted.
    if (s.mask) s.mask->SetActive(false);
    if (s.shadow) s.shadow->SetActive(false);
    slots.push_back(s);
  }
}

// Walks the slots, not the looks. With 5 slots and 3 looks, slots 3 and 4 are blanked; with more
// looks than slots, the surplus is not drawn. Both branches set the art and the mask outright, so
// a row refilled with another collection keeps nothing of the last one there.
void UICollectionSlots::FillSlots(const ExportCardCollection& data, bool shadows) {
  greyAmounts.assign(slots.size(), 0);
  for (size_t i = 0; i < slots.size(); ++i) {
    CollectionSlot& s = slots[i];
    if (i >= data.card.size()) {
      if (s.shadow) s.shadow->SetActive(false);
      if (s.mask) s.mask->SetActive(false);
      if (s.art) s.art->gameObject()->SetActive(false);
      if (s.background) s.background->SetSprite(emptyCardTex[2]);
      continue;
    }
    const int id = data.card[i];
    const bool owned = IsOwned(id);
    // The banner passes false, which leaves its shadows as FindSlots hid them.
    if (shadows && s.shadow) s.shadow->SetActive(true);
    if (s.art) {
      s.art->gameObject()->SetActive(true);
      const auto picture = id < 1000 ? ResourceHelper::GetTableShopImage(id) : ResourceHelper::GetCardShopImage(id);
      // The grey material: full colour when owned, grey when not.
      greyAmounts[i] = owned ? 0.0f : 1.0f;
      s.art->SetTexture(engine::GreyMaterial(picture, greyAmounts[i]));
    }
    if (s.background) s.background->SetSprite(emptyCardTex[owned ? 0 : 1]);
    if (s.mask) s.mask->SetActive(!owned);
  }
}

// --- collection row ---

void UICardCollectionObj::Awake() { Setup(); }

// The list may fill a row before the row wakes; whichever comes first finds the nodes.
void UICardCollectionObj::Setup() {
  // Init and Awake both come through here, and the flag keeps the nodes and click handlers from
  // being set up twice.
  if (setUp_) return;
  setUp_ = true;
  UIButtonEvent::Get(gameObject())->onClick = [] { ClickSound(); };
  FindSlots("cardParent");
  // The handlers hold a Ref and test it before use, since a press is handled long after this
  // method has returned. They capture the slot index and not a look id, because the row can be
  // refilled with another collection in the meantime.
  engine::Ref<UICardCollectionObj> self(this);
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].art)
      UIButtonEvent::Get(slots[i].art->gameObject())->onClick = [self, i] {
        if (self) self->OnClickTexture(static_cast<int>(i));
      };
  shopPopup = gameObject()->GetComponentInParent<UIPopupCardShop>();
}

void UICardCollectionObj::Init(const ExportCardCollection& row) {
  Setup();
  // Kept for later: presses look up their id in this copy, and the popup handler passes it back in
  // to redraw the row.
  data = row;
  engine::Transform& root = transform();
  SetText(root, "name", CollectionName(row.id));
  SetText(root, "header/value", FormatN0(row.bonus));
  UserItemData* items = Items();
  hasCollection = items && items->IsCardCollectionOwn(row.id);
  if (engine::Transform* t = root.Find("new")) t->gameObject()->SetActive(false);
  // Index into the colour pairs: 0 for a completed collection, 1 for an incomplete one.
  const size_t pick = hasCollection ? 0 : 1;
  if (auto* w = Part<engine::UIWidget>(root, "header/value")) w->color = bonusColor[pick];
  if (auto* w = Part<engine::UIWidget>(root, "header/plus")) w->color = bonusColor[pick];
  if (auto* w = Part<engine::UIWidget>(root, "header/reward_bg")) w->color = rewardBgColor[pick];
  if (auto* w = Part<engine::UIWidget>(root, "header")) w->color = headerColor[pick];
  if (auto* w = Part<engine::UIWidget>(root, "header/icon")) w->color = {1, 1, 1, hasCollection ? 1.0f : 0.5f};
  FillSlots(row, true);
}

// Opens the detail popup of the look in slot i. The index must fit both the slots and the looks,
// as either list can be the shorter one, and a slot whose art is hidden does nothing, not even a
// sound.
void UICardCollectionObj::OnClickTexture(int i) {
  if (i < 0 || static_cast<size_t>(i) >= slots.size() || static_cast<size_t>(i) >= data.card.size()) return;
  const CollectionSlot& slot = slots[static_cast<size_t>(i)];
  if (!slot.art || !slot.art->gameObject()->activeSelf()) return;
  ClickSound();
  const int id = data.card[static_cast<size_t>(i)];
  DataManager* tables = DataManager::Instance();
  UserItemData* items = Items();
  if (!tables || !items) return;
  // The picture in colour, whatever the slot shows.
  const auto picture = id < 1000 ? ResourceHelper::GetTableShopImage(id) : ResourceHelper::GetCardShopImage(id);
  UIPopupBase* opened = nullptr;
  if (id >= 1000) {
    const ExportCardProperty* row = tables->GetCardProperty(id);
    // The popup is pushed only once the row is found, so an unknown id leaves no empty popup
    // behind.
    auto* detail = row ? PushAppPopup<UIPopupCardDetail>("ui_popup_carddetail") : nullptr;
    if (!detail) return;
    const bool owned = items->IsCardDeckOwn(id);
    detail->SetBGAlpha(0.9f);
    // Rotation is asked only for owned looks, and an owned look counts as unlocked whatever the
    // unlock check would say.
    detail->Init(*row, picture, owned, owned && items->HasUsedCardDeckList(id), owned || tables->IsCardUnlock(id), [] {});
    opened = detail;
  } else {
    const ExportTableProperty* row = tables->GetTableProperty(id);
    auto* detail = row ? PushAppPopup<UIPopupTableDetail>("ui_popup_tabledetail") : nullptr;
    if (!detail) return;
    const bool owned = items->IsTableOwnID(id);
    detail->SetBGAlpha(0.9f);
    detail->Init(*row, picture, owned, owned && items->HasUsedTableList(id), owned || tables->IsTableUnlock(id), [id] {
      DataManager::ConfirmNewTable(id);
      DataManager::ConfirmUnlockTable(id);
    });
    opened = detail;
  }
  engine::Ref<UICardCollectionObj> self(this);
  opened->onPopupMessage = [self, id](UIPopupBase* p) {
    // Read before Pop, as the popup may not outlast that call. A param of 1 means something
    // changed; with any other value the handler only closes the popup.
    const bool changed = p->popupParam.param == 1;
    UIPopupBase::Pop(p);
    if (!changed) return;
    // The marks are confirmed even if the row has gone, as this needs only the captured id.
    if (id < 1000) {
      DataManager::ConfirmNewTable(id);
      DataManager::ConfirmUnlockTable(id);
    } else {
      DataManager::ConfirmNewCard(id);
      DataManager::ConfirmUnlockCard(id);
    }
    if (!self) return;
    if (self->shopPopup) self->shopPopup->CollectionRefresh(id);
    // Tested again because the shop's refresh has just run and the row may not have survived it.
    // Init then rereads ownership and redraws the slots.
    if (self) self->Init(self->data);
  };
}

// Shows one reward popup per call at most, and nothing when the record reports no new collection
// or none is pending. The card and table cells call it after their detail popup closes.
void UICardCollectionObj::AnnounceCollection() {
  UserItemData* items = Items();
  if (!items || !items->IsNewCollection()) return;
  const std::optional<ExportCardCollection> next = UIPopupCardCollectionReward::NextPending(*items);
  if (!next) return;
  auto* reward = PushAppPopup<UIPopupCardCollectionReward>("ui_popup_card_collection_reward");
  if (!reward) return;
  reward->SetData(*next);
  reward->onPopupMessage = [](UIPopupBase* p) { UIPopupBase::Pop(p); };
}

// --- banner ---

void UIRecCollection::Awake() {
  // Init calls this itself when it runs first, so the flag makes the later wake-up a no-op.
  if (awake_) return;
  awake_ = true;
  FindSlots("root/cardParent");
  engine::Ref<UIRecCollection> self(this);
  if (engine::Transform* bg = transform().Find("root/bg"))
    UIButtonEvent::Get(bg->gameObject())->onClick = [self] {
      if (self) self->OnClickBg();
    };
}

void UIRecCollection::Init(const ExportCardCollection& row) {
  if (!awake_) Awake();
  data = row;
  engine::Transform& root = transform();
  SetText(root, "root/name", CollectionName(row.id));
  SetText(root, "root/rewardBg/value", FormatN0(row.bonus));
  FillSlots(row, false);
}

void UIRecCollection::OnClickBg() {
  ClickSound();
  // data stays empty until Init has run; before that a press only makes its sound.
  if (ShopPopup && data) ShopPopup->FocusCollectionItem(data->id);
}

CARDSTEAD_REGISTER(engine::Register<UICardCollectionObj>("UICardCollectionObj");
                   engine::Register<UIRecCollection>("UIRecCollection"));

}  // namespace cardstead
