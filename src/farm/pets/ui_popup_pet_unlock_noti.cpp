/*
 * Presents newly unlocked pets in a centring row and holds back closing until the opening show is
 * over. OnAwake finds the widgets and creates the list, Init fills it and hooks up the callbacks,
 * and OnStart focuses the first item and starts ShowSequence, so Init has to run before OnStart.
 * Centring an item updates the labels through ShowPet. The touch flag ties the rest together:
 * ShowSequence clears and restores it, and both ways of closing check it.
 */
#include "farm/pets/ui_popup_pet_unlock_noti.h"

#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_tweens.h"
#include "farm/pets/ui_pet_unlock_item.h"
#include "foundation/resource_helper.h"
#include "ui/child_find.h"
#include "ui/ui_button_event.h"
#include "ui/ui_kit.h"

namespace cardstead {

namespace {
constexpr float kLabelFade = 0.5f;
}  // namespace

void UIPopupPetUnlockNoti::OnAwake() {
  engine::Transform& t = transform();
  lblName = Child<engine::UILabel>(t, "ui_bg/lbl_name");
  lblDesc = Child<engine::UILabel>(t, "ui_bg/lbl_desc");
  btnClose = Node(t, "ui_bg/btn_close");
  scrollView = Child<engine::UIScrollView>(t, "ui_bg/ui_scroll");
  centerOnChild = Child<engine::UICenterOnChild>(t, "ui_bg/ui_scroll/grid");
  if (btnClose) {
    engine::Ref<UIPopupPetUnlockNoti> self(this);
    UIButtonEvent::Get(btnClose.get())->onClick = [self] {
      if (!self) return;
      ui_kit::Effect(EFFECT::BUTTON_CLICK);
      self->OnClickClose();
    };
  }
  if (!scrollView) return;
  listView = std::make_unique<CUIListView>();
  listView->m_scItemList = scrollView->gameObject();
  listView->m_pfItem = ResourceHelper::LoadAssetPrefab("ObjectPool/UIPetUnlockItem");
  listView->m_AddRowORColumn = 1;
}

void UIPopupPetUnlockNoti::Init(std::vector<ExportFarmPets> data) {
  datas = std::move(data);
  if (scrollView) scrollView->disableDragIfFits = datas.size() == 1;
  // The labels get the first pet at once, without waiting for onCenter; it is also the item
  // OnStart focuses.
  if (!datas.empty()) ShowPet(datas.front());
  engine::Ref<UIPopupPetUnlockNoti> self(this);
  if (centerOnChild) {
    centerOnChild->springStrength = kSpringStrength;
    centerOnChild->onCenter = [self](engine::GameObject* centred) {
      if (!self || !centred) return;
      if (UIPetUnlockItem* item = centred->GetComponent<UIPetUnlockItem>()) {
        self->centeredItem = item;
        if (item->data) self->ShowPet(*item->data);
      }
    };
  }
  if (!listView) return;
  // The callbacks are set before SetItemCount and Init, so either call may already ask for items.
  // They hold a checked reference, as the popup may be gone when one is called.
  listView->OnGetItemCount = [self] { return self ? static_cast<int>(self->datas.size()) : 0; };
  listView->OnUpdateItem = [self](int index, engine::GameObject* go) {
    if (!self || !go || index < 0 || index >= static_cast<int>(self->datas.size())) return;
    if (UIPetUnlockItem* item = go->GetComponent<UIPetUnlockItem>()) item->SetData(self->datas[static_cast<size_t>(index)]);
  };
  listView->SetItemCount(static_cast<int>(datas.size()));
  listView->Init();
}

void UIPopupPetUnlockNoti::ShowPet(const ExportFarmPets& pet) {
  if (lblName) lblName->SetText(pet.Name());
  if (lblDesc) lblDesc->SetText(pet.UnlockDescription());
}

std::vector<UIPetUnlockItem*> UIPopupPetUnlockNoti::Items() const {
  std::vector<UIPetUnlockItem*> items;
  if (!listView) return items;
  for (const CListViewItem& slot : listView->GetList())
    if (slot.gameObject)
      if (UIPetUnlockItem* item = slot.gameObject->GetComponent<UIPetUnlockItem>()) items.push_back(item);
  return items;
}

void UIPopupPetUnlockNoti::OnStart() {
  if (listView) listView->SetFocusOnCenter(0, nullptr, false);
  StartRoutine(ShowSequence());
}

engine::Routine UIPopupPetUnlockNoti::ShowSequence() {
  ui_kit::Effect(EFFECT::LUCKY_POPUP);
  SetIsCanTouch(false);
  if (btnClose) btnClose->SetActive(false);
  if (lblName) {
    lblName->SetAlpha(0);
    engine::TweenAlpha::Begin(lblName->gameObject(), kLabelFade, 1)->from = 0;
  }
  engine::RoutineHandle first;
  bool started = false;
  int index = 0;
  for (UIPetUnlockItem* item : Items()) {
    if (item->gameObject()->activeInHierarchy()) {
      // The show waits only for the first active item's routine, not for the others. The index
      // counts inactive items too, so the opening effect belongs to slot 0 and is not passed on to
      // the next active item.
      engine::RoutineHandle h = item->StartRoutine(item->ShowPlay(index));
      if (!started) first = h, started = true;
    }
    ++index;
  }
  engine::TweenAlpha* fade = nullptr;
  if (lblDesc) {
    lblDesc->SetAlpha(0);
    fade = engine::TweenAlpha::Begin(lblDesc->gameObject(), kLabelFade, 1);
    fade->from = 0;
  }
  // The wait ends when the fade is complete, switched off or destroyed; without a description
  // label there is no fade and the loop is skipped.
  engine::Ref<engine::TweenAlpha> fading(fade);
  while (fading && fading->enabled() && fading->tweenFactor() < 1.0f) co_await engine::NextFrame();
  while (first.running()) co_await engine::NextFrame();
  // The button and touches come back together, after both the fade and the first item's animation,
  // so the notice cannot be closed halfway through the show.
  if (btnClose) btnClose->SetActive(true);
  SetIsCanTouch(true);
  showFinished = true;
}

void UIPopupPetUnlockNoti::OnClickClose() {
  if (!IsCanTouch()) return;
  OnPopupCancel();
}

bool UIPopupPetUnlockNoti::OnKeyBack() {
  // While the show blocks touches the key is left to others.
  if (!IsCanTouch()) return false;
  return UIPopupBase::OnKeyBack();
}

// Once the list is released, Items returns an empty vector.
void UIPopupPetUnlockNoti::OnDestoryPopup() { listView.reset(); }

CARDSTEAD_REGISTER(engine::Register<UIPopupPetUnlockNoti>("UIPopupPetUnlockNoti").Inherits<UIPopupBase>());

}  // namespace cardstead
