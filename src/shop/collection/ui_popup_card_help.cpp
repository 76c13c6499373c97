/*
 * Dresses two shortcut blocks as open or locked from the player's farm progress and sends their
 * clicks on to the farm popups. OnAwake wires the close button and calls InitHotButton, which
 * works out both open flags, repaints the blocks and binds their handlers once. The handlers read
 * the flags when clicked, so a later InitHotButton changes what they do without binding again.
 * Following a shortcut cancels the other popups before this one is changed for the farm popup.
 */
#include "shop/collection/ui_popup_card_help.h"

#include <string>

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/foundation_tables.h"
#include "foundation/game_text_table.h"
#include "shop/collection/collection_lobby.h"
#include "ui/hue_button_color.h"
#include "ui/ui_button_event.h"
#include "ui/ui_popup_noads.h"
#include "shop/collection/collection_basics.h"

namespace cardstead {

using collection_parts::ClickSound;
using collection_parts::Text;

namespace {

// Puts the quest number in place of the first "{0}", three characters long; a text without that
// marker comes back unchanged.
std::string QuestLock(int quest) {
  std::string text = Text("open_lock_quest_number");
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(quest));
  return text;
}

// Answers 0 when there is no app, which counts as below the quest limits used here.
int FarmQuest() {
  AppManager* app = AppManager::Instance();
  return app ? app->UserInfo().userFarm.lastBuildID : 0;
}

// One shortcut block: its lock, button colour, collider and label.
void Dress(engine::Transform* block, bool open, bool collider, const std::string& label, engine::Color colour) {
  // A missing block is skipped, and so is a missing lock, label or button within it, so a changed
  // layout loses only that part.
  if (!block) return;
  if (engine::Transform* lock = block->Find("panel/lock")) lock->gameObject()->SetActive(!open);
  if (engine::Transform* effect = block->Find("effect"))
    if (auto* l = effect->gameObject()->GetComponent<engine::UILabel>()) l->SetText(label);
  engine::Transform* btn = block->Find("nameBack");
  if (!btn) return;
  if (auto* sprite = btn->gameObject()->GetComponent<engine::UISprite>()) {
    sprite->color = colour;
    sprite->hasCollider = collider;
  }
  // Called once the sprite has its new colour, so the call finds that colour in place.
  if (auto* hue = btn->gameObject()->GetComponent<HueButtonColor>()) hue->SetCurrentDefaultColor();
}

}  // namespace

void UIPopupCardHelp::OnAwake() {
  engine::Ref<UIPopupCardHelp> self(this);
  if (engine::Transform* close = transform().Find("Top/Close"))
    UIButtonEvent::Get(close->gameObject())->onClick = [self] {
      // The popup may be gone by the time of the click, so the handle is tested before use.
      if (!self) return;
      ClickSound();
      self->popupParam.msg = UIPopupMsg::Cancel;
      self->OnPopupCancel();
    };
  InitHotButton();
}

void UIPopupCardHelp::InitHotButton() {
  AppManager* app = AppManager::Instance();
  engine::Transform* delivery = transform().Find("Contents/Content2/delivery");
  // Without the delivery block the farming block is not dressed either, and bound_ stays false, so
  // a later call can still bind.
  if (!delivery) return;
  const int quest = FarmQuest();
  deliveryOpen = app && UserFarmDelivery::IsDeliveryValidate(quest) && app->UserInfo().farmDelivery.isShowTutorial;
  // The closed delivery button loses its collider, while farming below keeps its own so that a
  // click on it can still explain the lock.
  Dress(delivery, deliveryOpen, deliveryOpen, deliveryOpen ? Text("card_bonus_delivery") : QuestLock(16),
        _hotBtnColor[deliveryOpen ? 0 : 1]);
  bool farmingValid = false;
  // One listener that reports farming open is enough; with no listeners it stays closed.
  EventBroadcast::Execute<ICollectionLobby>([&](ICollectionLobby& l) { farmingValid = farmingValid || l.IsFarmingOpen(); });
  farmingOpen = farmingValid;
  engine::Transform* farming = transform().Find("Contents/Content2/farming");
  // The label and the lock can differ: at quest 20 with farming still closed the block shows its
  // normal label in the closed colour, while at 19 it shows the line for quest 20.
  Dress(farming, farmingOpen, true,
        farmingOpen || quest >= 20 ? Text("card_bonus_farming") : QuestLock(20), _hotBtnColor[farmingOpen ? 0 : 1]);
  if (bound_) return;
  bound_ = true;
  engine::Ref<UIPopupCardHelp> self(this);
  if (engine::Transform* btn = delivery->Find("nameBack"))
    UIButtonEvent::Get(btn->gameObject())->onClick = [self] {
      if (self && self->deliveryOpen) self->OnClickDelivery();
    };
  if (engine::Transform* btn = farming ? farming->Find("nameBack") : nullptr)
    UIButtonEvent::Get(btn->gameObject())->onClick = [self] {
      if (self) self->OnClickFarming();
    };
}

// Goes from the highest index down, so a popup that leaves the list as it is cancelled does not
// shift the ones still to visit.
void UIPopupCardHelp::CloseBelow() {
  // Every popup under this one closes with Cancel; their openers remove them.
  for (int i = UIPopupBase::PopupCount() - 1; i >= 0; --i) {
    UIPopupBase* p = UIPopupBase::CurrentPopupIndex(i);
    if (!p || p == this) continue;
    p->popupParam.msg = UIPopupMsg::Cancel;
    p->OnPopupCancel();
  }
}

void UIPopupCardHelp::OnClickDelivery() {
  ClickSound();
  // Has to come before ChangePopup: CloseBelow spares only this popup, so run later it could
  // cancel the new one as well.
  CloseBelow();
  UIPopupBase* delivery = ChangePopup("ui_popup_farmdelivery");
  EventBroadcast::Execute<ICollectionLobby>([delivery](ICollectionLobby& l) { l.SetDeliveryPopup(delivery); });
}

void UIPopupCardHelp::OnClickFarming() {
  if (farmingOpen) {
    ClickSound();
    CloseBelow();
    // The handler captures nothing, so it does not depend on this popup still existing when the
    // farming popup reports back.
    if (UIPopupBase* farming = ChangePopup("ui_popup_farming"))
      farming->onPopupMessage = [](UIPopupBase* p) {
        EventBroadcast::Execute<ICollectionLobby>([](ICollectionLobby& l) { l.CheckFarmBuild(); });
        UIPopupBase::Pop(p);
      };
    return;
  }
  // Same limit as the label: from quest 20 the alert explains the lock, and below it the click
  // does nothing, as the block already names the quest.
  if (FarmQuest() > 19)
    if (AppManager* app = AppManager::Instance())
      app->OpenWarringMsg(NOADS_CALL_FROM::FARMING_ALERT, NOADS_MSG_TYPE::FARMING_PLAY_LOCK);
}

bool UIPopupCardHelp::OnKeyBack() {
  popupParam.msg = UIPopupMsg::Cancel;
  OnPopupCancel();
  return true;
}

CARDSTEAD_REGISTER(engine::Register<UIPopupCardHelp>("UIPopupCardHelp").Inherits<UIPopupBase>());

}  // namespace cardstead
