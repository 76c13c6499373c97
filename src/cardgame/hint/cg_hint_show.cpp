/*
 * Shows a hint as a stack of ghost cards sliding to the target, and holds the checks and the count
 * that go with using a hint. HintStart clears any earlier show, then runs HintPlay on the host
 * component; HintPlay takes ghosts from the pool into _hintList, and StopHint ends the routine and
 * clears them away.
 */
#include "cardgame/hint/cg_hint_show.h"

#include <string>

#include "app/app_manager.h"
#include "app/objectpool/object_pool_manager.h"
#include "cardgame/card/cg_card_base.h"
#include "cardgame/table/cg_hint_card.h"
#include "cardgame/cg_game_control.h"
#include "cardgame/game_ui_event_handler.h"
#include "foundation/data_manager.h"
#include "foundation/event_broadcast.h"

namespace cardstead {

CGHintShow::~CGHintShow() { StopHint(); }

void CGHintShow::HintStart(engine::Component& host, CGCardBase* srcCard, engine::Vector3 endPos, bool isPanel) {
  // Runs before the null check, so a call without a card still ends the earlier hint.
  StopHint();
  if (!srcCard) return;
  host_ = engine::Ref<engine::Component>(&host);
  // Set before the routine starts, because StopHint does nothing while it is false.
  showing_ = true;
  _hintProc = host.StartRoutine(HintPlay(&host.transform(), engine::Ref<CGCardBase>(srcCard), endPos, isPanel));
}

engine::Routine CGHintShow::HintPlay(engine::Transform* parent, engine::Ref<CGCardBase> srcCard, engine::Vector3 endPos,
                                     bool isPanel) {
  // World y: a card target at 0.30 becomes 0.26.
  if (!isPanel) endPos.y -= kCardTargetDrop;
  end_ = endPos;
  _hintList.clear();
  std::vector<CGGameObject*> above;
  if (srcCard) srcCard->GetChildTreeAll(above);
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  CGHintCard* first = pools && srcCard ? pools->GetObject<CGHintCard>(parent) : nullptr;
  if (first) {
    first->gameObject()->SetActive(true);
    _hintList.emplace_back(first->SetHintCard(srcCard.get()));
    // Each ghost hangs under the one before, so moving the first moves them all.
    CGHintCard* under = first;
    for (CGGameObject* node : above) {
      auto* card = dynamic_cast<CGCardBase*>(node);
      if (!card) continue;
      CGHintCard* ghost = pools->GetObject<CGHintCard>(&under->transform());
      // When the pool gives no ghost, the stack is cut short here and the ghosts made so far still
      // slide.
      if (!ghost) break;
      ghost->gameObject()->SetActive(true);
      _hintList.emplace_back(ghost->SetHintCard(card));
      under = ghost;
    }
    first->StartHintPlay(srcCard->position(), endPos);
  }
  co_await engine::NextFrame();
}

void CGHintShow::StopHint() {
  if (!showing_) return;
  showing_ = false;
  if (host_) host_->StopRoutine(_hintProc);
  _hintProc = engine::RoutineHandle();
  host_ = nullptr;
  // The pool leaves what it takes back as it is: the giver hides it.
  for (auto it = _hintList.rbegin(); it != _hintList.rend(); ++it)
    if (CGHintCard* ghost = it->get()) {
      // The walk is backwards because each ghost is parented to the one before it, so the
      // innermost leaves first.
      ghost->gameObject()->SetActive(false);
      ghost->Stop();
    }
  _hintList.clear();
}

void PopupInUseItem() {
  std::string text = "inuseitem";
  // Without a DataManager or an entry for the key, the key itself is shown.
  if (DataManager* data = DataManager::Instance())
    if (auto found = data->GetGameText("inuseitem")) text = *found;
  EventBroadcast::Execute<IGameUIEventHandler>([&](IGameUIEventHandler& h) { h.PopupMessage(text, nullptr); });
}

std::optional<USE_ITEM_RESULT> HintRefusal(const CGGameControl& game, bool hintShowing, HintCheckOrder order) {
  const CONTROL_STATE state = game.currentState();
  if ((state != CONTROL_STATE::READY && state != CONTROL_STATE::PLAY) || !game.isCanTouch())
    return USE_ITEM_RESULT::CAN_NOT_USED;
  // The order matters only when a card is held while the magic item or a hint is active:
  // PressFirst then refuses silently, InUseFirst shows the message.
  const bool pressed = game.touch.pressed;
  const bool inUse = game.IsMagic() || hintShowing;
  if (order == HintCheckOrder::PressFirst && pressed) return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  if (inUse) {
    PopupInUseItem();
    return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  }
  if (pressed) return USE_ITEM_RESULT::CAN_NOT_EXECUTE;
  return std::nullopt;
}

void CountHintUse(CGGameControl& game) {
  AppManager* app = AppManager::Instance();
  // Without an AppManager a default UserWinBoxData is passed.
  game.playRecord().AddItemHint(1, app ? app->UserInfo().userWinBox : UserWinBoxData{});
}

}  // namespace cardstead
